// CConnectManager keeps one connection per numbered slot:
// - each slot reads its own database file, and disconnecting one leaves the others;
// - a slot that is not connected answers "error" for its file, "" for its folder and ini;
// - connecting never creates a file and refuses what is not an SQLite database, and a
//   refused connect leaves the slot as it was;
// - a connection handed in is the caller's until a connect succeeds, and the manager's
//   (deleted as the caller's class) from then on.
#include "SqliteProbe.h"
#include "TempDir.h"

#include "SysDataService/CConnectManager.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

#include <memory>

using zvtest::TempDir;

namespace
{
int SlotValue(int slot)
{
    CConnect_sqlite* connection = CConnectManager::Instance()->GetConnectCtrl(slot);
    if (!connection)
        return -1;
    CZVSQLTableCtrl* cursor = nullptr;
    if (!connection->GetSQLTableCtrl(_T("SELECT v FROM t"), cursor) || !cursor)
        return -1;
    std::unique_ptr<CZVSQLTableCtrl> owned(cursor);
    int value = -1;
    if (!owned->TableNextRow() || !owned->GetAsInterger(_T("v"), value))
        return -1;
    return value;
}

// A connection that counts its destructions, to see who deletes it and as what.
struct CountingConnect : CConnect_sqlite
{
    static int destroyed;
    ~CountingConnect() { ++destroyed; }
};
int CountingConnect::destroyed = 0;
} // namespace

class ConnectManager : public ::testing::Test
{
protected:
    TempDir dir{"zvconnect"};

    // A database file in the temporary folder whose table t holds the one value v; its
    // path as the application writes paths, with "\".
    std::wstring Db(const std::string& name, int v)
    {
        EXPECT_TRUE(
            zvtest::MakeDataBase(dir.path() / name, "CREATE TABLE t (v INTEGER); INSERT INTO t VALUES (" +
                                                        std::to_string(v) + ");"));
        return dir.wpath() + L"\\" + Win32::FromUtf8(name);
    }

    void TearDown() override { CConnectManager::Release(); }
};

TEST_F(ConnectManager, EverySlotReadsItsOwnDatabase)
{
    const int slots[] = {CZvDataBase::Project,     CZvDataBase::Application, CZvDataBase::QuotaLibrary,
                         CZvDataBase::BillLibrary, CZvDataBase::Extern,      CZvDataBase::PublicComponent};
    CConnectManager* manager = CConnectManager::Instance();
    for (int slot : slots)
        ASSERT_EQ(
            manager->ConnectDataBase(slot, Db("slot" + std::to_string(slot) + ".zvdb", 100 + slot).c_str()),
            1);

    for (int slot : slots)
    {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(manager->IsConnected(slot));
        EXPECT_EQ(SlotValue(slot), 100 + slot);
        const std::wstring name = L"slot" + std::to_wstring(slot);
        EXPECT_EQ(std::wstring(manager->GetFilePath(slot)), dir.wpath() + L"\\" + name + L".zvdb");
        EXPECT_EQ(std::wstring(manager->GetFileDir(slot)), dir.wpath());
        EXPECT_EQ(std::wstring(manager->GetIniPath(slot)), dir.wpath() + L"\\" + name + L".ini");
    }

    EXPECT_EQ(manager->DisConnectDataBase(CZvDataBase::Extern), 1);
    EXPECT_FALSE(manager->IsConnected(CZvDataBase::Extern));
    for (int slot : slots)
    {
        if (slot != CZvDataBase::Extern)
        {
            EXPECT_EQ(SlotValue(slot), 100 + slot) << slot;
        }
    }
}

TEST_F(ConnectManager, ASlotThatIsNotConnectedSaysSo)
{
    CConnectManager* manager = CConnectManager::Instance();
    ASSERT_EQ(manager->ConnectDataBase(8, Db("base.zvzf", 1).c_str()), 1);
    ASSERT_EQ(manager->DisConnectDataBase(8), 1);
    for (int slot : {0, 8, 10})
    {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(manager->IsConnected(slot));
        EXPECT_EQ(manager->GetConnectCtrl(slot), nullptr);
        EXPECT_EQ(std::wstring(manager->GetFilePath(slot)), L"error");
        EXPECT_EQ(std::wstring(manager->GetFileDir(slot)), L"");
        EXPECT_EQ(std::wstring(manager->GetIniPath(slot)), L"");
        EXPECT_EQ(manager->GetConnectSerial(slot), 0u);
        EXPECT_EQ(manager->DisConnectDataBase(slot), 0);
    }
}

TEST_F(ConnectManager, ARefusedConnectLeavesTheSlotAsItWas)
{
    zvtest::WriteText(dir.path() / "notes.zvdb", "this is a text file, not a database\n");
    const std::wstring refused[] = {
        dir.wpath() + L"\\missing.zvdb",           // nothing there: and nothing is made
        dir.wpath() + L"\\notes.zvdb",             // not SQLite
        dir.wpath() + L"\\no such folder\\x.zvdb", // no folder
        L"",
    };
    CConnectManager* manager = CConnectManager::Instance();
    const std::wstring good = Db("good.zvdb", 7);
    ASSERT_EQ(manager->ConnectDataBase(8, good.c_str()), 1);
    const unsigned serial = manager->GetConnectSerial(8);
    for (const std::wstring& path : refused)
    {
        SCOPED_TRACE(Win32::ToUtf8(path));
        EXPECT_EQ(manager->ConnectDataBase(8, path.c_str()), 0);
        EXPECT_EQ(std::wstring(manager->GetFilePath(8)), good);
        EXPECT_EQ(SlotValue(8), 7);
        EXPECT_EQ(manager->GetConnectSerial(8), serial);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing.zvdb"));
    EXPECT_EQ(manager->ConnectDataBase(3, refused[0].c_str()), 0);
    EXPECT_FALSE(manager->IsConnected(3));
}

TEST_F(ConnectManager, ConnectingAConnectedSlotReplacesItsConnection)
{
    CConnectManager* manager = CConnectManager::Instance();
    ASSERT_EQ(manager->ConnectDataBase(8, Db("a.zvdb", 1).c_str()), 1);
    const unsigned first = manager->GetConnectSerial(8);
    ASSERT_EQ(manager->ConnectDataBase(8, Db("b.zvdb", 2).c_str()), 1);
    EXPECT_EQ(SlotValue(8), 2);
    EXPECT_EQ(std::wstring(manager->GetFilePath(8)), dir.wpath() + L"\\b.zvdb");
    EXPECT_NE(manager->GetConnectSerial(8), first);
    EXPECT_NE(manager->GetConnectSerial(8), 0u);
}

TEST_F(ConnectManager, AHandedInConnectionChangesOwnerOnlyOnSuccess)
{
    CountingConnect::destroyed = 0;
    CConnectManager* manager = CConnectManager::Instance();

    auto* refused = new CountingConnect;
    EXPECT_EQ(manager->ConnectDataBase(0, refused, dir.wpath() + L"\\missing.zvdb"), 0);
    EXPECT_EQ(CountingConnect::destroyed, 0);
    delete refused; // still the caller's
    EXPECT_EQ(CountingConnect::destroyed, 1);

    auto* taken = new CountingConnect;
    ASSERT_EQ(manager->ConnectDataBase(0, taken, Db("project.zvdb", 5).c_str()), 1);
    EXPECT_EQ(manager->GetConnectCtrl(0), taken);
    EXPECT_EQ(SlotValue(0), 5);
    manager->DisConnectDataBase(0);
    EXPECT_EQ(CountingConnect::destroyed, 2); // deleted by the manager, as a CountingConnect

    auto* kept = new CountingConnect;
    ASSERT_EQ(manager->ConnectDataBase(10, kept, Db("public.zvdb", 6).c_str()), 1);
    CConnectManager::Release(); // every slot goes with the manager
    EXPECT_EQ(CountingConnect::destroyed, 3);
    EXPECT_FALSE(CConnectManager::Instance()->IsConnected(10));
}

TEST_F(ConnectManager, TheIniLiesBesideTheDatabaseUnderItsName)
{
    struct Case
    {
        std::string file;
        std::wstring ini;
    } cases[] = {
        {"project.zvdb", L"project.ini"},
        {"工程模板.zvdb", L"工程模板.ini"},
        {"a.b.zvzf", L"a.b.ini"},
        {"noextension", L"noextension.ini"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        ASSERT_EQ(CConnectManager::Instance()->ConnectDataBase(0, Db(c.file, 1).c_str()), 1);
        EXPECT_EQ(std::wstring(CConnectManager::Instance()->GetIniPath(0)), dir.wpath() + L"\\" + c.ini);
    }
}
