// The search-condition grid as another module embeds it: condition rows over component
// parameters, an operator picked in column 1 and a value in column 2 edited by the row's
// input mode, worked by the scripted user.
//
// Invariants: the operator column offers ＝, ＜, ＞, ≠ and stores the sign itself; a value
// shows and is entered as its list's display text; a text the row's rule refuses is never
// stored, shows "输入不符合输入规则" once and puts the stored value back into the editor;
// a value the list lacks shows as stored, so an edit left unchanged stores nothing new.
#include "CGridCtrl_SearchInfo.h"
#include "GridHolder.h"
#include "HostSession.h"
#include "ScriptedUser.h"
#include "TestLogs.h"
#include "TestProject.h"
#include "TestSystemData.h"

#include "DataSetLib/FieldType.h"
#include "DataSetLib/NDataModelDataSet.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

using namespace zvtest;

namespace
{
constexpr int kGridId = 340;
// Columns by index: 0 is the parameter's name, closed to editing by DisEnable, 1 the operator and
// 2 the value.
const CString
    kLayout(_T("<GridSet><GridHeaderFace>")
            _T("<Section Caption=\"参数\" ColumnName=\"parmname\" Width=\"100\" DisEnable=\"TRUE\"/>")
            _T("<Section Caption=\"条件\" ColumnName=\"op\" Width=\"60\"/>")
            _T("<Section Caption=\"值\" ColumnName=\"parmvalue\" Width=\"140\"/>")
            _T("</GridHeaderFace></GridSet>"));

// Lists are found by type, subtype and name, which have to agree with the 302 and 0 that Bind
// stores. The list of sep is made of separators alone and yields no entries; the name nolist, used
// by some cases, has no row here.
const wchar_t* const kSettings = L"INSERT INTO comparamsset (comtype, SubComType, parmname, ListData) VALUES "
                                 L"(302, 0, 'sfjs', '是\\1;否\\0'),"
                                 L"(302, 0, 'lx', '甲\\a;乙\\b;'),"
                                 L"(302, 0, 'sep', ';;')";

// One condition row. Type, subtype and the operator ＝ are the same for all rows and are added by
// Bind.
struct Cond
{
    std::wstring name;
    std::wstring value;
    std::wstring inputMode;
    // The rule a new text has to pass; empty means that no rule is set.
    std::wstring checkReg = L"";
    // With 1 a typed text is stored in upper case, as in the b-300 case; the other cases use 0.
    int dataType = 0;
};

// A grid whose list loading fails as a library call can, for the catch-all.
class FailingGrid : public CGridCtrl_SearchInfo
{
public:
    bool m_fail = false;
    // Throws before the base class loads the list. Both display and editing of a list parameter
    // pass through here, so one switch makes each of the three text operations fail.
    void SetListValue(CString list) override
    {
        if (m_fail)
            throw std::runtime_error("the list cannot be loaded");
        CGridCtrl_SearchInfo::SetListValue(list);
    }
};
} // namespace

class SearchGrid : public ::testing::Test
{
protected:
    HostSession host;
    TestProject project;
    std::unique_ptr<TestSystemData> sysData;
    GridHolder holder;
    FailingGrid grid;
    NDataModelDataSet set;

    void SetUp() override
    {
        // The settings exist before any row is bound, since the grid looks up a parameter's list
        // when it shows or edits its value.
        sysData = std::make_unique<TestSystemData>(host.SysDataFolder());
        sysData->AddSQL(kSettings).Create();
        project.WithStandardFloors().Create();
        for (LPCTSTR f :
             {_T("parmname"), _T("op"), _T("parmvalue"), _T("inputmode"), _T("checkreg"), _T("SubComType")})
            set.AddField(f, ftWideString, 0);
        // These two are integer fields, unlike the text fields above; SubComType is text, which is
        // why Bind stores it as "0" and not as a number.
        set.AddField(_T("comtype"), ftInteger, 0);
        set.AddField(_T("datatype"), ftInteger, 0);
        ASSERT_TRUE(holder.CreateEx(0, nullptr, L"holder", WS_POPUP | WS_VISIBLE, 50, 40, 600, 400, nullptr,
                                    nullptr));
        ASSERT_TRUE(grid.Create(CRect(10, 10, 400, 300), &holder, kGridId));
        ASSERT_EQ(grid.LoadGridSet(kLayout), 1);
        grid.SetAllowEdit(TRUE);
    }
    // Refills the shared set and binds it again. The column style an earlier edit left behind
    // isn't reset here, which matters to the case without a style of its own.
    void Bind(const std::vector<Cond>& rows)
    {
        set.Reset();
        for (const Cond& c : rows)
        {
            const int n = set.InsertRow(0);
            set.SetAsInteger(_T("comtype"), n, 302);
            set.SetAsString(_T("SubComType"), n, _T("0"));
            set.SetAsString(_T("parmname"), n, c.name.c_str());
            set.SetAsString(_T("parmvalue"), n, c.value.c_str());
            set.SetAsString(_T("op"), n, _T("＝"));
            set.SetAsString(_T("inputmode"), n, c.inputMode.c_str());
            set.SetAsString(_T("checkreg"), n, c.checkReg.c_str());
            set.SetAsInteger(_T("datatype"), n, c.dataType);
        }
        grid.SetDataSet(&set);
    }
    GridDriver User() { return GridDriver(grid.m_hWnd); }
    // Takes a row of the grid, counted from 0, and reads the set directly, where rows count from
    // 1. It therefore works even when the set is no longer bound to the grid.
    std::wstring Stored(int row, LPCTSTR field = _T("parmvalue"))
    {
        return set.GetAsString(field, row + 1).GetString();
    }
};

TEST_F(SearchGrid, TheValueShowsOffersStoresAndRefusesByTheRowsInputMode)
{
    // One row with the whole course of an edit: what the cell shows, what the editor starts with,
    // what is offered, what is entered, and what the set holds afterwards.
    struct Case
    {
        const char* what;
        Cond row;
        std::wstring cell;
        std::wstring edit;
        std::optional<GridEditStyle> style; // none: the style the row before left
        // Left empty, the list isn't opened at all; it doesn't claim that an opened list would be
        // empty.
        std::vector<std::wstring> offered;
        std::wstring input;
        // True picks the input from the list, false types it.
        bool pick;
        std::wstring stored;
        bool refused;
    };
    // Modes 2 and 3 differ for a text outside the list: mode 3 stores the typed 丙 as it is.
    // Without usable entries neither of them stores anything. In mode 4 the fixed text stands in
    // for the stored 12, and typing 15 changes nothing, while the rule is still applied and can
    // refuse.
    const std::vector<Case> cases = {
        {"plain text",
         {L"kd", L"300", L"1", L"($zhengzs$)"},
         L"300",
         L"300",
         geSimple,
         {},
         L"450",
         false,
         L"450",
         false},
        {"plain text the rule refuses",
         {L"kd", L"300", L"1", L"($zhengzs$)"},
         L"300",
         L"300",
         geSimple,
         {},
         L"abc",
         false,
         L"300",
         true},
        {"an empty text skips the rule",
         {L"kd", L"300", L"1", L"($zhengzs$)"},
         L"300",
         L"300",
         geSimple,
         {},
         L"",
         false,
         L"",
         false},
        {"a pick list shows and takes display texts",
         {L"sfjs", L"1", L"2"},
         L"是",
         L"是",
         gePickList,
         {L"是", L"否"},
         L"否",
         true,
         L"0",
         false},
        {"a value the list lacks shows as stored",
         {L"sfjs", L"7", L"2"},
         L"7",
         L"7",
         gePickList,
         {L"是", L"否"},
         L"否",
         true,
         L"0",
         false},
        {"a pick list without a list string stores nothing",
         {L"nolist", L"x", L"2"},
         L"x",
         L"x",
         gePickList,
         {},
         L"y",
         false,
         L"x",
         false},
        {"a list string without entries stores nothing",
         {L"sep", L"x", L"2"},
         L"x",
         L"x",
         gePickList,
         {},
         L"y",
         false,
         L"x",
         false},
        {"mode 3 shows and takes display texts",
         {L"lx", L"b", L"3"},
         L"乙",
         L"乙",
         gePickList,
         {L"甲", L"乙"},
         L"甲",
         true,
         L"a",
         false},
        {"mode 3 keeps a value the list lacks",
         {L"lx", L"z", L"3"},
         L"z",
         L"z",
         gePickList,
         {L"甲", L"乙"},
         L"丙",
         false,
         L"丙",
         false},
        {"mode 3 without a list string stores nothing",
         {L"nolist", L"x", L"3"},
         L"x",
         L"x",
         gePickList,
         {},
         L"y",
         false,
         L"x",
         false},
        {"by the code of practice: never stored",
         {L"gs", L"12", L"4"},
         L"按规范计算",
         L"按规范计算",
         geEllipsis,
         {},
         L"15",
         false,
         L"12",
         false},
        {"by the code of practice, refused by its rule",
         {L"gs", L"12", L"4", L"($zhengzs$)"},
         L"按规范计算",
         L"按规范计算",
         geEllipsis,
         {},
         L"x",
         false,
         L"12",
         true},
        {"mode 5 stores what passes",
         {L"an", L"5", L"5", L"($zhengzs$)"},
         L"5",
         L"5",
         geEllipsis,
         {},
         L"8",
         false,
         L"8",
         false},
        {"another mode leaves the style and stores",
         {L"qt", L"a", L"9"},
         L"a",
         L"a",
         std::nullopt,
         {},
         L"b",
         false,
         L"b",
         false},
        {"datatype 1 upper-cases without replacing -",
         {L"bh", L"", L"1", L"", 1},
         L"",
         L"",
         geSimple,
         {},
         L"b-300",
         false,
         L"B-300",
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The row under test is the second one. The first is a bystander holding 1, which shows
        // below whether a value was stored in the wrong row.
        Bind({{L"other", L"1", L"1"}, c.row});
        ScriptedUser person;
        // Announced before the edit starts, because the box appears while Enter is being handled.
        if (c.refused)
            person.ExpectMessageBox(L"输入不符合输入规则");
        GridDriver user = User();
        EXPECT_EQ(user.CellText(2, 1), c.cell);
        // Has to be read before StartEdit, which sets the column's style for the row. The case
        // without a style then expects exactly this earlier one.
        const GridEditStyle before = grid.GetColumn(2)->GetEditStyle();
        user.StartEdit(2, 1);
        ASSERT_TRUE(user.IsEditing());
        EXPECT_EQ(user.EditText(), c.edit);
        EXPECT_EQ(grid.GetColumn(2)->GetEditStyle(), c.style.value_or(before));
        if (!c.offered.empty())
        {
            user.ClickEditButton();
            EXPECT_EQ(user.ListItems(), c.offered);
        }
        if (c.pick)
            user.PickFromList(c.input);
        else
            user.Type(c.input);
        user.PressEnter();
        EXPECT_EQ(Stored(1), c.stored);
        EXPECT_EQ(Stored(0), L"1");
        if (c.refused)
        {
            EXPECT_TRUE(user.IsEditing());
            // The stored value comes back, not the display text: in the refused mode 4 case the
            // editor opened with 按规范计算 and now holds 12.
            EXPECT_EQ(user.EditText(), c.row.value);
            ASSERT_EQ(person.MessageBoxes().size(), 1u);
        }
        else
            EXPECT_FALSE(user.IsEditing());
        // A refused text leaves the editor open. It has to be closed before the next case empties
        // and rebinds the set.
        grid.CancelEdit();
    }
}

TEST_F(SearchGrid, AnEditLeftUnchangedStoresNothingNewInTheListModes)
{
    // 7 and z are missing from their lists and show as they are. The third value, 0, shows as 否
    // and has to be turned back into 0 on Enter; storing the editor's text directly would leave 否
    // in the set.
    Bind({{L"sfjs", L"7", L"2"}, {L"lx", L"z", L"3"}, {L"sfjs", L"0", L"2"}});
    GridDriver user = User();
    for (int row = 0; row < 3; ++row)
    {
        user.StartEdit(2, row);
        user.PressEnter();
    }
    EXPECT_EQ(Stored(0), L"7");
    EXPECT_EQ(Stored(1), L"z");
    EXPECT_EQ(Stored(2), L"0");
}

TEST_F(SearchGrid, TheOperatorColumnOffersFourSignsAndStoresTheSignItself)
{
    // One row with a plain value and one with a list, because the operator column has to offer its
    // signs whatever the row's input mode is.
    Bind({{L"kd", L"300", L"1"}, {L"sfjs", L"1", L"2"}});
    GridDriver user = User();
    for (int row = 0; row < 2; ++row)
    {
        SCOPED_TRACE(row);
        user.StartEdit(1, row);
        EXPECT_EQ(grid.GetColumn(1)->GetEditStyle(), gePickList);
        user.ClickEditButton();
        EXPECT_EQ(user.ListItems(), (std::vector<std::wstring>{L"＝", L"＜", L"＞", L"≠"}));
        // A different sign for each row, so that a store into the neighbouring row would show.
        user.PickFromList(row == 0 ? L"≠" : L"＜");
        user.PressEnter();
    }
    EXPECT_EQ(Stored(0, _T("op")), L"≠");
    EXPECT_EQ(Stored(1, _T("op")), L"＜");
    // Other columns are the library's.
    EXPECT_EQ(user.CellText(0, 1), L"sfjs");
    // The first column has no list or fixed text in the way: cell and editor both give the stored
    // name.
    EXPECT_EQ(grid.GetEditText(CGridCell(0, 1)), CString(_T("sfjs")));
}

TEST_F(SearchGrid, RowsBeyondTheSetShowAndStoreNothing)
{
    Bind({{L"kd", L"300", L"1"}});
    // The set has one row, so grid row 1 is just past its end. Reading there gives empty texts,
    // and the write below must not add a row.
    EXPECT_EQ(grid.GetCellText(CGridCell(2, 1)), CString());
    EXPECT_EQ(grid.GetEditText(CGridCell(2, 1)), CString());
    CString text = _T("5");
    grid.SetEditText(CGridCell(2, 1), text);
    EXPECT_EQ(set.GetRowCount(), 1);
    // Only the binding is removed. The test's set keeps its row, so the 300 read at the end shows
    // that the write to row 0 reached nothing.
    grid.SetDataSet(nullptr);
    grid.SetEditText(CGridCell(2, 0), text);
    EXPECT_EQ(Stored(0), L"300");
}

TEST_F(SearchGrid, AFailureInsideATextOperationIsLoggedAndTheGridGoesOn)
{
    Bind({{L"sfjs", L"1", L"2"}});
    ZVERROR::Clear();
    grid.m_fail = true;
    // The two reads fail differently: the cell falls back to the stored 1 without translation,
    // while the editor text comes back empty.
    EXPECT_EQ(grid.GetCellText(CGridCell(2, 0)), CString(_T("1"))); // the library's text
    EXPECT_EQ(grid.GetEditText(CGridCell(2, 0)), CString());
    CString text = _T("否");
    // In working order this text would be stored as 0. When the list can't be loaded the old 1 has
    // to remain, since there is nothing to translate with.
    grid.SetEditText(CGridCell(2, 0), text);
    EXPECT_EQ(Stored(0), L"1");
    // The messages end with the column and the row, 2 and 0, and the one for the write adds the
    // text it was given. The comparison is exact, so the punctuation counts too.
    EXPECT_EQ(TextsWithCode(ZVERROR::Entries(), 101),
              (std::vector<std::wstring>{L"Error:CGridCtrl_SearchInfo::GetCellText2,0",
                                         L"Error:CGridCtrl_SearchInfo::GetEditText2,0,",
                                         L"Error:CGridCtrl_SearchInfo::SetEditText2,0,否"}));
    grid.m_fail = false;
    // The translation works again at once, without rebinding the set.
    EXPECT_EQ(grid.GetCellText(CGridCell(2, 0)), CString(_T("是")));
}
