#pragma once
// CVectorDiagram: a schematic view that shows one diagram to look at (a preview), bound
// to a custom control of the window class "CVectorView". It shows what its document holds;
// its owner resets the document, loads a picture and zooms as a CVectorView's.
#include "VectorViewLib/CVectorView.h"

class CVectorDiagram : public CVectorView
{
    DECLARE_DYNCREATE(CVectorDiagram)
public:
    CVectorDiagram();
    ~CVectorDiagram() override;
};
