// The components' bill/quota items, the component lists, the bill settings of the project
// information, the bill result table and the customised bills.
//
// Invariants: a component's items read back as they were stored, cell for cell and in
// their order, on any connection that has the tables; storing replaces all of a
// component's items or, on failure, none; a list names a floor's components of a type
// in display order.
#include "ProjectFixture.h"

#include "LogicData/CProject_QDDE_UITable.h"
#include "ProjectDataService/CAccessProject_ComponentQDDETable.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_ProjectInfoTable.h"
#include "ProjectDataService/CAccessProject_QD_ResultTable.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "ProjectDataService/CProject_QddeCustomizeTable.h"
#include "SysDataService/CSysDataFile.h"

#include <memory>

using zvtest::Rows;
using Q = CProject_QDDE_UITable::CFieldInfo;

namespace
{
// The zero byte in the middle shows that the blob is kept by its length; read as a C string it
// would end after two bytes.
const BYTE kFeatures[] = {'Z', 'V', 0, 7};

// A bill with its item, and a calculation item without bill.
std::unique_ptr<CProject_QDDE_UITable> ThreeItems()
{
    // The rows leave many cells unset on purpose, because a null has to come back as null and not
    // as an empty text or 0. InsertRow(0) appends and returns the number of the new row, so the
    // items stand in the order written here.
    auto set = std::make_unique<CProject_QDDE_UITable>();
    set->InitFieldStr();
    int row = set->InsertRow(0);
    set->SetAsString(Q::id, row, L"0101");
    set->SetAsString(Q::name, row, L"01");
    set->SetAsString(Q::subname, row, L"项目特征");
    set->SetAsInteger(Q::ComType, row, 201);
    set->SetAsString(Q::Quantity, row, L"2010101\\1;");
    set->SetAsString(Q::DEID, row, L"010502001001");
    set->SetAsString(Q::DEName, row, L"矩形柱");
    set->SetAsString(Q::Unit, row, L"m3");
    set->SetAsInteger(Q::RowType, row, QddeRowType_QD);
    set->SetAsInteger(Q::RationRow, row, -1);
    set->SetAsBlob(Q::ItemCharacter, row, kFeatures, 4);
    set->SetAsString(Q::NodeID, row, L"010502001");
    row = set->InsertRow(0);
    set->SetAsString(Q::id, row, L"010101");
    set->SetAsString(Q::subname, row, L"体积");
    set->SetAsInteger(Q::RowType, row, QddeRowType_SubItem);
    row = set->InsertRow(0);
    set->SetAsString(Q::id, row, L"02");
    set->SetAsString(Q::name, row, L"模板");
    set->SetAsInteger(Q::RowType, row, QddeRowType_CalItem);
    set->SetAsInteger(Q::Index_qdtable, row, -1);
    return set;
}

// Every cell of every row, "<null>" for an empty cell, blobs as their byte count.
std::vector<std::vector<std::wstring>> Cells(NDataModelDataSet& set)
{
    // Rows are counted from 1 but columns from 0, hence the different loop bounds.
    std::vector<std::vector<std::wstring>> rows;
    for (int r = 1; r <= set.GetRowCount(); ++r)
    {
        std::vector<std::wstring> row;
        for (int c = 0; c < set.GetFieldCount(); ++c)
        {
            // The null test comes first, so that an empty cell and an empty text stay
            // distinguishable in the comparison.
            if (set.IsNull(c, r))
                row.emplace_back(L"<null>");
            else if (set.GetFieldDataType(c) == ftBlob)
            {
                // GetAsBlob hands out a buffer that the caller frees with delete[]. The last byte
                // is part of the text, so kFeatures gives "4 bytes, last 7" and a truncated blob
                // would differ. This needs a blob of at least one byte.
                BYTE* data = nullptr;
                int length = 0;
                set.GetAsBlob(c, r, data, length);
                row.push_back(std::to_wstring(length) + L" bytes, last " + std::to_wstring(data[length - 1]));
                delete[] data;
            }
            else
                row.emplace_back(set.GetAsString(c, r).GetString());
        }
        rows.push_back(row);
    }
    return rows;
}
} // namespace

// Fixture with two components on floor 1, a column of type 201 and a beam of type 302, so that a
// test can change the items of one and check that the other's stay.
class QddeTables : public ProjectFixture
{
protected:
    int column = 0, beam = 0;
    void SetUp() override
    {
        // The base class has to run first, since floors and components are written into the
        // project it sets up. The floors come next because the components name floor 1.
        ProjectFixture::SetUp();
        AddFloor(1, L"首层", L"1F.dwg", 1);
        AddFloor(2, L"2层", L"2F.dwg", 2);
        ASSERT_EQ(CAccessProject_ComponentsTable().InsertGJ(201, 1, L"KZ1", column), 1);
        ASSERT_EQ(CAccessProject_ComponentsTable().InsertGJ(302, 1, L"KL1", beam), 1);
    }
    // Reads a component's items on the given connection, 0 being the project, and takes over the
    // set that the table class allocates.
    static std::unique_ptr<CProject_QDDE_UITable> Read(int comId, int dataBase = 0)
    {
        CProject_QDDE_UITable* raw = nullptr;
        const int read = CAccessProject_ComponentQDDETable(dataBase).GetComID_QDDEDataSet(comId, raw);
        // The return value and the pointer have to agree: 1 with a set, 0 without one. A read
        // error, -1, therefore fails the calling test as well.
        EXPECT_EQ(read, raw ? 1 : 0);
        return std::unique_ptr<CProject_QDDE_UITable>(raw);
    }
};

TEST_F(QddeTables, ItemsReadBackCellForCellInTheirOrder)
{
    auto items = ThreeItems();
    ASSERT_EQ(CAccessProject_ComponentQDDETable().SetComID_NewQDDEDataSet(column, items.get()), 1);
    // An item is spread over two tables joined by the same id: row type, order and component in
    // one, the texts in the other. The sortid runs 1, 2, 3 in the order of the set's rows.
    EXPECT_EQ(Query("SELECT c.rowtype, c.sortid, i.itemid, i.deid FROM component_qdde_comid c JOIN "
                    "component_qdde_info i ON i.id = c.id WHERE c.comid = " +
                    std::to_string(column) + " ORDER BY c.sortid"),
              (Rows{{"2", "1", "0101", "010502001001"}, {"3", "2", "010101", ""}, {"1", "3", "02", ""}}));
    auto back = Read(column);
    ASSERT_TRUE(back);
    // Comparing all cells, nulls included, also covers columns that the query above does not
    // select.
    EXPECT_EQ(Cells(*back), Cells(*items));
    EXPECT_EQ(Read(beam), nullptr); // another component's items are its own
}

TEST_F(QddeTables, StoringReplacesAllOfAComponentsItemsOrNone)
{
    auto items = ThreeItems();
    ASSERT_EQ(CAccessProject_ComponentQDDETable().SetComID_NewQDDEDataSet(column, items.get()), 1);
    // The beam gets the same items, so that a replacement deleting by anything but the component
    // would be noticed below.
    ASSERT_EQ(CAccessProject_ComponentQDDETable().SetComID_NewQDDEDataSet(beam, items.get()), 1);
    // a feature row of one of the column's bills goes with its item
    CConnect_sqlite* db = CConnectManager::Instance()->GetConnectCtrl(0);
    // The row is tied to the id of the column's first item, not to the component. Replacing the
    // items therefore has to remove it through that id, or it would be left without an owner.
    ASSERT_EQ(db->ExecuteSQL(L"INSERT INTO component_qdde_xmtz (infoid, parmname) SELECT id, '砼' FROM "
                             L"component_qdde_comid WHERE comid = ?1 AND sortid = 1",
                             {column}),
              1);
    items->DeleteRow(1);
    // Row 1 is deleted twice because the rows move up after the first deletion. Only the third
    // item, 02, is left.
    items->DeleteRow(1);
    ASSERT_EQ(CAccessProject_ComponentQDDETable().SetComID_NewQDDEDataSet(column, items.get()), 1);
    EXPECT_EQ(Cells(*Read(column)), Cells(*items));
    // The feature row is gone although the caller passed nothing about it.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM component_qdde_xmtz"), (Rows{{"0"}}));
    EXPECT_EQ(Read(beam)->GetRowCount(), 3);

    // a write that fails at any step leaves the items as they were
    auto more = ThreeItems();
    // Each round lets the write fail one step later than the round before, until no failure is hit
    // any more. So every point at which the write can break off is tried once, whatever their
    // number.
    for (long long step = 1;; ++step)
    {
        db->FailAtStep(step);
        const int stored = CAccessProject_ComponentQDDETable().SetComID_NewQDDEDataSet(column, more.get());
        // The failure is switched off before the items are read back, as the reading uses the same
        // connection.
        db->FailAtStep(0);
        if (stored)
            break;
        // The stored items are still the single one left above. A write that had deleted before
        // failing would show none, and one that had half finished would show some of the three new
        // ones.
        EXPECT_EQ(Cells(*Read(column)), Cells(*items)) << "failed at step " << step;
        // Ends the loop if the write never succeeds; without this limit such an error would run
        // for ever.
        ASSERT_LT(step, 100);
    }
    EXPECT_EQ(Cells(*Read(column)), Cells(*more));
}

TEST_F(QddeTables, NothingIsStoredForAComponentTheProjectDoesNotHave)
{
    auto items = ThreeItems();
    // No component 999 exists, so its items are refused instead of being stored without an owner.
    EXPECT_EQ(CAccessProject_ComponentQDDETable().SetComID_NewQDDEDataSet(999, items.get()), 0);
    // A null set is an error and is not taken as a request to clear the items.
    EXPECT_EQ(CAccessProject_ComponentQDDETable().SetComID_NewQDDEDataSet(column, nullptr), 0);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM component_qdde_comid"), (Rows{{"0"}}));
    EXPECT_EQ(Read(column), nullptr);
    // a store without the tables cannot be read, which is not the same as no items
    CProject_QDDE_UITable* raw = nullptr;
    // One of the two tables is enough to make the read fail, since an item needs its row in both.
    ASSERT_EQ(CConnectManager::Instance()->GetConnectCtrl(0)->ExecuteSQL(L"DROP TABLE component_qdde_info"),
              1);
    EXPECT_EQ(CAccessProject_ComponentQDDETable().GetComID_QDDEDataSet(column, raw), -1);
    EXPECT_EQ(raw, nullptr);
}

TEST_F(QddeTables, TheApplicationsDefaultComponentsAreReadTheSameWayOnConnection1)
{
    const std::filesystem::path sys = dir.path() / "SysData" / "sysdata.zvdb";
    // The folder has to exist before the data file can be created in it.
    std::filesystem::create_directories(sys.parent_path());
    const CString path(Win32::FromNative(sys.string()).c_str());
    ASSERT_EQ(CSysDataFile::Create(path), 1);
    ASSERT_TRUE(zvtest::MakeDataBase(
        sys,
        "INSERT INTO components (id, comtype, comname, floorid, showid) VALUES (7, 201, '默认柱', 1, 2), "
        "(5, 201, 'Z0', 1, 1), (6, 201, 'Z2', 2, 1);"
        "INSERT INTO component_qdde_comid (id, comid, rowtype, sortid) VALUES (1, 5, 1, 1);"
        "INSERT INTO component_qdde_info (id, itemid, name, comtype) VALUES (1, '01', '体积', 201);"));
    ASSERT_EQ(CSysDataFile::Connect(path), 1);
    // The list is made of name\id; pairs ordered by showid: Z0 with 1, then 默认柱 with 2. Z2 has the
    // type but lies on floor 2 and is left out.
    EXPECT_EQ(CAccessProject_ComponentsTable(1).GetComsListData(1, 201), CString(L"Z0\\5;默认柱\\7;"));
    auto items = Read(5, 1);
    ASSERT_TRUE(items);
    EXPECT_EQ(items->GetAsString(Q::name, 1), CString(L"体积"));
    // A set read on connection 1 can be stored as it is on connection 0, which is how a default
    // component's items get into the project.
    ASSERT_EQ(CAccessProject_ComponentQDDETable().SetComID_NewQDDEDataSet(column, items.get()), 1);
    EXPECT_EQ(Read(column)->GetAsString(Q::name, 1), CString(L"体积"));
}

TEST_F(QddeTables, AComponentListNamesAFloorsComponentsOfATypeInDisplayOrder)
{
    int second = 0, elsewhere = 0;
    // The semicolon is also the list's separator, and it goes into the list unescaped. Code that
    // splits the list at semicolons has to reckon with such names.
    ASSERT_EQ(CAccessProject_ComponentsTable().InsertGJ(201, 1, L"KZ;2", second), 1);
    ASSERT_EQ(CAccessProject_ComponentsTable().InsertGJ(201, 2, L"KZ1", elsewhere), 1);
    // The later component gets showid 0 and so moves in front of the first one. A list ordered by
    // id would keep KZ1 at the top.
    CConnectManager::Instance()->GetConnectCtrl(0)->ExecuteSQL(
        L"UPDATE components SET showid = 0 WHERE id = ?1", {second});
    CString expected;
    expected.Format(L"KZ;2\\%d;KZ1\\%d;", second, column);
    EXPECT_EQ(CAccessProject_ComponentsTable().GetComsListData(1, 201), expected);
    EXPECT_EQ(CAccessProject_ComponentsTable().GetComsListData(1, 202), CString());
    ASSERT_EQ(CSLComponentManager::Instance()->SetCurFloorID(2), 1);
    expected.Format(L"KZ1\\%d;", elsewhere);
    // FLOOR_ID_NONE means the current floor, here 2, whose KZ1 has the same name as the one on
    // floor 1 but another id.
    EXPECT_EQ(CAccessProject_ComponentsTable().GetComsListData(FLOOR_ID_NONE, 201), expected);
}

TEST_F(QddeTables, TheProjectNamesItsRuleFilesAndItsBillMode)
{
    CAccessProject_ProjectInfoTable info;
    CString name = L"untouched";
    int mode = 7;
    // Unlike GetProjectInfo_ParmValue, which empties its output for a missing name, these getters
    // leave the caller's variable alone, so a default set beforehand survives.
    EXPECT_EQ(info.GetProjectDERuleFileName(name), 0);
    EXPECT_EQ(info.GetProjectQDRuleFileName(name), 0);
    EXPECT_EQ(info.GetProjectQDMode(mode), 0);
    EXPECT_EQ(name, CString(L"untouched"));
    EXPECT_EQ(mode, 7);
    // A rule file name that is stored but empty counts as not set: the getter still answers 0.
    info.SetProjectInfo_ParmValue(CAccessProject_ProjectInfoTable::CalRuleOfDEParm, L"");
    EXPECT_EQ(info.GetProjectDERuleFileName(name), 0);
    info.SetProjectInfo_ParmValue(CAccessProject_ProjectInfoTable::CalRuleOfDEParm, L"15定额规则");
    info.SetProjectInfo_ParmValue(CAccessProject_ProjectInfoTable::CalRuleOfQDParm, L"13清单规则");
    info.SetProjectInfo_ParmValue(CAccessProject_ProjectInfoTable::QDModeParm, L"0");
    EXPECT_EQ(info.GetProjectDERuleFileName(name), 1);
    EXPECT_EQ(name, CString(L"15定额规则"));
    EXPECT_EQ(info.GetProjectQDRuleFileName(name), 1);
    EXPECT_EQ(name, CString(L"13清单规则"));
    // The mode itself may be 0, so only the return value tells a stored 0 from a missing setting.
    EXPECT_EQ(info.GetProjectQDMode(mode), 1);
    EXPECT_EQ(mode, 0);
}

TEST(CheckComType_CanCalInSL, TheQuantityTakeoffCalculatesEveryTypeButHeadingsAndRebarComponents)
{
    for (int type : {101, 201, 302, 701, 1101, 1301, 1302})
        EXPECT_EQ(CComponentsContainer::CheckComType_CanCalInSL(type), 1) << type;
    // The refused types are 0, a negative one, the full hundreds 200 and 1100, and 1201 and 1206.
    // Their neighbours 201, 1101, 1301 and 1302 are accepted above.
    for (int type : {0, -201, 200, 1100, 1201, 1206})
        EXPECT_EQ(CComponentsContainer::CheckComType_CanCalInSL(type), 0) << type;
}

TEST_F(QddeTables, TheBillResultTableAndTheCustomisedBillsKeepTheirOrder)
{
    // The ids are inserted out of order in both tables, because the two are read differently: the
    // results in the order of insertion, the customised bills by id.
    ASSERT_TRUE(zvtest::MakeDataBase(
        DataBase(), "INSERT INTO qd_result (id, deid) VALUES ('0002', '010502001002'), ('000201', ''), "
                    "('0001', '010502001001');"
                    "INSERT INTO qdde_customize (id, nodeid, qdde_code, qdde_name) VALUES "
                    "(9, 'C1', '5-11', '矩形柱'), (3, 'C1', '010502001', '自定义柱'), (4, 'C2', 'x', 'y');"));
    std::unique_ptr<CProjectQD_ResultTable> result(CAccessProject_QD_ResultTable().GetDataSet());
    ASSERT_TRUE(result);
    ASSERT_EQ(result->GetRowCount(), 3);
    EXPECT_EQ(result->GetAsString(CProjectQD_ResultTable::CFieldInfo::id, 1), CString(L"0002"));
    // Row 3 holds 0001, the record inserted last. Sorting by the id text would have put it first.
    EXPECT_EQ(result->GetAsString(CProjectQD_ResultTable::CFieldInfo::deid, 3), CString(L"010502001001"));

    CProject_QddeCustomizeTable bill(CConnectManager::Instance()->GetConnectCtrl(0));
    // Loads the rows of one node only: 3 and 9 for C1, while row 4 belongs to C2. Row 3 comes
    // first although it was inserted after 9.
    ASSERT_EQ(bill.OpenNode(L"C1"), 1);
    ASSERT_EQ(bill.GetRowCount(), 2);
    EXPECT_EQ(bill.GetAsString(CProject_QddeCustomizeTable::CFieldInfo::qdde_name, 1), CString(L"自定义柱"));
    EXPECT_EQ(bill.GetAsString(CProject_QddeCustomizeTable::CFieldInfo::qdde_code, 2), CString(L"5-11"));
    // An unknown node is no error: the call succeeds and the rows of the node opened before are
    // gone.
    ASSERT_EQ(bill.OpenNode(L"none"), 1);
    EXPECT_EQ(bill.GetRowCount(), 0);
}
