/*
 * Lets the user pick one slab component and keeps the tables behind the picker in memory while it
 * is open. OnInitDialog reads the directory and three component tables; a tree selection copies
 * the matching rows of one table into m_pGridRows, and the grid shows that copy. Editing changes
 * m_pUserDefined, finding its row by id, and then copies the rows again. Choose fills the public
 * strings, updates the recent list and has WriteBack save it with the user's table. Grid rows
 * count from 0 and data set rows from 1, hence the r + 1 in the handlers.
 */
#include "CDialog_Select_YZB_GJ.h"
#include "CDialog_Yzb_Com.h"
#include "ModuleGlobals.h"
#include "SL_UIFunction.h"
#include "resource.h"

#include "LogicData/CGridFaceManager.h"
#include "LogicData/UIFunction.h"
#include "SysDataService/CAccessYZBTj_Attribute_MidSouthTable.h"
#include "SysDataService/CAccessYZBTj_Attribute_RecentUsedTable.h"
#include "SysDataService/CAccessYZBTj_Attribute_UserDefinedTable.h"
#include "SysDataService/CAccessYZBTj_Zjbh_MidSouthTable.h"
#include "SysDataService/CZVZjbh_MidSouthTable.h"

#include <algorithm>

namespace
{
using Com = CAttribute_MidSouthTable::CFieldInfo;
using Dir = CZVZjbh_MidSouthTable::CFieldInfo;
using Kind = CYZBContent_TreeCtrl::Kind;

// Tested before the new row goes in, so the list can hold 21: with 20 rows nothing is dropped and
// the choice makes 21; with 21 one goes and one comes.
constexpr int kMaxRecentBeforeChoice = 20; // more than this: the oldest goes first
// Written into the zjid of each recent row added here; ShowRows compares zjid with the node's id,
// so such rows show under a node with id -200. The user's rows work the same way with -300.
constexpr LPCTSTR kRecentZjid = _T("-200");
constexpr LPCTSTR kUserZjid = _T("-300");

// The seven values of a component, in the edit dialog's order.
struct Values
{
    // ValuesOf and Entered fill these by position, and all are strings, so a changed order here
    // would compile and silently swap values.
    CString number, name, length, width, height, volume, material;
};

Values ValuesOf(const NDataModelDataSet& set, int row)
{
    return {set.GetAsString(Com::tj_bh, row),   set.GetAsString(Com::tj_name, row),
            set.GetAsString(Com::length, row),  set.GetAsString(Com::width, row),
            set.GetAsString(Com::height, row),  set.GetAsString(Com::volume, row),
            set.GetAsString(Com::material, row)};
}

// Leaves id and zjid alone; whoever inserts a row must set those two as well.
void WriteValues(NDataModelDataSet& set, int row, const Values& v)
{
    set.SetAsString(Com::tj_bh, row, v.number);
    set.SetAsString(Com::tj_name, row, v.name);
    set.SetAsString(Com::length, row, v.length);
    set.SetAsString(Com::width, row, v.width);
    set.SetAsString(Com::height, row, v.height);
    set.SetAsString(Com::volume, row, v.volume);
    set.SetAsString(Com::material, row, v.material);
}

// Sorting moves rows, so a row number found earlier, as by UserRowOf, no longer holds afterwards.
void SortById(NDataModelDataSet& set)
{
    set.ResetSortField();
    set.AddSortField(Com::id, 1);
    set.Sort();
}

// The largest id of every row the set holds, whatever its filter shows; 0 for none.
int LargestId(NDataModelDataSet& set)
{
    // The filter stays cleared on return; Choose and AppendUserDefined count rows right afterwards
    // and rely on seeing the whole table.
    set.ResetFilter(1);
    int largest = 0;
    for (int r = 1; r <= set.GetRowCount(); ++r)
        largest = std::max(largest, set.GetAsInteger(Com::id, r));
    return largest;
}

// A table that could not be read stands as an empty set of the same layout, bound to
// nothing: the picker works on, and its write-back fails and is logged.
std::unique_ptr<CAttribute_MidSouthTable> OrEmpty(CAttribute_MidSouthTable* read, LPCTSTR what)
{
    // Takes ownership of the set at once; a null pointer is how a failed read arrives here.
    std::unique_ptr<CAttribute_MidSouthTable> set(read);
    if (!set)
    {
        SL_UIFunction::sendErrorMsg(CString(what) + _T("读取失败"), 1000);
        set = std::make_unique<CAttribute_MidSouthTable>();
        set->InitFieldStr();
    }
    return set;
}

// Runs the edit dialog with the module's resources and no parent: 1 after its OK.
int RunEditDialog(CDialog_Yzb_Com& dlg)
{
    // Must live until DoModal returns, because DoModal is what loads the dialog template.
    CModuleResourceScope resources;
    return dlg.DoModal() == IDOK ? 1 : 0;
}

// Reads the strings that the dialog's OnOK filled, not its controls, whose windows are gone once
// DoModal has returned.
Values Entered(const CDialog_Yzb_Com& dlg)
{
    return {dlg.m_strNumber, dlg.m_strName,   dlg.m_strLength,  dlg.m_strWidth,
            dlg.m_strHeight, dlg.m_strVolume, dlg.m_strMaterial};
}

void Preset(CDialog_Yzb_Com& dlg, LPCTSTR caption, const Values& v)
{
    dlg.SetData(caption, v.number, v.name, v.length, v.width, v.height, v.volume, v.material);
}
} // namespace

BEGIN_MESSAGE_MAP(CDialog_Select_YZB_GJ, CDialog)
ON_NOTIFY(GRIDN_CELL_DBLCLICK, IDC_GRID_YZBGJ, OnGridDblClick)
ON_NOTIFY(GRIDN_FOCUS_CHANGED, IDC_GRID_YZBGJ, OnGridFocusChanged)
ON_BN_CLICKED(IDC_BUTTON_YZB_CHOOSE, OnChoose)
ON_BN_CLICKED(IDC_BUTTON_YZB_ADD, OnAdd)
ON_BN_CLICKED(IDC_BUTTON_YZB_CUSTOM, OnCustom)
ON_BN_CLICKED(IDC_BUTTON_YZB_MODIFY, OnModify)
ON_BN_CLICKED(IDC_BUTTON_YZB_DELETE, OnDelete)
END_MESSAGE_MAP()

CDialog_Select_YZB_GJ::CDialog_Select_YZB_GJ(CWnd* parent) : CDialog(IDD_DIALOG_SELECT_YZB_GJ, parent) {}

// The grid lets go of its rows before they go.
CDialog_Select_YZB_GJ::~CDialog_Select_YZB_GJ()
{
    // Members are destroyed in reverse order of declaration, so m_pGridRows is freed before the
    // grid object. The window test skips a grid that was not created or is already destroyed.
    if (::IsWindow(m_gridComponents.m_hWnd))
        m_gridComponents.SetDataSet(nullptr);
}

void CDialog_Select_YZB_GJ::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_BUTTON_YZB_MODIFY, m_btnModify);
    DDX_Control(dx, IDC_BUTTON_YZB_CUSTOM, m_btnCustom);
    DDX_Control(dx, IDC_BUTTON_YZB_DELETE, m_btnDelete);
    DDX_Control(dx, IDC_BUTTON_YZB_ADD, m_btnAdd);
    DDX_Control(dx, IDC_BUTTON_YZB_CHOOSE, m_btnChoose);
    DDX_Control(dx, IDC_TREE_YZBCONTENT, m_treeContent);
    DDX_Control(dx, IDC_GRID_YZBGJ, m_gridComponents);
}

BOOL CDialog_Select_YZB_GJ::OnInitDialog()
{
    // The base call runs DoDataExchange, which binds the tree and the grid; both are used below.
    CDialog::OnInitDialog();
    // The directory copy: idex numbers the rows in directory order, and every row is of
    // the central-south region, the only atlas here.
    m_pDirectory = std::make_unique<CZVZjbh_MidSouthTable>();
    m_pDirectory->InitFieldStr();
    // The set that was read lives until the end of this if statement, which is why its fields are
    // copied into m_pDirectory.
    if (std::unique_ptr<CSQLDataSet> directory{CAccessYZBTj_Zjbh_MidSouthTable().GetDataSet()})
        for (int r = 1; r <= directory->GetRowCount(); ++r)
        {
            const int row = m_pDirectory->InsertRow(0);
            m_pDirectory->SetAsInteger(Dir::idex, row, r);
            for (LPCTSTR field : {Dir::id, Dir::parentid, Dir::zone1, Dir::zjmc})
                m_pDirectory->SetAsString(field, row, directory->GetAsString(field, r));
            m_pDirectory->SetAsString(Dir::zone, row, CZVZjbh_MidSouthTable::MidSouthZone);
        }
    else
        SL_UIFunction::sendErrorMsg(_T("预制板图集目录读取失败"), 1000);
    m_treeContent.InitTree(m_pDirectory.get());
    m_gridComponents.LoadGridSet(CGridFaceManager::Instance()->GetGridFace(_T("Select_YZB_Gj")));
    // A display copy without a table behind it: WriteBack does not touch it, so an edit has to go
    // to m_pUserDefined to be saved.
    m_pGridRows = std::make_unique<CAttribute_MidSouthTable>();
    m_pGridRows->InitFieldStr();
    // The standard table is sorted, filtered and copied here, but not written back.
    m_pStandard = OrEmpty(CAccessYZBTj_Attribute_MidSouthTable().GetDataSet(), _T("预制板图集构件表"));
    m_pRecent = OrEmpty(CAccessYZBTj_Attribute_RecentUsedTable().GetDataSet(), _T("最近使用预制板构件表"));
    m_pUserDefined =
        OrEmpty(CAccessYZBTj_Attribute_UserDefinedTable().GetDataSet(), _T("自定义预制板构件表"));
    return TRUE;
}

// ---- the grid ----

void CDialog_Select_YZB_GJ::CopyRows(const NDataModelDataSet& source)
{
    m_pGridRows->Reset();
    // Columns are matched by index, not by name, so source and copy need the same column order;
    // surplus columns on either side are left out.
    const int columns = std::min(source.GetFieldCount(), m_pGridRows->GetFieldCount());
    for (int r = 1; r <= source.GetRowCount(); ++r)
    {
        const int row = m_pGridRows->InsertRow(0);
        // Columns count from 0 here, while rows count from 1.
        for (int c = 0; c < columns; ++c)
            m_pGridRows->SetAsString(c, row, source.GetAsString(c, r));
    }
}

void CDialog_Select_YZB_GJ::ShowRows(CAttribute_MidSouthTable& source, int nodeId)
{
    SortById(source);
    // Drops what an earlier filter left, so that the zjid condition is the single one. Node id
    // -300, for example, becomes the text "-300" and picks the rows tagged with kUserZjid.
    source.ResetFilter(1);
    CString zjid;
    zjid.Format(_T("%d"), nodeId);
    source.SetFilter(Com::zjid, _T("="), zjid);
    source.DoFilter();
    CopyRows(source);
    // UserRowOf and the edits that follow work with row numbers of the whole table, so no filter
    // may stay behind.
    source.ResetFilter(1);
}

// After an edit the grid shows every row of the user's own, by id.
void CDialog_Select_YZB_GJ::ShowUserDefined()
{
    SortById(*m_pUserDefined);
    CopyRows(*m_pUserDefined);
    m_gridComponents.SetDataSet(m_pGridRows.get());
}

void CDialog_Select_YZB_GJ::OnTreeSelChanged()
{
    const CYZBContent_TreeCtrl::ItemData* record =
        m_treeContent.GetItemRecord(m_treeContent.GetSelectedItem());
    // An item without a record leaves the grid and the buttons as they are.
    if (!record)
        return;
    // Goes from the last row to the first, so that a deletion does not shift the rows still to be
    // deleted.
    for (int r = m_pGridRows->GetRowCount(); r >= 1; --r)
        m_pGridRows->DeleteRow(r);
    CAttribute_MidSouthTable* source = nullptr;
    switch (record->kind)
    {
    case Kind::KIND_RECENT:
        source = m_pRecent.get();
        break;
    case Kind::KIND_USERDEFINED:
        source = m_pUserDefined.get();
        break;
    case Kind::KIND_MIDSOUTH:
        source = m_pStandard.get();
        break;
    // Any other kind of node shows an empty grid and leaves the four edit buttons in their last
    // state.
    default:
        break;
    }
    if (source)
    {
        // The user's own rows can be added, modified and deleted; rows of the other two tables can
        // just serve as a template for a new one.
        const bool user = record->kind == Kind::KIND_USERDEFINED;
        m_btnCustom.EnableWindow(!user);
        m_btnAdd.EnableWindow(user);
        m_btnModify.EnableWindow(user);
        m_btnDelete.EnableWindow(user);
        ShowRows(*source, record->id);
    }
    m_gridComponents.SetDataSet(m_pGridRows.get());
    // OnGridFocusChanged enables the button again.
    if (m_pGridRows->GetRowCount() == 0)
        m_btnChoose.EnableWindow(FALSE);
    m_gridComponents.SetCursor(CGridCell(0, 0), 1, 1);
    m_gridComponents.Invalidate();
}

int CDialog_Select_YZB_GJ::CurrentRow() const
{
    const int r = m_gridComponents.GetRow();
    // With 5 rows shown, 0 to 4 pass; 5 or a negative row gives -1, as does every row of an empty
    // grid.
    return r >= 0 && r < m_pGridRows->GetRowCount() ? r : -1;
}

int CDialog_Select_YZB_GJ::UserRowOf(int gridRow) const
{
    if (gridRow < 0)
        return 0;
    // Positions differ between grid and table, so the id links them. The recent and the user's
    // tables number their rows separately and can share an id, so the result has meaning only
    // while the grid shows the user's rows.
    return m_pUserDefined->Locate(Com::id, m_pGridRows->GetAsString(Com::id, gridRow + 1));
}

void CDialog_Select_YZB_GJ::OnGridFocusChanged(NMHDR*, LRESULT* result)
{
    m_gridComponents.SetAllowEdit(0);
    m_gridComponents.Invalidate();
    m_btnChoose.EnableWindow(TRUE);
    if (result)
        *result = 0;
}

// ---- choosing ----

void CDialog_Select_YZB_GJ::OnGridDblClick(NMHDR*, LRESULT* result)
{
    // The result is ignored: without a current row a double click shows the message and saves
    // nothing, unlike the button.
    Choose();
    if (result)
        *result = 0;
}

void CDialog_Select_YZB_GJ::OnChoose()
{
    // Choose has already saved when it returns 1. On 0 the dialog stays open, and the user's edits
    // so far are saved here.
    if (!Choose())
        WriteBack();
}

// Enter must not close the picker with nothing chosen.
void CDialog_Select_YZB_GJ::OnOK() {}

int CDialog_Select_YZB_GJ::Choose()
{
    const int r = CurrentRow();
    if (r < 0)
    {
        UIFunction::ZVMessageBox(_T("没有选定一项!"), _T(""), 0);
        return 0;
    }
    // The name goes into the recent list but is not handed to the caller, which has no string for
    // it.
    const Values chosen = ValuesOf(*m_pGridRows, r + 1);
    m_strNumber = chosen.number;
    m_strLength = chosen.length;
    m_strWidth = chosen.width;
    m_strHeight = chosen.height;
    m_strVolume = chosen.volume;
    m_strMaterial = chosen.material;

    CAttribute_MidSouthTable& recent = *m_pRecent;
    // Taken first because LargestId also clears the filter, so the sort and the count below cover
    // the whole list. With ids 3 to 23 the new id is 24 and the row with id 3 is dropped.
    const int newId = LargestId(recent) + 1;
    SortById(recent);
    if (recent.GetRowCount() > kMaxRecentBeforeChoice)
        recent.DeleteRow(1);
    bool listed = false;
    for (int i = 1; i <= recent.GetRowCount() && !listed; ++i)
    {
        const Values v = ValuesOf(recent, i);
        // The name is not compared, so components that differ in name alone count as one. A match
        // keeps its old id and place; if the match was the row just dropped, the choice is added
        // again as the newest.
        listed = v.number == chosen.number && v.length == chosen.length && v.width == chosen.width &&
                 v.height == chosen.height && v.volume == chosen.volume && v.material == chosen.material;
    }
    if (!listed)
    {
        const int row = recent.InsertRow(0);
        recent.SetAsInteger(Com::id, row, newId);
        recent.SetAsString(Com::zjid, row, kRecentZjid);
        WriteValues(recent, row, chosen);
    }
    // A failed save is reported but does not stop the dialog from closing with IDOK.
    WriteBack();
    EndDialog(IDOK);
    return 1;
}

void CDialog_Select_YZB_GJ::WriteBack()
{
    if (!m_pRecent->DoSqlUpdate())
        SL_UIFunction::sendErrorMsg(_T("最近使用预制板构件保存失败:") + m_pRecent->GetLastErrorText(), 1000);
    // Tried even when the recent list failed, since the two tables are saved independently.
    if (!m_pUserDefined->DoSqlUpdate())
        SL_UIFunction::sendErrorMsg(_T("自定义预制板构件保存失败:") + m_pUserDefined->GetLastErrorText(),
                                    1000);
}

// ---- the user's own components ----

void CDialog_Select_YZB_GJ::AppendUserDefined(const CDialog_Yzb_Com& entered, int firstId)
{
    CAttribute_MidSouthTable& user = *m_pUserDefined;
    const int largest = LargestId(user);
    // Must be read before InsertRow, which makes the table non-empty. Ids 1, 2 and 5 give 6 next;
    // an empty table gives 1 from OnAdd and 2 from OnCustom.
    const bool empty = user.GetRowCount() == 0;
    const int row = user.InsertRow(0);
    user.SetAsInteger(Com::id, row, empty ? firstId : largest + 1);
    user.SetAsString(Com::zjid, row, kUserZjid);
    WriteValues(user, row, Entered(entered));
}

void CDialog_Select_YZB_GJ::OnAdd()
{
    CDialog_Yzb_Com dlg;
    // All fields start blank, except that the edit dialog replaces an empty material with its
    // default.
    Preset(dlg, _T("新建构件"), Values{});
    if (!RunEditDialog(dlg))
        return;
    AppendUserDefined(dlg, 1);
    ShowUserDefined();
    m_gridComponents.Invalidate();
}

void CDialog_Select_YZB_GJ::OnCustom()
{
    if (m_pGridRows->GetRowCount() == 0)
    {
        UIFunction::ZVMessageBox(_T("没有定制模板!"), _T(""), 0);
        return;
    }
    const int r = CurrentRow();
    if (r < 0)
        return;
    CDialog_Yzb_Com dlg;
    Preset(dlg, _T("定制自定义构件"), ValuesOf(*m_pGridRows, r + 1));
    // The grid is not refilled; the new component appears when the user's node is selected next.
    // The template row itself stays unchanged.
    if (RunEditDialog(dlg))
        AppendUserDefined(dlg, 2);
}

void CDialog_Select_YZB_GJ::OnModify()
{
    const int r = CurrentRow();
    const int userRow = UserRowOf(r);
    if (userRow < 1)
        return;
    CDialog_Yzb_Com dlg;
    Preset(dlg, _T("修改构件"), ValuesOf(*m_pGridRows, r + 1));
    if (RunEditDialog(dlg))
    {
        m_pUserDefined->SetAsString(Com::zjid, userRow, kUserZjid);
        // userRow still holds because nothing has sorted the table since UserRowOf; the sort comes
        // with ShowUserDefined below.
        WriteValues(*m_pUserDefined, userRow, Entered(dlg));
    }
    ShowUserDefined();
    m_gridComponents.Invalidate();
}

void CDialog_Select_YZB_GJ::OnDelete()
{
    int r = CurrentRow();
    const int userRow = UserRowOf(r);
    if (userRow < 1)
        return;
    // Has to precede ShowUserDefined, whose sort could move the row. The deletion is in memory
    // until WriteBack.
    m_pUserDefined->DeleteRow(userRow);
    ShowUserDefined();
    const int count = m_pGridRows->GetRowCount();
    // Deleting the last row leaves r past the end: of 4 rows with r = 3, 3 remain and the cursor
    // moves to row 2. An emptied grid gets no cursor.
    if (r >= count && count > 0)
        m_gridComponents.SetCursor(CGridCell(m_gridComponents.GetCol(), r - 1), 1, 1);
    m_gridComponents.Invalidate();
}
