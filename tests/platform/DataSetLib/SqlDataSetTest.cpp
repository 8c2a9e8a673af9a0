// SQLite connections, cursors and data sets bound to tables.
// Invariants: a DoSqlUpdate leaves the table wholly as it was or wholly as the set
// says, whichever step fails; a failed DoSqlUpdate keeps the set's pending changes;
// values from outside reach SQL only as bound parameters.
#include "TempDir.h"

#include "DataSetLib/CConnect_sqlite.h"
#include "DataSetLib/CSQLDataSet.h"
#include "DataSetLib/CZV_StorageDataSet.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// Pasted between the quotes of VALUES ('...'), this text would end the literal and the statement
// and then drop t, so a value that reached SQL as text would show itself by the missing table.
const wchar_t* const kHostile = L"x'); DROP TABLE t;--";

// A fresh folder per test, with a database file in it.
class SqlFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The file name is not ASCII, so each test also sends the path through the native-to-wide
        // conversion and back to a real file.
        path = Win32::FromNative((dir / "项目.db").string());
        ASSERT_EQ(db.OpenDataBase(path.c_str()), 1);
    }
    void TearDown() override { db.CloseDataBase(); }
    // On a new database the rows get the ids 1 to 4 in this order, and comparms stays NULL.
    // AUTOINCREMENT does not reuse the id of a deleted row, so the next insert gets 5 even after
    // id 3 is gone; the expected ids below rest on this. A second call on the same file fails at
    // CREATE TABLE.
    void CreateComponents()
    {
        ASSERT_EQ(
            db.ExecuteSQL(L"CREATE TABLE components (id INTEGER PRIMARY KEY AUTOINCREMENT, comtype INTEGER, "
                          L"comname TEXT, volume REAL, comparms BLOB);"
                          L"INSERT INTO components (comtype, comname, volume) VALUES (101, '柱1', 1.5);"
                          L"INSERT INTO components (comtype, comname, volume) VALUES (201, '梁1', 2.25);"
                          L"INSERT INTO components (comtype, comname, volume) VALUES (301, '板1', 0.1);"
                          L"INSERT INTO components (comtype, comname, volume) VALUES (101, '柱2', 3.0);"),
            1)
            << Win32::ToUtf8(db.GetLastErrorText().GetString());
    }
    // The table as a second connection reads it from disk: id -> "comtype|comname|volume".
    std::map<int, std::wstring> OnDisk()
    {
        // A separate connection sees only what has been committed, so a change still pending in
        // db's transaction cannot pass for a stored one. The 0 asks not to create the file when it
        // is absent.
        CConnect_sqlite reader;
        EXPECT_EQ(reader.OpenDataBase(path.c_str(), 0), 1);
        std::map<int, std::wstring> rows;
        CZVSQLTableCtrl* cursor = nullptr;
        // A failed query gives an empty map, which differs from the rows a caller expects.
        if (!reader.GetSQLTableCtrl(L"SELECT id, comtype, comname, volume FROM components", cursor))
            return rows;
        while (cursor->TableNextRow())
        {
            int id = 0;
            // These are new for each row, so no text carries over from the row before. A NULL
            // volume gives an empty last part, as in "401|墙|", and 3.0 reads as "3".
            CString type, name, volume;
            cursor->GetAsInterger(L"id", id);
            cursor->GetAsString(L"comtype", type);
            cursor->GetAsString(L"comname", name);
            cursor->GetAsString(L"volume", volume);
            rows[id] = std::wstring(type) + L"|" + name.GetString() + L"|" + volume.GetString();
        }
        // The cursor belongs to whoever asked for it, so each successful GetSQLTableCtrl needs a
        // delete.
        delete cursor;
        return rows;
    }

    // Declaration order matters: dir is initialised from tmp, and members are destroyed in
    // reverse, so db goes before the folder that holds its file.
    zvtest::TempDir tmp{"dataset_test"};
    const fs::path dir = tmp.path();
    std::wstring path;
    CConnect_sqlite db;
};

// A table class of the kind other libraries write.
class CComponentsTable : public CSQLDataSet
{
public:
    // A null connection is allowed: the set then works in memory, while its database calls return
    // 0.
    explicit CComponentsTable(CConnect_sqlite* connect) : CSQLDataSet(connect, L"components") {}
    // The constructor does not declare these fields, so a test calls this before it uses them by
    // name. The order here is also the zero-based column index, and comparms is the one blob that
    // copying by text has to skip.
    void InitFieldStr() override
    {
        SetFieldPK(AddField(L"id", ftInteger, 0), 1);
        AddField(L"comtype", ftInteger, 0);
        AddField(L"comname", ftWideString, 50);
        AddField(L"volume", ftFloat, 0);
        AddField(L"comparms", ftBlob, 0);
    }
};

TEST_F(SqlFixture, CursorStepsThroughEveryRowAndReadsFieldsByName)
{
    CreateComponents();
    CZVSQLTableCtrl* cursor = nullptr;
    ASSERT_EQ(db.GetSQLTableCtrl(L"SELECT * FROM components ORDER BY id", cursor), 1);
    ASSERT_NE(cursor, nullptr);
    std::vector<std::wstring> names;
    int lastId = 0;
    while (cursor->TableNextRow())
    {
        int id = 0, type = 0;
        CString name;
        double volume = 0;
        // Field names are found whatever their case: "ID" reads id and "ComName" reads comname.
        EXPECT_EQ(cursor->GetAsInterger(L"ID", id), 1);
        EXPECT_EQ(cursor->GetAsInterger(L"comtype", type), 1);
        EXPECT_EQ(cursor->GetAsString(L"ComName", name), 1);
        EXPECT_EQ(cursor->GetAsDouble(L"volume", volume), 1);
        EXPECT_GT(id, lastId);
        lastId = id;
        names.push_back(name.GetString());
        // An unknown column returns 0 and leaves the output as it was, so a caller's default
        // survives.
        int untouched = -5;
        EXPECT_EQ(cursor->GetAsInterger(L"nosuch", untouched), 0);
        EXPECT_EQ(untouched, -5);
        EXPECT_TRUE(cursor->IsNull(L"comparms"));
    }
    EXPECT_EQ(names, (std::vector<std::wstring>{L"柱1", L"梁1", L"板1", L"柱2"}));
    // SQLite itself may start a finished statement over when it is stepped again, so the cursor
    // has to remember that it reached the end.
    EXPECT_EQ(cursor->TableNextRow(), 0) << "stays at the end";
    EXPECT_FALSE(cursor->HasError());
    delete cursor;

    // The variable still holds the deleted cursor here; a failed call has to overwrite it with
    // null, or the caller would keep a dangling pointer.
    EXPECT_EQ(db.GetSQLTableCtrl(L"SELECT * FROM nosuch", cursor), 0);
    EXPECT_EQ(cursor, nullptr);
}

TEST_F(SqlFixture, CursorReadsRealsExactlyAndOutlivesItsConnection)
{
    CreateComponents();
    CZVSQLTableCtrl* cursor = nullptr;
    ASSERT_EQ(db.GetSQLTableCtrl(L"SELECT volume FROM components WHERE comname = ?1", {L"板1"}, cursor), 1);
    // Closing comes before the first step, so the cursor must keep what it needs to run the query
    // by itself.
    db.CloseDataBase();
    ASSERT_EQ(cursor->TableNextRow(), 1);
    CString text;
    cursor->GetAsString(L"volume", text);
    // 0.1 has no exact binary form, and printing 17 digits would give 0.10000000000000001; the
    // text must be the short form that was stored.
    EXPECT_EQ(text, CString(L"0.1"));
    EXPECT_EQ(cursor->TableNextRow(), 0);
    delete cursor;
}

// An integer read into an int takes the nearest bound when it does not fit, as _wtoi
// does with the same number written as text; a text reads as _wtoi64 and _wtof read it.
TEST_F(SqlFixture, CursorNumbersBeyondTheirTypeTakeTheNearestBound)
{
    CZVSQLTableCtrl* cursor = nullptr;
    ASSERT_EQ(db.GetSQLTableCtrl(L"SELECT 5000000000, -5000000000, '99999999999999999999', ' -12abc', 1e30, "
                                 L"'2.5e1x', NULL",
                                 cursor),
              1);
    ASSERT_EQ(cursor->TableNextRow(), 1);
    struct Case
    {
        int asInt;
        long long asInt64;
        double asDouble;
    };
    // One entry per selected column, in order. 5000000000 is above INT_MAX and stops there as an
    // int but fits 64 bits. ' -12abc' skips the space and ends at the a, giving -12. '2.5e1x'
    // gives 2 as an integer, which ends at the point, but 25 as a double, which takes the
    // exponent. NULL reads as 0 and still counts as success.
    const Case cases[] = {
        {INT_MAX, 5000000000LL, 5e9},
        {INT_MIN, -5000000000LL, -5e9},
        {INT_MAX, LLONG_MAX, 1e20},
        {-12, -12, -12},
        {INT_MAX, LLONG_MAX, 1e30},
        {2, 2, 25},
        {0, 0, 0},
    };
    for (int c = 0; c < (int)std::size(cases); ++c)
    {
        // Starting at -1 proves that a NULL column writes 0 rather than leaving the variable
        // alone.
        int i = -1;
        long long i64 = -1;
        double d = -1;
        EXPECT_EQ(cursor->GetAsInterger(c, i), 1);
        EXPECT_EQ(cursor->GetAsInt64(c, i64), 1);
        EXPECT_EQ(cursor->GetAsDouble(c, d), 1);
        EXPECT_EQ(i, cases[c].asInt) << "column " << c;
        EXPECT_EQ(i64, cases[c].asInt64) << "column " << c;
        EXPECT_DOUBLE_EQ(d, cases[c].asDouble) << "column " << c;
    }
    delete cursor;
}

TEST_F(SqlFixture, BoundParametersKeepHostileTextAsData)
{
    CreateComponents();
    // The hostile text names this table, so its survival is what the checks with TableExists
    // measure.
    ASSERT_EQ(db.ExecuteSQL(L"CREATE TABLE t (name TEXT)"), 1);
    ASSERT_EQ(db.ExecuteSQL(L"INSERT INTO t (name) VALUES (?1)", {kHostile}), 1);
    ASSERT_EQ(db.ExecuteSQL(L"INSERT INTO components (comtype, comname) VALUES (?1, ?2)", {999, kHostile}),
              1);

    EXPECT_TRUE(db.TableExists(L"t"));
    CZVSQLTableCtrl* cursor = nullptr;
    ASSERT_EQ(db.GetSQLTableCtrl(L"SELECT name FROM t WHERE name = ?1", {kHostile}, cursor), 1);
    ASSERT_EQ(cursor->TableNextRow(), 1);
    CString name;
    cursor->GetAsString(L"name", name);
    EXPECT_EQ(name, CString(kHostile));
    delete cursor;

    // a data set with a hostile value in its WHERE parameters and its cells
    CComponentsTable set(&db);
    set.InitFieldStr();
    ASSERT_EQ(set.OpenTable(L"comname = ?1", {kHostile}), 1);
    ASSERT_EQ(set.GetRowCount(), 1);
    // Rows count from 1, while columns given by index count from 0.
    EXPECT_EQ(set.GetAsInteger(L"comtype", 1), 999);
    // InsertRow returns the number of the new row, which the setters take. The cell value travels
    // through the INSERT that DoSqlUpdate builds, a different route from the WHERE parameter
    // above.
    set.SetAsString(L"comname", set.InsertRow(0), kHostile);
    ASSERT_EQ(set.DoSqlUpdate(), 1) << Win32::ToUtf8(set.GetLastErrorText().GetString());
    EXPECT_TRUE(db.TableExists(L"t"));
    // Four starting rows, the one inserted with comtype 999 and the one added through the set.
    EXPECT_EQ(OnDisk().size(), 6u);
}

TEST_F(SqlFixture, QuotedIdentifiersStayOneName)
{
    // Quoting doubles the inner quote and wraps the whole, giving "odd""name; DROP TABLE
    // components", which SQLite reads as one name.
    CString table = CConnect_sqlite::QuoteIdentifier(L"odd\"name; DROP TABLE components");
    ASSERT_EQ(db.ExecuteSQL(CString(L"CREATE TABLE ") + table + L" (\"a\"\"b\" INTEGER)"), 1);
    // The components table has to exist before the set runs, or there would be nothing for a badly
    // quoted name to drop.
    CreateComponents();
    // The set takes the plain name, not the quoted one, and does the quoting itself when it builds
    // SQL.
    CSQLDataSet set(&db, L"odd\"name; DROP TABLE components");
    ASSERT_EQ(set.OpenTable(), 1);
    ASSERT_EQ(set.GetFieldCount(), 1);
    EXPECT_EQ(set.GetFieldName(0), CString(L"a\"b"));
    set.SetAsInteger(0, set.InsertRow(0), 5);
    ASSERT_EQ(set.DoSqlUpdate(), 1);
    EXPECT_TRUE(db.TableExists(L"components"));
}

TEST_F(SqlFixture, OpenTableTakesTheTableColumnsWhenTheSetHasNoFields)
{
    CreateComponents();
    CSQLDataSet set(&db, L"components");
    ASSERT_EQ(set.OpenTable(), 1);
    ASSERT_EQ(set.GetFieldCount(), 5);
    EXPECT_EQ(set.GetFieldDataType(set.GetColNum(L"id")), ftInteger);
    EXPECT_TRUE(set.GetField(L"id")->IsPK());
    EXPECT_EQ(set.GetFieldDataType(set.GetColNum(L"comname")), ftWideString);
    EXPECT_EQ(set.GetFieldDataType(set.GetColNum(L"volume")), ftFloat);
    EXPECT_TRUE(set.GetField(L"comparms")->IsUpdateAsBlobFiled());
    EXPECT_EQ(set.GetRowCount(), 4);
    // Loading rows is not a change, so a set that was only opened has nothing to write.
    EXPECT_FALSE(set.IsModified());

    CSQLDataSet some(&db, L"components");
    // The condition may carry an ORDER BY, since it is placed in the query as SQL text, with
    // values only in ?1 and ?2. Of the two rows of type 101, volume 1.5 fails the test > 2.0 and
    // 3.0 passes, leaving 柱2.
    ASSERT_EQ(some.OpenTable(L"comtype = ?1 AND volume > ?2 ORDER BY id", {101, 2.0}), 1);
    ASSERT_EQ(some.GetRowCount(), 1);
    EXPECT_EQ(some.GetAsString(L"comname", 1), CString(L"柱2"));

    CSQLDataSet missing(&db, L"nosuch");
    EXPECT_EQ(missing.OpenTable(), 0);
    // Without a connection both calls return 0 instead of failing hard, although the table name is
    // set.
    CSQLDataSet unbound;
    unbound.SetTableName(L"components");
    EXPECT_EQ(unbound.OpenTable(), 0);
    EXPECT_EQ(unbound.DoSqlUpdate(), 0);
}

TEST_F(SqlFixture, DoSqlUpdateWritesInsertsChangesAndDeletesAndLearnsNewIds)
{
    CreateComponents();
    CComponentsTable set(&db);
    set.InitFieldStr();
    ASSERT_EQ(set.OpenTable(), 1);
    // Sorting by id makes row n hold id n, which the row numbers below depend on.
    set.AddSortField(L"id", 1);
    set.Sort();

    set.SetAsString(L"comname", 2, L"梁1改"); // id 2
    set.DeleteRow(3);                         // id 3
    int r = set.InsertRow(0);
    set.SetAsInteger(L"comtype", r, 401);
    set.SetAsString(L"comname", r, L"墙");
    // The zero in the middle shows that the blob is stored by its length and not cut at the first
    // zero byte.
    const BYTE parms[] = {1, 0, 2};
    set.SetAsBlob(L"comparms", r, parms, 3);
    EXPECT_TRUE(set.IsModified());
    ASSERT_EQ(set.DoSqlUpdate(), 1) << Win32::ToUtf8(set.GetLastErrorText().GetString());
    EXPECT_FALSE(set.IsModified());

    // DoSqlUpdate writes the new key back into the row it inserted; r still names that row because
    // the delete of row 3 came before the insert.
    int newId = set.GetAsInteger(L"id", r);
    EXPECT_EQ(newId, 5) << "the id SQLite gave the row";
    EXPECT_EQ(OnDisk(),
              (std::map<int, std::wstring>{
                  {1, L"101|柱1|1.5"}, {2, L"201|梁1改|2.25"}, {4, L"101|柱2|3"}, {5, L"401|墙|"}}));

    // the learned id finds the row again for later changes
    set.SetAsDouble(L"volume", r, 7.5);
    // Row 1 holds id 1. The delete shifts the later rows down, so r must not be used after it.
    set.DeleteRow(1);
    ASSERT_EQ(set.DoSqlUpdate(), 1);
    EXPECT_EQ(OnDisk(),
              (std::map<int, std::wstring>{{2, L"201|梁1改|2.25"}, {4, L"101|柱2|3"}, {5, L"401|墙|7.5"}}));

    CComponentsTable reread(&db);
    reread.InitFieldStr();
    reread.OpenTable(L"id = ?1", {newId});
    BYTE* data = nullptr;
    int length = 0;
    // GetAsBlob hands over a new buffer, which the caller frees with delete[].
    reread.GetAsBlob(L"comparms", 1, data, length);
    EXPECT_EQ(std::vector<BYTE>(data, data + length), (std::vector<BYTE>{1, 0, 2}));
    delete[] data;
    EXPECT_EQ(set.DoSqlUpdate(), 1) << "nothing pending is no failure";
}

TEST_F(SqlFixture, RowsHiddenByTheFilterAreWrittenToo)
{
    CreateComponents();
    CComponentsTable set(&db);
    set.InitFieldStr();
    set.OpenTable();
    // Locate compares with the value as text and returns a row number, or 0 when no visible row
    // matches.
    int row = set.Locate(L"id", L"3");
    set.SetAsString(L"comname", row, L"板1改");
    set.SetFilter(L"comtype", L"=", L"101");
    set.DoFilter();
    ASSERT_EQ(set.Locate(L"id", L"3"), 0) << "id 3 is hidden";
    // The change was made before the filter hid its row, so the update must go through the hidden
    // rows as well as the visible ones.
    ASSERT_EQ(set.DoSqlUpdate(), 1);
    EXPECT_EQ(OnDisk()[3], L"301|板1改|0.1");
}

TEST_F(SqlFixture, GetAllRowTableCtrlWalksTheWholeTable)
{
    CreateComponents();
    // InitFieldStr is not called here: the cursor reads the table directly and needs no declared
    // fields or loaded rows.
    CComponentsTable set(&db);
    CZVSQLTableCtrl* cursor = nullptr;
    ASSERT_EQ(set.GetAllRow_TableCtrl(cursor), 1);
    int rows = 0, sum = 0;
    while (cursor->TableNextRow())
    {
        int type = 0;
        ASSERT_EQ(cursor->GetAsInterger(L"comtype", type), 1);
        sum += type;
        ++rows;
    }
    delete cursor;
    EXPECT_EQ(rows, 4);
    EXPECT_EQ(sum, 101 + 201 + 301 + 101);
    // The cursor variable still points at the deleted object, so the failing call must reset it to
    // null.
    CComponentsTable unbound(nullptr);
    EXPECT_EQ(unbound.GetAllRow_TableCtrl(cursor), 0);
    EXPECT_EQ(cursor, nullptr);
}

TEST_F(SqlFixture, EmptyAndMissingValuesSurviveTheDatabase)
{
    CreateComponents();
    CComponentsTable set(&db);
    set.InitFieldStr();
    int empty = set.InsertRow(0);
    set.SetAsString(L"comname", empty, L"");
    // SQLite binds a null data pointer as NULL, so an empty blob needs its own handling to be
    // stored as a value of length 0.
    set.SetAsBlob(L"comparms", empty, nullptr, 0);
    // No cell of this row is set, yet the row is still inserted, with NULL in its columns apart
    // from the id. The number in empty stays valid, as the new row goes after it.
    int missing = set.InsertRow(0);
    ASSERT_EQ(set.DoSqlUpdate(), 1);

    CComponentsTable reread(&db);
    reread.InitFieldStr();
    // Both ids were learned from the update; the order by id puts the row with empty values first
    // and the one without values second.
    ASSERT_EQ(reread.OpenTable(L"id IN (?1, ?2) ORDER BY id",
                               {set.GetAsInteger(L"id", empty), set.GetAsInteger(L"id", missing)}),
              1);
    ASSERT_EQ(reread.GetRowCount(), 2);
    EXPECT_FALSE(reread.IsNull(L"comname", 1));
    EXPECT_FALSE(reread.IsNull(L"comparms", 1));
    EXPECT_TRUE(reread.IsNull(L"comname", 2));
    EXPECT_TRUE(reread.IsNull(L"comparms", 2));
}

TEST_F(SqlFixture, SetsFromAnEmptyTableCopyRowsAcrossAsTheCallersDo)
{
    // every field that is not a blob, copied as text, into an empty set of the table
    CreateComponents();
    CComponentsTable all(&db);
    all.InitFieldStr();
    all.OpenTable();
    all.ResetSortField();
    all.AddSortField(L"id", 1);
    all.Sort();
    // After the sort the last row has the highest id, here 4, from which the copies are numbered.
    int highest = all.GetAsInteger(L"id", all.GetRowCount());
    // This set is never opened, so it starts without rows and its update can only insert.
    CComponentsTable empty(&db);
    empty.InitFieldStr();
    for (int r = 1; r <= all.GetRowCount(); ++r)
    {
        // Integer division keeps the hundreds: 101 / 100 is 1 and is copied, while 201 and 301
        // give 2 and 3 and are skipped.
        if (all.GetAsInteger(L"comtype", r) / 100 != 1)
            continue;
        int n = empty.InsertRow(0);
        for (int c = 0; c < all.GetFieldCount(); ++c)
            if (!all.GetField(c)->IsUpdateAsBlobFiled())
                empty.SetAsString(c, n, all.GetAsString(c, r));
        // Written after the loop, since the loop has copied the old comtype and id. 101 becomes
        // 101000, and the ids become 5 and 6; with the copied ids 1 and 4 the inserts would
        // collide with the source rows.
        empty.SetAsInteger(L"comtype", n, all.GetAsInteger(L"comtype", r) * 1000);
        empty.SetAsInteger(L"id", n, ++highest);
    }
    ASSERT_EQ(empty.DoSqlUpdate(), 1);
    auto disk = OnDisk();
    ASSERT_EQ(disk.size(), 6u);
    EXPECT_EQ(disk[5], L"101000|柱1|1.5");
    EXPECT_EQ(disk[6], L"101000|柱2|3");
}

TEST_F(SqlFixture, ARowChangedBehindTheSetsBackMakesTheWholeUpdateFail)
{
    CreateComponents();
    CComponentsTable set(&db);
    set.InitFieldStr();
    set.OpenTable();
    set.SetAsString(L"comname", set.Locate(L"id", L"1"), L"new");
    set.SetAsString(L"comname", set.Locate(L"id", L"2"), L"new");
    const auto before = OnDisk();
    // The row goes away by direct SQL, so the set still believes that id 2 exists.
    ASSERT_EQ(db.ExecuteSQL(L"DELETE FROM components WHERE id = 2"), 1);
    auto expected = OnDisk();
    // To SQLite an UPDATE that matches no row is a success, so the set has to check that a row was
    // really changed. The change to id 1 must then be undone too.
    EXPECT_EQ(set.DoSqlUpdate(), 0);
    EXPECT_EQ(OnDisk(), expected) << "row 1 was not written either";
    EXPECT_TRUE(set.IsModified());
}

TEST_F(SqlFixture, DoSqlUpdateInsideACallersTransactionUndoesOnlyItsOwnPart)
{
    CreateComponents();
    ASSERT_EQ(db.BeginTransaction(), 1);
    ASSERT_EQ(db.ExecuteSQL(L"INSERT INTO components (id, comname) VALUES (50, ?1)", {L"caller"}), 1);
    CComponentsTable set(&db);
    set.InitFieldStr();
    // The insert with id 60 is valid by itself; it must vanish only because the next one hits the
    // existing id 1.
    set.SetAsInteger(L"id", set.InsertRow(0), 60);
    set.SetAsInteger(L"id", set.InsertRow(0), 1); // taken: fails
    EXPECT_EQ(set.DoSqlUpdate(), 0);
    // The caller's transaction is still open after the failure, and only the caller may end it.
    EXPECT_EQ(db.GetTransactionDepth(), 1);
    ASSERT_EQ(db.CommitTransaction(), 1);
    auto disk = OnDisk();
    EXPECT_EQ(disk.count(50), 1u);
    EXPECT_EQ(disk.count(60), 0u);
    // The four starting rows and the caller's row 50.
    EXPECT_EQ(disk.size(), 5u);
}

TEST_F(SqlFixture, TransactionsNestAndRollBackTheirOwnLevel)
{
    CreateComponents();
    ASSERT_EQ(db.BeginTransaction(), 1);
    db.ExecuteSQL(L"DELETE FROM components WHERE id = 1");
    // SQLite refuses a BEGIN inside a transaction, so the second level has to be something that
    // can be undone alone, as a savepoint can. The rollback brings back id 2, and the outer commit
    // keeps the delete of id 1.
    ASSERT_EQ(db.BeginTransaction(), 1);
    db.ExecuteSQL(L"DELETE FROM components WHERE id = 2");
    ASSERT_EQ(db.RollbackTransaction(), 1);
    ASSERT_EQ(db.CommitTransaction(), 1);
    auto disk = OnDisk();
    EXPECT_EQ(disk.count(1), 0u);
    EXPECT_EQ(disk.count(2), 1u);
    EXPECT_EQ(db.CommitTransaction(), 0) << "no transaction is open";
}

TEST_F(SqlFixture, ATableClassWorksUnboundFromXmlAndThenBound)
{
    CreateComponents();
    CComponentsTable memory(nullptr);
    memory.InitFieldStr();
    int r = memory.InsertRow(0);
    memory.SetAsInteger(L"comtype", r, 501);
    memory.SetAsString(L"comname", r, L"基础");
    CString xml;
    memory.SaveDataSetXMLBuf(xml);
    EXPECT_EQ(memory.DoSqlUpdate(), 0) << "no connection";

    CComponentsTable bound(&db);
    bound.InitFieldStr();
    // Rows loaded from XML count as pending inserts in the bound set, which is why the next update
    // stores them. The id was never set, so SQLite assigns 5.
    ASSERT_EQ(bound.LoadDataSetXMLBuf(xml, 0), 1);
    ASSERT_EQ(bound.DoSqlUpdate(), 1);
    EXPECT_EQ(OnDisk()[5], L"501|基础|");
}

// The mixed change that the failure loop below cuts at every step.
struct MixedChange
{
    // The order of the steps matters: the row numbers 1, 4 and 2 equal ids only until the first
    // delete. After it the rows are ids 1, 3, 4 and the new ones, so the second DeleteRow(2)
    // removes id 3.
    static void Apply(CComponentsTable& set)
    {
        set.AddSortField(L"id", 1);
        set.Sort();
        set.SetAsString(L"comname", 1, L"柱1新"); // update id 1
        set.SetAsDouble(L"volume", 4, 9.75);      // update id 4
        set.DeleteRow(2);                         // delete id 2
        for (const wchar_t* name : {L"新1", L"新2", L"新3"})
        {
            int r = set.InsertRow(0);
            set.SetAsInteger(L"comtype", r, 601);
            set.SetAsString(L"comname", r, name);
        }
        set.DeleteRow(2); // delete id 3 (row 2 now)
    }
    static std::map<int, std::wstring> NewState()
    {
        // Ids 2 and 3 are not given out again, so the inserts get 5, 6 and 7 in the order they
        // were made. Their volume was never set and reads as empty.
        return {{1, L"101|柱1新|1.5"},
                {4, L"101|柱2|9.75"},
                {5, L"601|新1|"},
                {6, L"601|新2|"},
                {7, L"601|新3|"}};
    }
};

TEST_F(SqlFixture, DoSqlUpdateLeavesTheOldStateOrTheNewOneWhicheverStepFails)
{
    CreateComponents();
    const auto oldState = OnDisk();
    const auto newState = MixedChange::NewState();

    // How many steps a clean run takes, on a copy of the file.
    long long steps = 0;
    {
        // The trial runs on its own file, so the count is taken without changing the database
        // under test.
        fs::copy_file(Win32::NativePath(path), dir / "probe.db");
        CConnect_sqlite probe;
        ASSERT_EQ(probe.OpenDataBase(Win32::FromNative((dir / "probe.db").string()).c_str()), 1);
        CComponentsTable set(&probe);
        set.InitFieldStr();
        ASSERT_EQ(set.OpenTable(), 1);
        MixedChange::Apply(set);
        // Only the difference counts, as opening the table has already taken steps on this
        // connection.
        long long before = probe.GetStepCount();
        ASSERT_EQ(set.DoSqlUpdate(), 1);
        steps = probe.GetStepCount() - before;
    }
    // One begin, two deletes, two updates, three inserts and one commit make nine, so a smaller
    // count would mean that the loop misses a stage.
    ASSERT_GE(steps, 9) << "a begin, the deletes, updates, inserts and a commit";

    // The extra round at steps + 1 puts the failure behind the last step of the update, so that
    // run must succeed and proves that the loop covered the whole of it.
    for (long long failAt = 1; failAt <= steps + 1; ++failAt)
    {
        SCOPED_TRACE(testing::Message() << "step " << failAt << " of " << steps);
        // the database back to the old state
        db.CloseDataBase();
        // Removing the file rather than emptying the table also restarts the AUTOINCREMENT
        // counter, so the new rows get 5 to 7 in each round. It has to be closed first, because
        // Windows does not delete a file that SQLite holds open.
        fs::remove(Win32::NativePath(path));
        ASSERT_EQ(db.OpenDataBase(path.c_str()), 1);
        CreateComponents();
        ASSERT_EQ(OnDisk(), oldState);

        CComponentsTable set(&db);
        set.InitFieldStr();
        ASSERT_EQ(set.OpenTable(), 1);
        MixedChange::Apply(set);
        // Armed only now, so the count starts at the update and not at the statements that set up
        // the table.
        db.FailAtStep(failAt);
        int result = set.DoSqlUpdate();
        // A value of 0 disarms the failure, so it cannot strike in the second DoSqlUpdate below.
        db.FailAtStep(0);
        if (failAt <= steps)
        {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(OnDisk(), oldState) << "a failed update leaves no trace";
            EXPECT_TRUE(set.IsModified());
            EXPECT_EQ(db.GetTransactionDepth(), 0);
            // the set kept its changes: the same update now succeeds in full
            ASSERT_EQ(set.DoSqlUpdate(), 1) << Win32::ToUtf8(set.GetLastErrorText().GetString());
        }
        else
            EXPECT_EQ(result, 1);
        EXPECT_EQ(OnDisk(), newState);
        EXPECT_FALSE(set.IsModified());
        // Ids learned in a failed attempt must not stay in the set; after the retry the third new
        // row has to hold the 7 that the table holds.
        EXPECT_EQ(set.GetAsInteger(L"id", set.Locate(L"comname", L"新3")), 7)
            << "the ids learned are those stored";
    }
}

TEST_F(SqlFixture, ExecuteSqlStopsAtTheFirstFailingStatement)
{
    CreateComponents();
    EXPECT_EQ(
        db.ExecuteSQL(L"DELETE FROM components WHERE id = 1; DELETE FROM nosuch; DELETE FROM components"), 0);
    auto disk = OnDisk();
    // The first statement stays in effect, the second fails and the third never runs: 4 - 1 leaves
    // 3. ExecuteSQL does not wrap the list in a transaction of its own.
    EXPECT_EQ(disk.size(), 3u);
    EXPECT_FALSE(db.GetLastErrorText().IsEmpty());
    // Text that contains no statement at all is a success, not an error.
    EXPECT_EQ(db.ExecuteSQL(L"  -- only a comment\n"), 1);
}

TEST_F(SqlFixture, PreparedStatementsRunManyTimes)
{
    CreateComponents();
    auto insert =
        db.Prepare(L"INSERT INTO components (comtype, comname, volume, comparms) VALUES (?1, ?2, ?3, ?4)");
    ASSERT_NE(insert, nullptr);
    ASSERT_EQ(db.BeginTransaction(), 1);
    for (int i = 0; i < 10; ++i)
    {
        const BYTE b = (BYTE)i;
        // The values go to ?1 to ?4 in order. The loop never calls Reset, so Execute must leave
        // the statement ready to be bound again.
        ASSERT_EQ(insert->BindAll({700 + i, CString(L"件") + CString(std::to_wstring(i)), i * 0.5,
                                   CZVSqlValue::Blob(&b, 1)}),
                  1);
        ASSERT_EQ(insert->Execute(), 1);
    }
    ASSERT_EQ(db.CommitTransaction(), 1);
    EXPECT_EQ(OnDisk().size(), 14u);
    auto query = db.Prepare(L"SELECT count(*) AS n FROM components WHERE comtype >= ?1");
    // The types stored are 700 to 709, so 705 and above gives 5. For 800 the count is 0, but
    // count(*) still returns one row.
    for (auto [from, count] : std::vector<std::pair<int, int>>{{700, 10}, {705, 5}, {800, 0}})
    {
        // The previous round left the statement on its row, and SQLite takes no new binding until
        // it is reset.
        query->Reset();
        query->Bind(1, from);
        ASSERT_EQ(query->TableNextRow(), 1);
        int n = -1;
        query->GetAsInterger(L"n", n);
        EXPECT_EQ(n, count);
    }
    EXPECT_EQ(db.Prepare(L"SELEC nonsense"), nullptr);
}

// A query is prepared once and its statement used again by later cursors of the same text;
// each cursor still reads as if its statement were its own.
TEST_F(SqlFixture, CursorsOfOneQueryTextEachReadTheirOwnRows)
{
    CreateComponents();
    const wchar_t* sql = L"SELECT * FROM components WHERE comtype = ?1 ORDER BY id";
    // Reads from wherever the cursor stands to its end, so a cursor already on a row yields only
    // the rows after it.
    auto names = [](CZVSQLTableCtrl* cursor)
    {
        std::vector<std::wstring> out;
        while (cursor->TableNextRow())
        {
            CString name;
            cursor->GetAsString(L"comname", name);
            out.push_back(name.GetString());
        }
        return out;
    };
    CZVSQLTableCtrl *first = nullptr, *second = nullptr;
    ASSERT_EQ(db.GetSQLTableCtrl(sql, {101}, first), 1);
    ASSERT_EQ(first->TableNextRow(), 1);
    ASSERT_EQ(db.GetSQLTableCtrl(sql, {201}, second), 1); // while the first is on its row
    EXPECT_EQ(names(second), (std::vector<std::wstring>{L"梁1"}));
    // 柱1 was consumed before the second cursor opened. Had both shared one statement, binding 201
    // would have moved or restarted the first.
    EXPECT_EQ(names(first), (std::vector<std::wstring>{L"柱2"}));
    delete first;
    delete second;

    // a statement used again starts with nothing bound, and sees a column added since
    ASSERT_EQ(db.ExecuteSQL(L"ALTER TABLE components ADD COLUMN bz TEXT DEFAULT '备注'"), 1);
    // With nothing bound ?1 is NULL, and comtype = NULL is true for no row. A leftover 101 or 201
    // would return rows here.
    ASSERT_EQ(db.GetSQLTableCtrl(sql, first), 1);
    EXPECT_TRUE(names(first).empty());
    delete first;
    ASSERT_EQ(db.GetSQLTableCtrl(sql, {101}, first), 1);
    ASSERT_EQ(first->TableNextRow(), 1);
    CString note;
    // SELECT * has to be expanded anew after the ALTER TABLE, along with the lookup of names; old
    // rows read the column's default.
    EXPECT_EQ(first->GetAsString(L"BZ", note), 1);
    EXPECT_EQ(note, _T("备注"));
    delete first;
}

TEST_F(SqlFixture, OpenRefusesAMissingFileWhenAskedNotToCreate)
{
    CConnect_sqlite other;
    std::wstring absent = Win32::FromNative((dir / "absent.db").string());
    EXPECT_EQ(other.OpenDataBase(absent.c_str(), 0), 0);
    EXPECT_FALSE(other.IsOpen());
    EXPECT_FALSE(fs::exists(dir / "absent.db"));
    EXPECT_EQ(other.ExecuteSQL(L"SELECT 1"), 0);
    // A pointer that is neither null nor valid shows that the failing call really writes null.
    CZVSQLTableCtrl* cursor = reinterpret_cast<CZVSQLTableCtrl*>(1);
    EXPECT_EQ(other.GetSQLTableCtrl(L"SELECT 1", cursor), 0);
    EXPECT_EQ(cursor, nullptr);
    // A refused open leaves the object usable, so the same connection can be opened again.
    EXPECT_EQ(other.OpenDataBase(L":memory:"), 1);
    EXPECT_EQ(other.ExecuteSQL(L"CREATE TABLE a (x)"), 1);
}

TEST_F(SqlFixture, StorageSetGoesIntoABlobAndBack)
{
    CreateComponents();
    CZV_StorageDataSet parms;
    parms.AddField(L"ParmName", ftWideString, 0);
    parms.AddField(L"ParmValue", ftWideString, 0);
    int r = parms.InsertRow(0);
    parms.SetAsString(L"ParmName", r, L"VectorID");
    parms.SetAsString(L"ParmValue", r, L"10000001");
    BYTE* buffer = nullptr;
    int length = 0;
    parms.DataSet2Buffer(buffer, length);

    CComponentsTable set(&db);
    set.InitFieldStr();
    set.OpenTable(L"id = ?1", {1});
    set.SetAsBlob(L"comparms", 1, buffer, length);
    // Freed before the update runs, so SetAsBlob must have taken its own copy of the bytes.
    delete[] buffer;
    ASSERT_EQ(set.DoSqlUpdate(), 1);

    CComponentsTable reread(&db);
    reread.InitFieldStr();
    reread.OpenTable(L"id = ?1", {1});
    reread.GetAsBlob(L"comparms", 1, buffer, length);
    CZV_StorageDataSet back;
    // The fields were saved as ParmName and ParmValue; the lower-case names here show that they
    // are matched without regard to case.
    back.AddField(L"parmname", ftWideString, 0);
    back.AddField(L"parmvalue", ftWideString, 0);
    ASSERT_EQ(back.Buffer2DataSet(buffer, length, 0), 1);
    delete[] buffer;
    ASSERT_EQ(back.GetRowCount(), 1);
    EXPECT_EQ(back.GetAsString(L"parmvalue", back.Locate(L"parmname", L"VectorID")), CString(L"10000001"));
}
} // namespace
