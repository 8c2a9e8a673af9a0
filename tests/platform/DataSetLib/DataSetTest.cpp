// The in-memory table: what callers address by field name and row number.
// Invariants: field names match without regard to case; rows are 1..GetRowCount();
// sorting and filtering change which row a number addresses and nothing else; a
// cell keeps the difference between empty text and no value.
#include "DataSetLib/NDataModelDataSet.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
// A set of (id integer, name text, weight double) rows.
class DataSetFixture : public ::testing::Test
{
protected:
    // InsertRow(0) appends and returns the new row's number, so the three writes go to the row
    // just made even when the set already holds others.
    void AddRows(const std::vector<std::tuple<int, const wchar_t*, double>>& rows)
    {
        for (const auto& [id, name, weight] : rows)
        {
            int r = set.InsertRow(0);
            set.SetAsInteger(L"id", r, id);
            set.SetAsString(L"name", r, name);
            set.SetAsDouble(L"weight", r, weight);
        }
    }
    // Walks the rows by number, so the result shows what a caller sees: hidden rows are missing
    // and the sort order is kept. An id cell without a value would come out as 0.
    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (int r = 1; r <= set.GetRowCount(); ++r)
            ids.push_back(set.GetAsInteger(L"id", r));
        return ids;
    }
    // The order of these calls fixes the column numbers the tests use: id is 0, name 1, weight 2.
    // Columns count from 0, while rows count from 1.
    void SetUp() override
    {
        set.AddField(L"id", ftInteger, 0);
        set.AddField(L"name", ftWideString, 50);
        set.AddField(L"weight", ftFloat, 0);
    }
    // GoogleTest builds a new fixture object for each test, so rows, sort fields and filter
    // conditions of one test do not reach the next.
    NDataModelDataSet set;
};

TEST_F(DataSetFixture, FieldsAreFoundWithoutRegardToCase)
{
    EXPECT_EQ(set.GetFieldCount(), 3);
    EXPECT_EQ(set.GetColNum(L"ID"), 0);
    EXPECT_EQ(set.GetColNum(L"Name"), 1);
    EXPECT_EQ(set.GetColNum(L"wEIGHT"), 2);
    EXPECT_EQ(set.GetColNum(L"missing"), -1);
    // The refused duplicate still gives a useful answer: the index of the field already there,
    // here 1 for name, although the case and the length differ.
    EXPECT_EQ(set.AddField(L"NAME", ftWideString, 0), 1) << "a field is not added twice";
    EXPECT_EQ(set.GetFieldCount(), 3);

    int r = set.InsertRow(0);
    set.SetAsString(L"NaMe", r, L"首层");
    EXPECT_EQ(set.GetAsString(L"name", r), CString(L"首层"));
    // The overload by number takes the column first and the row second. Both are ints, so swapping
    // them would still compile.
    EXPECT_EQ(set.GetAsString(1, r), CString(L"首层"));
}

TEST_F(DataSetFixture, FieldsDescribeThemselves)
{
    // The fourth field gets column 3, which makes 4 the first index past the end in the checks
    // below.
    set.AddField(L"image", ftBlob, 0);
    ASSERT_EQ(set.SetFieldPK(0, 1), 1);
    const NDataField* id = set.GetField(0);
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->GetFieldName(), CString(L"id"));
    EXPECT_EQ(id->GetFieldDataType(), ftInteger);
    EXPECT_TRUE(id->IsPK());
    EXPECT_FALSE(id->IsUpdateAsBlobFiled());
    EXPECT_TRUE(set.GetField(L"IMAGE")->IsUpdateAsBlobFiled());
    EXPECT_EQ(set.GetField(4), nullptr);
    EXPECT_EQ(set.GetField(-1), nullptr);
    // Column 1 was added as ftWideString, so this ties that constant to the number callers see.
    // Changing the constant's value would break code that uses the bare number.
    EXPECT_EQ(set.GetFieldDataType(1), 15);
    EXPECT_EQ(set.SetFieldPK(9, 1), 0);
}

TEST_F(DataSetFixture, InsertRowAppendsOrTakesThePositionGiven)
{
    EXPECT_EQ(set.GetRowCount(), 0);
    EXPECT_EQ(set.InsertRow(0), 1);
    set.SetAsInteger(L"id", 1, 10);
    EXPECT_EQ(set.InsertRow(0), 2);
    set.SetAsInteger(L"id", 2, 30);
    EXPECT_EQ(set.InsertRow(2), 2) << "the new row becomes row 2";
    set.SetAsInteger(L"id", 2, 20);
    EXPECT_EQ(set.InsertRow(1), 1);
    set.SetAsInteger(L"id", 1, 5);
    EXPECT_EQ(set.InsertRow(5), 5) << "one past the last row appends";
    set.SetAsInteger(L"id", 5, 40);
    EXPECT_EQ(Ids(), (std::vector<int>{5, 10, 20, 30, 40}));

    // With five rows the positions accepted are 0 to 6, where 0 and 6 both append. 7 would leave a
    // gap and is refused. The 0 returned cannot be mistaken for a row, since rows start at 1.
    EXPECT_EQ(set.InsertRow(7), 0);
    EXPECT_EQ(set.InsertRow(-1), 0);
    EXPECT_EQ(set.GetRowCount(), 5);

    EXPECT_EQ(set.DeleteRow(3), 1);
    EXPECT_EQ(Ids(), (std::vector<int>{5, 10, 30, 40}));
    // Here 0 is a bad row number, although InsertRow reads the same 0 as "append".
    EXPECT_EQ(set.DeleteRow(0), 0);
    EXPECT_EQ(set.DeleteRow(5), 0);

    set.Reset();
    EXPECT_EQ(set.GetRowCount(), 0);
    EXPECT_EQ(set.GetFieldCount(), 3) << "Reset keeps the fields";
}

TEST_F(DataSetFixture, NewCellsAreEmptyAndEmptyTextIsNotMissing)
{
    int r = set.InsertRow(0);
    EXPECT_TRUE(set.IsNull(L"name", r));
    EXPECT_EQ(set.GetAsString(L"name", r), CString());
    // The number getter gives 0 both for a cell without a value and for a stored 0, so a caller
    // who must tell them apart has to ask IsNull.
    EXPECT_EQ(set.GetAsInteger(L"id", r), 0);
    set.SetAsString(L"name", r, L"");
    EXPECT_FALSE(set.IsNull(L"name", r));
    set.SetAsString(L"id", r, L"");
    EXPECT_TRUE(set.IsNull(L"id", r)) << "the empty text empties a number cell";
    set.SetAsInteger(L"id", r, 0);
    EXPECT_FALSE(set.IsNull(L"id", r));
    set.SetNull(L"id", r);
    EXPECT_TRUE(set.IsNull(L"id", r));
}

TEST_F(DataSetFixture, BadRowsAndFieldsAreRefused)
{
    // One row exists, so row 1 is valid: the last two cases fail on the field alone, the first
    // three on the row alone.
    set.InsertRow(0);
    struct Case
    {
        const wchar_t* field;
        int row;
    } cases[] = {{L"id", 0}, {L"id", 2}, {L"id", -1}, {L"nosuch", 1}, {nullptr, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "row " << c.row);
        EXPECT_EQ(set.SetAsString(c.field, c.row, L"1"), 0);
        EXPECT_EQ(set.SetAsInteger(c.field, c.row, 1), 0);
        EXPECT_EQ(set.SetAsDouble(c.field, c.row, 1.0), 0);
        EXPECT_EQ(set.GetAsString(c.field, c.row), CString());
        EXPECT_EQ(set.GetAsInteger(c.field, c.row), 0);
        // Both outputs start with wrong values, a pointer that is not null and a length of 7, so
        // the checks below prove that a refused read resets them. The pointer is only compared,
        // not followed or freed.
        BYTE* data = reinterpret_cast<BYTE*>(1);
        int length = 7;
        EXPECT_EQ(set.GetAsBlob(c.field, c.row, data, length), 0);
        EXPECT_EQ(data, nullptr);
        EXPECT_EQ(length, 0);
    }
    EXPECT_EQ(set.SetAsString(3, 1, L"x"), 0) << "column out of range";
    EXPECT_EQ(set.GetAsString(-1, 1), CString());
}

// What each field type makes of a text written into it, read back as text.
TEST(DataSetCells, TextWrittenIntoEachTypeReadsBackAsTheTypeKeepsIt)
{
    // A number field parses the text when it is written and keeps the number: "  -7xyz" skips the
    // blanks, stops at the x and reads back as "-7", while "abc" becomes 0. A text field keeps the
    // text and parses it on reading, so " 12 " retains its blanks and still gives 12. The 64-bit
    // value 9007199254740993 is 2^53 + 1: as text it is exact, as a double it rounds to 2^53.
    struct Case
    {
        int type;
        const wchar_t* written;
        const wchar_t* read;
        int asInteger;
        double asDouble;
    } cases[] = {
        {ftInteger, L"42", L"42", 42, 42.0},
        {ftInteger, L"  -7xyz", L"-7", -7, -7.0},
        {ftInteger, L"abc", L"0", 0, 0.0},
        {ftInteger, L"3.9", L"3", 3, 3.0},
        // too large for an int: the nearest bound, as _wtoi reads the same text
        {ftLargeint, L"9007199254740993", L"9007199254740993", INT_MAX, 9007199254740992.0},
        {ftLargeint, L"-9007199254740993", L"-9007199254740993", INT_MIN, -9007199254740992.0},
        {ftInteger, L"99999999999999999999", L"9223372036854775807", INT_MAX, 9223372036854775807.0},
        {ftFloat, L"0.1", L"0.1", 0, 0.1},
        {ftFloat, L"2.5e3", L"2500", 2500, 2500.0},
        {ftFloat, L"-3.75", L"-3.75", -3, -3.75},
        {ftWideString, L" 12 ", L" 12 ", 12, 12.0},
        {ftWideString, L"中文", L"中文", 0, 0.0},
        {ftString, L"7.5", L"7.5", 7, 7.5},
        {ftBlob, L"字节", L"字节", 0, 0.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " text " << std::wstring(c.written).size());
        NDataModelDataSet set;
        set.AddField(L"f", c.type, 0);
        int r = set.InsertRow(0);
        ASSERT_EQ(set.SetAsString(L"f", r, c.written), 1);
        EXPECT_EQ(set.GetAsString(L"f", r), CString(c.read));
        EXPECT_EQ(set.GetAsInteger(L"f", r), c.asInteger);
        // This comparison tolerates a few units in the last place. The exact round trip is checked
        // in the next test.
        EXPECT_DOUBLE_EQ(set.GetAsDouble(L"f", r), c.asDouble);
    }
}

TEST(DataSetCells, NumbersReadAsTextParseBackExactly)
{
    NDataModelDataSet set;
    set.AddField(L"d", ftFloat, 0);
    set.AddField(L"i", ftLargeint, 0);
    // These are hard cases for number formatting: 1/3 needs 17 significant digits to come back
    // unchanged, and the last two are the largest and the smallest positive doubles.
    const double values[] = {0.1,
                             1.0 / 3.0,
                             -2.5e-300,
                             1e21,
                             123456789.125,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min()};
    for (double v : values)
    {
        int r = set.InsertRow(0);
        set.SetAsDouble(L"d", r, v);
        CString text = set.GetAsString(L"d", r);
        // EXPECT_EQ is deliberate here: the parsed value must be the same double, so a text one
        // digit too short fails.
        EXPECT_EQ(_wtof(text), v) << Win32::ToUtf8(text.GetString());
        // The same text also goes through a set's own parser, which shows that a value survives a
        // copy made as text from one set to another.
        NDataModelDataSet copy;
        copy.AddField(L"d", ftFloat, 0);
        copy.SetAsString(L"d", copy.InsertRow(0), text);
        EXPECT_EQ(copy.GetAsDouble(L"d", 1), v);
    }
    int r = set.InsertRow(0);
    // The lowest 64-bit value has no positive counterpart in its type, so a conversion that
    // negated it first would overflow.
    set.SetAsInt64(L"i", r, std::numeric_limits<long long>::min());
    EXPECT_EQ(set.GetAsString(L"i", r), CString(L"-9223372036854775808"));
    // An integer stored in a float field reads back without a decimal point.
    set.SetAsInteger(L"d", r, 7);
    EXPECT_EQ(set.GetAsString(L"d", r), CString(L"7"));
}

TEST(DataSetCells, BlobsAreCopiedInAndHandedOutAsArrays)
{
    NDataModelDataSet set;
    set.AddField(L"image", ftBlob, 0);
    set.AddField(L"text", ftWideString, 0);
    int r = set.InsertRow(0);
    // Zero bytes stand at the start and in the middle, so a copy that stopped at a terminator
    // would lose data. The length alone decides.
    std::vector<BYTE> bytes = {0, 1, 2, 0xFF, 0, 0x80};
    ASSERT_EQ(set.SetAsBlob(L"image", r, bytes.data(), (int)bytes.size()), 1);
    bytes[0] = 9; // the set holds its own copy

    BYTE* data = nullptr;
    int length = 0;
    // The set hands out a new array at each successful read of a blob with bytes in it. The caller
    // owns it and must release it with delete[].
    ASSERT_EQ(set.GetAsBlob(L"image", r, data, length), 1);
    ASSERT_EQ(length, 6);
    EXPECT_EQ(std::vector<BYTE>(data, data + length), (std::vector<BYTE>{0, 1, 2, 0xFF, 0, 0x80}));
    data[1] = 7; // the caller's copy
    delete[] data;
    // The second read gives 1 where the caller wrote 7, so changing a handed-out array does not
    // reach the stored blob.
    ASSERT_EQ(set.GetAsBlob(0, r, data, length), 1);
    EXPECT_EQ(data[1], 1);
    delete[] data;

    // an empty blob is a value; a blob never set is not
    int r2 = set.InsertRow(0);
    EXPECT_TRUE(set.IsNull(L"image", r2));
    ASSERT_EQ(set.SetAsBlob(L"image", r2, nullptr, 0), 1);
    EXPECT_FALSE(set.IsNull(L"image", r2));
    // Success comes with a null pointer here, so a caller has to judge by the return value and the
    // length, not by the pointer.
    ASSERT_EQ(set.GetAsBlob(L"image", r2, data, length), 1);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(length, 0);
    // A null pointer is accepted for length 0 alone. With a length of 3 there would be nothing to
    // copy from.
    EXPECT_EQ(set.SetAsBlob(L"image", r2, nullptr, 3), 0);

    // a text read as a blob is its UTF-8 bytes
    set.SetAsString(L"text", r, L"é");
    ASSERT_EQ(set.GetAsBlob(L"text", r, data, length), 1);
    EXPECT_EQ(std::vector<BYTE>(data, data + length), (std::vector<BYTE>{0xC3, 0xA9}));
    delete[] data;
}

TEST_F(DataSetFixture, SortOrdersNumbersAsNumbersAndKeepsEqualRowsInOrder)
{
    AddRows({{1, L"b", 10.0}, {2, L"a", 9.5}, {3, L"b", 100.0}, {4, L"a", -1.0}, {5, L"c", 9.5}});
    // The first key leads and later ones break ties; 1 means ascending, 0 descending. For name
    // descending, then weight ascending: c gives 5, the b rows give 1 (10) before 3 (100), the a
    // rows give 4 (-1) before 2 (9.5), hence 5, 1, 3, 4, 2.
    struct Case
    {
        std::vector<std::pair<const wchar_t*, int>> keys;
        std::vector<int> ids;
    } cases[] = {
        {{{L"weight", 1}}, {4, 2, 5, 1, 3}}, // 100 after 10 and 9.5: numbers, not texts
        {{{L"weight", 0}}, {3, 1, 2, 5, 4}}, // equal weights keep their order
        {{{L"NAME", 1}}, {2, 4, 1, 3, 5}},   // stable: 2 before 4, 1 before 3
        {{{L"name", 0}, {L"weight", 1}}, {5, 1, 3, 4, 2}},
        {{{L"id", 0}}, {5, 4, 3, 2, 1}},
    };
    for (const Case& c : cases)
    {
        // start every case from the same order
        set.ResetSortField();
        // Since the sort is stable, ties would otherwise keep the order the previous case left.
        // Rows 2 and 5 share the weight 9.5, and both weight cases expect 2 before 5.
        set.AddSortField(L"id", 1);
        set.Sort();
        // Sort fields add up until they are reset. If id stayed as the first key, its unique
        // values would settle the order and the case's own keys would have no effect.
        set.ResetSortField();
        for (const auto& [field, ascending] : c.keys)
            ASSERT_EQ(set.AddSortField(field, ascending), 1);
        ASSERT_EQ(set.Sort(), 1);
        EXPECT_EQ(Ids(), c.ids);
    }
    EXPECT_EQ(set.AddSortField(L"nosuch", 1), 0);
}

TEST_F(DataSetFixture, EmptyCellsSortFirst)
{
    AddRows({{1, L"b", 2.0}, {2, L"a", 1.0}});
    int r = set.InsertRow(0);
    set.SetAsInteger(L"id", r, 3); // name and weight stay empty
    set.AddSortField(L"name", 1);
    set.Sort();
    EXPECT_EQ(Ids(), (std::vector<int>{3, 2, 1}));
}

TEST_F(DataSetFixture, FilterChangesWhichRowsTheNumbersAddress)
{
    AddRows({{1, L"a", 1.0}, {2, L"b", 2.0}, {3, L"a", 3.0}, {4, L"b", 4.0}, {5, L"a", 5.0}});
    struct Case
    {
        // Each tuple is field, operator and value, and the value is given as text whatever the
        // field's type. On a number field it is compared as a number: weight <= "2" keeps the rows
        // with 1.0 and 2.0.
        std::vector<std::tuple<const wchar_t*, const wchar_t*, const wchar_t*>> conditions;
        std::vector<int> ids;
    } cases[] = {
        {{{L"name", L"=", L"a"}}, {1, 3, 5}},
        {{{L"name", L"<>", L"a"}}, {2, 4}},
        {{{L"id", L">", L"3"}}, {4, 5}},
        {{{L"id", L">=", L"3"}}, {3, 4, 5}},
        {{{L"weight", L"<", L"2.5"}}, {1, 2}},
        {{{L"weight", L"<=", L"2"}}, {1, 2}},
        {{{L"id", L"=", L"10"}}, {}},
        {{{L"name", L"=", L"a"}, {L"id", L">", L"1"}}, {3, 5}}, // conditions combine with AND
        {{{L"ID", L"!=", L"2"}, {L"Weight", L"<", L"4"}}, {1, 3}},
    };
    for (const Case& c : cases)
    {
        // Conditions add up too, so those of the previous case must go first, or they would be
        // combined with the new ones.
        set.ResetFilter(1);
        for (const auto& [field, op, value] : c.conditions)
            ASSERT_EQ(set.SetFilter(field, op, value), 1);
        ASSERT_EQ(set.DoFilter(), 1);
        EXPECT_EQ(Ids(), c.ids);
    }
    EXPECT_EQ(set.SetFilter(L"id", L"~", L"1"), 0);
    EXPECT_EQ(set.SetFilter(L"nosuch", L"=", L"1"), 0);
}

TEST_F(DataSetFixture, RowsHiddenByTheFilterStayInTheSet)
{
    AddRows({{1, L"a", 1.0}, {2, L"b", 2.0}, {3, L"a", 3.0}});
    set.SetFilter(L"name", L"=", L"a");
    set.DoFilter();
    ASSERT_EQ(Ids(), (std::vector<int>{1, 3}));
    // The new name no longer meets the condition, yet row 2 stays visible and keeps its number:
    // writing a cell does not run the filter again.
    set.SetAsString(L"name", 2, L"z"); // row 2 is id 3 now
    EXPECT_EQ(set.GetAsInteger(L"id", 2), 3);

    set.ResetFilter(0);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 3})) << "ResetFilter(0) waits for DoFilter";
    set.DoFilter();
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(set.GetAsString(L"name", 3), CString(L"z"));

    // Applying the same condition again now drops id 3, whose name became "z" while the first
    // filter was in force.
    set.SetFilter(L"name", L"=", L"a");
    set.DoFilter();
    ASSERT_EQ(Ids(), (std::vector<int>{1}));
    set.ResetFilter(1);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3}));
}

TEST_F(DataSetFixture, FilteredRowsAreInsertedDeletedAndSortedWhereTheCallerSeesThem)
{
    AddRows({{1, L"a", 1.0}, {2, L"b", 2.0}, {3, L"a", 3.0}, {4, L"b", 4.0}, {5, L"a", 5.0}});
    set.SetFilter(L"name", L"=", L"a");
    set.DoFilter(); // 1 3 5 shown
    // The position counts visible rows: 2 puts the new row before id 3, the second one shown.
    int r = set.InsertRow(2);
    ASSERT_EQ(r, 2);
    set.SetAsInteger(L"id", r, 9);
    set.SetAsString(L"name", r, L"b");
    EXPECT_EQ(Ids(), (std::vector<int>{1, 9, 3, 5})) << "a new row shows until the next DoFilter";
    // The visible order is 1, 9, 3, 5, so row 3 is id 3. Taken as a number in the unfiltered set,
    // it would hit another row.
    EXPECT_EQ(set.DeleteRow(3), 1); // id 3
    EXPECT_EQ(Ids(), (std::vector<int>{1, 9, 5}));
    set.AddSortField(L"id", 0);
    set.Sort();
    EXPECT_EQ(Ids(), (std::vector<int>{9, 5, 1}));
    set.ResetFilter(1);
    EXPECT_EQ(Ids(), (std::vector<int>{9, 5, 4, 2, 1})) << "the sort ordered the hidden rows too";
}

TEST_F(DataSetFixture, NumberFilterCountsAnEmptyCellAsZero)
{
    AddRows({{1, L"a", 0.0}});
    set.InsertRow(0); // id empty
    // Two rows exist and the one with id 1 fails the condition, so the empty one becomes row 1.
    // The filter reads its cell as 0 but does not store a 0 in it.
    set.SetFilter(L"id", L"=", L"0");
    set.DoFilter();
    ASSERT_EQ(set.GetRowCount(), 1);
    EXPECT_TRUE(set.IsNull(L"id", 1));
}

TEST_F(DataSetFixture, BisearchFindsRowsOfASortedSet)
{
    AddRows({{30, L"VectorID", 0}, {10, L"Bh", 0}, {20, L"ab", 0}, {20, L"dup", 0}, {40, L"中", 0}});
    set.AddSortField(L"id", 1);
    set.Sort(); // 10 20 20 30 40
    // Bisearch gives an index from 0, not a row number. With the last argument 0 a missing value
    // gives -1; with 1 it gives the place where the value would go: 25 comes after 10, 20, 20, so
    // 3, and 99 goes to the end, 5. Of equal values the first is found, so 20 gives 1.
    struct Case
    {
        const wchar_t* value;
        int exact;
        int position;
    } cases[] = {{L"10", 0, 0}, {L"20", 1, 1},  {L"30", 3, 3}, {L"40", 4, 4},
                 {L"5", -1, 0}, {L"25", -1, 3}, {L"99", -1, 5}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(set.Bisearch(c.value, L"ID", 0), c.exact) << Win32::ToUtf8(c.value);
        EXPECT_EQ(set.Bisearch(c.value, L"id", 1), c.position) << Win32::ToUtf8(c.value);
    }

    set.ResetSortField();
    set.AddSortField(L"name", 1);
    set.Sort(); // "Bh" "VectorID" "ab" "dup" "中": by code point
    EXPECT_EQ(set.Bisearch(L"VectorID", L"name", 0), 1);
    // The added 1 turns the index into a row number. Without it the read would hit the row before
    // the one found.
    EXPECT_EQ(set.GetAsInteger(L"id", set.Bisearch(L"VectorID", L"name", 0) + 1), 30);
    EXPECT_EQ(set.Bisearch(L"中", L"name", 0), 4);
    // Field names ignore case, but the values searched for do not.
    EXPECT_EQ(set.Bisearch(L"vectorid", L"name", 0), -1);

    set.ResetSortField();
    set.AddSortField(L"id", 0);
    set.Sort(); // 40 30 20 20 10
    // The search follows the direction of the sort: in 40, 30, 20, 20, 10 the first 20 has index
    // 2.
    EXPECT_EQ(set.Bisearch(L"20", L"id", 0), 2);
    EXPECT_EQ(set.Bisearch(L"40", L"id", 0), 0);
    EXPECT_EQ(set.Bisearch(L"15", L"id", 0), -1);
    EXPECT_EQ(set.Bisearch(L"1", L"nosuch", 0), -1);
}

TEST_F(DataSetFixture, BisearchWorksOnTheRowsTheFilterShows)
{
    AddRows({{1, L"a", 0}, {2, L"b", 0}, {3, L"a", 0}, {4, L"b", 0}});
    set.SetFilter(L"name", L"=", L"b");
    set.DoFilter();
    set.AddSortField(L"id", 1);
    set.Sort();
    // The filter leaves ids 2 and 4, so 4 has index 1 among the visible rows. Id 3 is in the set
    // but hidden, so it counts as not found.
    EXPECT_EQ(set.Bisearch(L"4", L"id", 0), 1);
    EXPECT_EQ(set.Bisearch(L"3", L"id", 0), -1);
}

TEST_F(DataSetFixture, LocateGivesTheFirstMatchingRowNumber)
{
    AddRows({{1, L"a", 1.5}, {2, L"b", 2.5}, {3, L"a", 1.5}});
    EXPECT_EQ(set.Locate(L"name", L"a"), 1);
    // The third argument is the row to start from, so the match in row 1 is passed over. Unlike
    // Bisearch, Locate needs no sorting, answers with a row number and uses 0 for "not found".
    EXPECT_EQ(set.Locate(L"name", L"a", 2), 3);
    // On a number field the values are compared as numbers, so "2.50" finds 2.5.
    EXPECT_EQ(set.Locate(L"weight", L"2.50"), 2);
    EXPECT_EQ(set.Locate(L"name", L"x"), 0);
}

TEST_F(DataSetFixture, CopyDataSetMatchesFieldsByName)
{
    AddRows({{1, L"一", 1.25}, {2, L"二", 2.5}});
    // The source shows one of its two rows, which lets the counts below tell whether copying
    // respects the filter.
    set.SetFilter(L"id", L"=", L"2");
    set.DoFilter();

    NDataModelDataSet other;
    other.AddField(L"NAME", ftWideString, 0);
    other.AddField(L"extra", ftInteger, 0);
    other.AddField(L"id", ftWideString, 0); // another type: converted
    other.SetAsString(L"name", other.InsertRow(0), L"kept");
    ASSERT_EQ(other.CopyDataSet(&set, DATASET_LOAD_APPEND), 1);
    ASSERT_EQ(other.GetRowCount(), 2) << "the rows the source shows, after the set's own";
    EXPECT_EQ(other.GetFieldCount(), 3) << "fields the set lacks are passed over";
    EXPECT_EQ(other.GetAsString(L"name", 2), CString(L"二"));
    EXPECT_EQ(other.GetAsString(L"id", 2), CString(L"2"));
    EXPECT_TRUE(other.IsNull(L"extra", 2));

    // Replacing drops both rows held so far but keeps the set's own fields: NAME, extra and id
    // stay and weight joins them, which makes four.
    ASSERT_EQ(other.CopyDataSet(&set, DATASET_LOAD_REPLACE), 1);
    ASSERT_EQ(other.GetRowCount(), 1);
    EXPECT_EQ(other.GetFieldCount(), 4) << "replacing adds the source's missing fields";
    EXPECT_DOUBLE_EQ(other.GetAsDouble(L"weight", 1), 2.5);

    NDataModelDataSet fresh;
    ASSERT_EQ(fresh.CopyDataSet(&set, DATASET_LOAD_APPEND), 1);
    EXPECT_EQ(fresh.GetFieldCount(), 3) << "a set without fields takes the source's";
    EXPECT_EQ(fresh.GetFieldDataType(2), ftFloat);
    EXPECT_EQ(fresh.CopyDataSet(nullptr, 0), 0);
}
} // namespace
