// The flat bill and quota grid as the module that embeds it uses it: a child of the
// holder's window over a component's item set, with the attachment-size rules of the
// system data.
//
// Invariants: the rule, feature, attachment-size and formula cells show the fixed texts of
// their row's type and every other cell the parameter grid's text; the current row and the
// focused cell are marked; an attachment size shows its own background exactly when it
// differs from its rule's standard text; rebinding keeps the focus within the set.
#include "CGridCtrl_QDDE.h"
#include "GridHolder.h"
#include "HostSession.h"
#include "ScriptedUser.h"
#include "TestLogs.h"
#include "TestProject.h"
#include "TestSystemData.h"

#include "DialogKernel/ZVERROR.h"
#include "LogicData/CProject_QDDE_UITable.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace zvtest;
using QddeField = CProject_QDDE_UITable::CFieldInfo;

namespace
{
constexpr int kGridId = 330;
// Caption and bound field of each column, in the host's order.
const CString kLayout(_T("<GridSet><GridHeaderFace>")
                      _T("<Section Caption=\"id\" ColumnName=\"id\"/>")
                      _T("<Section Caption=\"name\" ColumnName=\"name\"/>")
                      _T("<Section Caption=\"subname\" ColumnName=\"subname\"/>")
                      _T("<Section Caption=\"quantity\" ColumnName=\"Quantity\"/>")
                      _T("<Section Caption=\"sections\" ColumnName=\"Sections\"/>")
                      _T("<Section Caption=\"Formulas\" ColumnName=\"Formulas\"/>")
                      _T("<Section Caption=\"Unit\" ColumnName=\"Unit\"/>")
                      _T("</GridHeaderFace></GridSet>"));
// The values are the zero-based column indexes and follow the order of the sections in kLayout, so
// a section moved there has to be moved here too.
enum Col
{
    cId,
    cName,
    cSubname,
    cQuantity,
    cSections,
    cFormulas,
    cUnit
};

// One grid row as Bind stores it. The type code and the rule text are left out because Bind gives
// the same ones to every row.
struct Item
{
    std::wstring id;
    int rowType;
    std::wstring name;
    std::wstring subname;
    // Flags separated by "|". In the row type test the two QD rows carry lists that differ in the
    // first flag alone: 0 goes with 计算规则 and 1 with 自定义.
    std::wstring editMode;
    std::wstring sections;
    std::wstring formulas;
    std::wstring unit;
};

// Adds a switchable failure to two virtual methods of the grid and opens its unit array to the
// tests. With the switch off both overrides pass straight through to the base class.
class TestGrid : public CGridCtrl_QDDE
{
public:
    bool m_fail = false;
    // The raw size of the array, which can be larger than the number of rows GetUnitArray answers
    // for.
    INT_PTR UnitEntries() const { return m_arrUnitList.GetSize(); }
    NDataModelDataSet* GetDataSet(int flag = 1) override
    {
        // Throws a standard exception before the base class is reached, so a text operation that
        // asks for its set fails halfway, as it would if a library call threw.
        if (m_fail)
            throw std::runtime_error("the set cannot be read");
        return CGridCtrl_QDDE::GetDataSet(flag);
    }
    int GetParmListValue(CGridCell cell, CString value, CString list, CString& out) override
    {
        if (m_fail)
            throw std::runtime_error("the list cannot be read");
        return CGridCtrl_QDDE::GetParmListValue(cell, value, list, out);
    }
};
} // namespace

class QddeGrid : public ::testing::Test
{
protected:
    // Declared first, so it is constructed before the project, the windows and the set, and
    // destroyed after them. SetUp also needs its folder for the system data.
    HostSession host;
    TestProject project;
    std::unique_ptr<TestSystemData> sysData;
    GridHolder holder;
    TestGrid grid;
    CProject_QDDE_UITable set;

    // The order matters: system data and project first, then the parent window, then the grid as
    // its child, then the layout. A failed ASSERT in here keeps the test body from running, so the
    // tests can take a finished grid for granted.
    void SetUp() override
    {
        sysData = std::make_unique<TestSystemData>(host.SysDataFolder());
        // These are the standard attachment sizes that the colour test measures against: B 300
        // with H 500 for one rule, 厚 20 for the other. All the codes begin with 201, the type Bind
        // stores. Changing a number here changes which rows count as altered.
        sysData
            ->AddSQL(L"INSERT INTO QDDE_FJCC (id, comtype, parmdisplayname, parmvalue) VALUES "
                     L"(1, '20101', '', ''), (2, '2010101', 'B', '300'), (3, '2010102', 'H', '500'), "
                     L"(4, '2010201', '厚', '20')")
            .Create();
        project.WithStandardFloors().Create();
        set.InitFieldStr();
        ASSERT_TRUE(holder.CreateEx(0, nullptr, L"holder", WS_POPUP | WS_VISIBLE, 50, 40, 800, 400, nullptr,
                                    nullptr));
        ASSERT_TRUE(grid.Create(CRect(10, 10, 700, 300), &holder, kGridId));
        ASSERT_EQ(grid.LoadGridSet(kLayout), 1);
        grid.SetAllowEdit(TRUE);
    }
    // Refills the one shared set and binds it again, so a second call is a rebinding of the same
    // object with other rows. Rows of the set count from 1 and rows of the grid from 0: what a
    // test reads as grid row 0 is row 1 of the set.
    void Bind(const std::vector<Item>& items)
    {
        set.Reset();
        for (const Item& it : items)
        {
            const int n = set.InsertRow(0);
            set.SetAsString(QddeField::id, n, it.id.c_str());
            set.SetAsInteger(QddeField::RowType, n, it.rowType);
            set.SetAsInteger(QddeField::ComType, n, 201);
            set.SetAsString(QddeField::name, n, it.name.c_str());
            set.SetAsString(QddeField::subname, n, it.subname.c_str());
            set.SetAsString(QddeField::EditMode, n, it.editMode.c_str());
            // Deliberately different from both fixed rule texts, 计算规则 and 自定义, so a cell that
            // showed the stored value in place of the fixed one would be noticed.
            set.SetAsString(QddeField::Quantity, n, _T("规则文本"));
            set.SetAsString(QddeField::Sections, n, it.sections.c_str());
            set.SetAsString(QddeField::Formulas, n, it.formulas.c_str());
            set.SetAsString(QddeField::Unit, n, it.unit.c_str());
        }
        // Binding comes after the filling, because the grid fits its focused row to the number of
        // rows it finds at this moment.
        grid.SetDataSet(&set);
    }
    GridDriver User() { return GridDriver(grid.m_hWnd); }
};

TEST_F(QddeGrid, EachRowTypeShowsTheFixedTextsOfItsKind)
{
    // Each row isolates one choice. The first two share a type but differ in the first flag and in
    // having sizes or not. The SubItem and CalItem rows have sizes and formulas stored that must
    // not show, and their name cell stays empty although a name is stored. The DE row behaves like
    // the first QD row.
    Bind({
        {L"01", QddeRowType_QD, L"01", L"墙", L"0|0|0|0|0|0|0|0|0", L"B\\300;H\\500;", L"L*H", L"m3"},
        {L"02", QddeRowType_QD, L"02", L"柱", L"1|0|0|0|0|0|0|0|0", L"", L"F2", L"m2"},
        {L"0101", QddeRowType_SubItem, L"0101", L"体积", L"0", L"B\\300;", L"F3", L"m3"},
        {L"010", QddeRowType_CalItem, L"010", L"模板", L"0", L"x", L"F4", L"m2"},
        {L"03", QddeRowType_DE, L"03", L"砼", L"0", L"厚\\20;", L"F5", L"m3"},
    });
    GridDriver user = User();
    const std::vector<std::vector<std::wstring>> expected = {
        // id, name, subname, quantity, sections, formulas, unit
        {L"01", L"01", L"项目特征", L"计算规则", L"附加尺寸", L"L*H", L"m3"},
        {L"02", L"02", L"项目特征", L"自定义", L"", L"F2", L"m2"},
        {L"0101", L"", L"体积", L"", L"", L"", L"m3"},
        {L"010", L"", L"模板", L"", L"", L"", L"m2"},
        {L"03", L"03", L"砼", L"计算规则", L"附加尺寸", L"F5", L"m3"},
    };
    // Compares the whole grid at once, so a surplus or missing row fails as well as a wrong text.
    EXPECT_EQ(user.Texts(), expected);
    // The editor starts from the parameter grid's texts, not the fixed ones; the unit from
    // the stored field.
    EXPECT_EQ(grid.GetEditText(CGridCell(cQuantity, 0)), CString(_T("规则文本")));
    // The same cell shows 项目特征 when it is not being edited; the editor has to start from the
    // stored 墙, or confirming it would replace the value with the caption.
    EXPECT_EQ(grid.GetEditText(CGridCell(cSubname, 0)), CString(_T("墙")));
    EXPECT_EQ(grid.GetEditText(CGridCell(cUnit, 1)), CString(_T("m2")));
    // Row 5 is one past the last of the five rows, 0 to 4. Both text calls have to answer with an
    // empty string there.
    EXPECT_EQ(grid.GetCellText(CGridCell(cName, 5)), CString());
    EXPECT_EQ(grid.GetEditText(CGridCell(cUnit, 5)), CString());
}

TEST_F(QddeGrid, AnEditIsStoredAsTheParameterGridStoresIt)
{
    Bind({{L"01", QddeRowType_QD, L"01", L"墙", L"0", L"", L"L*H", L"m3"}});
    ScriptedUser person;
    GridDriver user = User();
    // The edit is made in grid row 0 and looked up in set row 1. Enter is what ends the edit, so
    // the set is read after it.
    user.Edit(cFormulas, 0, L"L*H*2");
    user.PressEnter();
    EXPECT_EQ(set.GetAsString(QddeField::Formulas, 1), CString(_T("L*H*2")));
    user.Edit(cUnit, 0, L"m2");
    user.PressEnter();
    EXPECT_EQ(set.GetAsString(QddeField::Unit, 1), CString(_T("m2")));
}

TEST_F(QddeGrid, TheCurrentRowTheFocusedCellAndChangedAttachmentSizesHaveTheirColours)
{
    Bind({
        {L"01", QddeRowType_QD, L"01", L"墙", L"0", L"B\\300;H\\500;", L"", L"m3"}, // the standard text
        {L"02", QddeRowType_QD, L"02", L"柱", L"0", L"厚\\25;", L"", L"m3"},        // changed
        {L"03", QddeRowType_QD, L"03", L"梁", L"0", L"", L"", L"m3"},               // none
        {L"0301", QddeRowType_SubItem, L"0301", L"体积", L"0", L"x", L"", L"m3"},   // not shown
    });
    ::SetFocus(holder.m_hWnd);
    // Makes row 2 the current row and its formula cell the focused one. The other three rows serve
    // as the comparison without either mark.
    grid.SetCellFocused(CGridCell(cFormulas, 2));
    // Invalidate only marks the window; UpdateWindow then has it painted before returning, so the
    // colours read below belong to the new focus.
    grid.Invalidate();
    grid.UpdateWindow();
    GridDriver user = User();
    const COLORREF window = 0xFFFFFF;
    EXPECT_EQ(user.CellBackground(cSections, 0), window);
    // The stored 厚 is 25 and the standard is 20, so the cell gets its own background. Row 0 above
    // repeats its standard text exactly and stays white.
    EXPECT_EQ(user.CellBackground(cSections, 1), CGridCtrl_QDDE::ChangedSectionsColor);
    EXPECT_EQ(user.CellBackground(cSections, 2), CGridCtrl_QDDE::CurrentRowColor);
    // The stored "x" matches no standard text, but a SubItem row shows no size, so there is
    // nothing to mark.
    EXPECT_EQ(user.CellBackground(cSections, 3), window);
    EXPECT_EQ(user.CellBackground(cId, 2), CGridCtrl_QDDE::CurrentRowColor);
    EXPECT_EQ(user.CellBackground(cId, 1), window);
    EXPECT_EQ(user.CellTextColor(cFormulas, 2), CGridCtrl_QDDE::FocusedTextColor);
    // The focused text colour belongs to the one cell and not to its row: the id in the same row
    // stays black.
    EXPECT_EQ(user.CellTextColor(cId, 2), (COLORREF)0x000000);
    EXPECT_EQ(user.CellTextColor(cFormulas, 1), (COLORREF)0x000000);
}

TEST_F(QddeGrid, RebindingKeepsTheFocusWithinTheSetAndAnEmptySetLeavesIt)
{
    const Item item{L"01", QddeRowType_QD, L"01", L"墙", L"0", L"", L"", L"m3"};
    Bind({item, item, item, item});
    // The last of four rows. With two rows left the focus falls back to row 1, and with three it
    // stays at 1: the earlier position 3 is not remembered. The column is kept throughout.
    grid.SetCellFocused(CGridCell(cUnit, 3));
    Bind({item, item});
    EXPECT_EQ(grid.GetCellFocused(), CGridCell(cUnit, 1));
    Bind({item, item, item});
    EXPECT_EQ(grid.GetCellFocused(), CGridCell(cUnit, 1));
    // An empty set focuses no row -1: the focus is left as a null set leaves it.
    Bind({});
    // Kept so that binding a null set at the end can be compared with the same outcome, the first
    // row in the old column.
    const CGridCell afterEmpty = grid.GetCellFocused();
    EXPECT_EQ(afterEmpty, CGridCell(cUnit, 0));
    Bind({item, item});
    grid.SetCellFocused(CGridCell(cUnit, 1));
    grid.SetDataSet(nullptr);
    EXPECT_EQ(grid.GetCellFocused(), afterEmpty);
}

TEST_F(QddeGrid, TheUnitListIsKeptOncePerRow)
{
    const Item item{L"01", QddeRowType_QD, L"01", L"墙", L"0", L"", L"", L"m3"};
    // No set has been bound yet, so there are no rows: the lookup gives an empty text and
    // InitUnitArray adds no entries.
    EXPECT_EQ(grid.GetUnitArray(0), CString());
    grid.InitUnitArray();
    EXPECT_EQ(grid.UnitEntries(), 0);
    Bind({item, item, item});
    grid.InitUnitArray();
    grid.InitUnitArray();
    EXPECT_EQ(grid.UnitEntries(), 6);
    // Twenty units separated by backslashes. The tree grid's list ends at 台次 after eighteen, so
    // the two texts can't stand in for each other.
    const CString units(
        _T("m\\m2\\m3\\mm\\mm*mm\\吨\\千克\\个\\根\\座\\榀\\块\\套\\只\\樘\\副\\项\\台次\\把\\扇"));
    EXPECT_EQ(grid.GetUnitArray(0), units);
    EXPECT_EQ(grid.GetUnitArray(2), units);
    // Index 3 lies within the six entries counted above but beyond the three rows, and still gives
    // an empty text: the rows bound set the limit, not the size of the array.
    EXPECT_EQ(grid.GetUnitArray(3), CString());
    EXPECT_EQ(grid.GetUnitArray(-1), CString());
}

TEST_F(QddeGrid, AFailureInsideATextOperationIsLoggedAndTheGridGoesOn)
{
    Bind({{L"01", QddeRowType_QD, L"01", L"墙", L"0", L"", L"F", L"m3"}});
    // The name column becomes a pick list before the failure is switched on, so the edit below is
    // one whose text goes through a list.
    grid.GetColumn(cName)->SetEditStyle(gePickList);
    // Empties the log first, since the entries are compared as an exact list further down.
    ZVERROR::Clear();
    grid.m_fail = true;
    EXPECT_EQ(grid.GetCellText(CGridCell(cSubname, 0)), CString());
    EXPECT_EQ(grid.GetEditText(CGridCell(cUnit, 0)), CString());
    CString text = _T("X");
    grid.SetEditText(CGridCell(cName, 0), text);
    // The failed write must leave the old name in place, not the "X" and not an empty text.
    EXPECT_EQ(set.GetAsString(QddeField::name, 1), CString(_T("01")));
    // One entry for each of the three failed calls, in the order they were made. Entries with
    // codes other than 101 are left out of the comparison.
    EXPECT_EQ(
        TextsWithCode(ZVERROR::Entries(), 101),
        (std::vector<std::wstring>{L"CGridCtrl_QDDE::GetCellText error", L"CGridCtrl_QDDE::GetEditText error",
                                   L"CGridCtrl_QDDE::SetEditText error"}));
    // With the failure gone the same cell shows its text again, so the caught exception left no
    // lasting state behind.
    grid.m_fail = false;
    EXPECT_EQ(grid.GetCellText(CGridCell(cSubname, 0)), CString(_T("项目特征")));
}
