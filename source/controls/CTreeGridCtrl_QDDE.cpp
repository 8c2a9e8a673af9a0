/*
 * Shows a data set in a tree grid whose cells are set up by column name: a drop-down for the unit,
 * fixed captions for quantity and sections, check boxes for export and output. SetDataSet binds
 * the data and calls ReSetInputMode to dress the cells. Ticks made by the user stay in the cells
 * until GetDataSet copies them into the data set, so a caller that wants current flags has to
 * fetch the data set through that method.
 */
#include "CTreeGridCtrl_QDDE.h"

#include "CommonBase/ZvMfcFun.h"
#include "DataSetLib/NDataModelDataSet.h"

IMPLEMENT_DYNCREATE(CTreeGridCtrl_QDDE, CTreeGridCtrlForDataSet)

BEGIN_MESSAGE_MAP(CTreeGridCtrl_QDDE, CTreeGridCtrlForDataSet)
END_MESSAGE_MAP()

namespace
{
// Known by name from the module's load on.
[[maybe_unused]] const bool g_registered =
    (CTreeGridCtrl::RegisterClass(RUNTIME_CLASS(CTreeGridCtrl_QDDE)), true);

bool IsCheckColumn(const CString& name)
{
    return name == _T("export") || name == _T("output");
}
} // namespace

CTreeGridCtrl_QDDE::CTreeGridCtrl_QDDE()
    : CTreeGridCtrlForDataSet(0, 0, 0, 0),
      m_strUnitList(_T("m\\m2\\m3\\mm\\mm*mm\\吨\\千克\\个\\根\\座\\榀\\块\\套\\只\\樘\\副\\项\\台次"))
{
    // This one object is handed to the unit and check box cells in ReSetInputMode, so its settings
    // apply to them all.
    m_BtnDataBase.SetGrid(this);
    m_BtnDataBase.SetEtchHeight(0);
    m_BtnDataBase.SetMargin(0);
    m_BtnDataBase.SetBtnFaceClr(0xFFFFFF);
}

CTreeGridCtrl_QDDE::~CTreeGridCtrl_QDDE() = default;

int CTreeGridCtrl_QDDE::SetDataSet(NDataModelDataSet* dataSet)
{
    if (!CTreeGridCtrlForDataSet::SetDataSet(dataSet))
        return 0;
    ReSetInputMode();
    return 1;
}

// Finds the data set field behind a check column. If the grid column is "export" and the data set
// has only "output", the result is "output"; if it has both or neither, the given name stays.
// Reading and writing the flags both use it, so they hit the same field.
CString CTreeGridCtrl_QDDE::CheckField(const CString& columnName) const
{
    const CString other = columnName == _T("export") ? _T("output") : _T("export");
    return m_pDataSet && m_pDataSet->GetColNum(columnName) < 0 && m_pDataSet->GetColNum(other) >= 0
               ? other
               : columnName;
}

int CTreeGridCtrl_QDDE::ReSetInputMode()
{
    if (!m_pDataSet)
        return 1;
    CStringArray units;
    ZvMfc::Fun::SplitCString(m_strUnitList, _T("\\"), units);
    // The button is a fifth wider than a scroll bar, cut to whole pixels: 17 gives 20.
    const int width = (int)(::GetSystemMetrics(SM_CXVSCROLL) * 1.2);
    const int rows = m_pDataSet->GetRowCount();
    for (int c = 0; c < GetColumnCount(); ++c)
    {
        const CString name = GetColumnName(c);
        for (int j = 1; j <= rows; ++j)
        {
            const CString unit = m_pDataSet->GetAsString(_T("unit"), j);
            const CString comType = m_pDataSet->GetAsString(_T("comtype"), j);
            // Only the last two characters count: "1052" gives 52 and blanks the quantity and
            // sections cells, "1012" gives 12 and keeps their captions. Text that does not start
            // with a digit gives 0.
            const int typeNumber = _wtoi(comType.Right(2));
            if (typeNumber >= 50 && (name == _T("quantity") || name == _T("sections")))
            {
                SetItemText(j, c, _T(""));
                continue;
            }
            if (name == _T("unit"))
            {
                // The cast below is valid only after the cell has become a combo cell, so a failed
                // change skips it.
                if (!SetCellType(j, c, RUNTIME_CLASS(CGridBtnCellCombo)))
                    continue;
                auto* cell = static_cast<CGridBtnCellCombo*>(GetCell(j, c));
                cell->SetComboStyle(2);
                cell->SetComboString(units);
                cell->SetBtnDataBase(&m_BtnDataBase);
                // The unit was read from the data set above and is put into the cell again after
                // the change of type.
                cell->SetText(unit);
                cell->SetupBtns(0, DFC_SCROLL, DFCS_SCROLLDOWN, 2, width, 0, nullptr);
            }
            else if (name == _T("quantity"))
                SetItemText(j, c, _T("计算规则"));
            else if (name == _T("sections"))
                SetItemText(j, c,
                            m_pDataSet->GetAsString(_T("sections"), j).IsEmpty() ? _T("") : _T("附加尺寸"));
            else if (IsCheckColumn(name))
            {
                if (!SetCellType(j, c, RUNTIME_CLASS(CGridBtnCell)))
                    continue;
                auto* cell = static_cast<CGridBtnCell*>(GetCell(j, c));
                cell->SetBtnDataBase(&m_BtnDataBase);
                // The state is saved before the buttons are set up and restored afterwards, so a
                // tick survives when the flag is neither "1" nor "0", for example empty.
                const UINT state = cell->GetDrawCtlState(0);
                cell->SetupBtns(0, DFC_BUTTON, DFCS_BUTTONCHECK, 0, 0, 0, nullptr);
                cell->SetDrawCtlState(0, state);
                const CString flag = m_pDataSet->GetAsString(CheckField(name), j);
                if (flag == _T("1"))
                    cell->SetDrawCtlState(0, state | DFCS_CHECKED);
                else if (flag == _T("0"))
                    cell->SetDrawCtlState(0, state & ~(UINT)DFCS_CHECKED);
            }
        }
    }
    return 1;
}

// Not a plain getter: it writes the state of the check boxes into the data set before returning
// it. Without a data set it returns null.
NDataModelDataSet* CTreeGridCtrl_QDDE::GetDataSet()
{
    if (!m_pDataSet)
        return nullptr;
    for (int c = 0; c < GetColumnCount(); ++c)
    {
        const CString name = GetColumnName(c);
        if (!IsCheckColumn(name))
            continue;
        const CString field = CheckField(name);
        // The cast gives null for a missing cell or one without a button, and the field of that
        // row is then left untouched.
        for (int j = 1; j <= m_pDataSet->GetRowCount(); ++j)
            if (auto* cell = dynamic_cast<CGridBtnCellBase*>(GetCell(j, c)))
                m_pDataSet->SetAsString(field, j,
                                        cell->GetDrawCtlState(0) == DFCS_CHECKED ? _T("1") : _T("0"));
    }
    return m_pDataSet;
}
