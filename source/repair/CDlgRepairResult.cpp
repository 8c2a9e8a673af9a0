/*
 * Shows the records of a component-id check in a list with a summary line below one modeless
 * window's control. SetGjInfoArray stores and counts the records and RefreshList writes them into
 * the controls, so the window has to be created before either is called. The host's focus query
 * and the mouse handling in PreTranslateMessage work together through m_bKeepFocus.
 */
#include "repair/CDlgRepairResult.h"
#include "repair/FloorNames.h"
#include "resource.h"

#include "ComponentService/CGJType_ListArray.h"

BEGIN_MESSAGE_MAP(CDlgRepairResult, CAcUiDialog)
ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnAcadKeepFocus)
ON_COMMAND(IDOK, OnOK)
END_MESSAGE_MAP()

CDlgRepairResult::CDlgRepairResult(CWnd* parent)
    : CAcUiDialog(IDD_DIALOG_REPAIRRESULT, parent), m_iErrorCount(0), m_iRepairCount(0), m_bKeepFocus(1)
{
}

CDlgRepairResult::~CDlgRepairResult() = default;

void CDlgRepairResult::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_LIST_REPAIRRESULT, m_listCtrl);
    DDX_Control(dx, IDC_STATIC_REPAIRINFO, m_staticInfo);
}

BOOL CDlgRepairResult::OnInitDialog()
{
    // The plain dialog's initialisation, not the host dialog's.
    CDialog::OnInitDialog();
    // Columns are deleted from the last one down, since removing a column shifts the numbers of
    // those after it.
    for (int n = m_listCtrl.GetHeaderCtrl()->GetItemCount(); n > 0; --n)
        m_listCtrl.DeleteColumn(n - 1);
    m_listCtrl.SetExtendedStyle(m_listCtrl.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    CRect rc;
    m_listCtrl.GetClientRect(&rc);
    const int w = rc.Width();
    // Three columns of a sixth and one of a half fill the width: 600 gives 100, 100, 100 and 300.
    m_listCtrl.InsertColumn(0, _T("属性名称"), LVCFMT_CENTER, w / 6, 1);
    m_listCtrl.InsertColumn(1, _T("楼层"), LVCFMT_CENTER, w / 6, 2);
    m_listCtrl.InsertColumn(2, _T("构件类型"), LVCFMT_CENTER, w / 6, 3);
    m_listCtrl.InsertColumn(3, _T("说明"), LVCFMT_CENTER, w / 2, 4);
    return TRUE;
}

BOOL CDlgRepairResult::PreTranslateMessage(MSG* msg)
{
    if (msg && msg->message == WM_MOUSEMOVE && !m_bKeepFocus)
    {
        SetActiveWindow();
        // Set at once, so that further mouse moves do not activate the window again until a focus
        // query clears the flag.
        m_bKeepFocus = 1;
    }
    return FALSE;
}

// For a modeless dialog CDialog::OnOK only hides the window, so it can be filled and shown again
// later.
void CDlgRepairResult::OnOK()
{
    CDialog::OnOK();
}

LRESULT CDlgRepairResult::OnAcadKeepFocus(WPARAM, LPARAM)
{
    const int bKeepFocus = m_bKeepFocus;
    CPoint pt;
    ::GetCursorPos(&pt);
    CRect rc;
    GetClientRect(&rc);
    // The cursor position is in screen coordinates, so the client rectangle is converted before
    // the two are compared.
    ClientToScreen(&rc);
    if (rc.PtInRect(pt))
        m_bKeepFocus = 1;
    else
    {
        m_bKeepFocus = 0;
        UpdateData(TRUE);
    }
    UpdateData(TRUE);
    return bKeepFocus;
}

void CDlgRepairResult::SetGjInfoArray(const CArray<CRepairComId::GjInfo>& records)
{
    m_arrGjInfo.RemoveAll();
    m_iErrorCount = (int)records.GetSize();
    m_iRepairCount = 0;
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
    {
        m_arrGjInfo.Add(records[i]);
        // The flag is 0 or 1, so the sum is the number of repaired records.
        m_iRepairCount += records[i].repaired;
    }
    RefreshList();
}

void CDlgRepairResult::RefreshList()
{
    // Read anew at each refresh, because the dialog outlives a single check.
    ReadFloorNames(m_mapFloorName);

    m_listCtrl.DeleteAllItems();
    for (INT_PTR i = 0; i < m_arrGjInfo.GetSize(); ++i)
    {
        const CRepairComId::GjInfo& info = m_arrGjInfo[i];
        const int item = m_listCtrl.InsertItem((int)i, _T(""));
        m_listCtrl.SetItemText(item, 0, info.name);
        auto it = m_mapFloorName.find(info.floorId);
        m_listCtrl.SetItemText(item, 1,
                               it != m_mapFloorName.end() ? it->second + _T("层") : CString(_T("Unknow")));
        CString strType;
        CGJType_ListArray::Instance()->GetComTypeName(info.comType, strType);
        m_listCtrl.SetItemText(item, 2, strType);
        m_listCtrl.SetItemText(item, 3, info.GetGjInfoText());
    }
    CString strInfo;
    strInfo.Format(_T("共检查到 %d 个,修复 %d 个"), m_iErrorCount, m_iRepairCount);
    m_staticInfo.SetWindowText(strInfo);
}
