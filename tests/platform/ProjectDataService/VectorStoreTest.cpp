// The schematic store and the components' parameter sets.
//
// Invariants: own schematics come in pairs from 10000000 on, the rebar twin one above
// its quantity schematic; catalogue ids are answered from the system data; a stored set
// reads back as it was written, and a write is all or nothing.
#include "ProjectFixture.h"

#include "LogicData/CComParmsSet_ParmName.h"
#include "LogicData/CProject_VectorParmsTable.h"
#include "LogicData/CZVVectorEntityInfo.h"
#include "LogicData/CSysComParamsSetTable.h"
#include "ProjectDataService/CAccessProject_ComParmSet_BaseTable.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_FloorGJXXInfoTable.h"
#include "ProjectDataService/CAccessProject_FloorDJXSTable.h"
#include "ProjectDataService/CAccessProject_ProjectInfoTable.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "ProjectDataService/CComponentInfo.h"
#include "ProjectDataService/CProject_ManageVectorGraph.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "ProjectDataService/CZvComParamsOpr.h"
#include "SysDataService/CAccessSysData_CsfvectordiagramTable.h"
#include "SysDataService/CSysCsfvectordiagramTable.h"
#include "SysDataService/CSysDataComParmSet_ParmValueCache.h"
#include "SysDataService/CProjectConnectTransaction.h"
#include "SysDataService/CSysDataFile.h"

#include <memory>
#include <tuple>
#include <vector>

using zvtest::Rows;
using Parm = CSysComParamsSetTable::CFieldInfo;

// Fixture with two databases: the project on connection 0 with one component of type 201, and the
// system data on connection 1 with the catalogue schematics and the default parameters.
class VectorStore : public ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // a system data with one catalogue schematic (20101 and its twin) and defaults
        const std::filesystem::path sys = dir.path() / "SysData" / "sysdata.zvdb";
        std::filesystem::create_directories(sys.parent_path());
        const CString path(Win32::FromNative(sys.string()));
        // The file is created first, then filled, and connected last, so the rows are in place
        // before anything is read through connection 1.
        ASSERT_EQ(CSysDataFile::Create(path), 1);
        // Schematic 20101 has different bytes in the two tables, which tells the quantity drawing
        // from the rebar one although both have the same id. 30201 has no graphicsid and so no
        // twin. Parameter B has a default for each rebar mode, 400 for 0 and 999 for 1.
        ASSERT_TRUE(zvtest::MakeDataBase(
            sys, "INSERT INTO vectorgraph (vectorid, graphicsid, VectorGraph) VALUES (20101, 20101, x'0102');"
                 "INSERT INTO vectorgraph (vectorid, VectorGraph) VALUES (30201, x'03');"
                 "INSERT INTO vectorgraph_graphics (vectorid, VectorGraph) VALUES (20101, x'040506');"
                 "INSERT INTO comparamsset (comtype, parmname, parmvalue, gangjin_mode) VALUES "
                 "(201, 'VectorID', '20101', 0), (201, 'B', '400', 0), (201, 'H', '600', 0), (201, 'B', "
                 "'999', 1);"));
        ASSERT_EQ(CSysDataFile::Connect(path), 1);
        AddFloor(1, L"首层", L"1F.dwg", 1);
        ASSERT_EQ(CAccessProject_ComponentsTable().InsertGJ(201, 1, _T("KZ1"), comId), 1);
    }
    void TearDown() override
    {
        // The system data file lies in the fixture's own folder, so its connection is closed
        // before the base class clears up.
        CConnectManager::Instance()->DisConnectDataBase(1);
        ProjectFixture::TearDown();
    }
    int comId = 0;

    // Calls one of the schematic getters, copies the bytes and frees the buffer, which belongs to
    // the caller.
    static std::vector<BYTE> Data(int (*get)(int, void*&, long&), int id)
    {
        void* image = nullptr;
        long length = 0;
        const int found = get(id, image, length);
        // When nothing is found the pointer stays null and the length 0, which gives an empty
        // vector; delete[] on null does nothing.
        std::vector<BYTE> bytes(static_cast<BYTE*>(image), static_cast<BYTE*>(image) + length);
        delete[] static_cast<BYTE*>(image);
        // A getter has to answer 1 exactly when it delivers bytes.
        EXPECT_EQ(found, bytes.empty() ? 0 : 1);
        return bytes;
    }
};

TEST_F(VectorStore, OwnSchematicsArePairsFromTheBaseAndCatalogueOnesComeFromTheSystemData)
{
    std::vector<std::pair<int, int>> ids;
    // Two inserts with different bytes show both the numbering and that each pair keeps its own
    // drawing.
    for (BYTE b : {BYTE(7), BYTE(8)})
    {
        CMemFile file;
        const BYTE bytes[] = {b, b, b};
        file.Write(bytes, 3);
        const BYTE info[] = {1, 2};
        int a = 0, g = 0;
        // The last two arguments receive the new ids: first the quantity schematic, then its rebar
        // twin.
        ASSERT_EQ(CProject_ManageVectorGraph::InsertVector2Project(201, _T("自定义"), &file, (void*)info, 2,
                                                                   _T(""), a, g),
                  1);
        // The position is still behind the three bytes written. The insert stores the whole file
        // regardless of the position, and leaves it as it was for the caller.
        EXPECT_EQ(file.GetPosition(), 3u);
        ids.emplace_back(a, g);
    }
    EXPECT_EQ(ids, (std::vector<std::pair<int, int>>{{10000000, 10000001}, {10000002, 10000003}}));
    // Both halves of a pair hold the same document after the insert, so 10000002 and 10000003 give
    // the same bytes.
    EXPECT_EQ(Data(&CProject_ManageVectorGraph::GetSLVectorData, 10000002), (std::vector<BYTE>{8, 8, 8}));
    EXPECT_EQ(Data(&CProject_ManageVectorGraph::GetGJVectorData, 10000003), (std::vector<BYTE>{8, 8, 8}));
    // An id counts only on its own side: 10000002 is a quantity schematic, so the rebar getter
    // finds nothing under it.
    EXPECT_TRUE(Data(&CProject_ManageVectorGraph::GetGJVectorData, 10000002).empty());
    int twin = -1;
    EXPECT_EQ(CProject_ManageVectorGraph::GetGraphicsVector(10000000, twin), 1);
    EXPECT_EQ(twin, 10000001);
    EXPECT_EQ(CProject_ManageVectorGraph::GJVectorID2SLVectorID(10000003), 10000002);

    EXPECT_EQ(Data(&CProject_ManageVectorGraph::GetSLVectorData, 20101), (std::vector<BYTE>{1, 2}));
    EXPECT_EQ(Data(&CProject_ManageVectorGraph::GetGJVectorData, 20101), (std::vector<BYTE>{4, 5, 6}));
    twin = -1;
    // For a catalogue schematic the twin comes from its graphicsid, which here is the same number.
    EXPECT_EQ(CProject_ManageVectorGraph::GetGraphicsVector(20101, twin), 1);
    EXPECT_EQ(twin, 20101);
    // 30201 exists but names no twin: the answer is 0 and the output keeps the value of the call
    // before.
    EXPECT_EQ(CProject_ManageVectorGraph::GetGraphicsVector(30201, twin), 0);
    EXPECT_EQ(twin, 20101);
    EXPECT_EQ(CProject_ManageVectorGraph::GJVectorID2SLVectorID(20101), 20101);
    EXPECT_TRUE(Data(&CProject_ManageVectorGraph::GetSLVectorData, 40404).empty());
}

TEST_F(VectorStore, AParameterSetGetsTheDefaultsOfTheRebarModeAndReadsBackAsStored)
{
    NDataModelDataSet* raw = nullptr;
    ASSERT_EQ(CSLComponentManager::Instance()->GetComParmDataSet(comId, raw), 1);
    std::unique_ptr<NDataModelDataSet> set(raw);
    // A component without rows gives a set that is empty but has its columns, so rows can be added
    // at once.
    EXPECT_EQ(set->GetRowCount(), 0);
    EXPECT_EQ(set->GetColNum(Parm::parmname), Parm::parmname_Index);
    // a row the set has keeps its value
    const int own = set->InsertRow(0);
    set->SetAsString(Parm::parmname, own, _T("H"));
    set->SetAsString(Parm::parmvalue, own, _T("650"));
    // Fills in only the names the set does not have yet, in memory; nothing reaches the project
    // until the set is stored. No rebar mode is set so far, so the defaults of mode 0 are used.
    ASSERT_EQ(CSLComponentManager::Instance()->SetDefaultComParmValue(comId, 201, 1, set.get()), 1);
    ASSERT_EQ(CSLComponentManager::Instance()->SetComParmDataSet(comId, set.get()), 1);
    const std::string where =
        " FROM comparmsset_comid WHERE comid = " + std::to_string(comId) + " ORDER BY id";
    // H keeps 650 against the default of 600, and VectorID and B are appended behind it. The
    // comtype 0 of H is the cell that the test left unset, while the added rows carry the type
    // 201.
    EXPECT_EQ(Query("SELECT parmname, parmvalue, comtype" + where),
              (Rows{{"H", "650", "0"}, {"VectorID", "20101", "201"}, {"B", "400", "201"}}));

    // a write that fails leaves the rows as they were
    ASSERT_TRUE(zvtest::MakeDataBase(DataBase(),
                                     "CREATE TRIGGER no_x BEFORE INSERT ON comparmsset_comid WHEN "
                                     "NEW.parmname = 'x' BEGIN SELECT RAISE(ABORT, 'no'); END;"));
    // Row 2 is renamed, so H has already been written when the trigger strikes. Finding the three
    // old names afterwards shows that both the deletion and the first insert were taken back.
    set->SetAsString(Parm::parmname, 2, _T("x"));
    EXPECT_EQ(CSLComponentManager::Instance()->SetComParmDataSet(comId, set.get()), 0);
    EXPECT_EQ(Query("SELECT parmname" + where), (Rows{{"H"}, {"VectorID"}, {"B"}}));
    // No component 5000 exists: storing for it is refused, and reading gives 0 and leaves the
    // pointer null.
    EXPECT_EQ(CSLComponentManager::Instance()->SetComParmDataSet(5000, set.get()), 0);
    NDataModelDataSet* none = nullptr;
    EXPECT_EQ(CSLComponentManager::Instance()->GetComParmDataSet(5000, none), 0);
    EXPECT_EQ(none, nullptr);

    // From here on the project is in rebar mode 1, for which the system data has just one default.
    ASSERT_EQ(CAccessProject_ProjectInfoTable().SetProjectInfo_ParmValue(
                  CSLComponentManager::ProjectGangJinModeParm, _T("1")),
              1);
    CSysComParamsSetTable fresh;
    fresh.InitFieldStr();
    CSLComponentManager::Instance()->SetDefaultComParmValue(comId, 201, 1, &fresh);
    // Only B with 999 is added. VectorID and H exist for mode 0 alone, and the defaults of one
    // mode are not filled up from the other.
    ASSERT_EQ(fresh.GetRowCount(), 1);
    EXPECT_EQ(fresh.GetAsString(Parm::parmvalue, 1), CString(_T("999")));
}

TEST_F(VectorStore, SchematicParametersGiveTheRebarNote)
{
    CProject_VectorParmsTable* raw = nullptr;
    ASSERT_EQ(CAccessProject_ComponentsTable().GetVectorParmDataSet(comId, raw), 1);
    std::unique_ptr<CProject_VectorParmsTable> set(raw);
    // The second parameter has an empty value, to show that it is left out of the note together
    // with its separator.
    const wchar_t* rows[][2] = {{L"B", L"400"}, {L"gj", L""}, {L"jbzj", L"4C22"}};
    for (auto& r : rows)
    {
        const int row = set->InsertRow(0);
        set->SetAsString(CProject_VectorParmsTable::CFieldInfo::parmname, row, r[0]);
        set->SetAsString(CProject_VectorParmsTable::CFieldInfo::parmvalue, row, r[1]);
        set->SetAsString(CProject_VectorParmsTable::CFieldInfo::msgInfo, row, _T("说明"));
    }
    ASSERT_EQ(CSLComponentManager::Instance()->SetVectorParmDataSet(comId, set.get()), 1);
    CString note = _T("untouched");
    EXPECT_EQ(CComponentsContainer::ReSumGJBz_VectorInfo(comId, note), 1);
    // Each parameter gives name$value, joined by semicolons in the order of the rows, with none at
    // the end.
    EXPECT_EQ(note, CString(_T("B$400;jbzj$4C22")));
    note = _T("untouched");
    // For an unknown component the note is not touched, so the caller has to look at the return
    // value.
    EXPECT_EQ(CComponentsContainer::ReSumGJBz_VectorInfo(5000, note), 0);
    EXPECT_EQ(note, CString(_T("untouched")));
    EXPECT_EQ(Query("SELECT msgInfo FROM vectorparms_comid WHERE parmname = 'jbzj'"), (Rows{{"说明"}}));
}

TEST_F(VectorStore, SavingNeedsAnOpenProjectWithNothingPending)
{
    EXPECT_EQ(CSLComponentManager::Instance()->SaveProject(), 1);
    {
        // The transaction stays open until the end of the block. Saving in the meantime is
        // refused, as the project would contain changes not yet decided on.
        CProjectConnectTransaction open;
        EXPECT_EQ(CSLComponentManager::Instance()->SaveProject(), 0);
    }
    CString xml = _T("untouched");
    // The floor has no such entry: the answer is 0 and the string keeps its content.
    EXPECT_EQ(CAccessProject_FloorDJXSTable().GetDJXS_Str(201, 1, xml), 0);
    EXPECT_EQ(xml, CString(_T("untouched")));
    CProjectFolder::CloseProject();
    EXPECT_EQ(CSLComponentManager::Instance()->SaveProject(), 0);
}

namespace
{
std::vector<BYTE> DescriptionImage(const wchar_t* spec)
{
    // Builds the stored form of a description through the class's own writer, so the tests do not
    // depend on the byte layout. WriteToBuffer allocates the buffer, which is freed here after
    // copying.
    CZVVectorEntityInfo info;
    info.SetVectorSpecInfo(spec);
    unsigned char* bytes = nullptr;
    long length = 0;
    info.WriteToBuffer(bytes, length);
    std::vector<BYTE> image(bytes, bytes + length);
    delete[] bytes;
    return image;
}
} // namespace

// Invariants: a component's schematic description is that of the schematic its "VectorID"
// parameter names (or, before it has one, of its schematic parameter rows), from the
// project for own schematics and from the system data for the catalogue's; the manager
// keeps one object per component, read anew at each call.
TEST_F(VectorStore, AComponentsSchematicDescriptionFollowsItsSchematic)
{
    CSLComponentManager* manager = CSLComponentManager::Instance();
    // The component has neither parameter rows nor schematic rows at this point.
    EXPECT_EQ(manager->GetVectorEntityInfo(comId), nullptr); // no schematic named yet
    CConnect_sqlite* system = CConnectManager::Instance()->GetConnectCtrl(1);
    // The description is bound as a blob, since its image is binary and cannot be written into the
    // SQL text as it is.
    ASSERT_EQ(system->ExecuteSQL(_T("UPDATE vectorgraph SET vectorinfo = ?1 WHERE vectorid = 20101"),
                                 {CZVSqlValue(DescriptionImage(L"目录&A&0&k\\k\\0$1"))}),
              1);
    // only schematic parameter rows: their schematic
    CProject_VectorParmsTable rows;
    rows.InitFieldStr();
    // The inner InsertRow returns the number of the new row, which the setter then uses.
    rows.SetAsInteger(_T("vectorid"), rows.InsertRow(0), 20101);
    ASSERT_EQ(manager->SetVectorParmDataSet(comId, &rows), 1);
    // The object belongs to the manager and must not be deleted by the caller.
    CZVVectorEntityInfo* info = manager->GetVectorEntityInfo(comId);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetVectorSpecInfo(), _T("目录&A&0&k\\k\\0$1"));

    // an own schematic named by the parameter: the project's description
    CMemFile file;
    const BYTE document[] = {1};
    file.Write(document, 1);
    const std::vector<BYTE> own = DescriptionImage(L"自定义&B&0&k\\k\\0$2");
    int a = 0, g = 0;
    // The first own schematic of this project gets the id 10000000, which the parameter below
    // names as text.
    ASSERT_EQ(CProject_ManageVectorGraph::InsertVector2Project(201, _T("自定义"), &file, (void*)own.data(),
                                                               (long)own.size(), _T(""), a, g),
              1);
    CSysComParamsSetTable parms;
    parms.InitFieldStr();
    const int row = parms.InsertRow(0);
    parms.SetAsString(Parm::parmname, row, CComParmsSet_ParmName::VectorID);
    parms.SetAsString(Parm::parmvalue, row, _T("10000000"));
    // The schematic rows naming 20101 are still stored, so both sources now exist and the VectorID
    // parameter has to win.
    ASSERT_EQ(manager->SetComParmDataSet(comId, &parms), 1);
    // A caller that kept the pointer sees the new description after this call. Whoever needs the
    // old one has to copy it first.
    EXPECT_EQ(manager->GetVectorEntityInfo(comId), info); // the same object, read anew
    EXPECT_EQ(info->GetVectorSpecInfo(), _T("自定义&B&0&k\\k\\0$2"));

    // a schematic without description: none
    parms.SetAsString(Parm::parmvalue, row, _T("30201"));
    ASSERT_EQ(manager->SetComParmDataSet(comId, &parms), 1);
    EXPECT_EQ(manager->GetVectorEntityInfo(comId), nullptr);
    EXPECT_EQ(manager->GetVectorEntityInfo(99999), nullptr);
}

TEST_F(VectorStore, TheComponentInfoIsReadAnewIntoTheSameObject)
{
    CSLComponentManager* manager = CSLComponentManager::Instance();
    const CComponentInfo* info = manager->GetComponentInfo_const(comId);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetComID(), comId);
    EXPECT_EQ(info->GetComType(), 201);
    EXPECT_EQ(info->GetFloorID(), 1);
    EXPECT_EQ(info->GetComName(), _T("KZ1"));
    // Changes the type directly in the database, past the manager, so a manager answering from
    // memory would still tell 201.
    ASSERT_TRUE(zvtest::MakeDataBase(DataBase(), "UPDATE components SET comtype = 202"));
    // The call itself does the reading: the pointer is the same as before, and only its content
    // has moved on to 202.
    EXPECT_EQ(manager->GetComponentInfo_const(comId), info);
    EXPECT_EQ(info->GetComType(), 202);
    // For an id without a component no empty object is handed out but null.
    EXPECT_EQ(manager->GetComponentInfo_const(comId + 1), nullptr);
}

TEST_F(VectorStore, TheCodeEditionAndTheFloorsValuesOfIt)
{
    CSLComponentManager* manager = CSLComponentManager::Instance();
    EXPECT_EQ(manager->IsGreaterThan03G(), 0); // unset: 03G
    // Both later editions, 11G and 16G, answer 1. An empty edition counts like one that was never
    // set, as 03G.
    for (const auto& [edition, later] :
         std::vector<std::pair<const wchar_t*, int>>{{L"03G", 0}, {L"11G", 1}, {L"16G", 1}, {L"", 0}})
    {
        ASSERT_EQ(CAccessProject_ProjectInfoTable().SetProjectInfo_ParmValue(
                      CSLComponentManager::ProjectCodeEditionParm, edition),
                  1);
        EXPECT_EQ(manager->IsGreaterThan03G(), later) << Win32::ToUtf8(edition);
    }
    // The type is rounded down to its hundred, 1206 to 1200, and it is under this number that the
    // floor's values are stored.
    EXPECT_EQ(CAccessProject_FloorGJXXInfoTable::ConvertComType(201), 200);
    EXPECT_EQ(CAccessProject_FloorGJXXInfoTable::ConvertComType(1206), 1200);
    // The same parameter exists for both editions, and twice for 11G, to show which row is taken.
    ASSERT_TRUE(zvtest::MakeDataBase(DataBase(),
                                     "INSERT INTO floor_gjxxinfo (floorid, comtype, edition, parmname, "
                                     "parmvalue) VALUES (1, 200, '03G', 'MG1', '35d'), "
                                     "(1, 200, '11G', 'MG1', '40d'), (1, 200, '11G', 'MG1', 'later')"));
    CString value = _T("none");
    EXPECT_EQ(CZvComParamsOpr::Get03GFloorMGDJValue(1, 200, _T("MG1"), value), 1);
    EXPECT_EQ(value, _T("35d"));
    // Of the two 11G rows the first one, 40d, is used.
    EXPECT_EQ(CZvComParamsOpr::Get11GFloorMGDJValue(1, 200, _T("MG1"), value), 1);
    EXPECT_EQ(value, _T("40d"));
    // Neither another floor nor another spelling of the name finds the value, and in both cases
    // the output keeps 40d.
    EXPECT_EQ(CZvComParamsOpr::Get11GFloorMGDJValue(2, 200, _T("MG1"), value), 0);
    EXPECT_EQ(CZvComParamsOpr::Get11GFloorMGDJValue(1, 200, _T("mg1"), value), 0);
    EXPECT_EQ(value, _T("40d"));
}

TEST_F(VectorStore, TheTypesParameterSetsAreABoundSet)
{
    // The row with id 2 is inserted first, yet the set has to begin with id 1.
    ASSERT_TRUE(zvtest::MakeDataBase(DataBase(),
                                     "INSERT INTO comparmset_base (id, comtype, parmname, InvalidMsg) "
                                     "VALUES (2, 201, 'b', 'x'), (1, 201, 'a', 'y')"));
    std::unique_ptr<CProject_ComParmSet_BaseTable> set(CAccessProject_ComParmSet_BaseTable().GetDataSet());
    ASSERT_TRUE(set);
    ASSERT_EQ(set->GetRowCount(), 2);
    EXPECT_EQ(set->GetAsString(CProject_ComParmSet_BaseTable::CFieldInfo::parmname, 1), _T("a"));
    set->SetAsString(CProject_ComParmSet_BaseTable::CFieldInfo::InvalidMsg, 1, _T("new"));
    // The set is bound to its connection: changing a cell alters only the set, and this call
    // writes the change back. Row 2 was not edited and keeps its message.
    ASSERT_EQ(set->DoSqlUpdate(), 1);
    EXPECT_EQ(Query("SELECT id, InvalidMsg FROM comparmset_base ORDER BY id"),
              (Rows{{"1", "new"}, {"2", "x"}}));
}

// Invariants: node diagrams are found by type, id and rebar mode, their names by id and
// mode; the defaults cache answers as the system data does, once read.
TEST_F(VectorStore, NodeDiagramsAndTheDefaultsCacheOfTheSystemData)
{
    CConnect_sqlite* system = CConnectManager::Instance()->GetConnectCtrl(1);
    // Diagram 10101 exists twice for type 201, once per rebar mode and with different bytes and
    // names, so a lookup that ignored the mode would be noticed. The third diagram has no image.
    ASSERT_EQ(
        system->ExecuteSQL(
            _T("INSERT INTO csfvectordiagram (id, comtype, parmName, valuevectorid, viewtext, gangjin_mode, ")
            _T("VectorGraph) VALUES (1, 201, 'JDSZ', 10101, '节点一', 0, x'0a0b'), ")
            _T("(2, 201, 'JDSZ', 10101, '节点甲', 1, x'0c'), (3, 202, 'JDSZ', 10301, '', 0, NULL)")),
        1);
    CAccessSysData_CsfvectordiagramTable catalogue;
    void* image = nullptr;
    int length = 0;
    // The arguments are rebar mode, type and id. Mode 1 has to give the single byte 0c and not the
    // two bytes of mode 0.
    EXPECT_EQ(catalogue.GetVectorGraph_VectorID(1, 201, 10101, image, length), 1);
    EXPECT_EQ(std::vector<BYTE>(static_cast<BYTE*>(image), static_cast<BYTE*>(image) + length),
              (std::vector<BYTE>{0x0c}));
    // The image belongs to the caller. The pointer keeps its old value after the delete, and the
    // next calls have to overwrite it.
    delete[] static_cast<BYTE*>(image);
    // The first case is a diagram without an image, the second an id that belongs to another type,
    // the third a mode that has no rows.
    for (const auto& [mode, type, id] :
         std::vector<std::tuple<int, int, int>>{{0, 202, 10301}, {0, 202, 10101}, {2, 201, 10101}})
    {
        EXPECT_EQ(catalogue.GetVectorGraph_VectorID(mode, type, id, image, length), 0);
        // A failed lookup resets pointer and length, so a caller does not go on with the buffer of
        // an earlier call.
        EXPECT_EQ(image, nullptr);
        EXPECT_EQ(length, 0);
    }
    CString name = _T("none");
    EXPECT_EQ(catalogue.GetVectorName(1, 10101, name), 1);
    EXPECT_EQ(name, _T("节点甲"));
    // 10301 exists for mode 0 only; the name of the call before stays in the output.
    EXPECT_EQ(catalogue.GetVectorName(1, 10301, name), 0);
    EXPECT_EQ(name, _T("节点甲"));
    std::unique_ptr<CSysCsfvectordiagramTable> all(catalogue.GetDataSet());
    ASSERT_TRUE(all);
    ASSERT_EQ(all->GetRowCount(), 3);
    EXPECT_EQ(all->GetAsString(CSysCsfvectordiagramTable::CFieldInfo::viewtext, 2), _T("节点甲"));
    all->SetAsString(CSysCsfvectordiagramTable::CFieldInfo::viewtext, 2, _T("changed"));
    EXPECT_EQ(all->GetConnect(), nullptr); // a copy of its own: the catalogue stays
    EXPECT_EQ(catalogue.GetVectorName(1, 10101, name), 1);
    EXPECT_EQ(name, _T("节点甲"));

    // A second B for subtype 2, with a message of its own, next to the general one without a
    // subtype.
    ASSERT_EQ(system->ExecuteSQL(
                  _T("INSERT INTO comparamsset (comtype, SubComType, parmname, parmvalue, InvalidMsg, ")
                  _T("gangjin_mode) VALUES (201, 2, 'B', 'sub', 'm2', 0)")),
              1);
    CSysDataComParmSet_ParmValueCache cache;
    CString value, message = _T("kept");
    EXPECT_EQ(cache.GetParmValue(201, 0, _T("B"), value, message), 1);
    EXPECT_EQ(value, _T("400"));
    // The general row has no message, and the output is emptied for it; the text "kept" does not
    // survive a successful lookup.
    EXPECT_EQ(message, _T(""));
    EXPECT_EQ(cache.GetParmValue(201, 2, _T("B"), value, message), 1);
    EXPECT_EQ(value, _T("sub"));
    EXPECT_EQ(message, _T("m2"));
    // read once: what the system data gets later is not seen by this pass
    ASSERT_EQ(system->ExecuteSQL(_T("UPDATE comparamsset SET parmvalue = 'later'")), 1);
    // H was not asked for before the update and still gives the old 600, so the first question
    // reads the defaults as a whole and not name by name.
    EXPECT_EQ(cache.GetParmValue(201, 0, _T("H"), value, message), 1);
    EXPECT_EQ(value, _T("600"));
    // Names are exact here too, and a failed question leaves the value of the one before.
    EXPECT_EQ(cache.GetParmValue(201, 0, _T("b"), value, message), 0);
    EXPECT_EQ(cache.GetParmValue(999, 0, _T("B"), value, message), 0);
    EXPECT_EQ(value, _T("600"));
    // A cache made after the update reads for itself and sees the new value. Its argument is the
    // rebar mode, and the first cache, made without one, answered for mode 0.
    CSysDataComParmSet_ParmValueCache rebar(1);
    EXPECT_EQ(rebar.GetParmValue(201, 0, _T("B"), value, message), 1);
    EXPECT_EQ(value, _T("later"));
}
