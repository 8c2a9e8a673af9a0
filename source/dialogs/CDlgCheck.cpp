/*
 * Steps through a list of drawing entities from a modeless dialog, zooming to each and
 * highlighting it. ShowCheckDlg replaces an existing dialog, hands over the data and fills the
 * list. An entry of m_arrHandles is one handle or several joined by "|". m_nIndex is the current
 * entry, or -1 before the first one is located; Prev, Next and a double click move it, then
 * LocateEntry and ShowStepHint follow. Leaving the dialog or returning to the report takes the
 * highlights off.
 */
#include "dialogs/CDlgCheck.h"
#include "CRegGJ_GJInfo.h"
#include "DialogGlobals.h"
#include "ModuleGlobals.h"
#include "SL_UIFunction.h"
#include "resource.h"

#include "CadBase/CDocLock.h"
#include "CadBase/ZvFunEnt.h"
#include "CommonBase/ZvMfcFun.h"
#include "DialogKernel/ZVERROR.h"
#include "LogicData/UIFunction.h"
#include "LogicKernel/SLPubFun.h"
#include "ObjectARX/AcEd.h"

#include <algorithm>

namespace
{
// An editor command begun is completed however the step is left.
class EditorCommand
{
public:
    explicit EditorCommand(CAcUiDialog& dialog) : m_dialog(dialog) { m_dialog.BeginEditorCommand(); }
    ~EditorCommand() { m_dialog.CompleteEditorCommand(1); }
    // A copy would complete the same command a second time.
    EditorCommand(const EditorCommand&) = delete;
    EditorCommand& operator=(const EditorCommand&) = delete;

private:
    CAcUiDialog& m_dialog;
};

// The entity of a handle text, when it names a live one.
bool LiveEntity(const CString& handle, AcDbObjectId& id)
{
    // Validity is asked only after the handle has been resolved, since id means nothing before
    // that.
    return SL_UIFunction::sHandle2ObjectID(handle, id) && ZvFun::ent::IsObjectValid(id);
}

void SplitEntry(const CString& entry, CStringArray& handles)
{
    handles.RemoveAll();
    // "1A2|1A3" gives two handles and "1A2" gives one, so callers can loop over either form alike.
    if (entry.Find(_T('|')) < 0)
        handles.Add(entry);
    else
        ZvMfc::Fun::SplitCString(entry, _T("|"), handles);
}
} // namespace

BEGIN_MESSAGE_MAP(CDlgCheck, CAcUiDialog)
ON_BN_CLICKED(IDC_BUTTON_CHECKPREV, OnBnClickedPrev)
ON_BN_CLICKED(IDC_BUTTON_CHECKNEXT, OnBnClickedNext)
ON_BN_CLICKED(IDC_BUTTON_RETURNREPORT, OnBnClickedReturnReport)
ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnAcadKeepFocus)
ON_NOTIFY(NM_DBLCLK, IDC_LIST_CHECK, OnNMDblclkList)
ON_WM_DESTROY()
ON_WM_CLOSE()
END_MESSAGE_MAP()

CDlgCheck::CDlgCheck(CWnd* parent) : CAcUiDialog(IDD_DIALOG_CHECK, parent) {}

CDlgCheck::~CDlgCheck()
{
    // The global may already point to a newer dialog; that pointer must survive this destruction.
    if (g_pCheckDlg == this)
        g_pCheckDlg = nullptr;
}

void CDlgCheck::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_LIST_CHECK, m_listCtrl);
    DDX_Control(dx, IDC_STATIC_CHECKHINT, m_staticHint);
}

BOOL CDlgCheck::OnInitDialog()
{
    return CAcUiDialog::OnInitDialog();
}

void CDlgCheck::SetCheckData(const CString& name, const CString& count, const CString& kind,
                             const CStringArray& handles, int extra)
{
    m_strName = name;
    m_strCount = count;
    m_strKind = kind;
    // The handles are copied because the modeless dialog lives on after the caller's array may be
    // gone. Append adds at the end, so the old ones are removed first.
    m_arrHandles.RemoveAll();
    m_arrHandles.Append(handles);
    m_nExtra = extra;
}

void CDlgCheck::FillCheckList()
{
    m_listCtrl.DeleteAllItems();
    m_listCtrl.SetExtendedStyle(m_listCtrl.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    // DeleteAllItems removes rows but not columns, so call this once per dialog, as ShowCheckDlg
    // does; a second call would add the columns again.
    m_listCtrl.InsertColumn(0, _T("构件名称"), LVCFMT_CENTER, 100);
    m_listCtrl.InsertColumn(1, _T("构件个数"), LVCFMT_CENTER, 130);
    m_listCtrl.InsertColumn(2, _T("构件种类"), LVCFMT_CENTER, 130);
    const int item = m_listCtrl.InsertItem(0, m_strName);
    m_listCtrl.SetItemText(item, 1, m_strCount);
    m_listCtrl.SetItemText(item, 2, m_strKind);
    // Nothing is located yet, so the hint starts at 0, and the first Prev or Next begins with
    // entry 0.
    m_nIndex = -1;
    ShowStepHint();
}

void CDlgCheck::ShowStepHint()
{
    CString hint;
    hint.Format(_T("第%d个/共%s个"), m_nIndex + 1, m_strCount.GetString());
    m_staticHint.SetWindowText(hint);
}

int CDlgCheck::StepCount() const
{
    // Keeps every step inside the array: count "5" with 3 entries gives 3, and a text without a
    // number gives 0.
    return std::min(_wtoi(m_strCount), (int)m_arrHandles.GetSize());
}

// ---- locating ----

void CDlgCheck::LocateHandle(const CString& handle)
{
    // The dialog is modeless and works outside a command, so the document is locked for the whole
    // call.
    ZvCls::cad::CDocLock lock;
    try
    {
        AcDbObjectId id;
        if (!SL_UIFunction::sHandle2ObjectID(handle, id))
        {
            UIFunction::ZVMessageBox(_T("构件不存在!"), _T(""), 0);
            return;
        }
        // The handle was resolved but its entity is no longer usable, hence a message different
        // from the one above.
        if (!ZvFun::ent::IsObjectValid(id))
        {
            UIFunction::ZVMessageBox(_T("句柄无效!"), _T(""), 0);
            return;
        }
        // Declared inside the try block, so that an exception completes the command before the
        // handler prints.
        EditorCommand command(*this);
        SL_UIFunction::CADZoom_Extents(id);
        SLPubFun::HighLightGJ(id);
    }
    catch (...)
    {
        acutPrintf(_T("\n 查找物体失败!"));
    }
}

void CDlgCheck::LocateHandles(const CStringArray& handles)
{
    ZvCls::cad::CDocLock lock;
    try
    {
        AcArray<AcDbObjectId> ids;
        for (INT_PTR i = 0; i < handles.GetSize(); ++i)
        {
            AcDbObjectId id;
            if (!SL_UIFunction::sHandle2ObjectID(handles[i], id))
            {
                UIFunction::ZVMessageBox(_T("构件不存在!"), _T(""), 0);
                // A bad handle is reported and left out; the others of the entry are still
                // located.
                continue;
            }
            if (!ZvFun::ent::IsObjectValid(id))
            {
                UIFunction::ZVMessageBox(_T("句柄无效!"), _T(""), 0);
                continue;
            }
            ids.append(id);
        }
        EditorCommand command(*this);
        SL_UIFunction::CADZoom_Extents(ids);
        if (ids.length() == 1)
            SLPubFun::HighLightGJ(ids[0]);
        else
            ZvFun::ent::HighLight(ids);
    }
    catch (...)
    {
        acutPrintf(_T("\n 查找物体失败!"));
    }
}

void CDlgCheck::LocateEntry(int index)
{
    // Guards the array access for any index, as StepCount does not bound every caller.
    if (index < 0 || index >= m_arrHandles.GetSize())
        return;
    const CString& entry = m_arrHandles[index];
    if (entry.Find(_T('|')) < 0)
        LocateHandle(entry);
    else
    {
        CStringArray handles;
        SplitEntry(entry, handles);
        LocateHandles(handles);
    }
}

bool CDlgCheck::UnHighLightEntry(int index)
{
    if (index < 0 || index >= m_arrHandles.GetSize())
        return false;
    ZvCls::cad::CDocLock lock;
    CStringArray handles;
    SplitEntry(m_arrHandles[index], handles);
    for (INT_PTR i = 0; i < handles.GetSize(); ++i)
    {
        AcDbObjectId id;
        // One handle without a live entity ends the work on this entry, and the false result also
        // ends the walk in UnHighLightAll.
        if (!LiveEntity(handles[i], id))
            return false;
        SLPubFun::UnHighLightGJ(id);
    }
    return true;
}

void CDlgCheck::UnHighLightAll()
{
    // Covers all entries the steps can reach, not just the current one.
    const int count = StepCount();
    for (int i = 0; i < count; ++i)
        if (!UnHighLightEntry(i))
            return;
}

// ---- the user's steps ----

void CDlgCheck::OnNMDblclkList(NMHDR*, LRESULT* result)
{
    // Prev and Next call this handler with null pointers, so result has to be tested.
    if (result)
        *result = 0;
    // Locating starts an editor command of its own, so it waits until the running one has ended.
    if (CRegGJ_GJInfo::Instance()->HasCmdWating())
    {
        UIFunction::ZVMessageBox(_T("当前命令没有执行完,请结束命令后再定位构件的位置!"), _T(""), 0);
        return;
    }
    if (StepCount() <= 0)
        return;
    LocateEntry(0);
    m_nIndex = 0;
    ShowStepHint();
}

void CDlgCheck::OnBnClickedPrev()
{
    // Before the first step either button acts like a double click and locates entry 0.
    if (m_nIndex == -1)
    {
        OnNMDblclkList(nullptr, nullptr);
        return;
    }
    const int old = m_nIndex;
    m_nIndex = std::max(old - 1, 0);
    // From entry 3 this goes to 2 and clears 3. At entry 0 the index stays, so the highlight is
    // kept and the entry is located again.
    if (m_nIndex != old)
        UnHighLightEntry(old);
    LocateEntry(m_nIndex);
    ShowStepHint();
}

void CDlgCheck::OnBnClickedNext()
{
    if (m_nIndex == -1)
    {
        OnNMDblclkList(nullptr, nullptr);
        return;
    }
    const int count = StepCount();
    if (count <= 0)
        return;
    // With 3 entries the index goes 0, 1, 2 and then stays at 2, where the last entry is located
    // again.
    m_nIndex = std::min(m_nIndex + 1, count - 1);
    if (m_nIndex == 0)
        return; // a single entry
    UnHighLightEntry(m_nIndex - 1);
    LocateEntry(m_nIndex);
    ShowStepHint();
}

void CDlgCheck::OnBnClickedReturnReport()
{
    // The dialog is hidden, not destroyed: its data and index remain.
    ShowWindow(SW_HIDE);
    if (CWnd* frame = acedGetAcadFrame())
        frame->ShowWindow(SW_MINIMIZE);
    UnHighLightAll();
    ZVERROR::PrintInfo(_T("CDlgCheck::OnClose()111"), 3333);
}

LRESULT CDlgCheck::OnAcadKeepFocus(WPARAM, LPARAM)
{
    // TRUE lets the modeless dialog keep the keyboard focus instead of losing it to the drawing
    // window.
    return TRUE;
}

void CDlgCheck::OnCancel()
{
    CAcUiDialog::OnCancel();
    // Works from the handle list alone, so it can follow the base call that closes the dialog.
    UnHighLightAll();
    ZVERROR::PrintInfo(_T("CDlgCheck::OnCancel()111"), 1111);
}

void CDlgCheck::OnClose()
{
    Default();
    UnHighLightAll();
    ZVERROR::PrintInfo(_T("CDlgCheck::OnClose()111"), 3333);
}

void CDlgCheck::OnDestroy()
{
    Default();
    ZVERROR::PrintInfo(_T("CDlgCheck::OnDestroy()111"), 2222);
}

// ---- the launcher ----

int SL_UIFunction::ShowCheckDlg(const CString& name, const CString& count, const CString& kind,
                                const CStringArray& handles, const int& extra)
{
    // Must span Create, which loads the dialog template.
    CModuleResourceScope resources;
    CWnd* frame = acedGetAcadFrame();
    if (frame)
        frame->ShowWindow(SW_SHOWMAXIMIZED);
    // One check dialog exists at a time; the old one goes before the global is overwritten.
    DestroyCheckDlg();
    g_pCheckDlg = new CDlgCheck;
    g_pCheckDlg->Create(IDD_DIALOG_CHECK, frame);
    g_pCheckDlg->SetCheckData(name, count, kind, handles, extra);
    g_pCheckDlg->CenterWindow();
    g_pCheckDlg->ShowWindow(SW_SHOWNORMAL);
    // Needs both earlier steps: Create binds the list control, and SetCheckData supplies the row's
    // text.
    g_pCheckDlg->FillCheckList();
    return 1;
}
