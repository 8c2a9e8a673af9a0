// Bills added from the rules, copied from the bill result table or built from the bill
// configuration file, and the result table's ids.
//
// Invariants: a new bill id is never one that the result table already uses; an operation
// that fails on the way (a clash, no rules, an exception) stores nothing, and one stopped
// by a bad code stores the rows it wrote and no blank row; a replaced bill's block moves
// to the end of the result table.
#include "QddeFixture.h"

#include "ComponentService/CComsService.h"
#include "ProjectDataService/CComponentsContainer.h"

#include <functional>
#include <memory>
#include <set>

using zvtest::Rows;
using zvtest::ScriptedUser;

// Exercises bill creation through CGJ_UIControl on a small rule set and checks what ends up in
// three places: the component's own bill set, the result table and the project's feature table.
// The fixture creates two components of type 201 with empty sets. A test fills the result table
// through Result, runs one operation and reads the outcome back through Items, Texts, Features or
// ResultRows. The result table decides the next bill id, so its content must be in place before
// the operation runs. BillCopy adds a fixed result table to copy from, and a peer class reaches
// the private unit reset.
class BillRule : public QddeFixture
{
protected:
    // The type row of 201 without a name: the walk with the bill flag makes it the bill row.
    void Customise(zvtest::TestSystemData& data) override
    {
        QddeFixture::Customise(data);
        data.AddSQL(L"UPDATE SysDefRule SET parmname = '' WHERE id = 20101;");
    }
    void SetUp() override
    {
        QddeFixture::SetUp();
        ScriptedUser quiet;
        ASSERT_EQ(CComponentsContainer::InsertGJAllParm(201, 1, L"KZ1", 1, comId), 1);
        ASSERT_EQ(CComponentsContainer::InsertGJAllParm(201, 1, L"KZ2", 1, otherId), 1);
        // Both components start with a stored set of no rows. The tests compare Items with an
        // empty list after a failed operation, so any row left from creation would look like a row
        // written by the failure.
        Clear(comId);
        Clear(otherId);
    }
    // Replaces the component's stored set with an empty one. The ASSERT leaves only this helper
    // when it fails; the calling test is marked as failed but runs on.
    void Clear(int id)
    {
        auto empty = NewSet();
        ASSERT_EQ(CComsService::Instance()->SetQDDEData(id, empty.get()), 1);
    }

    CGJ_UIControl* control() { return CGJ_UIControl::Instance(); }
    CString Rule(const wchar_t* code, int billRules)
    {
        return control()->GetJSGZDataSet_String(L"201", code, billRules);
    }
    CString Size(const wchar_t* code) { return control()->GetFJCCDataSet_String(L"201", code); }

    // The order here is the column order of the expected rows in the tests, so a field added or
    // moved changes them all. The rule texts, quantity and sections, are left out because Texts
    // reads them.
    const std::vector<LPCTSTR> kFields = {_T("id"),        _T("comtype"), _T("name"), _T("deid"),
                                          _T("dename"),    _T("decode"),  _T("unit"), _T("editmode"),
                                          _T("rationrow"), _T("formulas")};
    Rows Items(int id)
    {
        // The returned set belongs to the caller, hence the unique_ptr. A null set becomes a
        // marker row, so a test that expects no rows cannot pass merely because the component was
        // not found.
        std::unique_ptr<CProject_QDDE_UITable> set(CComsService::Instance()->GetQDDEData(id));
        return set ? Cells(*set, kFields) : Rows{{"<no component>"}};
    }
    // Quantity and sections of each row.
    std::vector<std::pair<CString, CString>> Texts(int id)
    {
        std::unique_ptr<CProject_QDDE_UITable> set(CComsService::Instance()->GetQDDEData(id));
        std::vector<std::pair<CString, CString>> texts;
        // Rows count from 1. A null set ends the loop at once and gives an empty list, which is
        // why the tests assert the size before they index into it.
        for (int r = 1; set && r <= set->GetRowCount(); ++r)
            texts.emplace_back(set->GetAsString(_T("quantity"), r), set->GetAsString(_T("sections"), r));
        return texts;
    }
    // Replaces the whole result table. The argument is the list of SQL value tuples in the column
    // order below, stored in the order written; an empty string leaves the table empty.
    void Result(const std::string& values)
    {
        Exec(L"DELETE FROM qd_result;");
        if (!values.empty())
            Exec(Win32::FromUtf8("INSERT INTO qd_result (id, comtype, name, deid, dename, decode, unit, "
                                 "rationrow) VALUES " +
                                 values + ";")
                     .c_str());
    }
    // Reads in rowid order, not by id, because the place of a block in the table is part of what
    // is tested.
    Rows ResultRows()
    {
        return Query(
            "SELECT id, comtype, name, deid, dename, decode, unit, rationrow FROM qd_result ORDER BY rowid");
    }
    Rows Features() { return Query("SELECT id, qdnumber, parmname, parmvalue FROM qd_xmatt ORDER BY id"); }

    int comId = 0;
    int otherId = 0;
    // The editmode text expected in each new bill or item row.
    static constexpr const char* E = "0|0|0|0|0|0|0|0|0";
};

// The next id is the largest four-character bill id plus one, padded with zeros to four digits:
// 0009 gives 0010 and 0999 gives 1000. The longer id of an item row, such as 000901, does not
// count as a number of its own, and an empty table starts at 0001.
TEST_F(BillRule, BillIdsFollowTheLargestIdInUse)
{
    struct Case
    {
        const char* rows;
        const wchar_t* next;
    } cases[] = {
        {"", L"0001"},
        {"('0009', 201, '01', '', '', '', '', -1)", L"0010"},
        {"('0009', 201, '01', '', '', '', '', -1), ('000901', 201, '', '', '', '', '', -1)", L"0010"},
        {"('0099', 201, '01', '', '', '', '', -1)", L"0100"},
        {"('0999', 201, '01', '', '', '', '', -1)", L"1000"},
        {"('1234', 201, '01', '', '', '', '', -1)", L"1235"},
        // a replaced bill moved behind a larger one: the last row would give 0004 again
        {"('0001', 201, '01', '', '', '', '', -1), ('0003', 201, '01', '', '', '', '', -1), "
         "('0002', 201, '01', '', '', '', '', -1), ('000201', 201, '', '', '', '', '', -1)",
         L"0004"},
    };
    for (const Case& c : cases)
    {
        Result(c.rows);
        EXPECT_EQ(control()->GetMaxQDID(), CString(c.next)) << c.rows;
    }
}

// The second argument of AddNewQDRule ends up in deid and the third in decode, while name and unit
// are looked up from the code. With 0004 in the result table the bill becomes 0005, and its items
// append two digits: 000501 to 000503. Item rows carry a tilde in the four text columns that the
// bill row fills.
TEST_F(BillRule, ABillFromTheRulesTakesTheBillRowAndOneRowPerCalculationItem)
{
    ScriptedUser user;
    Result("('0004', 201, '01', '', '', '', '', -1)");
    control()->AddNewQDRule(comId, L"010502001001", L"010502001001", L"不复制", 0, 0, 1);
    EXPECT_EQ(Items(comId),
              (Rows{{"0005", "201", "01", "010502001001", "矩形柱", "010502001001", "m3", E, "-1", "A"},
                    {"000501", "201", "体积", "~", "~", "~", "~", E, "-1", "A"},
                    {"000502", "201", "模板", "~", "~", "~", "~", E, "-1", "A"},
                    {"000503", "201", "超高模板", "~", "~", "~", "~", E, "-1", "A"}}));
    const auto texts = Texts(comId);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].first, Rule(L"20101", 1)); // the bill row: bill rules of item 01
    EXPECT_EQ(texts[0].second, Size(L"20101"));
    // The bill row and the first item share the code 20101; only the bill flag tells their rule
    // texts apart.
    EXPECT_EQ(texts[1].first, Rule(L"20101", 0));
    EXPECT_EQ(texts[2].first, Rule(L"20102", 0));
    EXPECT_EQ(texts[2].second, Size(L"20102"));
    // The expected texts come from the same control as the stored ones, so two empty strings would
    // also compare equal. This line rules that out for the bill row.
    EXPECT_FALSE(texts[0].first.IsEmpty());
    // the bill's features, copied under the full code
    EXPECT_EQ(Features(), (Rows{{"1", "010502001001", "混凝土种类", "商品混凝土"},
                                {"2", "010502001001", "混凝土强度等级", "砼强度"}}));
    // a second bill of the same code keeps the features the project has
    control()->AddNewQDRule(otherId, L"010502001001", L"010502001001", L"不复制", 0, 0, 1);
    EXPECT_EQ(Features().size(), 2u);
    // after a deletion new features go on above the largest id, never onto one in use
    Exec(L"DELETE FROM qd_xmatt WHERE id = 1;");
    // One row with id 2 is left at this point. Row count plus one would give 2 again, whereas the
    // largest id plus one gives 3.
    EXPECT_EQ(control()->AddNewXMTZDataSet(L"011702002001"), 1);
    EXPECT_EQ(Features(), (Rows{{"2", "010502001001", "混凝土强度等级", "砼强度"},
                                {"3", "011702002001", "支撑高度", "3.6m"}}));
}

// The items still take their prefix from the next free bill id, 0001, although no row with that id
// is written. The features stay out as well, even with a full code of twelve characters.
TEST_F(BillRule, WithoutTheBillFlagOnlyTheItemsAreAppended)
{
    ScriptedUser user;
    control()->AddNewQDRule(comId, L"x", L"010502001001", L"不复制", 0, 0, 0);
    EXPECT_EQ(Items(comId), (Rows{{"000101", "201", "体积", "~", "~", "~", "~", E, "-1", "A"},
                                  {"000102", "201", "模板", "~", "~", "~", "~", E, "-1", "A"},
                                  {"000103", "201", "超高模板", "~", "~", "~", "~", E, "-1", "A"}}));
    EXPECT_EQ(Features(), Rows{});
}

// Nine characters are enough to look up name and unit, and the items follow as usual. Only the
// features need the full code.
TEST_F(BillRule, ACodeOfNineCharactersFindsTheBillButCopiesNoFeatures)
{
    ScriptedUser user;
    control()->AddNewQDRule(comId, L"d", L"010502001", L"不复制", 0, 0, 1);
    ASSERT_EQ(Items(comId).size(), 4u);
    EXPECT_EQ(Items(comId)[0], (std::vector<std::string>{"0001", "201", "01", "d", "矩形柱", "010502001",
                                                         "m3", E, "-1", "A"}));
    EXPECT_EQ(Features(), Rows{});
}

TEST_F(BillRule, FailuresOfTheRuleBillStoreNothingOrOnlyTheRowsWritten)
{
    {
        // a short bill code ends the walk at the bill row: no blank row is left behind
        ScriptedUser user;
        user.ExpectMessageBox(L"清单编号出错!01050");
        control()->AddNewQDRule(comId, L"d", L"01050", L"不复制", 0, 0, 1);
        EXPECT_EQ(Items(comId), Rows{});
        EXPECT_EQ(user.MessageBoxes().at(0).text, L"清单编号出错!01050");
    }
    {
        // the component already holds the new id
        ScriptedUser user;
        // The new id is worked out from the result table alone, which gives 0001 here. A component
        // that already holds a row 0001 therefore clashes, and its one row must survive unchanged
        // in number.
        auto set = NewSet();
        set->SetAsString(_T("id"), set->InsertRow(0), _T("0001"));
        CComsService::Instance()->SetQDDEData(comId, set.get());
        user.ExpectMessageBox(L"清单编号异常! 请重新选择清单");
        control()->AddNewQDRule(comId, L"d", L"010502001001", L"不复制", 0, 0, 1);
        EXPECT_EQ(Items(comId).size(), 1u);
    }
    {
        // no rules for the type
        ScriptedUser user;
        // Inserted directly by SQL because only the type matters: 301 has no calculation rules in
        // the test data.
        Exec(L"INSERT INTO components (id, comtype, comname, floorid) VALUES (5000, 301, 'Q1', 1);");
        const int roofId = 5000;
        user.ExpectMessageBox(L"查找计算规则出错!");
        control()->AddNewQDRule(roofId, L"d", L"010502001001", L"不复制", 0, 0, 1);
        EXPECT_EQ(Items(roofId), Rows{});
    }
    {
        // an id that names no component: nothing anywhere
        ScriptedUser user;
        control()->AddNewQDRule(99999, L"d", L"010502001001", L"不复制", 0, 0, 1);
        // The feature table is not emptied between the blocks, so this also shows that the failed
        // attempts above left no features behind.
        EXPECT_EQ(Features(), Rows{});
        EXPECT_EQ(control()->AddNewItemQDRule(99999, L"20101", L"d", L"010502001001", L"", 0, 0, 0), 0);
    }
}

// Run n makes the nth row insertion throw, so each operation fails one insertion later than in the
// run before. The first run without a message box has passed all its insertions and ends the loop.
// The bound of 200 only stops an operation that never gets through, which the check after the loop
// then reports.
TEST_F(BillRule, AnExceptionAtAnyStepIsReportedWithItsMarkerAndStoresNothing)
{
    // The failure moves through every row the operations insert, until one runs through.
    struct Op
    {
        const char* name;
        std::function<int()> run; // what the operation answers, -1 for none
        const wchar_t* message;
    };
    const Op ops[] = {
        {"rules",
         [&] { return control()->AddNewQDRule(comId, L"d", L"010502001001", L"不复制", 0, 0, 1), -1; },
         L"添加新清单错误!"},
        {"copy", [&] { return control()->AddNewQDRule(comId, L"d", L"010502001001", L"复制", 0, 1, 1), -1; },
         L"复制清单出错!"},
        {"config",
         [&] { return control()->AddNewItemQDRule(comId, L"20101", L"d", L"010502001001", L"", 0, 0, 0); },
         L"添加新清单错误!"},
    };
    WriteRules("QDDEConfig.ini", {{L"JSSMTQD", L"20101", L"2010101;2010102"}});
    for (const Op& op : ops)
    {
        std::set<std::wstring> markers;
        bool ran = false;
        for (long long n = 1; n < 200 && !ran; ++n)
        {
            // Bill 0001 has three items, as many as type 201 has rules, so the copy operation
            // takes the path that copies the items too.
            Result("('0001', 201, '01', '', '矩形柱', '', 'm3', -1), ('000101', 201, '体积', '', '', '', '', "
                   "-1), "
                   "('000102', 201, '模板', '', '', '', '', -1), ('000103', 201, '超高模板', '', '', '', '', "
                   "-1)");
            Clear(comId);
            ScriptedUser user;
            // Armed only after the tables are prepared, so that n counts the operation's own
            // insertions, and disarmed right after it, before the checks build or read any set.
            NDataModelDataSet::ThrowAtInsertRow(n);
            user.TolerateMessageBoxes();
            const int answer = op.run();
            NDataModelDataSet::ThrowAtInsertRow(0);
            const auto boxes = user.MessageBoxes();
            if (boxes.empty())
            {
                ran = true;
                EXPECT_GT(Items(comId).size(), 0u) << op.name;
                // The two operations without a result answer -1 and pass both this check and the
                // one for failures. Only the config operation is really tested here: not 0 when it
                // succeeds, not 1 when it fails.
                EXPECT_NE(answer, 0) << op.name;
                continue;
            }
            // What follows the fixed message is the marker of the step that failed. At least two
            // different markers must turn up per operation, which shows that the marker depends on
            // the place of the failure.
            markers.insert(boxes[0].text.substr(std::wstring(op.message).size()));
            EXPECT_EQ(Items(comId), Rows{}) << op.name << " " << n;
            EXPECT_NE(answer, 1) << op.name << " " << n;
        }
        EXPECT_TRUE(ran) << op.name;
        EXPECT_GE(markers.size(), 2u) << op.name;
    }
}

// Starts from a result table with two bills, so a copied bill gets the id 0003. The component's
// own set is still empty.
class BillCopy : public BillRule
{
protected:
    // Bill 0001 of 201 with its three calculation items (as many as 201 has rules), and
    // bill 0002 with one only.
    void SetUp() override
    {
        BillRule::SetUp();
        // Source rows are positions in this list, counted from 1: bill 0001 is row 1, its sub-item
        // 00010101 row 3, bill 0002 row 6, and row 7 is the last. Adding or moving a tuple shifts
        // the row numbers that the tests pass to Copy.
        Result(
            "('0001', 201, '01', '010502001001', '矩形柱', '010502001001', 'm3', -1), "
            "('000101', 201, '体积', 'q1', '体积名', 'c1', 'm3', 7), "
            "('00010101', 201, '体积计算', 'q2', '', 'c2', '', 8), "
            "('000102', 201, '模板', '', '', '', 'm2', -1), ('000103', 201, '超高模板', '', '', '', '', -1), "
            "('0002', 202, '03', '010503002001', '矩形梁', '010503002001', 'm3', -1), "
            "('000201', 202, '体积', '', '', '', '', -1)");
    }
    void Copy(int sourceRow) { control()->AddNewQDRule(comId, L"D", L"C", L"复制", 5, sourceRow, 1); }
};

// Each copied id gets the new bill number in place of its first four digits and keeps the rest:
// 00010101 becomes 00030101. The bill row takes deid and decode from the call but name and unit
// from the source, while the items keep all their texts and their rationrow. The sub-item does not
// count towards the three items compared with the rules.
TEST_F(BillCopy, ABillWithAsManyItemsAsTheRulesIsCopiedWithItsItems)
{
    ScriptedUser user;
    Copy(1);
    EXPECT_EQ(Items(comId), (Rows{{"0003", "201", "01", "D", "矩形柱", "C", "m3", E, "-1", "A"},
                                  {"000301", "201", "体积", "q1", "体积名", "c1", "m3", E, "7", "A"},
                                  {"00030101", "201", "体积计算", "q2", "", "c2", "", E, "8", "A"},
                                  {"000302", "201", "模板", "", "", "", "m2", E, "-1", "A"},
                                  {"000303", "201", "超高模板", "", "", "", "", E, "-1", "A"}}));
    const auto texts = Texts(comId);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0].first, Rule(L"20101", 1));
    EXPECT_EQ(texts[1].first, Rule(L"20101", 0));
    EXPECT_EQ(texts[2].first, Rule(L"20101", 0)); // a sub-item keeps its item's code
    EXPECT_EQ(texts[3].first, Rule(L"20102", 0));
    EXPECT_EQ(texts[3].second, Size(L"20102"));
}

// Items taken from the rules on this path have empty text columns, not the tilde of a bill that is
// not copied. They belong to the component's type 201 even under a bill row of type 202. The
// component is cleared between the two blocks because the result table still yields 0003, which
// would clash with the first copy.
TEST_F(BillCopy, ABillOfAnotherTypeOrWithOtherItemsTakesItsItemsFromTheRules)
{
    const Rows fromRules = {{"000301", "201", "体积", "", "", "", "", E, "-1", "A"},
                            {"000302", "201", "模板", "", "", "", "", E, "-1", "A"},
                            {"000303", "201", "超高模板", "", "", "", "", E, "-1", "A"}};
    {
        // bill 0002 of 202: its name becomes 01, its type stays the source's
        ScriptedUser user;
        Copy(6);
        Rows expected = {{"0003", "202", "01", "D", "矩形梁", "C", "m3", E, "-1", "A"}};
        expected.insert(expected.end(), fromRules.begin(), fromRules.end());
        EXPECT_EQ(Items(comId), expected);
    }
    {
        // bill 0001 with one calculation item less than the rules
        Clear(comId);
        Exec(L"DELETE FROM qd_result WHERE id = '000103';");
        ScriptedUser user;
        Copy(1);
        Rows expected = {{"0003", "201", "01", "D", "矩形柱", "C", "m3", E, "-1", "A"}};
        expected.insert(expected.end(), fromRules.begin(), fromRules.end());
        EXPECT_EQ(Items(comId), expected);
    }
}

TEST_F(BillCopy, SourceRowsOutsideTheTableCopyNothing)
{
    // Rows below 1 end quietly, without a message box; a row past the end is reported, as the next
    // block shows.
    for (int row : {0, -3})
    {
        ScriptedUser user;
        Copy(row);
        EXPECT_EQ(Items(comId), Rows{}) << row;
    }
    ScriptedUser user;
    // The message names the row asked for and the number of rows in the result table, 8 and 7.
    user.ExpectMessageBox(L"清单、定额记录越界: 8,7");
    Copy(8);
    EXPECT_EQ(Items(comId), Rows{});
}

// The list entry for 20101 names the sub-items 2010101 and 2010102, which become the rows 000101
// and 000102 directly below the bill. Unlike the items of AddNewQDRule, they have rationrow 0, and
// their quantity is the rule text read with the bill flag set.
TEST_F(BillRule, AConfiguredItemListBuildsTheBillAndItsSubItems)
{
    WriteRules("QDDEConfig.ini", {{L"JSSMTQD", L"20101", L"2010101;2010102"}});
    ScriptedUser user;
    EXPECT_EQ(control()->AddNewItemQDRule(comId, L"20101", L"D", L"010502001001", L"", 0, 0, 0), 1);
    EXPECT_EQ(Items(comId), (Rows{{"0001", "201", "01", "D", "矩形柱", "010502001001", "m3", E, "0", "A"},
                                  {"000101", "201", "体积计算", "", "", "", "", E, "0", "A"},
                                  {"000102", "201", "扣减", "", "", "", "", E, "0", "A"}}));
    const auto texts = Texts(comId);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].first, Rule(L"20101", 1));
    EXPECT_EQ(texts[1].first, Rule(L"2010101", 1));
    EXPECT_EQ(texts[2].second, Size(L"2010102"));
    // an item the file does not list: nothing
    EXPECT_EQ(control()->AddNewItemQDRule(comId, L"20102", L"D", L"010502001001", L"", 0, 0, 0), 0);
    EXPECT_EQ(Items(comId).size(), 3u);
}

TEST_F(BillRule, ItemNamesAndBillInfoComeFromTheirTables)
{
    struct Case
    {
        // A code is the type, two digits for the item and, for a sub-item, two more: 2010102 is
        // type 201, item 01, sub-item 02, and 13010101 is the same with the four-digit type 1301.
        const wchar_t* code;
        int found;
        const char* name;
    } cases[] = {
        {L"2010102", 1, "扣减"}, {L"20102", 1, "模板"}, {L"13010101", 1, "挖土方计算"},
        {L"2019999", 0, "kept"}, {L"99901", 0, "kept"}, {L"", 0, "kept"},
    };
    for (const Case& c : cases)
    {
        CString name = L"kept";
        EXPECT_EQ(control()->GetJSGZItemName(c.code, name), c.found) << zvtest::Utf8(std::wstring(c.code));
        EXPECT_EQ(zvtest::Utf8(name), c.name);
    }
    CString name = L"n", unit = L"u";
    EXPECT_EQ(control()->GetQDInfo(L"011702002", name, unit), 1);
    EXPECT_EQ(name + L"|" + unit, CString(L"矩形柱模板|m2"));
    // A failed lookup leaves both strings as they were, so they still hold the values of the call
    // before. Callers must go by the result, not by the strings.
    EXPECT_EQ(control()->GetQDInfo(L"999999999", name, unit), 0);
    EXPECT_EQ(name + L"|" + unit, CString(L"矩形柱模板|m2"));
}

// The set holds bill 0001 with one item. Saving removes the old rows 0001 and 000101 and appends
// the new ones, while the blocks of 0002 and 0003 keep their order.
TEST_F(BillRule, SavedBillsReplaceTheirBlocksAtTheEndOfTheResultTable)
{
    Result("('0001', 201, '01', '', '', '', '', -1), ('000101', 201, '体积', '', '', '', '', -1), "
           "('0002', 201, '01', '', '', '', '', -1), ('000201', 201, '体积', '', '', '', '', -1), "
           "('0003', 201, '01', '', '', '', '', -1)");
    auto set = NewSet();
    const auto add = [&](const wchar_t* id, const wchar_t* name, int ration)
    {
        // InsertRow(0) appends and returns the number of the new row, so the set keeps the order
        // of the add calls.
        const int row = set->InsertRow(0);
        set->SetAsString(_T("id"), row, id);
        set->SetAsInteger(_T("comtype"), row, 201);
        set->SetAsString(_T("name"), row, name);
        set->SetAsString(_T("deid"), row, _T("010502001002"));
        set->SetAsInteger(_T("rationrow"), row, ration);
    };
    add(L"0001", L"02", -1);
    add(L"000101", L"新体积", 4);
    control()->SaveToQDResult(set.get());
    EXPECT_EQ(ResultRows(), (Rows{{"0002", "201", "01", "", "", "", "", "-1"},
                                  {"000201", "201", "体积", "", "", "", "", "-1"},
                                  {"0003", "201", "01", "", "", "", "", "-1"},
                                  {"0001", "201", "02", "010502001002", "", "", "", "-1"},
                                  {"000101", "201", "新体积", "010502001002", "", "", "", "4"}}));
    // The last bill in the table is now 0001, yet the next id is 0004, because the largest id
    // counts and not the last one.
    EXPECT_EQ(control()->GetMaxQDID(), CString(L"0004"));
    control()->SaveToQDResult(nullptr);
    EXPECT_EQ(ResultRows().size(), 5u);
}

// The unit reset of a bill or item row is private and called by no other member: the
// test reaches it as a friend.
class CGJ_UIControlTestPeer
{
public:
    static void ReSetQDDECurRow_Unit(int comType, NDataModelDataSet* set, int row)
    {
        CGJ_UIControl::Instance()->ReSetQDDECurRow_Unit(comType, set, row);
    }
};

// The item number is the fifth and sixth digit of the row's id, so 000102 and 00010201 both mean
// item 02. If the id is only a bill number, or those digits are 00, the name gives the number
// instead. The unit changes to that of the item's first sub-item unless the present one is in the
// list of units offered; without an item or sub-items it stays.
TEST_F(BillRule, ARowsUnitComesFromTheFirstSubItemOfItsCalculationItem)
{
    struct Case
    {
        const char* what;
        int comType;
        const wchar_t *id, *name, *unit;
        const char* after;
    };
    const Case cases[] = {
        {"a bill row: the item from its name", 201, L"0001", L"01", L"m2", "m3"},
        {"a unit the list offers stays", 201, L"0001", L"01", L"体积", "体积"},
        {"an item row: the item from its id", 201, L"000102", L"模板", L"", "m2"},
        {"\"00\" in the id: the item from the name", 201, L"000100", L"02", L"t", "m2"},
        {"a sub-item row of a longer id", 201, L"00010201", L"x", L"", "m2"},
        {"an item without sub-items keeps the unit", 201, L"000103", L"超高模板", L"件", "件"},
        {"a name that is no number names no item", 201, L"0001", L"体积", L"件", "件"},
        {"a type of four digits", 1301, L"000101", L"挖土方", L"", "m3"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto set = NewSet();
        set->InsertRow(0); // a row before, untouched
        set->SetAsString(_T("unit"), 1, L"before");
        const int row = set->InsertRow(0);
        set->SetAsString(_T("id"), row, c.id);
        set->SetAsString(_T("name"), row, c.name);
        set->SetAsString(_T("unit"), row, c.unit);
        // The same quantity in each case, with a code of item 01. The cases for item 02 still
        // expect m2, so the item is not read from this text.
        set->SetAsString(_T("quantity"), row, L"2010101\\1;");
        CGJ_UIControlTestPeer::ReSetQDDECurRow_Unit(c.comType, set.get(), row);
        EXPECT_EQ(zvtest::Utf8(set->GetAsString(_T("unit"), row)), c.after);
        EXPECT_EQ(set->GetAsString(_T("unit"), 1), CString(L"before"));
        // rows out of range and a null set change nothing
        CGJ_UIControlTestPeer::ReSetQDDECurRow_Unit(c.comType, set.get(), 0);
        // The set has two rows, so 3 is the first row past its end.
        CGJ_UIControlTestPeer::ReSetQDDECurRow_Unit(c.comType, set.get(), 3);
        CGJ_UIControlTestPeer::ReSetQDDECurRow_Unit(c.comType, nullptr, 1);
        EXPECT_EQ(set->GetAsString(_T("unit"), 1), CString(L"before"));
    }
}
