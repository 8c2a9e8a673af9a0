/*
 * Its message map is empty, so messages go on to CDialog's handling.
 */
#include "DialogKernel/CDialog_Common.h"

BEGIN_MESSAGE_MAP(CDialog_Common, CDialog)
END_MESSAGE_MAP()

CDialog_Common::CDialog_Common(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

CDialog_Common::~CDialog_Common() = default;
