/*
 * Lets MFC create the diagram view from its runtime class.
 */
#include "CommonUiLib/CVectorDiagram.h"

IMPLEMENT_DYNCREATE(CVectorDiagram, CVectorView)

CVectorDiagram::CVectorDiagram() = default;

CVectorDiagram::~CVectorDiagram() = default;
