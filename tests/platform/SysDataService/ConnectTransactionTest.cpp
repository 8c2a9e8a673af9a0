// A scoped transaction makes the work on its connection one unit:
// - what the unit writes reaches the file when the outermost unit ends, not before;
// - a unit inside another commits with the outer one;
// - an exception that leaves a unit undoes that unit's work and nothing outside it;
// - without a connection it does nothing, and a disconnect inside it loses nothing.
#include "SqliteProbe.h"
#include "TempDir.h"

#include "SysDataService/CConnectManager.h"
#include "SysDataService/CProjectConnectTransaction.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

using zvtest::ReadRows;
using zvtest::Rows;
using zvtest::TempDir;

// Each test gets a fresh file with a one-column table, connected as slot 0 of the process-wide
// connection manager. Insert writes through the manager's connection, while OnDisk reads the same
// file by path, so a row appears there once it is committed. The tests open units as scoped
// objects, end them by scope, exception, Commit or Rollback, and then compare the rows on disk and
// the connection's transaction depth with what should remain.
class ConnectTransaction : public ::testing::Test
{
protected:
    TempDir dir{"zvtransaction"};
    // Built from dir, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    std::filesystem::path file = dir.path() / "project.zvdb";

    void SetUp() override
    {
        ASSERT_TRUE(zvtest::MakeDataBase(file, "CREATE TABLE t (v TEXT);"));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against an
        // unconnected slot 0.
        ASSERT_EQ(CConnectManager::Instance()->ConnectDataBase(0, Win32::FromNative(file.string()).c_str()),
                  1);
    }
    // The manager outlives the fixture, so its connections are dropped here; otherwise the next
    // test would meet this one's slots. This runs before dir is destroyed.
    void TearDown() override { CConnectManager::Release(); }

    // Goes through the connection in the given slot, so the row joins whatever unit is open there
    // and is committed by itself when there is none. A failed ASSERT returns from this helper, not
    // from the calling test.
    static void Insert(const wchar_t* value, int slot = 0)
    {
        ASSERT_EQ(CConnectManager::Instance()->GetConnectCtrl(slot)->ExecuteSQL(
                      _T("INSERT INTO t VALUES (?1)"), {CZVSqlValue(value)}),
                  1);
    }
    // Ordering by rowid lists the rows as they were inserted, so an expected list also checks
    // their order.
    Rows OnDisk() const { return ReadRows(file, "SELECT v FROM t ORDER BY rowid"); }
};

TEST_F(ConnectTransaction, WritesReachTheFileWhenTheOutermostUnitEnds)
{
    {
        CProjectConnectTransaction outer;
        ASSERT_TRUE(outer.IsActive());
        Insert(L"a");
        {
            CProjectConnectTransaction inner;
            EXPECT_TRUE(inner.IsActive());
            Insert(L"b");
        }
        EXPECT_EQ(OnDisk(), Rows{}); // the inner unit ended inside the outer one
    }
    EXPECT_EQ(OnDisk(), (Rows{{"a"}, {"b"}}));
}

TEST_F(ConnectTransaction, HowAUnitEndsDecidesWhatStays)
{
    // kept is the whole content of the table after work has returned, not just the rows the case
    // added.
    struct Case
    {
        const char* name;
        std::function<void()> work;
        Rows kept;
    } cases[] = {
        {"an exception out of the inner unit undoes only it",
         []
         {
             CProjectConnectTransaction outer;
             Insert(L"outer");
             try
             {
                 // Unwinding destroys inner before the handler is entered, so its row is undone
                 // while outer is still open. The lambda then returns normally and outer commits
                 // its own row.
                 CProjectConnectTransaction inner;
                 Insert(L"inner");
                 throw std::runtime_error("step failed");
             }
             catch (const std::runtime_error&)
             {
             }
         },
         {{"outer"}}},
        {"an exception out of the outer unit undoes everything",
         []
         {
             try
             {
                 CProjectConnectTransaction outer;
                 Insert(L"outer");
                 // Declared after outer in the same scope, so it is destroyed first: the exception
                 // passes through both units, the inner one before the outer.
                 CProjectConnectTransaction inner;
                 Insert(L"inner");
                 throw std::runtime_error("step failed");
             }
             catch (const std::runtime_error&)
             {
             }
         },
         {}},
        {"Rollback undoes the unit at once",
         []
         {
             CProjectConnectTransaction unit;
             Insert(L"undone");
             // The unit is over from here on, so the destructor at the end of the scope has
             // nothing left to undo and the later row stays.
             EXPECT_EQ(unit.Rollback(), 1);
             EXPECT_FALSE(unit.IsActive());
             Insert(L"after"); // outside any unit: committed by itself
         },
         {{"after"}}},
        {"Commit keeps the work before the scope ends",
         []
         {
             CProjectConnectTransaction unit;
             Insert(L"kept");
             EXPECT_EQ(unit.Commit(), 1);
             // A second Commit finds no open unit and reports 0; the row kept by the first is not
             // affected.
             EXPECT_EQ(unit.Commit(), 0);
         },
         {{"kept"}}},
    };
    for (Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The cases share one file, so each starts by emptying the table that the case before it
        // filled.
        ASSERT_TRUE(zvtest::MakeDataBase(file, "DELETE FROM t;"));
        c.work();
        EXPECT_EQ(OnDisk(), c.kept);
        // Depth 0 shows that no unit was left open, whichever way the case ended.
        EXPECT_EQ(CConnectManager::Instance()->GetConnectCtrl(0)->GetTransactionDepth(), 0);
    }
}

TEST_F(ConnectTransaction, WithoutAConnectionItDoesNothing)
{
    CConnectManager::Instance()->DisConnectDataBase(0);
    // Constructed with slot 0 already empty, so the constructor, both calls and the destructor all
    // run without a connection.
    CProjectConnectTransaction unit;
    EXPECT_FALSE(unit.IsActive());
    EXPECT_EQ(unit.Commit(), 0);
    EXPECT_EQ(unit.Rollback(), 0);
}

TEST_F(ConnectTransaction, ADisconnectInsideTheUnitLosesNothing)
{
    {
        CProjectConnectTransaction unit;
        Insert(L"a");
        // SQLite rolls an open transaction back when its connection closes, so the row can be on
        // disk afterwards only if the work was committed before the close. The unit's destructor
        // then runs with the slot already disconnected.
        CConnectManager::Instance()->DisConnectDataBase(0);
        EXPECT_FALSE(CConnectManager::Instance()->IsConnected(0));
    }
    EXPECT_EQ(OnDisk(), (Rows{{"a"}}));
}

TEST_F(ConnectTransaction, AUnitHoldsOnlyItsOwnSlot)
{
    const std::filesystem::path other = dir.path() / "base.zvzf";
    ASSERT_TRUE(zvtest::MakeDataBase(other, "CREATE TABLE t (v TEXT);"));
    ASSERT_EQ(CConnectManager::Instance()->ConnectDataBase(8, Win32::FromNative(other.string()).c_str()), 1);
    {
        CZvConnectTransaction unit(8);
        Insert(L"in unit", 8);
        Insert(L"project"); // slot 0: no unit there, so on disk at once
        EXPECT_EQ(OnDisk(), (Rows{{"project"}}));
        // The row of slot 8 is still pending while the row of slot 0 is already on disk: two
        // files, two independent transactions.
        EXPECT_EQ(ReadRows(other, "SELECT v FROM t"), Rows{});
    }
    EXPECT_EQ(ReadRows(other, "SELECT v FROM t"), (Rows{{"in unit"}}));
}

TEST_F(ConnectTransaction, AUnitWhoseCommitFailsIsUndoneAndLeavesTheConnectionOutsideIt)
{
    CConnect_sqlite* connection = CConnectManager::Instance()->GetConnectCtrl(0);
    // The first pass fails the commit of an outermost unit, the second that of a unit nested in
    // outer.
    for (bool nested : {false, true})
    {
        std::unique_ptr<CProjectConnectTransaction> outer;
        if (nested)
            outer = std::make_unique<CProjectConnectTransaction>();
        // The level to return to: 0 in the first pass, the depth with outer open in the second.
        const int depth = connection->GetTransactionDepth();
        {
            CProjectConnectTransaction unit;
            Insert(L"lost");
            // Armed after the insert, so the insert itself succeeds and the next step fails;
            // setting it back to 0 lets the following work run normally.
            connection->FailAtStep(1); // the commit (or the savepoint's release)
            EXPECT_EQ(unit.Commit(), 0);
            connection->FailAtStep(0);
            EXPECT_EQ(connection->GetTransactionDepth(), depth);
        }
        // Ending outer commits what it holds, so a row wrongly handed up by the failed inner unit
        // would show on disk below. In the first pass the pointer is null and this does nothing.
        outer.reset();
        EXPECT_EQ(connection->GetTransactionDepth(), 0);
        EXPECT_EQ(OnDisk(), Rows{}) << (nested ? "inside another unit" : "outermost");
    }
    Insert(L"later"); // the connection works on as before
    EXPECT_EQ(OnDisk(), (Rows{{"later"}}));
}
