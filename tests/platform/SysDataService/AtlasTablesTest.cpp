// The standard atlases of pile caps and precast slabs and the picker's own lists of
// precast slab components, in the system data.
//
// Invariants: the atlas tables come in their table order (the slab components by id) as
// sets of their own, whose changes never reach the atlas; the recent and user-defined
// lists come bound to their tables and their changes reach the disk only through
// DoSqlUpdate; without the system data every read gives null.
#include "SysDataFixture.h"
#include "SqliteProbe.h"
#include "TempDir.h"
#include "TestTexts.h"

#include "SysDataService/CAccessBZCTTj_ContentTable.h"
#include "SysDataService/CAccessBZCTTj_JiangSuTable.h"
#include "SysDataService/CAccessBZCTTj_ZheJiangTable.h"
#include "SysDataService/CAccessYZBTj_Attribute_MidSouthTable.h"
#include "SysDataService/CAccessYZBTj_Attribute_RecentUsedTable.h"
#include "SysDataService/CAccessYZBTj_Attribute_UserDefinedTable.h"
#include "SysDataService/CAccessYZBTj_Zjbh_MidSouthTable.h"
#include "SysDataService/CConnectManager.h"
#include "SysDataService/CSysDataFile.h"
#include "SysDataService/CZVZjbh_MidSouthTable.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

#include <memory>

using zvtest::Rows;

namespace
{
// The texts of every row of the set, column by column.
std::vector<std::vector<std::wstring>> Cells(const NDataModelDataSet& set)
{
    // Rows are counted from 1 and fields from 0, so the row loop runs up to and including
    // GetRowCount while the field loop stops before GetFieldCount.
    std::vector<std::vector<std::wstring>> rows;
    for (int r = 1; r <= set.GetRowCount(); ++r)
    {
        std::vector<std::wstring> row;
        for (int c = 0; c < set.GetFieldCount(); ++c)
            row.emplace_back(set.GetAsString(c, r).GetString());
        rows.push_back(row);
    }
    return rows;
}

// Names come in field order, so comparing the result with a list checks the order of the columns
// as well as their presence.
std::vector<std::wstring> FieldNames(const NDataModelDataSet& set)
{
    std::vector<std::wstring> names;
    for (int c = 0; c < set.GetFieldCount(); ++c)
        names.emplace_back(set.GetFieldName(c).GetString());
    return names;
}
} // namespace

// Each test starts from the rows seeded here, so a test may delete or change them without
// affecting the next one.
class AtlasTables : public SysDataFixture
{
protected:
    void SetUp() override
    {
        // Several tables are filled out of id order on purpose: a set sorted by id can then be
        // told from one that keeps the order of insertion. Columns not named here stay unset, and
        // the tests expect those they read to come back as empty text.
        MakeSysData(
            "INSERT INTO bzcttj_content (id, parentid, nodename, range, vectorid) VALUES "
            "('01', '', '浙江图集', '', ''), ('0101', '01', '两桩承台', '', ''), "
            "('010101', '0101', 'CT1', '1-2', '90101');"
            "INSERT INTO bzcttj_zhejiang (id, bp, h1, h2, gj1) VALUES (2, '400', '800', '300', 'C12@150'), "
            "(1, '350', '700', '250', 'C10@200');"
            "INSERT INTO bzcttj_jiangsu (id, a, zxfzbc, gj4) VALUES (5, '1200', '600', 'C8@200');"
            "INSERT INTO yzbtj_zjbh_midsouth (id, parentid, zone1, zjmc) VALUES "
            "(20, -1, '中南', '空心板'), (10, -1, '中南', '槽形板'), (21, 20, '中南', 'YKB');"
            "INSERT INTO yzbtj_attribute_midsouth (id, zjid, tj_bh, tj_name, length, width, height, volume, "
            "material) "
            "VALUES (3, '21', 'YKB-3', '空心板', '3000', '600', '120', '0.16', 'C30(泵送)'), "
            "(1, '21', 'YKB-1', '空心板', '2400', '600', '120', '0.13', 'C30');"
            "INSERT INTO yzbtj_attribute_recentused (id, zjid, tj_bh) VALUES (4, '-200', 'YKB-1');"
            "INSERT INTO yzbtj_attribute_userdefined (id, zjid, tj_bh) VALUES (2, '-300', 'ZDY-2'), "
            "(1, '-300', 'ZDY-1');");
    }
};

TEST_F(AtlasTables, PileCapTablesComeInTableOrderWithTheirFields)
{
    // The accessor is a temporary that is gone after this statement, while the set lives on in the
    // unique_ptr. The caller owns what GetDataSet returns.
    std::unique_ptr<CZVContentTable> content(CAccessBZCTTj_ContentTable().GetDataSet());
    ASSERT_TRUE(content);
    EXPECT_EQ(FieldNames(*content),
              (std::vector<std::wstring>{L"id", L"parentid", L"nodename", L"range", L"vectorid"}));
    // The ids are text here: the leading zero of "01" and "0101" has to survive the reading.
    EXPECT_EQ(Cells(*content),
              (std::vector<std::vector<std::wstring>>{{L"01", L"", L"浙江图集", L"", L""},
                                                      {L"0101", L"01", L"两桩承台", L"", L""},
                                                      {L"010101", L"0101", L"CT1", L"1-2", L"90101"}}));

    std::unique_ptr<CZVZheJiangTable> zhe(CAccessBZCTTj_ZheJiangTable().GetDataSet());
    ASSERT_TRUE(zhe);
    EXPECT_EQ(FieldNames(*zhe),
              (std::vector<std::wstring>{L"id", L"bp", L"h1", L"h2", L"zjj", L"l1", L"l2", L"zdbbc",
                                         L"zdbbc2", L"gj1", L"gj2", L"gj3", L"gj4"}));
    // An ASSERT, since rows 1 and 2 are read next and must exist.
    ASSERT_EQ(zhe->GetRowCount(), 2);
    EXPECT_EQ(zhe->GetAsInteger(CZVZheJiangTable::CFieldInfo::id, 1), 1); // the table's order: by its key
    // The row with id 2 was inserted first but is expected second, after id 1.
    EXPECT_EQ(zhe->GetAsString(CZVZheJiangTable::CFieldInfo::gj1, 2), CString(L"C12@150"));

    std::unique_ptr<CZVJiangSuTable> jiang(CAccessBZCTTj_JiangSuTable().GetDataSet());
    ASSERT_TRUE(jiang);
    EXPECT_EQ(FieldNames(*jiang).size(), 16u);
    // Only id, a, zxfzbc and gj4 were seeded. They land in fields 0, 1, 10 and 15 of the 16, and
    // every other field must read as an empty string, not fail.
    EXPECT_EQ(Cells(*jiang),
              (std::vector<std::vector<std::wstring>>{{L"5", L"1200", L"", L"", L"", L"", L"", L"", L"", L"",
                                                       L"600", L"", L"", L"", L"", L"C8@200"}}));

    // a set of the caller's: what it changes stays in memory
    content->DeleteRow(1);
    // Row 1 is the one with id 1, whose bp was seeded as 350. The query by id below must still
    // find 350, not 999.
    zhe->SetAsString(CZVZheJiangTable::CFieldInfo::bp, 1, L"999");
    // The check goes by SQL to the database rather than through the set, which has already lost a
    // row. ReadRows gives every value as text, hence "3".
    EXPECT_EQ(zvtest::ReadRows(sysData, "SELECT count(*) FROM bzcttj_content"), (Rows{{"3"}}));
    EXPECT_EQ(zvtest::ReadRows(sysData, "SELECT bp FROM bzcttj_zhejiang WHERE id = 1"), (Rows{{"350"}}));
}

TEST_F(AtlasTables, PrecastSlabDirectoryAndStandardComponentsAreCopies)
{
    std::unique_ptr<CSQLDataSet> directory(CAccessYZBTj_Zjbh_MidSouthTable().GetDataSet());
    ASSERT_TRUE(directory);
    EXPECT_EQ(FieldNames(*directory), (std::vector<std::wstring>{L"id", L"parentid", L"zone1", L"zjmc"}));
    // The directory keeps the order of insertion, 20, 10, 21; sorting it by id would put 10 first
    // and fail here. Row 21 names row 20 as its parent, while the top rows carry -1.
    EXPECT_EQ(Cells(*directory), (std::vector<std::vector<std::wstring>>{{L"20", L"-1", L"中南", L"空心板"},
                                                                         {L"10", L"-1", L"中南", L"槽形板"},
                                                                         {L"21", L"20", L"中南", L"YKB"}}));

    std::unique_ptr<CAttribute_MidSouthTable> standard(CAccessYZBTj_Attribute_MidSouthTable().GetDataSet());
    ASSERT_TRUE(standard);
    EXPECT_EQ(FieldNames(*standard),
              (std::vector<std::wstring>{L"id", L"zjid", L"tj_bh", L"tj_name", L"length", L"width", L"height",
                                         L"volume", L"material"}));
    // Unlike the directory, the components are sorted by id: 3 was inserted before 1 but comes
    // after it.
    EXPECT_EQ(Cells(*standard),
              (std::vector<std::vector<std::wstring>>{
                  {L"1", L"21", L"YKB-1", L"空心板", L"2400", L"600", L"120", L"0.13", L"C30"},
                  {L"3", L"21", L"YKB-3", L"空心板", L"3000", L"600", L"120", L"0.16", L"C30(泵送)"}}));
    // The deletion gives the DoSqlUpdate below something to write; without a pending change the
    // count on disk would prove nothing.
    standard->DeleteRow(1);
    standard->DoSqlUpdate(); // bound to no table: it cannot write
    EXPECT_EQ(zvtest::ReadRows(sysData, "SELECT count(*) FROM yzbtj_attribute_midsouth"), (Rows{{"2"}}));
}

// The same kind of edits are made twice, first dropped with their sets and then written back, so
// that only DoSqlUpdate can account for the difference on disk.
TEST_F(AtlasTables, RecentAndUserListsReachTheDiskThroughDoSqlUpdateOnly)
{
    using F = CAttribute_MidSouthTable::CFieldInfo;
    {
        std::unique_ptr<CAttribute_MidSouthTable> recent(
            CAccessYZBTj_Attribute_RecentUsedTable().GetDataSet());
        std::unique_ptr<CAttribute_MidSouthTable> user(
            CAccessYZBTj_Attribute_UserDefinedTable().GetDataSet());
        ASSERT_TRUE(recent && user);
        ASSERT_EQ(user->GetRowCount(), 2);
        EXPECT_EQ(user->GetAsString(F::tj_bh, 1), CString(L"ZDY-1")); // by id
        // InsertRow returns the number of the new row, and the setters below must use that number.
        const int row = recent->InsertRow(0);
        recent->SetAsInteger(F::id, row, 5);
        recent->SetAsString(F::zjid, row, L"-200");
        recent->SetAsString(F::tj_bh, row, L"YKB-3");
        user->DeleteRow(1);
        // Deleting row 1 moves the later rows up, so row 1 is now ZDY-2 and the material goes to
        // that component.
        user->SetAsString(F::material, 1, L"C25");
        // dropped without a write-back: the disk keeps what it had
    }
    EXPECT_EQ(zvtest::ReadRows(sysData, "SELECT id, tj_bh FROM yzbtj_attribute_recentused"),
              (Rows{{"4", "YKB-1"}}));

    // Both lists are read afresh. Had the first deletion reached the disk, ZDY-2 would be row 1
    // now, the next DeleteRow would remove it and the last check would find no row.
    std::unique_ptr<CAttribute_MidSouthTable> recent(CAccessYZBTj_Attribute_RecentUsedTable().GetDataSet());
    std::unique_ptr<CAttribute_MidSouthTable> user(CAccessYZBTj_Attribute_UserDefinedTable().GetDataSet());
    const int row = recent->InsertRow(0);
    recent->SetAsInteger(F::id, row, 5);
    recent->SetAsString(F::tj_bh, row, L"YKB-3");
    user->DeleteRow(1);
    user->SetAsString(F::material, 1, L"C25");
    // The result 1 means success, not the number of changes: the user list below holds a deletion
    // and an edit and also returns 1.
    ASSERT_EQ(recent->DoSqlUpdate(), 1);
    ASSERT_EQ(user->DoSqlUpdate(), 1);
    // ORDER BY fixes the sequence, because SQL promises none without it and the new row was
    // inserted into the set at position 0.
    EXPECT_EQ(zvtest::ReadRows(sysData, "SELECT id, tj_bh FROM yzbtj_attribute_recentused ORDER BY id"),
              (Rows{{"4", "YKB-1"}, {"5", "YKB-3"}}));
    EXPECT_EQ(zvtest::ReadRows(sysData, "SELECT id, tj_bh, material FROM yzbtj_attribute_userdefined"),
              (Rows{{"2", "ZDY-2", "C25"}}));
}

TEST_F(AtlasTables, WithoutTheSystemDataEveryReadIsNull)
{
    // Releasing the manager drops the connection made by the fixture, so each accessor below finds
    // no database behind it.
    CConnectManager::Release();
    EXPECT_EQ(CAccessBZCTTj_ContentTable().GetDataSet(), nullptr);
    EXPECT_EQ(CAccessBZCTTj_ZheJiangTable().GetDataSet(), nullptr);
    EXPECT_EQ(CAccessBZCTTj_JiangSuTable().GetDataSet(), nullptr);
    EXPECT_EQ(CAccessYZBTj_Zjbh_MidSouthTable().GetDataSet(), nullptr);
    EXPECT_EQ(CAccessYZBTj_Attribute_MidSouthTable().GetDataSet(), nullptr);
    EXPECT_EQ(CAccessYZBTj_Attribute_RecentUsedTable().GetDataSet(), nullptr);
    EXPECT_EQ(CAccessYZBTj_Attribute_UserDefinedTable().GetDataSet(), nullptr);
    // nor on another connection that is not there
    EXPECT_EQ(CAccessBZCTTj_ContentTable(CZvDataBase::Extern).GetDataSet(), nullptr);
}

TEST_F(AtlasTables, AnOldSystemDataWithoutTheTablesGivesNull)
{
    // The fixture's connection has to go first, so that the reads below meet the old database and
    // not the seeded one.
    CConnectManager::Release();
    const auto old = dir.path() / "old.zvdb";
    ASSERT_TRUE(zvtest::MakeDataBase(old, "CREATE TABLE sysinfo (id INTEGER PRIMARY KEY, parmname TEXT);"));
    // The connect must succeed: the nulls below then come from the missing tables and not from a
    // missing connection.
    ASSERT_EQ(CSysDataFile::Connect(CString(Win32::FromNative(old.string()).c_str())), 1);
    // One atlas table and one editable list are tried, covering both the sets that are copies and
    // those bound to a table.
    EXPECT_EQ(CAccessBZCTTj_ContentTable().GetDataSet(), nullptr);
    EXPECT_EQ(CAccessYZBTj_Attribute_UserDefinedTable().GetDataSet(), nullptr);
}
