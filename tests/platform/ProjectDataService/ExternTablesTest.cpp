// The tables of the extern connection (8: an extern project, a template or the
// construction-method base).
//
// Invariants: the extern tables read and write the file that connection 8 holds, never the
// open project; a unit of work on connection 8 is kept or undone whole; a component's items
// can be removed after the component itself is gone.
#include "ProjectFixture.h"

#include "LogicData/CProject_QDDE_UITable.h"
#include "ProjectDataService/CAccessProject_ComponentQDDETable.h"
#include "ProjectDataService/CAccessProject_ProjectInfoTable.h"
#include "ProjectDataService/CExternComponentQDDETable.h"
#include "ProjectDataService/CExternComponentsTable.h"
#include "ProjectDataService/CExternConnectTransaction.h"
#include "ProjectDataService/CExternProjectInfoTable.h"

#include <memory>
#include <stdexcept>

using zvtest::Rows;
using Q = CProject_QDDE_UITable::CFieldInfo;
using C = CProject_ComponentsTable::CFieldInfo;

// Runs the connection-8 classes against a second project file while the fixture's own project
// stays open as connection 0. SetUp gives the two files different component ids, 120 and 121 in
// the extern one and 300 in the open one, so a call that reached the wrong database shows up as a
// wrong row. Tests change data through the classes or through Exec, then check it with ExternQuery
// and Query, which take a file path and not a connection number. Connection 8 is made after the
// base SetUp and dropped before the base TearDown releases the connection manager.
class ExternTables : public ProjectFixture
{
protected:
    // Built from dir, a base class member, so it is already constructed here; the folder lies
    // beside the open project's.
    std::wstring externFolder = dir.wpath() + L"\\外部工程";

    void SetUp() override
    {
        ProjectFixture::SetUp();
        ASSERT_EQ(CProjectFolder::CreateProject(externFolder.c_str(), _T("模板")), 1);
        ASSERT_EQ(CConnectManager::Instance()->ConnectDataBase(8, ExternPath()), 1);
        Exec(8, L"INSERT INTO components (id, comtype, comname, floorid) VALUES (120, 201, 'KZ1', 1), "
                L"(121, 302, 'KL1', 1)");
        Exec(0, L"INSERT INTO components (id, comtype, comname, floorid) VALUES (300, 501, 'B1', 1)");
    }
    void TearDown() override
    {
        // The test without an extern connection has already dropped connection 8, so there this is
        // a second call for the same number.
        CConnectManager::Instance()->DisConnectDataBase(8);
        ProjectFixture::TearDown();
    }

    CString ExternPath() const { return CString((externFolder + L"\\project.zvdb").c_str()); }
    zvtest::Rows ExternQuery(const std::string& sql) const
    {
        return zvtest::ReadRows(std::filesystem::path(Win32::NativePath(externFolder)) / "project.zvdb", sql);
    }
    // ASSERT_EQ returns from the function it stands in, so a failing statement is reported but
    // ends only Exec; the calling test runs on.
    static void Exec(int n, const wchar_t* sql)
    {
        ASSERT_EQ(CConnectManager::Instance()->GetConnectCtrl(n)->ExecuteSQL(sql), 1) << Win32::ToUtf8(sql);
    }
    // Makes an item set in memory that the caller owns. With rows = 2 it holds a QD row "01" and a
    // DE row "0101"; further rows would repeat the id "0101".
    static std::unique_ptr<CProject_QDDE_UITable> Items(int rows)
    {
        auto set = std::make_unique<CProject_QDDE_UITable>();
        set->InitFieldStr();
        for (int i = 0; i < rows; ++i)
        {
            // The setters take the row number that InsertRow returns, since rows count from 1
            // while i starts at 0.
            const int row = set->InsertRow(0);
            set->SetAsString(Q::id, row, i == 0 ? L"01" : L"0101");
            set->SetAsInteger(Q::RowType, row, i == 0 ? QddeRowType_QD : QddeRowType_DE);
        }
        return set;
    }
};

TEST_F(ExternTables, TheComponentsAreThoseOfTheExternFile)
{
    // The name given to the constructor does not choose the database: the rows that come back are
    // the two inserted over connection 8. The set is a new object, so the unique_ptr takes it
    // over.
    std::unique_ptr<CProject_ComponentsTable> all(CExternComponentsTable(_T(":memory:")).GetDataSet());
    ASSERT_TRUE(all);
    ASSERT_EQ(all->GetRowCount(), 2);
    EXPECT_EQ(all->GetAsInteger(C::id, 1), 120);
    EXPECT_EQ(all->GetAsInteger(C::comtype, 2), 302);

    // an empty set of the table takes new rows into the extern file
    std::unique_ptr<CProject_ComponentsTable> added(CExternComponentsTable().GetEmptyDataSet());
    ASSERT_TRUE(added);
    EXPECT_EQ(added->GetRowCount(), 0);
    // An empty set still carries the full field list, which the setters below need.
    EXPECT_EQ(added->GetFieldCount(), all->GetFieldCount());
    const int row = added->InsertRow(0);
    added->SetAsInteger(C::id, row, 122);
    added->SetAsInteger(C::comtype, row, 201000);
    ASSERT_EQ(added->DoSqlUpdate(), 1);
    // floorid was not set on row 122, so it reads back as an empty string, while the seeded rows
    // show their 1.
    EXPECT_EQ(ExternQuery("SELECT id, comtype, floorid FROM components ORDER BY id"),
              (Rows{{"120", "201", "1"}, {"121", "302", "1"}, {"122", "201000", ""}}));
    EXPECT_EQ(Query("SELECT id FROM components"), (Rows{{"300"}}));
}

TEST_F(ExternTables, WithoutTheExternConnectionThereIsNothingToRead)
{
    CConnectManager::Instance()->DisConnectDataBase(8);
    EXPECT_EQ(CExternComponentsTable().GetDataSet(), nullptr);
    EXPECT_EQ(CExternComponentsTable().GetEmptyDataSet(), nullptr);
    EXPECT_EQ(CExternProjectInfoTable().GetDataSet(), nullptr);
    // 0 here means there was no connection to work on; with connection 8 open, a component without
    // items gives 1.
    EXPECT_EQ(CExternComponentQDDETable().Delete_QDDEDataSet(120), 0);
    // The transaction can be constructed without a connection and does not throw, so IsActive is
    // the way to learn whether it covers anything.
    CExternConnectTransaction transaction;
    EXPECT_FALSE(transaction.IsActive());
}

TEST_F(ExternTables, ItemsOfAComponentGoEvenAfterTheComponent)
{
    auto two = Items(2);
    CExternComponentQDDETable base;
    // One set in memory is stored three times, so the extern file gets four items and the open
    // project two. The items of 121 and 300 are there to show that removing those of 120 touches
    // nothing else.
    ASSERT_EQ(base.SetComID_NewQDDEDataSet(120, two.get()), 1);
    ASSERT_EQ(base.SetComID_NewQDDEDataSet(121, two.get()), 1);
    ASSERT_EQ(CAccessProject_ComponentQDDETable().SetComID_NewQDDEDataSet(300, two.get()), 1);
    // Has to follow the storing of the items, because it takes their ids from
    // component_qdde_comid. It gives each of the two items of 120 a row in a third table, which
    // the removal must empty too.
    Exec(8, L"INSERT INTO component_qdde_xmtz (infoid, parmname) SELECT id, '砼' FROM component_qdde_comid "
            L"WHERE comid = 120");
    Exec(8, L"DELETE FROM components WHERE id = 120");

    // The result reports success and not a count: 120 has two items and 999 has none, and both
    // give 1.
    EXPECT_EQ(base.Delete_QDDEDataSet(120), 1);
    EXPECT_EQ(base.Delete_QDDEDataSet(999), 1); // nothing to remove
    EXPECT_EQ(ExternQuery("SELECT comid, COUNT(*) FROM component_qdde_comid GROUP BY comid"),
              (Rows{{"121", "2"}}));
    EXPECT_EQ(ExternQuery("SELECT COUNT(*) FROM component_qdde_info"), (Rows{{"2"}}));
    EXPECT_EQ(ExternQuery("SELECT COUNT(*) FROM component_qdde_xmtz"), (Rows{{"0"}}));
    CProject_QDDE_UITable* raw = nullptr;
    // The set comes back through the pointer reference and belongs to the caller, hence the
    // unique_ptr straight after the call.
    EXPECT_EQ(base.GetComID_QDDEDataSet(121, raw), 1);
    std::unique_ptr<CProject_QDDE_UITable> read(raw);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetRowCount(), 2);
    // the project's items are the project's
    EXPECT_EQ(Query("SELECT COUNT(*) FROM component_qdde_comid WHERE comid = 300"), (Rows{{"2"}}));
}

TEST_F(ExternTables, TheSettingsAreThoseOfTheExternFile)
{
    // The same setting gets a different value in each file, so reading 13清单 back shows which file
    // answered.
    ASSERT_EQ(CExternProjectInfoTable().SetProjectInfo_ParmValue(_T("QDName"), _T("13清单")), 1);
    ASSERT_EQ(CAccessProject_ProjectInfoTable().SetProjectInfo_ParmValue(_T("QDName"), _T("08清单")), 1);
    std::unique_ptr<CProject_ProjectInfoTable> rows(CExternProjectInfoTable().GetDataSet());
    ASSERT_TRUE(rows);
    CString value;
    EXPECT_EQ(CExternProjectInfoTable().GetProjectInfo_ParmValue(_T("QDName"), value), 1);
    EXPECT_EQ(std::wstring(value), L"13清单");
    // The ProjectName row comes from the name given to CreateProject in SetUp; QDName was added
    // after it and did not replace it.
    EXPECT_EQ(ExternQuery("SELECT parmname, parmvalue FROM projectinfo ORDER BY id"),
              (Rows{{"ProjectName", "模板"}, {"QDName", "13清单"}}));
}

TEST_F(ExternTables, AUnitOfWorkOnTheExternFileIsKeptOrUndoneWhole)
{
    {
        CExternConnectTransaction transaction;
        ASSERT_TRUE(transaction.IsActive());
        Exec(8, L"DELETE FROM components WHERE id = 120");
        Exec(8, L"DELETE FROM components WHERE id = 121");
        // Both deletes are undone at once, and the destructor that runs at the closing brace must
        // not bring them back.
        EXPECT_EQ(transaction.Rollback(), 1);
    }
    EXPECT_EQ(ExternQuery("SELECT COUNT(*) FROM components"), (Rows{{"2"}}));
    // The exception leaves the block without a call to Rollback, so the undo has to come from the
    // destructor during unwinding.
    EXPECT_THROW(
        {
            CExternConnectTransaction transaction;
            Exec(8, L"DELETE FROM components WHERE id = 120");
            throw std::runtime_error("stop");
        },
        std::runtime_error);
    EXPECT_EQ(ExternQuery("SELECT COUNT(*) FROM components"), (Rows{{"2"}}));
    {
        // Leaving the scope normally keeps the work, with no commit call: the destructor commits
        // unless Rollback was called or an exception is passing through.
        CExternConnectTransaction transaction;
        Exec(8, L"DELETE FROM components WHERE id = 120");
    }
    EXPECT_EQ(ExternQuery("SELECT id FROM components"), (Rows{{"121"}}));
}
