/*
 * Shows parameters in a tree grid, marks values that differ from the system defaults, and locks
 * two groups of rows that each depend on a switch parameter. A value of "1" in ZDCMG turns off the
 * names in kAnchorageNames, and "1" in ZDCDJ those in kLapNames. ReSetEditEnable only colours
 * these rows; the lock itself is one editable flag for the grid, which FollowFocus sets again
 * after mouse and key input. Data set rows and grid rows carry the same numbers, starting from 1.
 */
#include "CTreeGridCtrl_GJSX.h"

#include "CommonBase/ZvMfcFun.h"
#include "DataSetLib/NDataModelDataSet.h"
#include "LogicData/CComParmsSet_ParmName.h"
#include "LogicData/CSysComParamsSetTable.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "SysDataService/CAccessSysData_ComParamsSetTable.h"

using Field = CSysComParamsSetTable::CFieldInfo;
using Name = CComParmsSet_ParmName;

IMPLEMENT_DYNCREATE(CTreeGridCtrl_Spec_GJSX, CTreeGridCtrl_ParmsValue)

BEGIN_MESSAGE_MAP(CTreeGridCtrl_Spec_GJSX, CTreeGridCtrl_ParmsValue)
ON_WM_LBUTTONDOWN()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

namespace
{
// Known by name from the module's load on.
[[maybe_unused]] const bool g_registered =
    (CTreeGridCtrl::RegisterClass(RUNTIME_CLASS(CTreeGridCtrl_Spec_GJSX)), true);

// A name added here follows the ZDCMG switch in both colouring and locking; the next table does
// the same for ZDCDJ.
const LPCTSTR kAnchorageNames[] = {Name::MG1, Name::MGB1, Name::MG2, Name::MGB2, Name::MG3, Name::MGB3,
                                   Name::MG4, Name::MGB4, Name::MG5, Name::MG6,  Name::MG7};
const LPCTSTR kLapNames[] = {Name::DJ1, Name::DJB1, Name::DJ2, Name::DJB2, Name::DJ3, Name::DJB3,
                             Name::DJ4, Name::DJB4, Name::DJ5, Name::DJ6,  Name::DJ7};

// The array size is deduced from the argument, so the tables can grow without a count to maintain.
// The comparison is by text and case-sensitive.
template <size_t N> bool IsOneOf(const CString& name, const LPCTSTR (&names)[N])
{
    for (LPCTSTR n : names)
        if (name == n)
            return true;
    return false;
}
} // namespace

CTreeGridCtrl_Spec_GJSX::CTreeGridCtrl_Spec_GJSX()
{
    for (COLORREF& colour : m_arrColorTable)
        colour = 0xFFFFFF;
}

CTreeGridCtrl_Spec_GJSX::~CTreeGridCtrl_Spec_GJSX() = default;

void CTreeGridCtrl_Spec_GJSX::HideAndSort(NDataModelDataSet* dataSet)
{
    // A data set without the Hide column is left unfiltered and unsorted.
    if (!dataSet || dataSet->GetColNum(Field::Hide) == -1)
        return;
    // Only rows with Hide equal to "0" remain. This runs before the base class binds the data set,
    // so the grid is built on the filtered and sorted rows.
    dataSet->SetFilter(Field::Hide, _T("="), _T("0"));
    dataSet->DoFilter();
    dataSet->AddSortField(Field::ParmID, 1);
    dataSet->Sort();
}

int CTreeGridCtrl_Spec_GJSX::SetDataSet(NDataModelDataSet* dataSet)
{
    HideAndSort(dataSet);
    return CTreeGridCtrl_ParmsValue::SetDataSet(dataSet) ? 1 : 0;
}

// Colours the name and value cells of a row. Callers check beforehand that both cells exist.
void CTreeGridCtrl_Spec_GJSX::PaintChanged(int row, bool changed)
{
    const COLORREF colour = changed ? m_crChange : m_crNormal;
    SetItemBkColour(row, 0, colour);
    // A button cell is given the colour through its own background setting; other cells take the
    // item colour.
    if (auto* button = dynamic_cast<CGridBtnCellBase*>(GetCell(row, 1)))
        button->SetOwnBackClr(colour);
    else
        SetItemBkColour(row, 1, colour);
}

int CTreeGridCtrl_Spec_GJSX::SetDataSet_CheckChange(NDataModelDataSet* dataSet)
{
    HideAndSort(dataSet);
    const int bound = CTreeGridCtrl_ParmsValue::SetDataSet(dataSet);
    // A null data set is still passed on to the base class, and then counts as success whatever
    // the base returned.
    if (!dataSet)
        return 1;
    if (!bound)
        return 0;
    const int rows = dataSet->GetRowCount();
    // Runs as a loop of its own before the colouring, because PaintChanged chooses its way by the
    // kind of cell it finds in column 1.
    for (int i = 1; i <= rows; ++i)
        if (GetCell(i, 0) && GetCell(i, 1))
            CTreeGridCtrl_ParmsValue::ReSetInputMode(CCellID(i, 1));
    const int mode = CSLComponentManager::Instance()->GetProjectGangJinMode();
    CAccessSysData_ComParamsSetTable defaults;
    for (int i = 1; i <= rows; ++i)
    {
        // The default is looked up by the project's mode, the type, the subtype and the parameter
        // name, then compared with the row's value.
        const int changed = defaults.CheckValueHasChangeNew(
            mode, dataSet->GetAsInteger(Field::comtype_Index, i),
            dataSet->GetAsInteger(Field::SubComType_Index, i), dataSet->GetAsString(Field::parmname_Index, i),
            dataSet->GetAsString(Field::parmvalue_Index, i));
        if (!GetCell(i, 0) || !GetCell(i, 1))
            continue;
        PaintChanged(i, changed != 0);
    }
    // The grid can be filled before its window exists, and then there is nothing to repaint.
    if (m_hWnd)
        Invalidate(FALSE);
    return 1;
}

int CTreeGridCtrl_Spec_GJSX::SetTreeInfo(int treeColumn, unsigned char* levels, int count)
{
    // Calls CTreeGridCtrlForDataSet directly, past any override in CTreeGridCtrl_ParmsValue.
    if (!CTreeGridCtrlForDataSet::SetTreeInfo(treeColumn, levels, count))
        return 0;
    ReSetEditEnable();
    return 1;
}

BOOL CTreeGridCtrl_Spec_GJSX::SetItemText(int row, int column, LPCTSTR text)
{
    // The base class call comes first, since ReSetEditEnable reads the switch values back from the
    // data set, not from the text passed in.
    if (!CTreeGridCtrl_ParmsValue::SetItemText(row, column, text))
        return FALSE;
    if (m_pDataSet && row >= 1 && row <= m_pDataSet->GetRowCount() && column == 1)
    {
        const CString name = m_pDataSet->GetAsString(Field::parmname, row);
        if (name == Name::ZDCMG || name == Name::ZDCDJ)
            ReSetEditEnable();
    }
    return TRUE;
}

void CTreeGridCtrl_Spec_GJSX::ReSetEditEnable()
{
    if (!m_pDataSet || m_arrColorTable.size() < 3)
        return;
    const int rows = m_pDataSet->GetRowCount();
    // Both groups start as on, so a data set without a switch row leaves its group enabled.
    bool anchorageOn = true, lapOn = true;
    for (int i = 1; i <= rows; ++i)
    {
        const CString name = m_pDataSet->GetAsString(Field::parmname, i);
        const CString value = m_pDataSet->GetAsString(Field::parmvalue, i);
        if (name == Name::ZDCMG && value == _T("1"))
            anchorageOn = false;
        if (name == Name::ZDCDJ && value == _T("1"))
            lapOn = false;
    }
    // A second pass is needed because a switch may stand below the rows it governs. With ZDCMG at
    // "1" and ZDCDJ at "0", the MG1 row gets m_crDisable and the DJ1 row colour 2 of the table.
    for (int i = 1; i <= rows; ++i)
    {
        const CString name = m_pDataSet->GetAsString(Field::parmname, i);
        bool on;
        if (IsOneOf(name, kAnchorageNames))
            on = anchorageOn;
        else if (IsOneOf(name, kLapNames))
            on = lapOn;
        else
            continue;
        for (int c = 0; c < GetColumnCount(); ++c)
            SetItemBkColour(i, c, on ? m_arrColorTable[2] : m_crDisable);
    }
    if (m_hWnd)
        Invalidate(FALSE);
}

// Sets the grid's editable flag for the focused cell: off in column 0, decided by the row's name
// in column 1. Further columns leave the flag as it was.
void CTreeGridCtrl_Spec_GJSX::FollowFocus()
{
    const CCellID focus = GetFocusCell();
    if (!focus.IsValid())
        return;
    if (focus.col == 0)
        SetEditable(0);
    if (!m_pDataSet || focus.row < 1 || focus.row > m_pDataSet->GetRowCount() || focus.col != 1)
        return;
    const CString name = m_pDataSet->GetAsString(Field::parmname, focus.row);
    LPCTSTR lockName = nullptr;
    if (IsOneOf(name, kAnchorageNames))
        lockName = Name::ZDCMG;
    else if (IsOneOf(name, kLapNames))
        lockName = Name::ZDCDJ;
    // Rows in neither group have no switch and can be edited.
    if (!lockName)
    {
        SetEditable(1);
        return;
    }
    // Looks up the switch row by name. If the data set has none, the flag keeps its former value.
    for (int i = 1; i <= m_pDataSet->GetRowCount(); ++i)
        if (m_pDataSet->GetAsString(Field::parmname, i) == lockName)
            SetEditable(m_pDataSet->GetAsString(Field::parmvalue, i) == _T("1") ? 0 : 1);
}

void CTreeGridCtrl_Spec_GJSX::OnLButtonDown(UINT flags, CPoint point)
{
    // The base class handles the click first, so the focus compared below is the one it left
    // behind.
    CTreeGridCtrl_ParmsValue::OnLButtonDown(flags, point);
    const CCellID clicked = GetCellFromPt(point, 1);
    if (clicked.col != GetFocusCell().col)
        SetFocusCell(clicked.row, clicked.col);
    FollowFocus();
}

void CTreeGridCtrl_Spec_GJSX::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    // Remembered so that keys which do not move the focus leave the editable flag alone.
    const CCellID before = GetFocusCell();
    CTreeGridCtrl_ParmsValue::OnKeyDown(key, repeat, flags);
    if (GetFocusCell() != before)
        FollowFocus();
}

int CTreeGridCtrl_Spec_GJSX::ReSetInputMode()
{
    const int result = CTreeGridCtrl_ParmsValue::ReSetInputMode();
    const int r = GetFocusCell().row;
    if (!m_pDataSet || r < 1 || r > m_pDataSet->GetRowCount())
        return result;
    CAccessSysData_ComParamsSetTable defaults;
    // Uses the mode stored in the row, where SetDataSet_CheckChange takes the project's. This
    // method paints the focused row only as changed; the normal colour is given in
    // SetDataSet_CheckChange.
    if (defaults.CheckValueHasChange(m_pDataSet->GetAsInteger(Field::gangjin_mode_Index, r),
                                     m_pDataSet->GetAsInteger(Field::comtype_Index, r),
                                     m_pDataSet->GetAsInteger(Field::SubComType_Index, r),
                                     m_pDataSet->GetAsString(Field::parmname_Index, r),
                                     m_pDataSet->GetAsString(Field::parmvalue_Index, r)))
    {
        if (!GetCell(r, 0) || !GetCell(r, 1))
            return 0;
        PaintChanged(r, true);
    }
    return result;
}

// Translates a display text through a list of text\value pairs separated by semicolons: with
// "A\1;B\2" the text "B" returns "2". A text that is not listed comes back unchanged.
CString CTreeGridCtrl_Spec_GJSX::GetValue(const CString& text, CString list)
{
    CStringArray entries;
    ZvMfc::Fun::SplitCString(list, _T(";"), entries);
    CStringArray texts, values;
    for (INT_PTR i = 0; i < entries.GetSize(); ++i)
    {
        CStringArray parts;
        ZvMfc::Fun::SplitCString(entries.GetAt(i), _T("\\"), parts);
        // One entry that is not a pair rejects the whole list, even if an earlier entry would
        // match: "A\1;B" returns "A" for "A".
        if (parts.GetSize() != 2)
            return text;
        texts.Add(parts.GetAt(0));
        values.Add(parts.GetAt(1));
    }
    for (INT_PTR i = 0; i < texts.GetSize(); ++i)
        if (texts.GetAt(i) == text)
            return values.GetAt(i);
    return text;
}
