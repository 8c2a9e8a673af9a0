// The bill and quota libraries and the special variables of the system data.
//
// Invariants: every lookup answers from the connection it is given and its rows come in
// their table order; what a lookup hands out is the caller's and changing it never
// reaches a library; without the connection each lookup fails.
#include "SqliteProbe.h"
#include "TempDir.h"
#include "TestTexts.h"

#include "SysDataService/CAccessDEData_RationTable.h"
#include "SysDataService/CAccessQDData_DefaultQdValueTable.h"
#include "SysDataService/CAccessQDData_QDAttTable.h"
#include "SysDataService/CAccessQDData_RuleIndex_mTable.h"
#include "SysDataService/CAccessSysData_SpecialVariableTable.h"
#include "SysDataService/CConnectManager.h"
#include "SysDataService/CDEDataFile.h"
#include "SysDataService/CQDDataFile.h"
#include "SysDataService/CSysDataFile.h"
#include "SysDataService/CZvSpecialDataSetOpr.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

#include <memory>

using zvtest::Items;
using zvtest::Rows;

// SetUp makes three separate files, a bill library, a quota library and the system data, and
// connects each through its own class. The tests call the lookup classes, which take no connection
// argument and find theirs through the shared manager, and compare results with the inserted rows
// or with the file read directly. Results come back as owned sets, as forward-only cursors or in
// the caller's strings and arrays. The last test stands apart: it copies an in-memory data set and
// needs no file.
class LibraryTables : public ::testing::Test
{
protected:
    zvtest::TempDir dir{"zvlibrary"};
    std::filesystem::path bills, quotas, sysData;

    void SetUp() override
    {
        bills = dir.path() / "清单库" / "13国标清单.zvqd";
        quotas = dir.path() / "定额库" / "15定额.zvde";
        sysData = dir.path() / "SysData" / "sysdata.zvdb";
        // The three folders have to exist before the files are created in them.
        for (const auto& f : {bills, quotas, sysData})
            std::filesystem::create_directories(f.parent_path());
        ASSERT_EQ(CQDDataFile::Create(Path(bills)), 1);
        ASSERT_EQ(CDEDataFile::Create(Path(quotas)), 1);
        ASSERT_EQ(CSysDataFile::Create(Path(sysData)), 1);
        // Runs between Create, which makes the tables, and Connect. Ids 7 and 3 of one bill are
        // inserted in reverse, so a result in id order differs from one in insertion order. Bill
        // 010503002 has no row in the rule index.
        ASSERT_TRUE(zvtest::MakeDataBase(
            bills,
            "INSERT INTO qd_bill (qdnumber, name, unit) VALUES ('010502001', '矩形柱', 'm3'), "
            "('010503002', '矩形梁', '');"
            "INSERT INTO qd_att (id, qdnumber, parmname, parmvalue) VALUES "
            "(7, '010502001', '混凝土种类', '商品混凝土'), (3, '010502001', '混凝土强度等级', '砼强度'), "
            "(5, '010503002', '梁底标高', '');"
            "INSERT INTO qd_ruleindex_m (qdid, nodeid, comtype) VALUES ('010502001', 'N1', 201);"
            "INSERT INTO qd_defaultvalue (comtype, itemname, qdkey, itemnames) VALUES "
            "(201, '体积', '010502001', '体积|模板'), (302, '体积', '010503002', ''), "
            "(201, '模板', '', '模板');"));
        // Two quotas share the number 5-11, the higher id inserted first.
        ASSERT_TRUE(zvtest::MakeDataBase(
            quotas, "INSERT INTO de_ration (id, denumber, name, unit) VALUES "
                    "(12, '5-11', '矩形柱', '10m3'), (4, '5-11', '矩形柱 泵送', '10m3');"));
        ASSERT_TRUE(zvtest::MakeDataBase(sysData, "INSERT INTO specialvariable (comtype, varname) VALUES "
                                                  "(201, '砼强度'), (302, '梁高'), (201, '截面周长');"));
        ASSERT_EQ(CQDDataFile::Connect(Path(bills)), 1);
        ASSERT_EQ(CDEDataFile::Connect(Path(quotas)), 1);
        ASSERT_EQ(CSysDataFile::Connect(Path(sysData)), 1);
    }
    void TearDown() override { CConnectManager::Release(); }
    // Turns a filesystem path into the wide text the library classes take. The folder and file
    // names are Chinese, so the conversion is exercised by every test of the fixture.
    static CString Path(const std::filesystem::path& p)
    {
        return CString(Win32::FromNative(p.string()).c_str());
    }
};

TEST_F(LibraryTables, ABillsFeaturesComeInTheirOrderAsACopyOfTheirOwn)
{
    CQDAttTable* raw = nullptr;
    // The lookup allocates the set and returns it through raw; the unique_ptr takes it over at
    // once.
    ASSERT_EQ(CAccessQDData_QDAttTable().GetDataSet_QDNumber(L"010502001", raw), 1);
    std::unique_ptr<CQDAttTable> features(raw);
    ASSERT_EQ(features->GetRowCount(), 2);
    // Row 1 is the feature with id 3, row 2 the one with id 7.
    EXPECT_EQ(features->GetAsString(CQDAttTable::CFieldInfo::m_parmname, 1), CString(L"混凝土强度等级"));
    EXPECT_EQ(features->GetAsString(CQDAttTable::CFieldInfo::m_parmvalue, 2), CString(L"商品混凝土"));
    // Blanks one row and removes the other, so a write that reached the library would change one
    // of the two values read back below.
    features->SetAsString(CQDAttTable::CFieldInfo::m_parmvalue, 2, L"");
    features->DeleteRow(1);
    EXPECT_EQ(
        zvtest::ReadRows(bills, "SELECT parmvalue FROM qd_att WHERE qdnumber = '010502001' ORDER BY id"),
        (Rows{{"砼强度"}, {"商品混凝土"}}));

    // A bill without features gives 0 and a null pointer, not an empty set. raw is overwritten
    // here, which leaks nothing because features owns the first set.
    EXPECT_EQ(CAccessQDData_QDAttTable().GetDataSet_QDNumber(L"999999999", raw), 0);
    EXPECT_EQ(raw, nullptr);
    // a bill number from outside stays a value
    EXPECT_EQ(CAccessQDData_QDAttTable().GetDataSet_QDNumber(L"' OR 1=1 --", raw), 0);
}

TEST_F(LibraryTables, TheRuleIndexAndTheBillsAnswerByBillNumber)
{
    EXPECT_EQ(CAccessQDData_RuleIndex_mTable().IsIn(L"010502001", 201), 1);
    // Number and type must both match: the bill is indexed for 201, not for 202.
    EXPECT_EQ(CAccessQDData_RuleIndex_mTable().IsIn(L"010502001", 202), 0);
    // This bill is in qd_bill, but IsIn asks the rule index, where it has no row.
    EXPECT_EQ(CAccessQDData_RuleIndex_mTable().IsIn(L"010503002", 302), 0);

    // Placeholder texts, so that a value the lookup did not write can be told from one it set to
    // empty.
    CString code = L"c", name = L"n", unit = L"u";
    ASSERT_EQ(CAccessQDData_RuleIndex_mTable().GetQdInfo(L"010502001", code, name, unit), 1);
    EXPECT_EQ(std::vector<CString>({code, name, unit}),
              std::vector<CString>({L"010502001", L"矩形柱", L"m3"}));
    code = L"c", name = L"n", unit = L"u";
    // "0105" is the beginning of both bill numbers but equal to neither, so nothing is found and
    // the three placeholders must survive.
    EXPECT_EQ(CAccessQDData_RuleIndex_mTable().GetQdInfo(L"0105", code, name, unit), 0);
    EXPECT_EQ(std::vector<CString>({code, name, unit}), std::vector<CString>({L"c", L"n", L"u"}));
}

TEST_F(LibraryTables, TheDefaultBillsOfATypeComeAsParallelArraysInTheirOrder)
{
    CAccessQDData_DefaultQdValueTable::CDefaultValue value;
    // An entry from an earlier use; the exact comparison below fails unless the lookup clears the
    // arrays before filling them.
    value.m_arrItemName.Add(L"old");
    ASSERT_EQ(CAccessQDData_DefaultQdValueTable().GetQdValue(L"201", value), 1);
    EXPECT_EQ(Items(value.m_arrItemName), (std::vector<std::wstring>{L"体积", L"模板"}));
    // Index i means the same row in all three arrays. The second row has no bill, and its empty
    // key is kept as an entry; skipping it would shift later keys against their names.
    EXPECT_EQ(Items(value.m_arrQdKey), (std::vector<std::wstring>{L"010502001", L""}));
    EXPECT_EQ(Items(value.m_arrItemList), (std::vector<std::wstring>{L"体积|模板", L"模板"}));
    // A type without rows is still a success: 1 with emptied arrays, unlike the 0 of a missing
    // connection.
    ASSERT_EQ(CAccessQDData_DefaultQdValueTable().GetQdValue(L"701", value), 1);
    EXPECT_EQ(value.m_arrItemName.GetSize(), 0);
}

TEST_F(LibraryTables, QuotasOfANumberComeByTheirId)
{
    CZVSQLTableCtrl* raw = nullptr;
    ASSERT_EQ(CAccessDEData_RationTable().GetTableCtrl_DeNumber(L"5-11", raw), 1);
    std::unique_ptr<CZVSQLTableCtrl> cursor(raw);
    std::vector<int> ids;
    // The cursor starts before the first row, so each row needs a call of TableNextRow first; 0
    // marks the end.
    while (cursor->TableNextRow())
    {
        int id = 0;
        cursor->GetAsInterger(CDERationTable::CFieldInfo::id, id);
        ids.push_back(id);
    }
    // Id 4 comes first although it was inserted after 12.
    EXPECT_EQ(ids, (std::vector<int>{4, 12}));
    ASSERT_EQ(CAccessDEData_RationTable().GetTableCtrl_DeNumber(L"5-99", raw), 1);
    // The first cursor is freed here, when the owner takes the new one. A number without quotas
    // gives a valid cursor with no rows.
    cursor.reset(raw);
    EXPECT_EQ(cursor->TableNextRow(), 0);
}

TEST_F(LibraryTables, SpecialVariablesOfAType)
{
    CStringArray variables;
    variables.Add(L"old");
    ASSERT_EQ(CAccessSysData_SpecialVariableTable().GetVariables(201, variables), 1);
    // The old entry is gone, the variable of type 302 is skipped, and the two of type 201 keep
    // their table order.
    EXPECT_EQ(Items(variables), (std::vector<std::wstring>{L"砼强度", L"截面周长"}));
}

TEST_F(LibraryTables, WithoutTheirConnectionsTheLookupsFail)
{
    CConnectManager::Release();
    CQDAttTable* features = nullptr;
    CZVSQLTableCtrl* cursor = nullptr;
    CString code, name, unit;
    CAccessQDData_DefaultQdValueTable::CDefaultValue value;
    CStringArray variables;
    EXPECT_EQ(CAccessQDData_QDAttTable().GetDataSet_QDNumber(L"010502001", features), 0);
    EXPECT_EQ(CAccessQDData_RuleIndex_mTable().IsIn(L"010502001", 201), 0);
    EXPECT_EQ(CAccessQDData_RuleIndex_mTable().GetQdInfo(L"010502001", code, name, unit), 0);
    EXPECT_EQ(CAccessQDData_DefaultQdValueTable().GetQdValue(L"201", value), 0);
    EXPECT_EQ(CAccessDEData_RationTable().GetTableCtrl_DeNumber(L"5-11", cursor), 0);
    // Checked besides the return value, so that a caller who frees the pointer after a failure
    // meets null.
    EXPECT_EQ(cursor, nullptr);
    EXPECT_EQ(CAccessSysData_SpecialVariableTable().GetVariables(201, variables), 0);
}

TEST(RowsCopy, ACopyHasTheFieldsAndTheRowsTheSourceShowsAndIsKeptAsOneBuffer)
{
    NDataModelDataSet source;
    source.AddField(L"name", ftWideString, 0);
    source.AddField(L"n", ftInteger, 0);
    source.AddField(L"data", ftBlob, 0);
    const BYTE bytes[] = {0, 1, 2};
    for (int i = 1; i <= 3; ++i)
    {
        // The returned number is the new row's, counted from 1; the three rows stand in the order
        // of i.
        const int row = source.InsertRow(0);
        source.SetAsString(L"name", row, i == 2 ? L"隐藏" : L"行");
        source.SetAsInteger(L"n", row, i);
        if (i == 3)
            source.SetAsBlob(L"data", row, bytes, 3);
    }
    // Hides the row with n = 2. The copy should then hold the rows with n = 1 and n = 3,
    // renumbered 1 and 2.
    source.SetFilter(L"n", L"<>", L"2");
    source.DoFilter();

    std::unique_ptr<CZV_StorageDataSet> copy(CZvSpecialDataSetOpr::RowsCopy(&source));
    ASSERT_TRUE(copy);
    // Changed after copying: the copy still has to show the old name, so it cannot share its
    // values with the source.
    source.SetAsString(L"name", 1, L"changed");
    BYTE* buffer = nullptr;
    int length = 0;
    ASSERT_EQ(copy->DataSet2Buffer(buffer, length), 1);
    CZV_StorageDataSet back;
    // The copy is judged after a round trip through its buffer, which shows that fields, rows and
    // nulls all survive storing.
    ASSERT_EQ(back.Buffer2DataSet(buffer, length, DATASET_LOAD_REPLACE), 1);
    delete[] buffer;
    ASSERT_EQ(back.GetRowCount(), 2);
    EXPECT_EQ(back.GetAsString(L"name", 1), CString(L"行"));
    // Row 2 of the copy was row 3 of the source.
    EXPECT_EQ(back.GetAsInteger(L"n", 2), 3);
    // A blob that was never set stays null instead of turning into an empty one.
    EXPECT_TRUE(back.IsNull(L"data", 1));
    BYTE* data = nullptr;
    int size = 0;
    back.GetAsBlob(L"data", 2, data, size);
    EXPECT_EQ(std::vector<BYTE>(data, data + size), std::vector<BYTE>(bytes, bytes + 3));
    delete[] data;
    EXPECT_EQ(CZvSpecialDataSetOpr::RowsCopy(nullptr), nullptr);
}
