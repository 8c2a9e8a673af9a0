// The schematic store and the components' parameter sets.
//
// Invariants: own schematics come in pairs from 10000000 on, the rebar twin one above
// its quantity schematic; catalogue ids are answered from the system data; a stored set
// reads back as it was written, and a write is all or nothing.
#include "ProjectFixture.h"

#include "LogicData/CProject_VectorParmsTable.h"
#include "LogicData/CSysComParamsSetTable.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_FloorDJXSTable.h"
#include "ProjectDataService/CAccessProject_ProjectInfoTable.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "ProjectDataService/CProject_ManageVectorGraph.h"
#include "SysDataService/CProjectConnectTransaction.h"
#include "SysDataService/CSysDataFile.h"

#include <memory>
#include <vector>

using zvtest::Rows;
using Parm = CSysComParamsSetTable::CFieldInfo;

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
        ASSERT_EQ(CSysDataFile::Create(path), 1);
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
        CConnectManager::Instance()->DisConnectDataBase(1);
        ProjectFixture::TearDown();
    }
    int comId = 0;

    static std::vector<BYTE> Data(int (*get)(int, void*&, long&), int id)
    {
        void* image = nullptr;
        long length = 0;
        const int found = get(id, image, length);
        std::vector<BYTE> bytes(static_cast<BYTE*>(image), static_cast<BYTE*>(image) + length);
        delete[] static_cast<BYTE*>(image);
        EXPECT_EQ(found, bytes.empty() ? 0 : 1);
        return bytes;
    }
};

TEST_F(VectorStore, OwnSchematicsArePairsFromTheBaseAndCatalogueOnesComeFromTheSystemData)
{
    std::vector<std::pair<int, int>> ids;
    for (BYTE b : {BYTE(7), BYTE(8)})
    {
        CMemFile file;
        const BYTE bytes[] = {b, b, b};
        file.Write(bytes, 3);
        const BYTE info[] = {1, 2};
        int a = 0, g = 0;
        ASSERT_EQ(CProject_ManageVectorGraph::InsertVector2Project(201, _T("自定义"), &file, (void*)info, 2,
                                                                   _T(""), a, g),
                  1);
        EXPECT_EQ(file.GetPosition(), 3u);
        ids.emplace_back(a, g);
    }
    EXPECT_EQ(ids, (std::vector<std::pair<int, int>>{{10000000, 10000001}, {10000002, 10000003}}));
    EXPECT_EQ(Data(&CProject_ManageVectorGraph::GetSLVectorData, 10000002), (std::vector<BYTE>{8, 8, 8}));
    EXPECT_EQ(Data(&CProject_ManageVectorGraph::GetGJVectorData, 10000003), (std::vector<BYTE>{8, 8, 8}));
    EXPECT_TRUE(Data(&CProject_ManageVectorGraph::GetGJVectorData, 10000002).empty());
    int twin = -1;
    EXPECT_EQ(CProject_ManageVectorGraph::GetGraphicsVector(10000000, twin), 1);
    EXPECT_EQ(twin, 10000001);
    EXPECT_EQ(CProject_ManageVectorGraph::GJVectorID2SLVectorID(10000003), 10000002);

    EXPECT_EQ(Data(&CProject_ManageVectorGraph::GetSLVectorData, 20101), (std::vector<BYTE>{1, 2}));
    EXPECT_EQ(Data(&CProject_ManageVectorGraph::GetGJVectorData, 20101), (std::vector<BYTE>{4, 5, 6}));
    twin = -1;
    EXPECT_EQ(CProject_ManageVectorGraph::GetGraphicsVector(20101, twin), 1);
    EXPECT_EQ(twin, 20101);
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
    EXPECT_EQ(set->GetRowCount(), 0);
    EXPECT_EQ(set->GetColNum(Parm::parmname), Parm::parmname_Index);
    // a row the set has keeps its value
    const int own = set->InsertRow(0);
    set->SetAsString(Parm::parmname, own, _T("H"));
    set->SetAsString(Parm::parmvalue, own, _T("650"));
    ASSERT_EQ(CSLComponentManager::Instance()->SetDefaultComParmValue(comId, 201, 1, set.get()), 1);
    ASSERT_EQ(CSLComponentManager::Instance()->SetComParmDataSet(comId, set.get()), 1);
    const std::string where =
        " FROM comparmsset_comid WHERE comid = " + std::to_string(comId) + " ORDER BY id";
    EXPECT_EQ(Query("SELECT parmname, parmvalue, comtype" + where),
              (Rows{{"H", "650", "0"}, {"VectorID", "20101", "201"}, {"B", "400", "201"}}));

    // a write that fails leaves the rows as they were
    ASSERT_TRUE(zvtest::MakeDataBase(DataBase(),
                                     "CREATE TRIGGER no_x BEFORE INSERT ON comparmsset_comid WHEN "
                                     "NEW.parmname = 'x' BEGIN SELECT RAISE(ABORT, 'no'); END;"));
    set->SetAsString(Parm::parmname, 2, _T("x"));
    EXPECT_EQ(CSLComponentManager::Instance()->SetComParmDataSet(comId, set.get()), 0);
    EXPECT_EQ(Query("SELECT parmname" + where), (Rows{{"H"}, {"VectorID"}, {"B"}}));
    EXPECT_EQ(CSLComponentManager::Instance()->SetComParmDataSet(5000, set.get()), 0);
    NDataModelDataSet* none = nullptr;
    EXPECT_EQ(CSLComponentManager::Instance()->GetComParmDataSet(5000, none), 0);
    EXPECT_EQ(none, nullptr);

    ASSERT_EQ(CAccessProject_ProjectInfoTable().SetProjectInfo_ParmValue(
                  CSLComponentManager::ProjectGangJinModeParm, _T("1")),
              1);
    CSysComParamsSetTable fresh;
    fresh.InitFieldStr();
    CSLComponentManager::Instance()->SetDefaultComParmValue(comId, 201, 1, &fresh);
    ASSERT_EQ(fresh.GetRowCount(), 1);
    EXPECT_EQ(fresh.GetAsString(Parm::parmvalue, 1), CString(_T("999")));
}

TEST_F(VectorStore, SchematicParametersGiveTheRebarNote)
{
    CProject_VectorParmsTable* raw = nullptr;
    ASSERT_EQ(CAccessProject_ComponentsTable().GetVectorParmDataSet(comId, raw), 1);
    std::unique_ptr<CProject_VectorParmsTable> set(raw);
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
    EXPECT_EQ(note, CString(_T("B$400;jbzj$4C22")));
    note = _T("untouched");
    EXPECT_EQ(CComponentsContainer::ReSumGJBz_VectorInfo(5000, note), 0);
    EXPECT_EQ(note, CString(_T("untouched")));
    EXPECT_EQ(Query("SELECT msgInfo FROM vectorparms_comid WHERE parmname = 'jbzj'"), (Rows{{"说明"}}));
}

TEST_F(VectorStore, SavingNeedsAnOpenProjectWithNothingPending)
{
    EXPECT_EQ(CSLComponentManager::Instance()->SaveProject(), 1);
    {
        CProjectConnectTransaction open;
        EXPECT_EQ(CSLComponentManager::Instance()->SaveProject(), 0);
    }
    CString xml = _T("untouched");
    EXPECT_EQ(CAccessProject_FloorDJXSTable().GetDJXS_Str(201, 1, xml), 0);
    EXPECT_EQ(xml, CString(_T("untouched")));
    CProjectFolder::CloseProject();
    EXPECT_EQ(CSLComponentManager::Instance()->SaveProject(), 0);
}
