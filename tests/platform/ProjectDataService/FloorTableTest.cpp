// The floor table answers its callers from the rows of the project database:
// - data sets come in table order (by id) or in show order (by "showid"), new objects
//   the caller deletes, bound so that their changes reach the table;
// - a floor's drawing name is what the table stores, and a floor without one has none;
// - "AllFloor.Dwg" is the all-floors drawing, in any case and path, and no floor's;
// - a drawing finds its floor by file name without regard to case.
#include "ProjectFixture.h"

#include "ProjectDataService/CProjectFloorOpr.h"

#include <memory>
#include <vector>

using zvtest::Rows;

namespace
{
// Asks the floor table for sets, names, ids and elevations of four known floors and compares the
// answers with fixed lists. The two Ids overloads turn a data set or an id array into a plain
// vector, so that a whole order is checked in one expectation; a null set gives an empty vector.
// Lookups by floor or by drawing return 1 and fill their output, or return 0 and leave it alone,
// which the tests prove by starting from a marker value. The last test stands outside the fixture
// because it needs a project without floors, so it opens, closes and releases everything itself.
std::vector<int> Ids(NDataModelDataSet* set)
{
    std::vector<int> ids;
    for (int row = 1; set && row <= set->GetRowCount(); ++row)
        ids.push_back(set->GetAsInteger(CProject_FloorTable::CFieldInfo::id, row));
    return ids;
}
// The array holds unsigned values and counts from 0, unlike data set rows. The cast turns the
// stored 4294967295 back into floor id -1.
std::vector<int> Ids(const CUIntArray& array)
{
    std::vector<int> ids;
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        ids.push_back((int)array[i]);
    return ids;
}
} // namespace

// Floors whose show order differs from their id order; floor 3 has no drawing.
class FloorTable : public ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // The last argument is the show number. The values 3, 1, 2 and 0 put the floors in the
        // order -1, 2, 3, 1, while by id they come as -1, 1, 2, 3.
        AddFloor(1, L"首层", L"1F.dwg", 3);
        AddFloor(2, L"2层", L"2F.DWG", 1);
        AddFloor(3, L"3~5", L"", 2);
        AddFloor(-1, L"-1", L"地下一层.dwg", 0);
    }
};

TEST_F(FloorTable, FloorSetsComeInTableOrderOrInShowOrder)
{
    std::unique_ptr<CProject_FloorTable> table(CAccessProject_FloorTable().GetDataSet());
    std::unique_ptr<CProject_FloorTable> sorted(CAccessProject_FloorTable().GetSortDataSet());
    std::unique_ptr<CProject_FloorTable> sortedByOpr(CProjectFloorOpr::GetSortDataSet());
    ASSERT_TRUE(table && sorted && sortedByOpr);
    EXPECT_EQ(Ids(table.get()), (std::vector<int>{-1, 1, 2, 3}));
    EXPECT_EQ(Ids(sorted.get()), (std::vector<int>{-1, 2, 3, 1}));
    EXPECT_EQ(Ids(sortedByOpr.get()), (std::vector<int>{-1, 2, 3, 1}));
    // Row 2 of the sorted set is floor 2; in table order it would be floor 1, so the name also
    // confirms the sorting.
    EXPECT_EQ(std::wstring(sorted->GetAsString(CProject_FloorTable::CFieldInfo::lcmc, 2)), L"2层");
    EXPECT_EQ(std::wstring(sorted->GetAsString(_T("FILENAME"), 1)), L"地下一层.dwg");
}

TEST_F(FloorTable, AFloorSetWritesBackToTheTable)
{
    std::unique_ptr<CProject_FloorTable> set(CAccessProject_FloorTable().GetDataSet());
    ASSERT_TRUE(set);
    // Locate compares with the value as text and gives a row number from 1 up, so anything above 0
    // is a hit.
    int row = set->Locate(CProject_FloorTable::CFieldInfo::id, _T("2"));
    ASSERT_GT(row, 0);
    set->SetAsString(CProject_FloorTable::CFieldInfo::lcmc, row, _T("二层"));
    // SetAsString changes only the set in memory; the row in the file changes with this call.
    ASSERT_EQ(set->DoSqlUpdate(), 1);
    EXPECT_EQ(Query("SELECT lcmc FROM floor WHERE id = 2"), (Rows{{"二层"}}));
}

TEST_F(FloorTable, IdsAndNamesComeInShowOrder)
{
    CUIntArray ids;
    CStringArray names;
    // The arrays start with leftovers to show that the call clears them first. If it only
    // appended, there would be five entries and 99 would lead the ids.
    ids.Add(99);
    names.Add(_T("left over"));
    ASSERT_EQ(CAccessProject_FloorTable().GetFloorInfo_FloorID_LCMC(ids, names), 1);
    EXPECT_EQ(Ids(ids), (std::vector<int>{-1, 2, 3, 1}));
    // Stops the test before names[3] is read from a shorter array. The names run parallel to the
    // ids: index 0 is floor -1 and index 3 is floor 1.
    ASSERT_EQ(names.GetSize(), 4);
    EXPECT_EQ(std::wstring(names[0]), L"-1");
    EXPECT_EQ(std::wstring(names[3]), L"首层");

    CUIntArray only;
    ASSERT_EQ(CAccessProject_FloorTable().GetFloorIdAry(only), 1);
    EXPECT_EQ(Ids(only), (std::vector<int>{-1, 2, 3, 1}));
}

TEST_F(FloorTable, AFloorsDrawingNameIsWhatTheTableStores)
{
    // Floor 3 exists but has an empty drawing name, and it gets the same answer as the unknown
    // floor 99: 0, with the name untouched.
    struct Case
    {
        int floorId;
        int found;
        const wchar_t* name; // after the call, starting from "untouched"
    } cases[] = {
        {1, 1, L"1F.dwg"},        {2, 1, L"2F.DWG"},
        {-1, 1, L"地下一层.dwg"}, {3, 0, L"untouched"}, // the floor has no drawing
        {99, 0, L"untouched"},    {FLOOR_ID_NONE, 0, L"untouched"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.floorId);
        // Set anew for each case, since a hit in an earlier case would otherwise leave its name
        // behind.
        CString name = _T("untouched");
        EXPECT_EQ(CAccessProject_FloorTable().GetFloorDwgName(c.floorId, name), c.found);
        EXPECT_EQ(std::wstring(name), c.name);
    }
}

TEST_F(FloorTable, TheCurrentFloorStandsInForNoFloor)
{
    CString name = _T("untouched");
    // No current floor has been set since the project was opened, so there is nothing to stand in
    // and the call fails.
    EXPECT_EQ(CProjectFloorOpr::GetFloorDwgName(FLOOR_ID_NONE, name), 0);
    EXPECT_EQ(std::wstring(name), L"untouched");
    ASSERT_EQ(CSLComponentManager::Instance()->SetCurFloorID(2), 1);
    EXPECT_EQ(CProjectFloorOpr::GetFloorDwgName(FLOOR_ID_NONE, name), 1);
    EXPECT_EQ(std::wstring(name), L"2F.DWG");
    // A given floor id wins over the current floor, which is still 2 here.
    EXPECT_EQ(CProjectFloorOpr::GetFloorDwgName(1, name), 1);
    EXPECT_EQ(std::wstring(name), L"1F.dwg");
}

TEST_F(FloorTable, TheAllFloorsDrawingIsKnownByItsName)
{
    // Only the last part of the path counts, after either kind of slash, and it must match as a
    // whole. So a folder named AllFloor.Dwg does not make 1F.dwg the all-floors drawing, and
    // neither a missing extension nor an added .bak passes.
    struct Case
    {
        const wchar_t* file;
        int allFloors;
    } cases[] = {
        {L"AllFloor.Dwg", 1},
        {L"ALLFLOOR.DWG", 1},
        {L"D:\\工程\\办公楼\\AllFloor.dwg", 1},
        {L"/tmp/project/allfloor.dwg", 1},
        {L"AllFloor", 0},
        {L"AllFloor.Dwg.bak", 0},
        {L"1F.dwg", 0},
        {L"D:\\AllFloor.Dwg\\1F.dwg", 0},
        {L"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CAccessProject_FloorTable::CheckIsAllFloorDWG(c.file), c.allFloors)
            << Win32::ToUtf8(c.file);
}

TEST_F(FloorTable, ADrawingFindsItsFloor)
{
    AddFloor(4, L"错层", L"allfloor.dwg", 4); // a row that names the all-floors drawing does not own it
    // The stored names are 1F.dwg and 2F.DWG, so 1f.DWG and 2F.dwg match only when case is
    // ignored. Since -1 is a real floor id, callers must judge success by the return value and not
    // by the sign of the id.
    struct Case
    {
        const wchar_t* file;
        int found;
        int floorId;
    } cases[] = {
        {L"1F.dwg", 1, 1},
        {L"1f.DWG", 1, 1},
        {L"2F.dwg", 1, 2},
        {L"C:\\工程\\2F.dwg", 1, 2},
        {L"/tmp/project/地下一层.DWG", 1, -1},
        {L"AllFloor.Dwg", 0, 12345},
        {L"9F.dwg", 0, 12345},
        {L"", 0, 12345}, // floor 3's empty drawing name is no drawing
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Win32::ToUtf8(c.file));
        // A marker that is no floor's id, so a failed lookup that wrote to the output would be
        // noticed.
        int floorId = 12345;
        EXPECT_EQ(CAccessProject_FloorTable().GetFloorIdByFloorDwg(floorId, c.file), c.found);
        EXPECT_EQ(floorId, c.floorId);
    }
}

TEST_F(FloorTable, AddingAFloorNumbersItOrKeepsItsIdFree)
{
    int floorId = FLOOR_ID_NONE;
    // With FLOOR_ID_NONE the table picks the number and hands it back through floorId: ids -1, 1,
    // 2 and 3 are in use, so the new floor is 4.
    ASSERT_EQ(CAccessProject_FloorTable().AddFloor(floorId, _T("6层"), _T("6F.dwg"), 6), 1);
    EXPECT_EQ(floorId, 4);
    int taken = 2;
    // An id already in use is refused, and the row that holds it keeps its name, drawing and show
    // number, as the query below confirms.
    EXPECT_EQ(CAccessProject_FloorTable().AddFloor(taken, _T("重复"), _T("x.dwg"), 9), 0);
    EXPECT_EQ(Query("SELECT lcmc, filename, showid FROM floor WHERE id IN (2, 4) ORDER BY id"),
              (Rows{{"2层", "2F.DWG", "1"}, {"6层", "6F.dwg", "6"}}));
}

TEST_F(FloorTable, AFloorLiesUnderTheBaseFloorWhenItsBottomIsBelowZero)
{
    // The values are bound by number, so floorId fills ?1 and elevation fills ?2 although ?2 comes
    // first in the statement.
    auto setBottom = [](int floorId, double elevation)
    {
        ASSERT_EQ(CConnectManager::Instance()->GetConnectCtrl(0)->ExecuteSQL(
                      _T("UPDATE floor SET ldmbg = ?2 WHERE id = ?1"), {floorId, elevation}),
                  1);
    };
    // The three bottoms probe the limit: -4500 and -0.5 are below zero, 0 is not. The value -0.5
    // would be lost if the elevation were cut to a whole number.
    setBottom(1, -4500);
    setBottom(2, -0.5);
    setBottom(3, 0);
    struct Case
    {
        int floorId;
        int under;
    };
    // Floors 4 and 99 have no row, and FLOOR_ID_NONE has no current floor to fall back on yet, so
    // all three give 0.
    const Case cases[] = {{1, 1}, {2, 1}, {3, 0}, {4, 0}, {99, 0}, {FLOOR_ID_NONE, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.floorId);
        EXPECT_EQ(CAccessProject_FloorTable().IsUnderBaseFloor(c.floorId), c.under);
    }
    // no floor given: the current one
    ASSERT_EQ(CSLComponentManager::Instance()->SetCurFloorID(2), 1);
    EXPECT_EQ(CAccessProject_FloorTable().IsUnderBaseFloor(FLOOR_ID_NONE), 1);
    ASSERT_EQ(CSLComponentManager::Instance()->SetCurFloorID(3), 1);
    EXPECT_EQ(CAccessProject_FloorTable().IsUnderBaseFloor(FLOOR_ID_NONE), 0);
}

TEST_F(FloorTable, WithoutAProjectEveryCallFails)
{
    // TearDown closes the project once more, so closing has to be repeatable.
    CProjectFolder::CloseProject();
    CAccessProject_FloorTable floors;
    CString name = _T("untouched");
    CUIntArray ids;
    CStringArray names;
    int floorId = FLOOR_ID_NONE;
    EXPECT_EQ(floors.GetDataSet(), nullptr);
    EXPECT_EQ(floors.GetSortDataSet(), nullptr);
    EXPECT_EQ(floors.GetFloorDwgName(1, name), 0);
    EXPECT_EQ(floors.GetFloorInfo_FloorID_LCMC(ids, names), 0);
    EXPECT_EQ(floors.GetFloorIdByFloorDwg(floorId, _T("1F.dwg")), 0);
    EXPECT_EQ(floors.AddFloor(floorId, _T("x"), _T("x.dwg"), 1), 0);
    EXPECT_EQ(floors.IsUnderBaseFloor(1), 0);
    EXPECT_EQ(std::wstring(name), L"untouched");
    // Query reads the file by its path and so still works after closing. Four floors mean that the
    // refused AddFloor wrote nothing.
    EXPECT_EQ(Query("SELECT count(*) FROM floor"), (Rows{{"4"}}));
}

TEST(FloorTableOfANewProject, TheFirstFloorAddedIsFloorOne)
{
    zvtest::TempDir dir{"zvproject"};
    // Here the project goes into a folder that already exists but holds no project, which the
    // creation accepts.
    ASSERT_EQ(CProjectFolder::CreateProject(dir.wpath().c_str(), _T("新工程")), 1);
    ASSERT_EQ(CProjectFolder::OpenProject(dir.wpath().c_str()), 1);
    int floorId = FLOOR_ID_NONE;
    EXPECT_EQ(CAccessProject_FloorTable().AddFloor(floorId, _T("首层"), _T("1F.dwg"), 1), 1);
    // In an empty table numbering starts at 1.
    EXPECT_EQ(floorId, 1);
    // The project is closed before the managers are released, in the same order as the fixture's
    // TearDown, and all of it before dir goes out of scope.
    CProjectFolder::CloseProject();
    CSLComponentManager::Release();
    CConnectManager::Release();
}
