/*
 * Keeps a data set pointer for its user and moves its window on request. The dialog template is
 * the caller's choice, and no code here frees the data set.
 */
#include "CDialog_PFInputTable.h"

IMPLEMENT_DYNAMIC(CDialog_PFInputTable, CAcUiDialog)

BEGIN_MESSAGE_MAP(CDialog_PFInputTable, CAcUiDialog)
END_MESSAGE_MAP()

CDialog_PFInputTable::CDialog_PFInputTable(UINT templateId, CWnd* parent) : CAcUiDialog(templateId, parent) {}

CDialog_PFInputTable::~CDialog_PFInputTable() = default;

// The host's base dialog handles the keys; what the layers between add is not wanted here.
BOOL CDialog_PFInputTable::PreTranslateMessage(MSG* msg)
{
    return CAdUiBaseDialog::PreTranslateMessage(msg);
}

void CDialog_PFInputTable::SetPFInputDataSet(NDataModelDataSet* dataSet)
{
    m_pDataSet = dataSet;
}

NDataModelDataSet* CDialog_PFInputTable::GetPFInputDataSet()
{
    return m_pDataSet;
}

void CDialog_PFInputTable::SetSize(CRect rect)
{
    if (!m_bCanResize)
        return;
    // MoveWindow wants a size, not the far corner: left 10 and right 110 give a width of 100.
    MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
}
