// The calculation-item grid as the precast-slab picker embeds it: rows of calculation
// items under the host's layout, worked by the scripted user.
//
// Invariants: the item name and the main-item switch show their list's display texts and
// store its values, the feature cell of a main item reads "项目特征"; texts translate only
// under captions equal to their fields, input always by the bound field; a grid without
// rows shows, paints and stores nothing.
#include "CGridCtrl_EditOtherItem.h"
#include "GridHolder.h"
#include "HostSession.h"
#include "ScriptedUser.h"

#include "LogicData/CGridFaceManager.h"
#include "MFC/Gdi.h"
#include "ProjectDataService/CProject_EditOtherItemTable.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zvtest;
using Item = CProject_EditOtherItemTable::CFieldInfo;

namespace
{
constexpr int kGridId = 350;

// Builds the layout for four columns whose order fixes the column indexes used below: 0 name, 1
// formula, 2 main item, 3 feature. ColumnName is the bound field in both variants and only the
// caption differs, so a test can tell lookups by caption from lookups by field.
CString Layout(bool captionsAreFields)
{
    const LPCTSTR fields[] = {Item::calitemname, Item::transformula, Item::mainmode, Item::itemcharacter};
    const LPCTSTR captions[] = {_T("计算项目"), _T("计算公式"), _T("主项"), _T("特征")};
    CString layout = _T("<GridSet><GridHeaderFace>");
    for (int i = 0; i < 4; ++i)
        layout += CString(_T("<Section Caption=\"")) + (captionsAreFields ? fields[i] : captions[i]) +
                  _T("\" ColumnName=\"") + fields[i] + _T("\" Width=\"80\"/>");
    return layout + _T("</GridHeaderFace></GridSet>");
}

// One row in column order. An empty string is stored as such, which the tests use for a main-item
// switch that was never set.
struct ItemRow
{
    std::wstring name, formula, main, feature;
};
} // namespace

// The host is declared first, so it is constructed before the windows and the item table and
// destroyed after them.
class CalcItemGrid : public ::testing::Test
{
protected:
    HostSession host;
    GridHolder holder;
    CGridCtrl_EditOtherItem grid;
    CProject_EditOtherItemTable set;

    void SetUp() override
    {
        // Each entry is display text, backslash, stored value: "体积" is shown for a stored "TJ".
        // The list has to be in place before rows are bound, because binding sets the columns up.
        CGridFaceManager::Instance()->SetGridFace(CGridFaceManager::CalItemNameListData,
                                                  _T("体积\\TJ;面积\\MJ"));
        set.InitFieldStr();
        ASSERT_TRUE(holder.CreateEx(0, nullptr, L"holder", WS_POPUP | WS_VISIBLE, 50, 40, 600, 400, nullptr,
                                    nullptr));
        ASSERT_TRUE(grid.Create(CRect(10, 10, 400, 300), &holder, kGridId));
        grid.SetAllowEdit(TRUE);
    }
    // The face manager is a singleton, so a list left in it would reach the tests that run later.
    void TearDown() override { CGridFaceManager::Instance()->ResetGridFaces(); }
    // Refills the one shared table and hands it to the grid again, so edits stored by an earlier
    // pass are gone. An empty vector gives a bound grid without rows.
    void Bind(const std::vector<ItemRow>& rows)
    {
        set.Reset();
        for (const ItemRow& r : rows)
        {
            const int n = set.InsertRow(0);
            set.SetAsString(Item::calitemname, n, r.name.c_str());
            set.SetAsString(Item::transformula, n, r.formula.c_str());
            set.SetAsString(Item::mainmode, n, r.main.c_str());
            set.SetAsString(Item::itemcharacter, n, r.feature.c_str());
        }
        grid.SetDataSet(&set);
    }
    GridDriver User() { return GridDriver(grid.m_hWnd); }
    // Grid rows count from 0 and table rows from 1, so Stored(0, ...) reads table row 1. Cells
    // elsewhere are addressed column first, then row.
    std::wstring Stored(int row, LPCTSTR field) { return set.GetAsString(field, row + 1).GetString(); }
};

TEST_F(CalcItemGrid, ColumnsShowTheirTextsByCaptionAndStoreTheirValuesByField)
{
    // The third row holds the edge cases: "XX" is not in the name list, and its main-item switch
    // is empty rather than "0".
    const std::vector<ItemRow> rows = {
        {L"TJ", L"L*B", L"1", L"特征一"}, {L"MJ", L"", L"0", L"特征二"}, {L"XX", L"", L"", L""}};
    struct Shown
    {
        bool captionsAreFields;
        std::vector<std::vector<std::wstring>> texts;
    };
    // With captions equal to the fields, "TJ" shows as "体积", "1" as "是", and both "0" and an empty
    // switch as "否"; the unlisted "XX" shows unchanged. Only row 0 is a main item, so only its
    // feature text is replaced. Other captions show the stored values.
    const Shown shown[] = {
        {true, {{L"体积", L"L*B", L"是", L"项目特征"}, {L"面积", L"", L"否", L""}, {L"XX", L"", L"否", L""}}},
        {false, {{L"TJ", L"L*B", L"1", L"特征一"}, {L"MJ", L"", L"0", L"特征二"}, {L"XX", L"", L"", L""}}},
    };
    for (const Shown& s : shown)
    {
        SCOPED_TRACE(s.captionsAreFields ? "captions equal to the fields" : "other captions");
        ASSERT_EQ(grid.LoadGridSet(Layout(s.captionsAreFields)), 1);
        Bind(rows);
        GridDriver user = User();
        EXPECT_EQ(user.Texts(), s.texts);
        // The edit styles are expected alike in both passes, since they do not depend on the
        // caption.
        EXPECT_EQ(grid.GetColumn(0)->GetEditStyle(), gePickList);
        EXPECT_EQ(grid.GetColumn(1)->GetEditStyle(), geEllipsis);
        EXPECT_EQ(grid.GetColumn(2)->GetEditStyle(), gePickList);
        EXPECT_EQ(grid.GetColumn(3)->GetEditStyle(), geSimple);
        // The editor starts with the shown text (the feature cell with its stored text).
        EXPECT_EQ(grid.GetEditText(CGridCell(0, 0)), CString(s.texts[0][0].c_str()));
        EXPECT_EQ(grid.GetEditText(CGridCell(3, 0)), CString(_T("特征一")));

        // Input goes by the bound field under either caption.
        user.Pick(2, 0, L"否");
        user.PressEnter();
        EXPECT_EQ(Stored(0, Item::mainmode), L"0");
        user.Pick(2, 1, L"是");
        user.PressEnter();
        EXPECT_EQ(Stored(1, Item::mainmode), L"1");
        // Row 2 starts with the unlisted "XX"; the list still offers its display texts, and
        // picking "面积" stores "MJ".
        user.StartEdit(0, 2);
        user.ClickEditButton();
        EXPECT_EQ(user.ListItems(), (std::vector<std::wstring>{L"体积", L"面积"}));
        user.PickFromList(L"面积");
        user.PressEnter();
        EXPECT_EQ(Stored(2, Item::calitemname), L"MJ");
        // A name outside the list is accepted and stored as typed.
        user.Edit(0, 0, L"自定义");
        user.PressEnter();
        EXPECT_EQ(Stored(0, Item::calitemname), L"自定义");
        user.Edit(1, 1, L"H*2");
        user.PressEnter();
        EXPECT_EQ(Stored(1, Item::transformula), L"H*2");
        // Row 1 became a main item through the pick above, yet typing in its feature cell still
        // stores the typed text.
        user.Edit(3, 1, L"新特征");
        user.PressEnter();
        EXPECT_EQ(Stored(1, Item::itemcharacter), L"新特征");
    }
}

// Without a list there is nothing to translate, even under a caption equal to the field: "TJ" is
// shown raw and a typed "体积" is stored as it is, not as "TJ".
TEST_F(CalcItemGrid, AnEmptyNameListLeavesTheNameColumnAnOrdinaryEditColumn)
{
    CGridFaceManager::Instance()->SetGridFace(CGridFaceManager::CalItemNameListData, _T(""));
    ASSERT_EQ(grid.LoadGridSet(Layout(true)), 1);
    Bind({{L"TJ", L"", L"1", L""}});
    EXPECT_EQ(grid.GetColumn(0)->GetEditStyle(), geSimple);
    GridDriver user = User();
    EXPECT_EQ(user.CellText(0, 0), L"TJ");
    user.Edit(0, 0, L"体积");
    user.PressEnter();
    EXPECT_EQ(Stored(0, Item::calitemname), L"体积");
}

TEST_F(CalcItemGrid, AGridWithoutRowsShowsPaintsAndStoresNothingAndSetsUpNothing)
{
    ASSERT_EQ(grid.LoadGridSet(Layout(true)), 1);
    Bind({});
    // The layout alone leaves each column at the simple style; the pick lists and the ellipsis
    // need a row.
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(grid.GetColumn(c)->GetEditStyle(), geSimple) << c;
    // A row with an empty switch would show "否" here; with no row the text must be empty.
    EXPECT_EQ(grid.GetCellText(CGridCell(2, 0)), CString());
    EXPECT_EQ(grid.GetEditText(CGridCell(0, 0)), CString());
    CDC dc;
    // Two arbitrary, distinct colours, so that any write by GetCellColors would show.
    dc.SetBkColor(0x123456);
    dc.SetTextColor(0x654321);
    grid.GetCellColors(CGridCell(0, 0), &dc);
    EXPECT_EQ(dc.GetBkColor(), 0x123456u);
    EXPECT_EQ(dc.GetTextColor(), 0x654321u);
    CString text = _T("1");
    grid.SetEditText(CGridCell(2, 0), text);
    EXPECT_EQ(set.GetRowCount(), 0);

    // Rows bound later set the columns up; a row past them stays unpainted.
    Bind({{L"TJ", L"", L"1", L""}});
    // No second LoadGridSet is needed: binding rows is enough to set the columns up.
    EXPECT_EQ(grid.GetColumn(0)->GetEditStyle(), gePickList);
    grid.GetCellColors(CGridCell(0, 1), &dc);
    EXPECT_EQ(dc.GetBkColor(), 0x123456u);
}

TEST_F(CalcItemGrid, TheCurrentRowAndTheFocusedCellAreMarkedAndAClickOnlyFocuses)
{
    ASSERT_EQ(grid.LoadGridSet(Layout(true)), 1);
    Bind({{L"TJ", L"", L"1", L""}, {L"MJ", L"", L"0", L""}});
    GridDriver user = User();
    user.Click(1, 1);
    EXPECT_FALSE(user.IsEditing()); // the first click focuses only
    // The row colour covers the unfocused cell of row 1 as well; the focused cell differs from it
    // by its text colour.
    EXPECT_EQ(user.CellBackground(0, 1), CGridCtrl_EditOtherItem::CurrentRowColor);
    EXPECT_EQ(user.CellBackground(1, 1), CGridCtrl_EditOtherItem::CurrentRowColor);
    EXPECT_EQ(user.CellTextColor(1, 1), CGridCtrl_EditOtherItem::FocusedTextColor);
    EXPECT_EQ(user.CellTextColor(0, 1), CGridCtrl_EditOtherItem::TextColor);
    EXPECT_EQ(user.CellBackground(0, 0), 0xFFFFFFu);
    EXPECT_EQ(user.CellTextColor(0, 0), CGridCtrl_EditOtherItem::TextColor);
    user.Click(1, 1);
    EXPECT_TRUE(user.IsEditing());

    // Binding again keeps the focused cell.
    grid.CancelEdit();
    // Bind empties the table before refilling it, and the focus must still be on column 1, row 1
    // afterwards.
    Bind({{L"TJ", L"", L"1", L""}, {L"MJ", L"", L"0", L""}});
    EXPECT_EQ(grid.GetCellFocused(), CGridCell(1, 1));
}
