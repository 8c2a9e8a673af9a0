/*
 * Shows and edits the parameters of one component, a parameter to a row, where the row's input
 * mode and data type decide how the value cell reads, which editor it gets and what it accepts.
 * Stored codes such as $cg are translated into display text through the row's pick list and back
 * again on storing, so that list has to be loaded for the right row before either conversion. An
 * edit of the value cell ends in FinishEditing, passes CheckValue inside SetEditText, and is
 * reported to the parent only if m_bStored was set on the way. Grid rows count from 0, data rows
 * from 1.
 */
#include "CGridCtrl_Component_Property.h"

#include "ControlNotify.h"
#include "SL_UIFunction.h"

#include "CadBase/ZvFunCad.h"
#include "CommonBase/ZvCalc.h"
#include "CommonBase/ZvMfcFun.h"
#include "CommonBase/zvcommon.h"
#include "DataSetLib/NDataModelDataSet.h"
#include "DialogKernel/ZVERROR.h"
#include "LogicData/CSysComParamsSetTable.h"
#include "LogicData/UIFunction.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_FloorBGModeTable.h"
#include "ProjectDataService/CAccessProject_FloorTable.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "ProjectDataService/CProjectComponentsOpr.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "ProjectDataService/CZVTransSLTQD2GJTQD.h"
#include "ProjectDataService/CZvComParamsOpr.h"
#include "SysDataService/GjParam.h"

using Field = CSysComParamsSetTable::CFieldInfo;

namespace
{
const LPCTSTR kRefused = _T("输入不符合输入规则");
constexpr int kValueCol = 1;
constexpr unsigned long kLogCode = 101;

bool IsOneOf(int value, std::initializer_list<int> values)
{
    for (int v : values)
        if (v == value)
            return true;
    return false;
}

bool IsOneOf(const CString& value, std::initializer_list<LPCTSTR> values)
{
    for (LPCTSTR v : values)
        if (value == v)
            return true;
    return false;
}

// The parameters of the code of practice whose cell shows their InvalidMsg.
bool ShowsInvalidMsg(const CString& parmName)
{
    return IsOneOf(parmName, {GjParam::LiangParam::strqtgj, GjParam::Mcd::strDkjj, GjParam::BanDong::strBdjqj,
                              _T("sxjqj"), _T("jyzjj"), _T("sgfsxcj")});
}

bool IsConcreteStrength(const CString& parmName)
{
    return IsOneOf(parmName, {GjParam::LiangParam::strTqd, GjParam::Jc::strJctqd, GjParam::Jc::strDctqd});
}

void Log(const CString& text)
{
    ZVERROR::PrintInfo(text, kLogCode);
}
} // namespace

// One data row, copied out. The defaults matter: where ReadRow fails and its result is not looked
// at, the row counts as input mode 0 with empty texts.
struct CGridCtrl_Component_Property::ParmRow
{
    int inputMode = 0;
    int dataType = 0;
    int comType = 0;
    CString parmName;
    CString subComType;
    CString value;
    CString invalidMsg;
    CString treeNode;
};

CGridCtrl_Component_Property::CGridCtrl_Component_Property() = default;
CGridCtrl_Component_Property::~CGridCtrl_Component_Property() = default;

void CGridCtrl_Component_Property::SetComID(int comId)
{
    m_nComID = comId;
    m_nComType = CSLComponentManager::Instance()->GetComType(comId);
}

bool CGridCtrl_Component_Property::ReadRow(int row, ParmRow& parm) const
{
    if (!m_pDataSet || row < 0 || row >= m_pDataSet->GetRowCount())
        return false;
    const int r = row + 1;
    parm.inputMode = _wtoi(m_pDataSet->GetAsString(Field::InputMode, r));
    parm.dataType = m_pDataSet->GetAsInteger(Field::DataType, r);
    parm.comType = m_pDataSet->GetAsInteger(Field::comtype, r);
    parm.parmName = m_pDataSet->GetAsString(Field::parmname, r);
    parm.subComType = m_pDataSet->GetAsString(Field::SubComType, r);
    parm.value = m_pDataSet->GetAsString(Field::parmvalue, r);
    parm.invalidMsg = m_pDataSet->GetAsString(Field::InvalidMsg, r);
    parm.treeNode = m_pDataSet->GetAsString(Field::TreeNode, r);
    return true;
}

CString CGridCtrl_Component_Property::BoundValue(const CGridCell& cell) const
{
    if (!m_pDataSet || cell.Row < 0 || cell.Row >= m_pDataSet->GetRowCount())
        return CString();
    CString field = GetFieldName(cell.Col);
    // A field name that the data set does not know is tried once more in lower case; if that fails
    // too, the cell reads as empty.
    if (m_pDataSet->GetColNum(field) < 0)
        field.MakeLower();
    if (field.IsEmpty() || m_pDataSet->GetColNum(field) < 0)
        return CString();
    return m_pDataSet->GetAsString(field, cell.Row + 1);
}

int CGridCtrl_Component_Property::ElevationMode() const
{
    int mode = 0;
    CAccessProject_FloorBGModeTable().GetFloor_ComTypeBGMode(m_nFloorId, m_nComType, mode);
    return mode;
}

// ---- lists ----------------------------------------------------------------------------

CString CGridCtrl_Component_Property::PrepareList(const ParmRow& parm)
{
    // The two corrections depend on the component's schematic and not on the row, so a list
    // fetched here passes through both before it is loaded or used for a conversion.
    CString list = CZvComParamsOpr::GetListData(parm.comType, parm.parmName, parm.subComType);
    ReMoveListDataOf2Wall(list);
    ReplaceListDataOfLB_QB(list);
    return list;
}

// Schematics of a stair run between two walls: the run cannot also lie against both.
int CGridCtrl_Component_Property::ReMoveListDataOf2Wall(CString& list)
{
    if (!IsOneOf(CProjectComponentsOpr::GetVectorID(m_nComID), {40806, 40807, 40808}))
        return 0;
    CStringArray items;
    ZvMfc::Fun::SplitCString(list, _T(";"), items);
    if (items.GetSize() != 3 || list.Find(_T("两边靠墙")) < 0)
        return 0;
    list = items[0] + _T(";") + items[2];
    return 1;
}

// Schematics with a haunch: their bottom is taken from the slab top plus the haunch.
int CGridCtrl_Component_Property::ReplaceListDataOfLB_QB(CString& list)
{
    if (!IsOneOf(CProjectComponentsOpr::GetVectorID(m_nComID), {41002, 31902, 31903}))
        return 0;
    zvcommon::Replace(list, _T("取板底标高"), _T("板顶标高+腋高"));
    return 1;
}

// Adds the resolved value to the display names: with $cg resolving to 3.3, 取层高\$cg becomes
// 取层高(3.3)\$cg. Only the display half changes, so the value half remains the code. The result is
// assigned at the end, so one entry that is not a pair leaves the whole list as it came.
void CGridCtrl_Component_Property::ChangeDisplayName(CGridCell cell, CString& list)
{
    ParmRow parm;
    ReadRow(cell.Row, parm);
    CStringArray items;
    ZvMfc::Fun::SplitCString(list, _T(";"), items);
    CString resolvedList;
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
    {
        CStringArray parts;
        ZvMfc::Fun::SplitCString(items[i], _T("\\"), parts);
        if (parts.GetSize() != 2)
            return; // not a list of display-value pairs: left as it is
        CString display = parts[0];
        const CString& value = parts[1];
        if (value.Find(_T('$')) >= 0)
        {
            CString resolved;
            // These four are resolved together with the parameter's name; $bandi gets no resolved
            // text at all; the rest need the component alone.
            if (IsOneOf(value, {_T("$cg"), _T("$qzbwdingbg"), _T("$qzbwdibg"), _T("$banding")}))
                resolved = CComponentsContainer::TransShowParmValue(m_nComID, parm.parmName, value);
            else if (value != _T("$bandi"))
                resolved = CComponentsContainer::TransComParms_ParmValue(m_nComID, value);
            if (!resolved.IsEmpty() && resolved.Find(_T('$')) < 0)
                display += _T("(") + resolved + _T(")");
        }
        resolvedList += display + _T("\\") + value + _T(";");
    }
    list = resolvedList;
}

void CGridCtrl_Component_Property::SetSpecialListData(CString comType)
{
    // For data type 7 the list text is a component type number, and the entries are the floor's
    // components of that type, with their ids as the values.
    FreeGridList();
    CUIntArray ids;
    CAccessProject_ComponentsTable().GetComsListData(m_nFloorId, _wtoi(comType), ids, m_arrListText);
    ZvFun::UIntToStringArray(ids, m_arrListValue);
    // The blank entry goes to the front of both arrays: texts and values are paired by index, and
    // inserting into one alone would shift every pair.
    m_arrListText.InsertAt(0, _T("         "));
    m_arrListValue.InsertAt(0, _T("-1"));
}

bool CGridCtrl_Component_Property::LoadPickList(const CGridCell& cell, const ParmRow& parm, CString list)
{
    if (list.IsEmpty())
    {
        // Drops the previous row's entries, which would otherwise be used to translate this row's
        // text.
        FreeGridList();
        return false;
    }
    if (parm.dataType == 7)
    {
        SetSpecialListData(list);
        return true;
    }
    if (list.Find(_T('$')) >= 0)
        ChangeDisplayName(cell, list);
    SetListValue(list);
    return true;
}

int CGridCtrl_Component_Property::GetParmListValue(CGridCell cell, CString value, CString list, CString& out)
{
    out = value;
    if (list.IsEmpty())
        return 1;
    ParmRow parm;
    ReadRow(cell.Row, parm);
    LoadPickList(cell, parm, list);
    out = GetListValue(value);
    return 1;
}

// ---- expressions ----------------------------------------------------------------------

CString CGridCtrl_Component_Property::GetFloorDingBg(int floorId, int mode) const
{
    double value = 0;
    CAccessProject_FloorTable().GetFloorDingBg(floorId, mode, value);
    // ChangeEnToChExp writes this text and ChangeChToEnExp searches for it, so both have to format
    // the height alike, or 取层高(3.3) would not be found again.
    return zvcommon::SimpleStr(value, 3);
}

CString CGridCtrl_Component_Property::ChangeEnToChExp(CString text) const
{
    CStringArray search, replacement;
    search.Copy(m_arrListValue);
    replacement.Copy(m_arrListText);
    if (text.Find(_T("$cg")) >= 0)
    {
        search.Add(_T("$cg"));
        replacement.Add(_T("取层高(") + GetFloorDingBg(m_nFloorId, ElevationMode()) + _T(")"));
    }
    search.Add(_T("$cg"));
    replacement.Add(_T("层高"));
    return zvcommon::ReplaceParm(text, search, replacement);
}

CString CGridCtrl_Component_Property::ChangeChToEnExp(CString text) const
{
    CStringArray search, replacement;
    search.Copy(m_arrListText);
    replacement.Copy(m_arrListValue);
    if (text.Find(_T("取层高")) >= 0)
    {
        // Longest text first: were 取层高 replaced before 取层高(3.3), the (3.3) would be left behind
        // $cg.
        search.Add(_T("取层高(") + GetFloorDingBg(m_nFloorId, ElevationMode()) + _T(")"));
        replacement.Add(_T("$cg"));
        search.Add(_T("取层高"));
        replacement.Add(_T("$cg"));
    }
    // Part of both texts above, so it comes after them; replaced earlier it would leave 取 in front
    // of $cg.
    search.Add(_T("层高"));
    replacement.Add(_T("$cg"));
    return zvcommon::ReplaceParm(text, search, replacement);
}

int CGridCtrl_Component_Property::ExecuteExpression(CString expression, double& result)
{
    // Splits the expression at its operators, resolves each operand and joins them again for
    // CalcString. $cg-0.1 splits into $cg and 0.1, and with a floor height of 3.3 is calculated as
    // 3.3-0.1.
    const CString floorHeight = GetFloorDingBg(m_nFloorId, ElevationMode());
    CStringArray operands;
    CString operators;
    CString operand;
    for (int i = 0; i < expression.GetLength(); ++i)
    {
        const wchar_t c = expression[i];
        // A negative elevation stays inside its term.
        const bool split = (c == L'+' || c == L'-' || c == L'*' || c == L'/') && operand != _T("取层高(") &&
                           operand != _T("取标高(");
        // In 取层高(-0.05)+0.2 the minus directly after the bracket is kept in the operand, and the
        // plus splits.
        if (!split)
        {
            operand += c;
            continue;
        }
        operands.Add(operand);
        operators += c;
        operand.Empty();
    }
    // The last operand has no operator behind it, so there is one operand more than operators; the
    // join below relies on that.
    operands.Add(operand);

    CString text;
    for (INT_PTR i = 0; i < operands.GetSize(); ++i)
    {
        CString term = operands[i];
        term.Trim();
        term = GetListValue(term);
        term =
            term == _T("$cg") ? floorHeight : CComponentsContainer::TransComParms_ParmValue(m_nComID, term);
        text += term;
        if (i < operators.GetLength())
            text += operators[(int)i];
    }
    result = 0;
    return zvcommon::CalcString(text, result);
}

CString CGridCtrl_Component_Property::CutZero(CString text)
{
    if (!SL_UIFunction::CheckRegex_RegName(text, _T("($shishu$)")))
        return text;
    const double value = _wtof(text);
    // The nudge rounds a half away from zero on both sides.
    CString s;
    // 0.0625 becomes 0.063 and -0.0625 becomes -0.063.
    s.Format(_T("%.3f"), value + (value < 0 ? -1e-10 : 1e-10));
    if (s.Find(_T('.')) >= 0)
    {
        // Zeros first, then the point: 2.500 ends as 2.5 and 10.000 as 10. Without the test for a
        // point, a whole number such as 100 would lose its zeros.
        s.TrimRight(_T('0'));
        s.TrimRight(_T('.'));
    }
    // -0.0001 is formatted as -0.000 and trimmed to -0.
    if (s == _T("-0"))
        s = _T("0");
    return s;
}

// ---- texts ----------------------------------------------------------------------------

CString CGridCtrl_Component_Property::ValueText(const CGridCell& cell, bool forEdit)
{
    ParmRow parm;
    if (!ReadRow(cell.Row, parm))
        return CString();
    const CString list = PrepareList(parm);
    // The editor starts from the field bound to the cell's column, painting from parmvalue.
    const CString stored = forEdit ? BoundValue(cell) : parm.value;
    switch (parm.inputMode)
    {
    case 1:
        // Has to come before the conversion, which reads the list that the grid holds.
        SetListValue(list);
        return ChangeEnToChExp(stored);
    case 2:
    case 3:
        if (!LoadPickList(cell, parm, list))
            return stored;
        return ChangeEnToChExp(stored);
    case 4:
        return ShowsInvalidMsg(parm.parmName) ? parm.invalidMsg : CString(_T("按规范计算"));
    case 6:
        return forEdit ? stored : CString(_T("按类型计算"));
    case 10:
    {
        // Only the part after the last backslash shows, in lower case: A\B\Plan.DWG reads
        // plan.dwg. Without a backslash ReverseFind gives -1 and Mid(0) keeps the whole text.
        CString name = parm.invalidMsg.Mid(parm.invalidMsg.ReverseFind(_T('\\')) + 1);
        name.MakeLower();
        return name;
    }
    default: // 5 and modes without their own text
        return forEdit ? stored : CGridCtrlForDataSet::GetCellText(cell);
    }
}

CString CGridCtrl_Component_Property::GetCellText(const CGridCell& cell)
{
    try
    {
        if (!m_pDataSet || cell.Row < 0 || cell.Row >= m_pDataSet->GetRowCount())
            return CString();
        if (cell.Col != kValueCol)
            return CGridCtrlForDataSet::GetCellText(cell);
        return ValueText(cell, false);
    }
    catch (...)
    {
        CString message;
        message.Format(_T("Error:GetCellText%d,%d"), cell.Col, cell.Row);
        Log(message);
        return CGridCtrlForDataSet::GetCellText(cell);
    }
}

CString CGridCtrl_Component_Property::GetEditText(const CGridCell& cell)
{
    CString text;
    try
    {
        if (!m_pDataSet || cell.Row < 0 || cell.Row >= m_pDataSet->GetRowCount())
            return text;
        text = cell.Col == kValueCol ? ValueText(cell, true) : BoundValue(cell);
        return text;
    }
    catch (...)
    {
        CString message;
        message.Format(_T("Error:GetEditText%d,%d,%s"), cell.Col, cell.Row, text.GetString());
        Log(message);
        return text;
    }
}

// ---- storing --------------------------------------------------------------------------

bool CGridCtrl_Component_Property::CheckValue(const CGridCell& cell, CString& text, bool& store)
{
    // The result says whether text is accepted; store turns false for a text that is accepted but
    // must not be written. text itself is rewritten to its stored form, and the caller stores
    // that.
    store = true;
    ParmRow parm;
    ReadRow(cell.Row, parm);
    const CString list = PrepareList(parm);
    const CString rule = CZvComParamsOpr::GetCheckReg(parm.comType, parm.parmName, parm.subComType);
    // An empty value passes every rule, and a parameter without a rule takes any value.
    auto passes = [&rule](const CString& value)
    { return value.IsEmpty() || rule.IsEmpty() || SL_UIFunction::CheckRegex_RegName(value, rule) != 0; };

    if (parm.dataType == 1)
    {
        // a8-200 becomes A8@200; for xbtcj the hyphens stay.
        text.MakeUpper();
        if (parm.parmName != _T("xbtcj"))
            text.Replace(_T("-"), _T("@"));
    }
    switch (parm.inputMode)
    {
    case 1:
        SetListValue(list); // the row's own list, whatever row was painted last
        text = ChangeChToEnExp(text);
        return passes(text);
    case 2:
        // With no list there is nothing to translate, and the text is accepted without the rule.
        if (!LoadPickList(cell, parm, list))
            return true;
        text = ChangeChToEnExp(text);
        return passes(text);
    case 3:
    {
        if (!LoadPickList(cell, parm, list))
            return true;
        const CString value = GetListValue(text);
        bool ok = true;
        if (IsConcreteStrength(parm.parmName))
            ok = value.Find(_T('$')) >= 0 || CZVTransSLTQD2GJTQD::CheckTQDIsOk(text);
        else
        {
            // The rule is applied to the calculated number as SimpleStr writes it; a text that
            // cannot be calculated is held against the rule itself.
            text = ChangeChToEnExp(text);
            double number = 0;
            ok = passes(ExecuteExpression(text, number) ? zvcommon::SimpleStr(number, 3) : text);
        }
        // Needed for the concrete strengths, whose text has not been converted yet.
        text = ChangeChToEnExp(text);
        return ok;
    }
    case 4:
    case 5:
    case 6:
        // Parameters without a rule, and the entry 自定义 for strkjzh, are accepted but not written
        // by this path.
        if (rule.IsEmpty() || (parm.parmName == GjParam::ZhuParam::strkjzh && text == _T("自定义")))
        {
            store = false;
            return true;
        }
        return passes(text);
    default:
        return passes(text);
    }
}

void CGridCtrl_Component_Property::Refuse(const CGridCell& cell)
{
    // The stored value goes back into the editor before the message box opens.
    SetFocusedEditText(m_pDataSet->GetAsString(Field::parmvalue, cell.Row + 1));
    UIFunction::ZVMessageBox(kRefused, _T(""), 0);
}

void CGridCtrl_Component_Property::SetEditText(const CGridCell& cell, CString& text)
{
    ::ReleaseCapture();
    // A row equal to the count is let through: the base class gets it for the other columns, while
    // the value column leaves it alone further down.
    if (!m_pDataSet || cell.Row < 0 || cell.Row > m_pDataSet->GetRowCount())
        return;
    try
    {
        if (cell.Col != kValueCol)
        {
            CGridCtrlForDataSet::SetEditText(cell, text);
            // Compared after the base call, so a row just past the end counts as stored only if
            // that call added a data row.
            m_bStored = cell.Row < m_pDataSet->GetRowCount();
            return;
        }
        if (cell.Row == m_pDataSet->GetRowCount())
            return;
        bool store = true;
        if (!CheckValue(cell, text, store))
        {
            Refuse(cell);
            return;
        }
        if (!store)
            return;
        CGridCtrlForDataSet::SetEditText(cell, text);
        m_bStored = TRUE;
    }
    catch (...)
    {
        CString message;
        message.Format(_T("Error:SetEditText%d,%d,%s"), cell.Col, cell.Row, text.GetString());
        Log(message);
    }
}

// ---- the library's calls --------------------------------------------------------------

void CGridCtrl_Component_Property::SetInputMode()
{
    // The edit style belongs to the column and not to the cell, so it has to be set again for the
    // current row's input mode.
    CGridColumn* column = GetColumn(kValueCol);
    ParmRow parm;
    if (!column || !m_pDataSet || m_pDataSet->GetRowCount() <= 0 || !ReadRow(GetRow(), parm))
        return;
    const CGridCell cell(kValueCol, GetRow());
    switch (parm.inputMode)
    {
    case 1:
        column->SetEditStyle(geSimple);
        break;
    case 2:
        column->SetEditStyle(gePickList);
        LoadPickList(cell, parm, PrepareList(parm));
        column->SetPickList(m_arrListText);
        CancelEdit();
        break;
    case 3:
    {
        column->SetEditStyle(gePickList);
        CString list = PrepareList(parm);
        if (parm.dataType == 7 && !list.IsEmpty())
            SetSpecialListData(list);
        else
        {
            if (list.Find(_T('$')) >= 0)
                ChangeDisplayName(cell, list);
            SetListValue(list);
        }
        column->SetPickList(m_arrListText);
        break;
    }
    case 4:
    case 5:
    case 6:
    case 10:
        column->SetEditStyle(geEllipsis);
        CancelEdit();
        break;
    default:
        break;
    }
}

void CGridCtrl_Component_Property::CellClick(const CGridCell& cell, UINT flags, int x, int y)
{
    CGridCtrlForDataSet::CellClick(cell, flags, x, y);
    // The grid holds the mouse while the edit is open, so that a click anywhere ends it.
    if (GetAllowEdit() && GetEditing())
        SetCapture();
}

void CGridCtrl_Component_Property::GetCellColors(const CGridCell& cell, CDC* dc)
{
    CGridCtrl_ParmsValue::GetCellColors(cell, dc);
    ParmRow parm;
    if (m_bPrivateAttr && ReadRow(cell.Row, parm) && parm.treeNode == _T("1"))
        dc->SetBkColor(0xF0F0F0);
}

void CGridCtrl_Component_Property::FinishEditing()
{
    ::ReleaseCapture();
    if (!GetEditWnd() || IsEditLocked() || IsCellReadOnly(GetEditCell()) || !GetEditing())
        return;
    const CGridCell cell = GetEditCell();
    const bool inside = m_pDataSet && cell.Row >= 0 && cell.Row < m_pDataSet->GetRowCount();
    CString text;
    GetEditWnd()->GetWindowText(text);
    if (inside && m_pDataSet->GetAsInteger(_T("datatype"), cell.Row + 1) == 1)
    {
        text.MakeUpper();
        GetEditWnd()->SetWindowText(text);
    }
    const CGridColumn* column = GetColumn(cell.Col);
    ParmRow parm;
    // An edit outside the data rows or the fields, or in a mode 4 row without a pick list, is
    // closed without being stored.
    if (!inside || m_pDataSet->GetFieldCount() < cell.Col || !column ||
        (column->GetEditStyle() != gePickList && ReadRow(cell.Row, parm) && parm.inputMode == 4))
    {
        HideEdit();
        return;
    }
    // The edit is stored through SetEditText, under the same rules: a refused text keeps
    // the editor open on the stored value, and the parent hears of stored edits only.
    m_bStored = FALSE;
    ApplyEdit();
    // Still FALSE after a refusal, after an accepted text that is not to be written, and after an
    // exception caught in SetEditText.
    if (!m_bStored)
        return;
    m_bStored = FALSE;
    GridNotifyInfo info;
    info.nCol = cell.Col;
    info.nRow = cell.Row;
    // This is the text as typed, with capitals for data type 1, not the form that CheckValue made
    // of it.
    info.strText = text;
    SendNotify(info, GRIDN_PARM_ENDEDIT);
}
