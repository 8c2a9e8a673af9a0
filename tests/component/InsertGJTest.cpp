// Inserting components through the component container's callback, as every module of
// the application does, and running the parameter and schematic steps again.
//
// Invariants: a new component gets the system defaults of its (folded) type, its
// schematic parameters come from the schematic its "VectorID" names (its rebar twin when
// it has one); an insertion that does not complete leaves nothing of the component and no
// id naming one, and a component saved whole stays whatever fails after it.
#include "ComponentFixture.h"
#include "ScriptedUser.h"
#include "TestLogs.h"

#include "CadBase/CErrLog.h"
#include "DialogKernel/ZVERROR.h"
#include "LogicData/CSysComParamsSetTable.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_ProjectInfoTable.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "UtilityOps/CTiming.h"
#include "Win32/Platform.h"

#include <cwchar>
#include <stdexcept>
#include <vector>

using zvtest::Rows;

namespace
{
std::vector<int> g_hookCalls;
int RecordingHook(int comId)
{
    g_hookCalls.push_back(comId);
    return 7;
}
int ThrowingHook(int)
{
    throw std::runtime_error("column update failed");
}

int Insert(int type, int floor, const wchar_t* name)
{
    int comId = 0;
    EXPECT_EQ(CComponentsContainer::InsertGJAllParm(type, floor, name, 1, comId), 1);
    return comId;
}

const Rows kColumnSchematic = {
    {"20101", "Text", "2", "B", "400", ""},
    {"20101", "Text", "2", "H", "600", ""},
    {"20101", "Text", "0", "jbzj", "4C22", "角筋"},
    {"20101", "Text", "0", "gj", "A8@100/200", ""},
};
} // namespace

class InsertGJ : public ComponentFixture
{
protected:
    void SetUp() override
    {
        ComponentFixture::SetUp();
        g_hookCalls.clear();
        CGJ_UIControl::RegistCallBackFun(&RecordingHook);
    }
};

class InsertGJInRun : public InsertGJ, public ::testing::WithParamInterface<int>
{
};

// The schematic is chosen by its twin, not by the run: both runs insert the same column.
TEST_P(InsertGJInRun, AColumnGetsItsDefaultsTheRebarTwinsParametersItsNoteAndTheHook)
{
    CZVUI_Context::Instance()->SetSoftRunMode(GetParam());
    CTiming::ClearRecords();
    const int comId = Insert(201, 1, L"KZ1");
    ASSERT_GE(comId, 102);

    Rows parms = ParmRows(comId);
    ASSERT_EQ(parms.size(), 5u);
    EXPECT_EQ(parms[0], (std::vector<std::string>{"VectorID", "20101", "0", ""}));
    EXPECT_EQ(parms[1], (std::vector<std::string>{"VectorID_Gj", "20101", "0", ""}));
    // the node-diagram row's XML is what the node-diagram step gives: the stale default is gone
    EXPECT_EQ(parms[2], (std::vector<std::string>{"JDSZ", "10101", "6", ""}));
    // the lap-joint row holds the type's lap-joint forms of the project
    EXPECT_EQ(parms[3][0], "DJXS");
    EXPECT_NE(parms[3][1].find("电渣压力焊"), std::string::npos);
    EXPECT_NE(parms[3][1].find("绑扎"), std::string::npos);
    EXPECT_EQ(parms[4], (std::vector<std::string>{"hntdj", "C30", "0", ""}));

    EXPECT_EQ(VectorRows(comId), kColumnSchematic);
    EXPECT_EQ(Note(comId), "B$400;H$600;jbzj$4C22;gj$A8@100/200");
    EXPECT_EQ(g_hookCalls, std::vector<int>{comId});

    CString line;
    line.Format(_T("pVectorParmDataSet GetRowCount\tComID %d\t4"), comId);
    EXPECT_TRUE(zvtest::Traced(line, 1));
    bool probed = false;
    for (const auto& r : CTiming::Records())
        probed |= r.name == _T("CGJ_UIControl::InsertGJ") && r.group == _T("add component");
    EXPECT_TRUE(probed);
}
INSTANTIATE_TEST_SUITE_P(Runs, InsertGJInRun, ::testing::Values(0, 1));

TEST_F(InsertGJ, ABeamOfType313IsStoredAs302WithItsQuantitySchematicAndNoHook)
{
    const int comId = Insert(313, 2, L"KL1");
    EXPECT_EQ(Query("SELECT comtype, floorid, comname FROM components WHERE id = " + std::to_string(comId)),
              (Rows{{"302", "2", "KL1"}}));
    EXPECT_EQ(VectorRows(comId),
              (Rows{{"30201", "Text", "2", "B", "250", ""}, {"30201", "Text", "2", "H", "500", ""}}));
    EXPECT_EQ(ParmRows(comId)[0], (std::vector<std::string>{"VectorID", "30201", "0", ""}));
    // 302 has no lap-joint forms in the project: the row is empty
    EXPECT_EQ(ParmRows(comId)[2], (std::vector<std::string>{"DJXS", "", "0", ""}));
    EXPECT_TRUE(g_hookCalls.empty());
}

TEST_F(InsertGJ, Type314IsStoredAs304)
{
    const int comId = Insert(314, 1, L"L1");
    EXPECT_EQ(CSLComponentManager::Instance()->GetComType(comId), 304);
}

// A schematic without image must not hand the column's parameters to the room.
TEST_F(InsertGJ, ARoomWhoseSchematicHasNoImageGetsNoParametersOfTheSchematicLoadedBefore)
{
    const int column = Insert(201, 1, L"KZ1");
    const int room = Insert(701, 1, L"FJ1");
    EXPECT_EQ(VectorRows(column).size(), 4u);
    EXPECT_TRUE(VectorRows(room).empty());
    EXPECT_EQ(Note(room), "");
    EXPECT_EQ(ParmRows(room)[0], (std::vector<std::string>{"VectorID", "70101", "0", ""}));
    EXPECT_EQ(g_hookCalls, std::vector<int>{column}); // 7xx calls no hook
}

// Other modules set the public hook itself; the module must see what they wrote.
TEST_F(InsertGJ, AHookWrittenDirectlyByAnotherModuleIsTheOneCalled)
{
    CGJ_UIControl::UnRegistCallBackFun();
    CGJ_UIControl::m_pCalBack = &RecordingHook;
    const int column = Insert(201, 1, L"KZ2");
    EXPECT_EQ(g_hookCalls, std::vector<int>{column});
    EXPECT_EQ(CGJ_UIControl::UpdatePillarGJByRecogn(column), CGJ_UIControl::m_pCalBack(column));
    CGJ_UIControl::m_pCalBack = nullptr;
}

TEST_F(InsertGJ, TheRoomRefreshClearsReferencesToComponentsThatAreGone)
{
    const int column = Insert(201, 1, L"KZ1");
    const int room = Insert(701, 1, L"FJ1");
    CString sql;
    sql.Format(_T("UPDATE comparmsset_comid SET parmvalue = '%d' WHERE comid = %d AND parmname = 'dmzs'"),
               column, room);
    Exec(sql);
    EXPECT_EQ(CGJ_UIControl::Instance()->ReFreshFangJianComParms_ComID(room), 1);
    EXPECT_EQ(ParmRows(room)[1][1], std::to_string(column)); // still there: kept

    ASSERT_EQ(CAccessProject_ComponentsTable().DeleteComponent(column), 1);
    EXPECT_EQ(CGJ_UIControl::Instance()->ReFreshFangJianComParms_ComID(room), 1);
    EXPECT_EQ(ParmRows(room)[1][1], "0");
    EXPECT_EQ(CGJ_UIControl::Instance()->ReFreshFangJianComParms_ComID(column), 0); // no room

    // the set form refreshes the given set and stores nothing
    NDataModelDataSet* parms = nullptr;
    ASSERT_EQ(CSLComponentManager::Instance()->GetComParmDataSet(room, parms), 1);
    std::unique_ptr<NDataModelDataSet> owned(parms);
    parms->SetAsString(CSysComParamsSetTable::CFieldInfo::parmvalue, 2, _T("99999"));
    EXPECT_EQ(CGJ_UIControl::Instance()->ReFreshFangJianComParms_ComID(room, parms), 1);
    EXPECT_EQ(CString(parms->GetAsString(CSysComParamsSetTable::CFieldInfo::parmvalue, 2)), CString(_T("0")));
    EXPECT_EQ(CGJ_UIControl::Instance()->ReFreshFangJianComParms_ComID(room, nullptr), 0);
}

struct WzcdCase
{
    const wchar_t* mode;
    const char* wzcd6;
};

class InsertGJRebarMode : public InsertGJ, public ::testing::WithParamInterface<WzcdCase>
{
};

TEST_P(InsertGJRebarMode, Schematic120601TakesTheRebarModesWzcd6)
{
    ASSERT_EQ(CAccessProject_ProjectInfoTable().SetProjectInfo_ParmValue(
                  CSLComponentManager::ProjectGangJinModeParm, GetParam().mode),
              1);
    const int comId = Insert(1206, 1, L"X1");
    EXPECT_EQ(VectorRows(comId), (Rows{{"120601", "Text", "0", "d", "12", ""},
                                       {"120601", "Text", "0", "wzcd6", GetParam().wzcd6, ""}}));
}
INSTANTIATE_TEST_SUITE_P(Modes, InsertGJRebarMode,
                         ::testing::Values(WzcdCase{L"0", "35*d"}, WzcdCase{L"1", "max(15*d,200)"}));

TEST_F(InsertGJ, WithoutTheNoteFlagTheNoteIsNeitherSummedNorStored)
{
    int comId = 0;
    ASSERT_EQ(CGJ_UIControl::Instance()->InsertGJ(201, 1, _T("KZ1"), 0, comId, 0), 1);
    EXPECT_EQ(Note(comId), "");
    EXPECT_EQ(VectorRows(comId).size(), 4u);
}

TEST_F(InsertGJ, AGivenRebarSchematicIsTakenOnlyWhenTheSchematicHasATwin)
{
    int column = 0, beam = 0;
    ASSERT_EQ(CGJ_UIControl::Instance()->InsertGJ(201, 1, _T("KZ2"), 0, column, CString(_T("20102"))), 1);
    EXPECT_EQ(VectorRows(column), (Rows{{"20102", "Text", "2", "B", "500", ""},
                                        {"20102", "Text", "2", "H", "500", ""},
                                        {"20102", "Text", "0", "zj", "12C20", ""}}));
    EXPECT_EQ(Note(column), "B$500;H$500;zj$12C20");
    // the parameter row keeps what the defaults say
    EXPECT_EQ(ParmRows(column)[1][1], "20101");

    ASSERT_EQ(CGJ_UIControl::Instance()->InsertGJ(302, 1, _T("KL2"), 0, beam, 1, CString(_T("20102"))), 1);
    EXPECT_EQ(VectorRows(beam)[0][0], "30201");
}

// ---- insertions that cannot complete ----

class InsertGJFailure : public InsertGJ
{
protected:
    void Customise(zvtest::TestSystemData& sys) override
    {
        sys.AddDefault({999, L"hntdj", L"C30"});         // no schematic row at all
        sys.AddDefault({998, L"VectorID", L"20101", 6}); // only as a node-diagram row
        sys.AddDefault({998, L"VectorID_Gj", L"20101"});
    }
    // Every component id ever handed out is above the ones that exist: the next one.
    int Components() const { return (int)Query("SELECT id FROM components").size(); }
};

TEST_F(InsertGJFailure, WithoutASchematicRowTheComponentIsTakenOutAgain)
{
    for (int type : {999, 998})
    {
        ZvCls::oth::CErrLog::Instance()->Clear();
        int comId = 0;
        EXPECT_EQ(CComponentsContainer::InsertGJAllParm(type, 1, _T("X"), 1, comId), -1) << type;
        EXPECT_EQ(Components(), 0);
        EXPECT_EQ(comId, 0); // the id of the row taken out names no component
        EXPECT_TRUE(Query("SELECT id FROM comparmsset_comid").empty());
        EXPECT_TRUE(zvtest::Logged(L"在参数属性内，获取图形ID出错!", 1000));
    }
    EXPECT_TRUE(g_hookCalls.empty());
}

TEST_F(InsertGJFailure, WhenTheParameterSetCannotBeReadTheComponentIsTakenOutAgain)
{
    // a damaged project: the parameter table lost a column
    Exec(L"ALTER TABLE comparmsset_comid DROP COLUMN TreeNode");
    ZVERROR::Clear();
    int comId = 0;
    EXPECT_EQ(CComponentsContainer::InsertGJAllParm(201, 1, _T("KZ1"), 1, comId), -1);
    EXPECT_EQ(Components(), 0);
    EXPECT_EQ(comId, 0);
    // the line names the id the row had
    const std::vector<std::wstring> lines = zvtest::TextsWithCode(ZVERROR::Entries(), 1000);
    ASSERT_EQ(lines.size(), 1u);
    int loggedId = 0, loggedType = 0;
    EXPECT_EQ(swscanf(lines[0].c_str(), L"参数表 获取失败!%d %d", &loggedId, &loggedType), 2)
        << zvtest::Utf8(lines[0]);
    EXPECT_GE(loggedId, 102);
    EXPECT_EQ(loggedType, 201);
    EXPECT_TRUE(g_hookCalls.empty());
}

TEST_F(InsertGJFailure, ARowThatCannotBeMadeLeavesTheComponentTheIdNamedAlone)
{
    const int existing = Insert(201, 1, L"KZ1");
    const Rows before = ParmRows(existing);
    int comId = existing;
    EXPECT_EQ(CComponentsContainer::InsertGJAllParm(201, 99, _T("KZ9"), 1, comId), -1); // no floor 99
    EXPECT_EQ(comId, existing);
    EXPECT_EQ(ParmRows(existing), before);
    EXPECT_EQ(VectorRows(existing), kColumnSchematic);
    EXPECT_EQ(Components(), 1);
}

TEST_F(InsertGJFailure, AHookThatThrowsAfterTheSaveIsReportedWithItsStepAndTheComponentStays)
{
    CGJ_UIControl::RegistCallBackFun(&ThrowingHook);
    zvtest::ScriptedUser user;
    user.ExpectMessageBox(L"InsertGJ出错!5");
    ZvCls::oth::CErrLog::Instance()->Clear();
    int comId = 0;
    EXPECT_EQ(CComponentsContainer::InsertGJAllParm(201, 1, _T("KZ1"), 1, comId), 1);
    ASSERT_GE(comId, 102);
    EXPECT_EQ(Components(), 1);
    EXPECT_EQ(Query("SELECT comtype, comname FROM components WHERE id = " + std::to_string(comId)),
              (Rows{{"201", "KZ1"}}));
    EXPECT_EQ(ParmRows(comId).size(), 5u);
    EXPECT_EQ(VectorRows(comId), kColumnSchematic);
    EXPECT_EQ(Note(comId), "B$400;H$600;jbzj$4C22;gj$A8@100/200");
    ASSERT_EQ(user.MessageBoxes().size(), 1u);
    EXPECT_EQ(user.MessageBoxes()[0].text, L"InsertGJ出错!5");
    EXPECT_EQ(user.MessageBoxes()[0].type & MB_ICONWARNING, (UINT)MB_ICONWARNING);
    EXPECT_TRUE(zvtest::Logged(_T("InsertGJ出错!5"), 1000));

    // the next insertion is whole again
    CGJ_UIControl::RegistCallBackFun(&RecordingHook);
    const int next = Insert(201, 1, L"KZ2");
    EXPECT_EQ(VectorRows(next), kColumnSchematic);
    EXPECT_EQ(g_hookCalls, std::vector<int>{next});
}

// ---- the refresh and the hook ----

TEST_F(InsertGJ, TheRefreshKeepsTheStoredSchematicValuesAndSumsTheNoteAgain)
{
    const int comId = Insert(201, 1, L"KZ1");
    Exec(L"UPDATE vectorparms_comid SET parmvalue = '450' WHERE parmname = 'B'");
    Exec(L"UPDATE vectorparms_comid SET parmvalue = '' WHERE parmname = 'gj'");
    Exec(L"UPDATE components SET bz = 'old'");
    EXPECT_EQ(CGJ_UIControl::Instance()->ReFreshGJ(comId), 1);
    Rows rows = VectorRows(comId);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0][4], "450");
    EXPECT_EQ(rows[3][4], "");
    EXPECT_EQ(Note(comId), "B$450;H$600;jbzj$4C22");
    EXPECT_EQ(g_hookCalls.size(), 1u); // the refresh calls no hook
}

TEST_F(InsertGJ, TheRefreshAnswersForMissingComponentsParametersAndSchematicRows)
{
    EXPECT_EQ(CGJ_UIControl::Instance()->ReFreshGJ(5000), 0);
    ASSERT_EQ(CAccessProject_ComponentsTable().InsertGJ_ComID(150, 201, 1, _T("bare")), 1);
    EXPECT_EQ(CGJ_UIControl::Instance()->ReFreshGJ(150), -1); // no parameter rows: no schematic row
    Exec(L"ALTER TABLE comparmsset_comid DROP COLUMN TreeNode");
    EXPECT_EQ(CGJ_UIControl::Instance()->ReFreshGJ(150), 0);
}

TEST_F(InsertGJ, TheColumnHookAnswersThroughUpdatePillarGJByRecogn)
{
    EXPECT_EQ(CGJ_UIControl::UpdatePillarGJByRecogn(123), 7);
    EXPECT_EQ(g_hookCalls, std::vector<int>{123});
    CGJ_UIControl::UnRegistCallBackFun();
    EXPECT_EQ(CGJ_UIControl::UpdatePillarGJByRecogn(123), 0);
}
