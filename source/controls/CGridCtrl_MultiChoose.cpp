#include "CGridCtrl_Component.h"
#include "CGridCtrl_MultiChoose.h"
#include "ControlNotify.h"
#include "ModuleConstants.h"
#include "SL_UIFunction.h"

#include "CommonBase/ZvMfcFun.h"
#include "DataSetLib/NDataModelDataSet.h"
#include "DialogKernel/ZVERROR.h"

IMPLEMENT_DYNCREATE(CGridCtrl_MultiChoose, CGridCtrl_ParmsValue)

BEGIN_MESSAGE_MAP(CGridCtrl_MultiChoose, CGridCtrlForDataSet)
END_MESSAGE_MAP()

namespace
{
// Known by name from the module's load on.
[[maybe_unused]] const bool g_registered =
    (CRuntimeClass::Register(RUNTIME_CLASS(CGridCtrl_MultiChoose)), true);

const LPCTSTR kColorSection = _T("MultiColor");

// Held, not merely pressed since the last asking.
bool IsHeld(SHORT state)
{
    return state != 0 && state != 1;
}

COLORREF ReadColor(const CString& key)
{
    CString text;
    ZvMfc::Fun::ReadIniFileInfo(kColorSection, key, text, SysDataFilePath(_T("\\SysData\\GridCtrlInfo.ini")));
    return ZvMfc::Fun::CStringToHex(text);
}
} // namespace

CGridCtrl_MultiChoose::CGridCtrl_MultiChoose()
{
    m_crCurChooseBak = ReadColor(_T("CurChooseBak"));
    m_crCurChooseFro = ReadColor(_T("CurChooseFro"));
    const COLORREF chooseFro = ReadColor(_T("ChooseFro"));
    SetChooseColor(chooseFro, ReadColor(_T("ChooseBak")));
}

CGridCtrl_MultiChoose::~CGridCtrl_MultiChoose() = default;

void CGridCtrl_MultiChoose::NeedMultiChoose(int on)
{
    m_bMultiChoose = on;
    if (!on)
        RemoveMultiChooseArray();
}

int CGridCtrl_MultiChoose::IsInMultiChoose()
{
    DropRowsBeyondSet();
    return m_arrMultiChoose.GetSize() > 1 ? 1 : 0;
}

int CGridCtrl_MultiChoose::GetMultiChooseRowArr(CUIntArray& rows)
{
    DropRowsBeyondSet();
    rows.RemoveAll();
    rows.Copy(m_arrMultiChoose);
    return 1;
}

void CGridCtrl_MultiChoose::ReSetMultiSel()
{
    m_arrMultiChoose.RemoveAll();
    m_arrMultiChoose.Add((UINT)GetRow());
}

void CGridCtrl_MultiChoose::SetCellFocused(CGridCell& cell)
{
    CVirtualGridCtrl::SetCellFocused(cell);
    m_nLastRow = cell.Row;
    ReSetMultiSel();
}

void CGridCtrl_MultiChoose::RemoveMultiChooseArray()
{
    m_arrMultiChoose.RemoveAll();
}

int CGridCtrl_MultiChoose::AddMultiChoose(int row)
{
    if (row < 0)
        return 0;
    INT_PTR at = 0;
    while (at < m_arrMultiChoose.GetSize() && (int)m_arrMultiChoose.GetAt(at) < row)
        ++at;
    if (at < m_arrMultiChoose.GetSize() && (int)m_arrMultiChoose.GetAt(at) == row)
        return 0;
    m_arrMultiChoose.InsertAt(at, (UINT)row);
    return 1;
}

int CGridCtrl_MultiChoose::ReSetKeyMode(int, int)
{
    return 1;
}

bool CGridCtrl_MultiChoose::IsChosen(int row) const
{
    for (INT_PTR i = 0; i < m_arrMultiChoose.GetSize(); ++i)
        if ((int)m_arrMultiChoose.GetAt(i) == row)
            return true;
    return false;
}

void CGridCtrl_MultiChoose::DropRowsBeyondSet()
{
    const int rows = GetRowCount();
    while (m_arrMultiChoose.GetSize() > 0 &&
           (int)m_arrMultiChoose.GetAt(m_arrMultiChoose.GetSize() - 1) >= rows)
        m_arrMultiChoose.RemoveAt(m_arrMultiChoose.GetSize() - 1);
    if (m_nLastRow >= rows)
        m_nLastRow = -1;
}

void CGridCtrl_MultiChoose::AddRange(int row)
{
    if (m_nLastRow >= 0)
        AddMultiChoose(m_nLastRow);
    const int from =
        m_arrMultiChoose.GetSize() > 0 ? (int)m_arrMultiChoose.GetAt(m_arrMultiChoose.GetSize() - 1) : 0;
    for (int r = row < from ? row : from; r <= (row < from ? from : row); ++r)
        AddMultiChoose(r);
}

void CGridCtrl_MultiChoose::CellClick(const CGridCell& cell, UINT flags, int x, int y)
{
    DropRowsBeyondSet();
    if (!m_bMultiChoose)
    {
        RemoveMultiChooseArray();
        CGridCtrlForDataSet::CellClick(cell, flags, x, y);
        return;
    }
    const SHORT shift = ::GetAsyncKeyState(VK_SHIFT);
    const SHORT ctrl = ::GetAsyncKeyState(VK_CONTROL);
    if (!IsHeld(shift) && !IsHeld(ctrl))
    {
        m_NotifyInfo.nCol = cell.Col;
        m_NotifyInfo.nRow = cell.Row;
        m_NotifyInfo.arrRows.RemoveAll();
        m_NotifyInfo.arrRows.Copy(m_arrMultiChoose);
        SendNotify(m_NotifyInfo, GRIDN_MULTICHOOSE_CLICK);
        m_arrMultiChoose.RemoveAll();
        m_arrMultiChoose.Add((UINT)cell.Row);
        if (m_hWnd)
            InvalidateRect(nullptr, TRUE);
    }
    else if (IsHeld(shift))
        AddRange(cell.Row);
    else
    {
        AddMultiChoose(m_nLastRow);
        AddMultiChoose(cell.Row);
    }
    CString trace;
    trace.Format(_T("Ctrl:%d,Shift:%d SelCount:%d"), (int)ctrl, (int)shift, (int)m_arrMultiChoose.GetSize());
    SL_UIFunction::sendErrorMsg(trace, 1000);
    m_nLastRow = cell.Row;
    CGridCtrlForDataSet::CellClick(cell, flags, x, y);
}

void CGridCtrl_MultiChoose::Add2Arr(int row)
{
    DropRowsBeyondSet();
    if (!m_bMultiChoose)
    {
        RemoveMultiChooseArray();
        return;
    }
    const SHORT shift = ::GetAsyncKeyState(VK_SHIFT);
    const SHORT ctrl = ::GetAsyncKeyState(VK_CONTROL);
    if (IsHeld(shift))
        AddRange(row);
    else if (IsHeld(ctrl))
    {
        AddMultiChoose(m_nLastRow);
        AddMultiChoose(row);
    }
    else
    {
        RemoveMultiChooseArray();
        m_nLastRow = -1;
        return;
    }
    m_nLastRow = row;
}

void CGridCtrl_MultiChoose::RButtonClick()
{
    POINT at{};
    ::GetCursorPos(&at);
    ScreenToClient(&at);
    CGridCell cell = GetCellAt(at.x, at.y);
    if (cell.Col < 0 || cell.Row < 0)
        return;
    DropRowsBeyondSet();
    if (m_arrMultiChoose.GetSize() <= 1)
        SetCellFocused(cell);
    m_NotifyInfo.nCol = cell.Col;
    m_NotifyInfo.nRow = cell.Row;
    SendNotify(m_NotifyInfo, GRIDN_MULTICHOOSE_RCLICK);
}

BOOL CGridCtrl_MultiChoose::PreTranslateMessage(MSG* msg)
{
    if (m_bMultiChoose && msg && (msg->message == WM_KEYDOWN || msg->message == WM_KEYUP))
        ReSetKeyMode((int)msg->wParam, msg->message == WM_KEYDOWN ? 1 : 0);
    return CGridCtrlForDataSet::PreTranslateMessage(msg);
}

void CGridCtrl_MultiChoose::GetCellColors(const CGridCell& cell, CDC* dc)
{
    try
    {
        if (!m_bMultiChoose)
        {
            CGridCtrl_ParmsValue::GetCellColors(cell, dc);
            if (cell.Row == GetRow())
            {
                dc->SetBkColor(m_crCurChooseBak);
                dc->SetTextColor(m_crCurChooseFro);
            }
            return;
        }
        CGridCtrlForDataSet::GetCellColors(cell, dc);
        if (cell.Row < GetRowCount() && IsChosen(cell.Row))
            dc->SetBkColor(GetChooseBakColor());
        if (cell.Row == GetRow())
        {
            dc->SetBkColor(m_crCurChooseBak);
            dc->SetTextColor(m_crCurChooseFro);
        }
        else
            dc->SetTextColor(GetNormalFroColor());
    }
    catch (...)
    {
        // Logged, never shown: a message box from inside painting would paint again.
        CString text;
        text.Format(_T("GetCellColors%d,%d"), cell.Col, cell.Row);
        ZVERROR::PrintInfo(text, 101);
    }
}

// ---- CGridCtrl_Component ------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CGridCtrl_Component, CGridCtrl_MultiChoose)
ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CGridCtrl_Component::CGridCtrl_Component() = default;
CGridCtrl_Component::~CGridCtrl_Component() = default;

void CGridCtrl_Component::SetPublicGJ(CUIntArray& ids)
{
    m_arrPublicGJ.RemoveAll();
    m_arrPublicGJ.Copy(ids);
}

void CGridCtrl_Component::GetCellColors(const CGridCell& cell, CDC* dc)
{
    CGridCtrl_MultiChoose::GetCellColors(cell, dc);
    if (!m_pDataSet || m_pDataSet->GetColNum(_T("id")) < 0)
        return;
    const int id = cell.Row >= 0 && cell.Row < m_pDataSet->GetRowCount()
                       ? m_pDataSet->GetAsInteger(_T("id"), cell.Row + 1)
                       : 0;
    for (INT_PTR i = 0; i < m_arrPublicGJ.GetSize(); ++i)
        if ((int)m_arrPublicGJ.GetAt(i) == id)
        {
            dc->SetTextColor(cell.Row == GetRow() ? m_crPublicCurFro : m_crPublicFro);
            return;
        }
}

void CGridCtrl_Component::OnLButtonDblClk(UINT flags, CPoint point)
{
    CVirtualGridCtrl::OnLButtonDblClk(flags, point);
}
