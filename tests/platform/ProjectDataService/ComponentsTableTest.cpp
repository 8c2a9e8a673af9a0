// Components are rows of the project database, found by id or by name:
// - new components are numbered above the reserved ids, and no id is given twice;
// - a component lives on a floor that exists, and is found by its exact name, type and
//   floor;
// - deleting a component takes its rows of the other tables along, and nothing else;
// - a name from outside is stored and read back as it is and never changes what the SQL
//   does;
// - the component manager's current floor and component belong to one open project;
// - a component's section is special-shaped when its schematic is an own-drawn one, and
//   where that cannot be told nothing is said;
// - each components table (the project's, its rebar run's, a public-component file's)
//   hands out a cursor over all its rows, or none when it cannot be read;
// - the ids of the components of some floors and types come in display order.
#include "ProjectFixture.h"

#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_Components_GJTable.h"
#include "ProjectDataService/CAccessProject_ProjectInfoTable.h"
#include "ProjectDataService/CAccessPublicGj_ComponentsTable.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "ProjectDataService/CProjectSchema.h"
#include "SysDataService/ZvDataBaseFile.h"

#include <memory>
#include <vector>

using zvtest::Rows;

// Every test starts from an open project with floors 1 and 2 and no component. Rows go in either
// through Insert, which uses the product's own call and its checks, or through Execute, which
// writes plain SQL past those checks. Results are then read back with Query, independently of the
// class under test.
class ComponentsTable : public ProjectFixture
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the floors are written into the project it
        // prepares.
        ProjectFixture::SetUp();
        AddFloor(1, L"首层", L"1F.dwg", 1);
        AddFloor(2, L"2层", L"2F.dwg", 2);
    }

    // A helper that returns a value can only use EXPECT, since a failing ASSERT does a bare
    // return. A refused insert is therefore reported while the test goes on with whatever comId
    // holds, which is 0 if the call left it alone.
    int Insert(int type, int floorId, const wchar_t* name)
    {
        int comId = 0;
        EXPECT_EQ(CAccessProject_ComponentsTable().InsertGJ(type, floorId, name, comId), 1);
        return comId;
    }
    // Runs on connection 0, the project's. The function returns void so that ASSERT can be used,
    // but a failure ends only this helper and not the calling test. Parameters are numbered, so
    // one value can serve several places, as in "?1 * 10, ?1".
    static void Execute(const wchar_t* sql, const std::vector<CZVSqlValue>& params)
    {
        ASSERT_EQ(CConnectManager::Instance()->GetConnectCtrl(0)->ExecuteSQL(sql, params), 1)
            << Win32::ToUtf8(sql);
    }
};

TEST_F(ComponentsTable, NewComponentsAreNumberedAboveTheReservedIds)
{
    // The ids follow the order of the calls alone: type and floor have no part in them. The
    // display number restarts for each pair of type and floor, so KZ1 on floor 2 and KL1 both get
    // 1 while KZ2 gets 2.
    EXPECT_EQ(Insert(201, 1, L"KZ1"), COMPONENT_ID_RESERVED + 1);
    EXPECT_EQ(Insert(201, 1, L"KZ2"), COMPONENT_ID_RESERVED + 2);
    EXPECT_EQ(Insert(201, 2, L"KZ1"), COMPONENT_ID_RESERVED + 3);
    EXPECT_EQ(Insert(301, 1, L"KL1"), COMPONENT_ID_RESERVED + 4);
    // "showid" orders the components of one type on one floor
    EXPECT_EQ(Query("SELECT id, comtype, comname, floorid, showid FROM components ORDER BY id"),
              (Rows{{"102", "201", "KZ1", "1", "1"},
                    {"103", "201", "KZ2", "1", "2"},
                    {"104", "201", "KZ1", "2", "1"},
                    {"105", "301", "KL1", "1", "1"}}));
}

TEST_F(ComponentsTable, AnIdIsNeverGivenTwice)
{
    const int first = Insert(201, 1, L"KZ1");
    const int second = Insert(201, 1, L"KZ2");
    // The component with the highest id is the one deleted, because only then would numbering by
    // "largest id present plus one" go wrong. With ids 102 and 103, deleting 103 leaves 102 as the
    // largest, yet the next component must be 104 and not 103 again.
    ASSERT_EQ(CAccessProject_ComponentsTable().DeleteComponent(second), 1);
    EXPECT_EQ(Insert(201, 1, L"KZ3"), second + 1);
    // An id chosen by the caller may lie below the reserved limit and does not disturb the
    // counter: after 50 goes in, KZ4 gets 105, the one after KZ3.
    ASSERT_EQ(CAccessProject_ComponentsTable().InsertGJ_ComID(50, 1001, 1, _T("轴网")), 1);
    EXPECT_EQ(Insert(201, 1, L"KZ4"), second + 2);
    EXPECT_EQ(
        Query("SELECT id FROM components ORDER BY id"),
        (Rows{{"50"}, {std::to_string(first)}, {std::to_string(second + 1)}, {std::to_string(second + 2)}}));
}

TEST_F(ComponentsTable, AComponentNeedsAFloorAndAType)
{
    Insert(201, 1, L"KZ1");
    CAccessProject_ComponentsTable components;
    // No insert gives -7, so finding it afterwards shows that a refused call leaves the caller's
    // variable alone.
    int comId = -7;
    EXPECT_EQ(components.InsertGJ(201, 99, _T("KZ9"), comId), 0);            // no such floor
    EXPECT_EQ(components.InsertGJ(0, 1, _T("KZ9"), comId), 0);               // no type
    EXPECT_EQ(components.InsertGJ(201, FLOOR_ID_NONE, _T("KZ9"), comId), 0); // no current floor
    EXPECT_EQ(comId, -7);
    // The id above the reserved ones already belongs to KZ1 from the first line of the test, so
    // this is a collision and must not overwrite that row.
    EXPECT_EQ(components.InsertGJ_ComID(COMPONENT_ID_RESERVED + 1, 201, 1, _T("KZ9")), 0); // id taken
    EXPECT_EQ(Query("SELECT count(*) FROM components"), (Rows{{"1"}}));

    // The same call with FLOOR_ID_NONE that was refused above now succeeds, because a current
    // floor has been set to stand in for it. The row stores the real floor 2, not the placeholder.
    ASSERT_EQ(CSLComponentManager::Instance()->SetCurFloorID(2), 1);
    ASSERT_EQ(components.InsertGJ(201, FLOOR_ID_NONE, _T("KZ9"), comId), 1);
    EXPECT_EQ(Query("SELECT floorid FROM components WHERE id = " + std::to_string(comId)), (Rows{{"2"}}));
}

TEST_F(ComponentsTable, AComponentIsFoundByItsExactNameTypeAndFloor)
{
    const int kz1 = Insert(201, 1, L"KZ1");
    const int kz1Floor2 = Insert(201, 2, L"KZ1");
    const int kl1 = Insert(301, 1, L"KZ1");
    // Floor 2 is made current so that the FLOOR_ID_NONE case has one right answer, kz1Floor2. With
    // floor 1 current it could not be told from the plain floor 1 case.
    ASSERT_EQ(CSLComponentManager::Instance()->SetCurFloorID(2), 1);
    // The same name is stored three times, so name, type and floor are all needed to pick a row.
    // Most misses differ from a stored component in one point only: letter case, a trailing blank,
    // or the type. Type 301 on floor 2 fails although each of the two values occurs in the table.
    struct Case
    {
        const wchar_t* name;
        int type;
        int floorId;
        int comId; // 0: not found
    } cases[] = {
        {L"KZ1", 201, 1, kz1}, {L"KZ1", 201, 2, kz1Floor2},
        {L"KZ1", 301, 1, kl1}, {L"KZ1", 201, FLOOR_ID_NONE, kz1Floor2},
        {L"kz1", 201, 1, 0},   {L"KZ1 ", 201, 1, 0},
        {L"KZ1", 202, 1, 0},   {L"KZ1", 301, 2, 0},
        {L"", 201, 1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Win32::ToUtf8(c.name) + " " + std::to_string(c.type) + " " + std::to_string(c.floorId));
        int comId = -7;
        const bool found =
            CAccessProject_ComponentsTable().FindComponent_ComName(c.name, c.type, comId, c.floorId);
        EXPECT_EQ(found, c.comId != 0);
        // A miss must leave the output at -7. A caller therefore has to go by the returned value
        // and not by comId.
        EXPECT_EQ(comId, c.comId ? c.comId : -7);
    }
}

TEST_F(ComponentsTable, DeletingAComponentTakesItsRowsAlong)
{
    const int gone = Insert(201, 1, L"KZ1");
    const int kept = Insert(201, 1, L"KZ2");
    // Both components get the same set of rows in each table. The kept one shows that the deletion
    // is limited to one component and does not simply empty the tables.
    for (int comId : {gone, kept})
    {
        Execute(_T("INSERT INTO comparmsset_comid (comid, parmname, parmvalue) VALUES (?1, 'VectorID', '1')"),
                {comId});
        Execute(_T("INSERT INTO vectorparms_comid (comid, parmname, parmvalue) VALUES (?1, 'B', '400')"),
                {comId});
        Execute(_T("INSERT INTO component_qdde_comid (id, comid, rowtype) VALUES (?1 * 10, ?1, 2)"), {comId});
        // This table and the next one hold no component id. They are tied to the component only
        // through the id of its component_qdde_comid row, for example 1020 for component 102, so a
        // deletion has to follow that link to reach them.
        Execute(_T("INSERT INTO component_qdde_info (id, deid) VALUES (?1 * 10, '010502001001')"), {comId});
        Execute(_T("INSERT INTO component_qdde_xmtz (infoid, parmname) VALUES (?1 * 10, '混凝土强度')"),
                {comId});
        Execute(_T("INSERT INTO component_private (comid, name, value) VALUES (?1, '标高', '3.6')"), {comId});
    }
    ASSERT_EQ(CAccessProject_ComponentsTable().DeleteComponent(gone), 1);
    // Deleting an id that is no longer there reports 0, so success means that a component was
    // really removed.
    EXPECT_EQ(CAccessProject_ComponentsTable().DeleteComponent(gone), 0);
    const std::string k = std::to_string(kept), k10 = std::to_string(kept * 10);
    EXPECT_EQ(Query("SELECT id FROM components"), (Rows{{k}}));
    EXPECT_EQ(Query("SELECT comid FROM comparmsset_comid"), (Rows{{k}}));
    EXPECT_EQ(Query("SELECT comid FROM vectorparms_comid"), (Rows{{k}}));
    EXPECT_EQ(Query("SELECT comid FROM component_qdde_comid"), (Rows{{k}}));
    EXPECT_EQ(Query("SELECT id FROM component_qdde_info"), (Rows{{k10}}));
    EXPECT_EQ(Query("SELECT infoid FROM component_qdde_xmtz"), (Rows{{k10}}));
    EXPECT_EQ(Query("SELECT comid FROM component_private"), (Rows{{k}}));
}

TEST_F(ComponentsTable, TheComponentSetIsTheTable)
{
    const int kz1 = Insert(201, 1, L"KZ1");
    Insert(301, 2, L"KL1");
    // The data set is handed over as a raw pointer that the caller owns. Its rows are counted from
    // 1, so row 1 is KZ1 and row 2 is KL1.
    std::unique_ptr<CProject_ComponentsTable> set(CAccessProject_ComponentsTable().GetDataSet());
    ASSERT_TRUE(set);
    ASSERT_EQ(set->GetRowCount(), 2);
    using Field = CProject_ComponentsTable::CFieldInfo;
    EXPECT_EQ(set->GetAsInteger(Field::id, 1), kz1);
    EXPECT_EQ(set->GetAsInteger(Field::comtype, 2), 301);
    EXPECT_EQ(std::wstring(set->GetAsString(Field::comname, 2)), L"KL1");
    EXPECT_EQ(set->GetAsInteger(Field::floorid, 2), 2);

    // A value set here reaches the database only with DoSqlUpdate. It is read back through a
    // separate access object, so the check cannot be met by the value held in the set.
    set->SetAsString(Field::bz, 1, _T("4C25"));
    ASSERT_EQ(set->DoSqlUpdate(), 1);
    CString note;
    EXPECT_EQ(CAccessProject_ComponentsTable().GetComponentBz(kz1, note), 1);
    EXPECT_EQ(std::wstring(note), L"4C25");

    CUIntArray ids;
    ASSERT_EQ(CAccessProject_ComponentsTable().GetAllComIDArr(ids), 1);
    ASSERT_EQ(ids.GetSize(), 2);
    EXPECT_EQ((int)ids[0], kz1);
}

TEST_F(ComponentsTable, TheTypesOfTheProjectAndTheComponentsOfAFloorAndType)
{
    const int kz1 = Insert(201, 1, L"KZ1");
    Insert(302, 1, L"KL1");
    const int kz2 = Insert(201, 1, L"KZ2");
    Insert(201, 2, L"KZ1");
    Insert(104, 2, L"CT1");
    CUIntArray types;
    // The 7 put in beforehand must be gone afterwards: the call replaces the contents of the array
    // instead of adding to them.
    types.Add(7);
    ASSERT_EQ(CAccessProject_ComponentsTable().GetComType(types), 1);
    ASSERT_EQ(types.GetSize(), 3);
    // Each type comes once and in ascending order. 201 is used by three components but listed
    // once, and 104 comes first although it was inserted last. The size check above must stay an
    // ASSERT, because this line reads exactly three elements.
    EXPECT_EQ(std::vector<UINT>(types.GetData(), types.GetData() + 3), (std::vector<UINT>{104, 201, 302}));

    // Reads a cursor to its end and returns the ids in the order given. The raw pointer goes
    // straight into a unique_ptr, since the caller owns the cursor, and a null one yields an empty
    // list instead of a crash.
    auto ids = [](int floorId, int comType)
    {
        std::vector<int> out;
        CZVSQLTableCtrl* raw = nullptr;
        EXPECT_EQ(CAccessProject_ComponentsTable().GetTableCtrl_FloorComType(floorId, comType, raw), 1);
        std::unique_ptr<CZVSQLTableCtrl> cursor(raw);
        while (cursor && cursor->TableNextRow())
        {
            int id = 0, type = 0;
            EXPECT_EQ(cursor->GetAsInterger(_T("id"), id), 1);
            EXPECT_EQ(cursor->GetAsInterger(_T("comtype"), type), 1);
            EXPECT_EQ(type, comType);
            out.push_back(id);
        }
        return out;
    };
    EXPECT_EQ(ids(1, 201), (std::vector<int>{kz1, kz2}));
    EXPECT_TRUE(ids(1, 104).empty());
    // Floor 9 does not exist, yet the call still reports 1 and hands out a cursor without rows.
    // Finding nothing is not a failure here.
    EXPECT_TRUE(ids(9, 201).empty());
    // the current floor stands in for FLOOR_ID_NONE
    ASSERT_EQ(CSLComponentManager::Instance()->SetCurFloorID(1), 1);
    EXPECT_EQ(ids(FLOOR_ID_NONE, 201), (std::vector<int>{kz1, kz2}));

    // without the table neither can be read
    Execute(L"DROP TABLE components", {});
    EXPECT_EQ(CAccessProject_ComponentsTable().GetComType(types), 0);
    // The array still held three types from the earlier call. A failed read empties it, so old
    // results cannot be taken for new ones.
    EXPECT_EQ(types.GetSize(), 0);
    // The query may have been prepared before the table went (kept statements): then the
    // cursor it hands out reads no row and reports the error.
    CZVSQLTableCtrl* raw = reinterpret_cast<CZVSQLTableCtrl*>(&types);
    // The pointer starts as a made-up non-null address, so the call must overwrite it in either
    // outcome. If it did not, the unique_ptr below would delete something that is not a cursor.
    const int handed = CAccessProject_ComponentsTable().GetTableCtrl_FloorComType(1, 201, raw);
    std::unique_ptr<CZVSQLTableCtrl> cursor(raw);
    if (handed)
    {
        ASSERT_NE(cursor, nullptr);
        // An end of rows and a failed read both return 0 here, so only HasError tells an
        // unreadable table from an empty one.
        EXPECT_EQ(cursor->TableNextRow(), 0);
        EXPECT_TRUE(cursor->HasError());
    }
    else
        EXPECT_EQ(cursor, nullptr);
    // A query that was never prepared is refused at once.
    raw = reinterpret_cast<CZVSQLTableCtrl*>(&types);
    // The access object is bound to another connection than the one used so far, so a statement
    // kept for the project cannot answer. The refusal must also set the pointer to null.
    EXPECT_EQ(CAccessProject_ComponentsTable(CZvDataBase::Extern).GetTableCtrl_FloorComType(1, 201, raw), 0);
    EXPECT_EQ(raw, nullptr);
}

TEST_F(ComponentsTable, AnOwnDrawnSectionIsSpecialShaped)
{
    struct Case
    {
        const wchar_t* vectorId; // nullptr: no "VectorID" row
        int told;
        int mode; // 9: left as it was
    };
    // The limit lies at 10000000: that number itself gives mode 0, and 9999999, the last one below
    // it, gives mode 1. An empty text, zero, letters and a lacking row all count as not told, and
    // the mode then stays at its starting value.
    const Case cases[] = {
        {L"10000000", 1, 0}, {L"10000031", 1, 0}, {L"20101", 1, 1}, {L"9999999", 1, 1},
        {L"", 0, 9},         {L"0", 0, 9},        {L"abc", 0, 9},   {nullptr, 0, 9},
    };
    for (const Case& c : cases)
    {
        // Every pass inserts another component with the same name, type and floor, which is
        // allowed. Each case so has its own id and cannot see the parameters of an earlier one.
        const int comId = Insert(201, 1, L"KZ");
        // This unrelated parameter is present in every case, so the lookup has to select by
        // parameter name. Otherwise the case without "VectorID" would read 400 and be told a mode.
        Execute(L"INSERT INTO comparmsset_comid (comid, parmname, parmvalue) VALUES (?1, 'BH', '400')",
                {comId});
        if (c.vectorId)
            Execute(L"INSERT INTO comparmsset_comid (comid, parmname, parmvalue) VALUES (?1, 'VectorID', ?2)",
                    {comId, CString(c.vectorId)});
        int mode = 9;
        EXPECT_EQ(CComponentsContainer::CheckVectorMode(comId, mode), c.told)
            << (c.vectorId ? c.vectorId : L"-");
        EXPECT_EQ(mode, c.mode) << (c.vectorId ? c.vectorId : L"-");
    }
    int mode = 9;
    EXPECT_EQ(CComponentsContainer::CheckVectorMode(999, mode), 0);
    EXPECT_EQ(mode, 9);
}

TEST_F(ComponentsTable, TheRebarNoteOfAComponent)
{
    const int kz1 = Insert(201, 1, L"KZ1");
    CAccessProject_ComponentsTable components;
    EXPECT_EQ(components.SetComponentBz(kz1, _T("4C25+2C22")), 1);
    // A note for an unknown id changes no row and reports 0. The query at the end, which finds a
    // single note, shows that no row was created for it either.
    EXPECT_EQ(components.SetComponentBz(999, _T("x")), 0);
    CString note = _T("untouched");
    EXPECT_EQ(components.GetComponentBz(999, note), 0);
    EXPECT_EQ(std::wstring(note), L"untouched");
    EXPECT_EQ(Query("SELECT bz FROM components"), (Rows{{"4C25+2C22"}}));
}

TEST_F(ComponentsTable, NamesFromOutsideStayData)
{
    const wchar_t* hostile[] = {
        L"x'); DROP TABLE components; --",
        L"\"; DELETE FROM floor; --",
        L"KZ1' OR '1'='1",
        L"%s%d%n",
        L"名称'\"\\;",
        L"..\\..\\Windows\\evil.dwg",
        L"?1 ?2",
    };
    int n = 0;
    for (const wchar_t* text : hostile)
    {
        SCOPED_TRACE(Win32::ToUtf8(text));
        // Counting from 10 keeps these floors clear of floors 1 and 2 of the fixture. The text
        // serves both as floor name and as drawing name, so it passes through two columns.
        const int floorId = AddFloor(10 + n, text, text, 10 + n);
        const int comId = Insert(201, floorId, text);
        // The text is used as the key as well as the value, so it must also work unchanged in the
        // search condition when it is read back.
        ASSERT_EQ(CAccessProject_ProjectInfoTable().SetProjectInfo_ParmValue(text, text), 1);

        CString name;
        EXPECT_EQ(CAccessProject_FloorTable().GetFloorDwgName(floorId, name), 1);
        EXPECT_EQ(std::wstring(name), text); // as stored: the caller checks it before using it as a path
        int found = 0;
        EXPECT_EQ(CAccessProject_ComponentsTable().FindComponent_ComName(text, 201, found, floorId), 1);
        EXPECT_EQ(found, comId);
        EXPECT_EQ(std::wstring(CSLComponentManager::Instance()->GetComName(comId)), text);
        CString value;
        EXPECT_EQ(CAccessProject_ProjectInfoTable().GetProjectInfo_ParmValue(text, value), 1);
        EXPECT_EQ(std::wstring(value), text);
        // Two of the texts contain a backslash and are therefore not found. For the path ending in
        // evil.dwg only "evil.dwg" is looked for, while the stored name is the whole text.
        int floorOfDwg = 0;
        // a drawing is looked up by its file name, what follows the last separator
        EXPECT_EQ(CAccessProject_FloorTable().GetFloorIdByFloorDwg(floorOfDwg, text),
                  std::wstring(text).find_first_of(L"\\/") == std::wstring::npos ? 1 : 0);
        ++n;
    }
    // Seven texts give nine floors, the two of the fixture included, and seven components. A text
    // that had run as SQL would show here as rows missing or a table gone.
    const std::string count = std::to_string(n + 2);
    EXPECT_EQ(Query("SELECT count(*) FROM floor"), (Rows{{count}}));
    EXPECT_EQ(Query("SELECT count(*) FROM components"), (Rows{{std::to_string(n)}}));
    EXPECT_EQ(
        Query("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('floor', 'components')"),
        (Rows{{"2"}}));
}

TEST_F(ComponentsTable, TheCurrentFloorAndComponentBelongToTheOpenProject)
{
    CSLComponentManager* manager = CSLComponentManager::Instance();
    EXPECT_EQ(manager->GetCurFloorID(), FLOOR_ID_NONE);
    EXPECT_EQ(manager->GetCurComID(), 0);
    const int kz1 = Insert(201, 2, L"KZ1");

    EXPECT_EQ(manager->SetCurFloorID(2), 1);
    // A refused change keeps the earlier choice: floor 2 stays current after the attempt with 99,
    // and likewise the component after 999.
    EXPECT_EQ(manager->SetCurFloorID(99), 0);
    EXPECT_EQ(manager->GetCurFloorID(), 2);
    EXPECT_EQ(manager->SetCurComID(kz1), 1);
    EXPECT_EQ(manager->SetCurComID(999), 0);
    EXPECT_EQ(manager->GetCurComID(), kz1);

    // another connection of the project: what was current belonged to the earlier one
    ASSERT_EQ(CProjectFolder::OpenProject(folder.c_str()), 1);
    // The same folder was opened again and still contains floor 2 and the component, yet neither
    // is current any more. The choice is tied to the connection and not to whether the ids exist.
    EXPECT_EQ(manager->GetCurFloorID(), FLOOR_ID_NONE);
    EXPECT_EQ(manager->GetCurComID(), 0);
    EXPECT_EQ(manager->SetCurFloorID(1), 1);
    // FLOOR_ID_NONE is no row of the floor table but is accepted all the same, as the way to clear
    // the current floor.
    EXPECT_EQ(manager->SetCurFloorID(FLOOR_ID_NONE), 1);
    EXPECT_EQ(manager->GetCurFloorID(), FLOOR_ID_NONE);
}

TEST_F(ComponentsTable, TheManagerLooksComponentsUpById)
{
    const int kz1 = Insert(205, 2, L"异形柱1");
    CSLComponentManager* manager = CSLComponentManager::Instance();
    EXPECT_EQ(manager->GetComType(kz1), 205);
    // An unknown component has type 0. This cannot be confused with a real one added through
    // InsertGJ, which refuses type 0.
    EXPECT_EQ(manager->GetComType(999), 0);
    int floorId = -7;
    EXPECT_EQ(manager->GetFloorId(kz1, floorId), 1);
    EXPECT_EQ(floorId, 2);
    // The variable holds 2 from the successful call, so it is set back before the failing one.
    // Otherwise an untouched value could not be recognised.
    floorId = -7;
    EXPECT_EQ(manager->GetFloorId(999, floorId), 0);
    EXPECT_EQ(floorId, -7);
    CString name = _T("untouched");
    EXPECT_EQ(manager->GetComName(999, name), 0);
    EXPECT_EQ(std::wstring(name), L"untouched");
    EXPECT_EQ(manager->GetComName(kz1, name), 1);
    EXPECT_EQ(std::wstring(name), L"异形柱1");
}

// ---- the cursors of the component choosers ----

namespace
{
// id, comtype, comname, floorid of every row the cursor gives, and whether it was handed out.
struct CursorRows
{
    int result = -1;
    bool handed = false;
    Rows rows;
};
// Takes temporaries as well as named tables. A temporary table lives until the full expression
// ends, so it outlasts the cursor, which is read and destroyed inside this function.
template <class TTable> CursorRows ReadAllRows(TTable&& table)
{
    CursorRows out;
    CZVSQLTableCtrl* cursor = reinterpret_cast<CZVSQLTableCtrl*>(1); // set by the call
    out.result = table.GetAllRow_TableCtrl(cursor);
    // This is noted before the rows are read, so that a cursor without rows can be told from no
    // cursor at all. The address 1 put in above must have been replaced by now, as the unique_ptr
    // would try to delete it.
    out.handed = cursor != nullptr;
    std::unique_ptr<CZVSQLTableCtrl> owned(cursor);
    while (owned && owned->TableNextRow())
    {
        // The variables are declared anew for each row, so a column that cannot be read shows as 0
        // or empty instead of repeating the row before.
        int id = 0, type = 0, floor = 0;
        CString name;
        owned->GetAsInterger(_T("id"), id);
        owned->GetAsInterger(_T("comtype"), type);
        owned->GetAsString(_T("comname"), name);
        owned->GetAsInterger(_T("floorid"), floor);
        out.rows.push_back({std::to_string(id), std::to_string(type), Win32::ToUtf8(name.GetString()),
                            std::to_string(floor)});
    }
    return out;
}
} // namespace

TEST_F(ComponentsTable, EachComponentsTableHandsOutACursorOverAllItsRows)
{
    // KL1 goes in first and gets the lower id, so the expected rows follow the ids and neither the
    // type nor the floor.
    const int kl = Insert(302, 2, L"KL1");
    const int kz = Insert(201, 1, L"KZ1");
    Execute(L"INSERT INTO components_gj (id, comtype, comname, floorid) VALUES (?1, ?2, ?3, ?4)",
            {300, 501, CString(L"B1"), 1});
    // No id is given here, so the table chooses one itself. After the explicit 300 it continues
    // with 301.
    Execute(L"INSERT INTO components_gj (comtype, comname, floorid) VALUES (?1, ?2, ?3)",
            {302, CString(L"KL1"), 2});

    CursorRows project = ReadAllRows(CAccessProject_ComponentsTable());
    EXPECT_EQ(project.result, 1);
    EXPECT_EQ(project.rows,
              (Rows{{std::to_string(kl), "302", "KL1", "2"}, {std::to_string(kz), "201", "KZ1", "1"}}));
    // the rebar run's table is apart, numbered as the other from 102 on
    CursorRows rebar = ReadAllRows(CAccessProject_Components_GJTable());
    EXPECT_EQ(rebar.result, 1);
    EXPECT_EQ(rebar.rows, (Rows{{"300", "501", "B1", "1"}, {"301", "302", "KL1", "2"}}));

    // the public-component file is a project database on connection 10
    const std::wstring publicFile = dir.wpath() + L"\\公共构件.zvdb";
    // Nothing is connected there yet, and the table then reports 0. The same call succeeds further
    // down once the file exists and is connected.
    EXPECT_EQ(ReadAllRows(CAccessPublicGj_ComponentsTable()).result, 0);
    ASSERT_EQ(ZvDataBaseFile::Create(publicFile.c_str(), CProjectSchema::GetSQL()), 1);
    ASSERT_EQ(CConnectManager::Instance()->ConnectDataBase(CZvDataBase::PublicComponent, publicFile.c_str()),
              1);
    ASSERT_EQ(
        CConnectManager::Instance()
            ->GetConnectCtrl(CZvDataBase::PublicComponent)
            ->ExecuteSQL(
                _T("INSERT INTO components (id, comtype, comname, floorid) VALUES (500, 201, 'GZ', 0)")),
        1);
    CursorRows shared = ReadAllRows(CAccessPublicGj_ComponentsTable());
    EXPECT_EQ(shared.result, 1);
    EXPECT_EQ(shared.rows, (Rows{{"500", "201", "GZ", "0"}}));
    // The connection manager is a single shared instance, so the connection is closed here instead
    // of being left open beyond the test.
    CConnectManager::Instance()->DisConnectDataBase(CZvDataBase::PublicComponent);
}

TEST_F(ComponentsTable, TheIdsOfTheComponentsOfSomeFloorsAndTypesInDisplayOrder)
{
    const int kz1 = Insert(201, 1, L"KZ1");
    const int kl1 = Insert(302, 1, L"KL1");
    const int kz2 = Insert(201, 1, L"KZ2");
    const int kz3 = Insert(201, 2, L"KZ3");
    const int ct1 = Insert(104, 2, L"CT1");
    // The display numbers are set against the order of the ids: kz1 is older than kz2 but comes
    // after it. A list sorted by id alone would thus fail.
    for (auto [id, showId] : {std::pair{kz1, 2}, {kl1, 1}, {kz2, 1}, {kz3, 3}, {ct1, 1}})
        Execute(L"UPDATE components SET showid = ?1 WHERE id = ?2", {showId, id});
    ASSERT_EQ(CSLComponentManager::Instance()->SetCurFloorID(2), 1);
    auto list = [](std::initializer_list<UINT> values)
    {
        CUIntArray a;
        for (UINT v : values)
            a.Add(v);
        return a;
    };
    struct Case
    {
        const char* what;
        // An initializer_list only refers to its values. They live as long as the cases array
        // because it is initialised in place with braces; a Case copied out of a temporary one
        // would refer to values already gone.
        std::initializer_list<UINT> floors, types;
        std::vector<UINT> ids;
    };
    // In the second case kz2 and ct1 both have display number 1, and kz2 has the lower id, so the
    // order is kz2, ct1, kz1 with 2, kz3 with 3. The floors do not group the list, and kl1 is left
    // out because its type is not asked for.
    const Case cases[] = {
        {"one floor, one type", {1}, {201}, {(UINT)kz2, (UINT)kz1}},
        {"two of each, by showid then id", {1, 2}, {201, 104}, {(UINT)kz2, (UINT)ct1, (UINT)kz1, (UINT)kz3}},
        {"the current floor for FLOOR_ID_NONE", {(UINT)FLOOR_ID_NONE}, {201}, {(UINT)kz3}},
        {"no type", {1, 2}, {}, {}},
        {"no floor", {}, {201}, {}},
        {"a floor without components", {3}, {201}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The 99 must disappear in every case, also where nothing matches. An empty list of floors
        // or types selects nothing instead of everything, and still counts as success.
        CUIntArray ids = list({99});
        EXPECT_EQ(CAccessProject_ComponentsTable().GetComponent_ComIDArr(list(c.floors), list(c.types), ids),
                  1);
        EXPECT_EQ(std::vector<UINT>(ids.GetData(), ids.GetData() + ids.GetSize()), c.ids);
    }

    Execute(L"DROP TABLE components", {});
    CUIntArray ids = list({99});
    // Both this and a search without matches leave the array empty; only the returned 0 tells that
    // the table could not be read.
    EXPECT_EQ(CAccessProject_ComponentsTable().GetComponent_ComIDArr(list({1}), list({201}), ids), 0);
    EXPECT_EQ(ids.GetSize(), 0);
}

TEST_F(ComponentsTable, ATableThatCannotBeReadHandsOutNoCursor)
{
    // a file on connection 10 that has no components table
    const std::filesystem::path other = dir.path() / "other.db";
    // The file is a valid database, so connecting to it succeeds and the failure can only come
    // from the table that is lacking.
    ASSERT_TRUE(zvtest::MakeDataBase(other, "CREATE TABLE t (x INTEGER);"));
    ASSERT_EQ(CConnectManager::Instance()->ConnectDataBase(CZvDataBase::PublicComponent,
                                                           Win32::FromUtf8(other.string()).c_str()),
              1);
    CursorRows shared = ReadAllRows(CAccessPublicGj_ComponentsTable());
    EXPECT_EQ(shared.result, 0);
    EXPECT_FALSE(shared.handed);
    CConnectManager::Instance()->DisConnectDataBase(CZvDataBase::PublicComponent);

    // Closing the project takes away the connection that both project tables read from, so this
    // covers a lacking connection where the part above covers a lacking table.
    CProjectFolder::CloseProject();
    for (CursorRows rows :
         {ReadAllRows(CAccessProject_ComponentsTable()), ReadAllRows(CAccessProject_Components_GJTable())})
    {
        EXPECT_EQ(rows.result, 0);
        EXPECT_FALSE(rows.handed);
    }
}
