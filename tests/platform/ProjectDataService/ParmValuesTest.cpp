// What the parameter grids look up beside a parameter row:
// - a parameter's pick list and check rule come from the system defaults of its type,
//   name and sub-type, the row of the project's rebar mode first;
// - the floor-height term stands for the floor's height, or in elevation mode 1 for its
//   top elevation; the current floor where none is given;
// - "$" terms stand for the component floor's levels or the component's own parameters;
// - a failed lookup leaves what the caller holds and says so.
#include "ProjectFixture.h"

#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_FloorBGModeTable.h"
#include "ProjectDataService/CAccessProject_ProjectInfoTable.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "ProjectDataService/CProjectComponentsOpr.h"
#include "ProjectDataService/CZVTransSLTQD2GJTQD.h"
#include "ProjectDataService/CZvComParamsOpr.h"
#include "SysDataService/CSysDataFile.h"

// Seeds a project with two floors and one component, then compares what the parameter lookups
// return with values worked out from those rows. Component 102 stands on floor 2, which gets its
// own height and bottom; floor 1 keeps the table's defaults. The system defaults sit in a database
// of their own that exists only after ConnectSystemData, so the other tests run without it. Output
// variables start from odd values such as 7 or 5 to show whether a failed call wrote to them. The
// concrete grade check at the end needs no project.
class ParmValues : public ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        AddFloor(1, L"首层", L"1F.dwg", 1);
        AddFloor(2, L"-1层", L"B1.dwg", 0);
        // The arguments are the component's id 102, its type 302, its floor 2 and its name.
        ASSERT_EQ(CAccessProject_ComponentsTable().InsertGJ_ComID(102, 302, 2, L"KL1"), 1);
        // With a bottom of -3000 and a height of 2800 the top lies at -3000 + 2800 = -200, the
        // figure the tests below expect.
        Execute(L"UPDATE floor SET cg = 2800, ldmbg = -3000 WHERE id = 2");
        // B has a row with an empty value, which lets the tests tell an empty parameter from one
        // that is not there at all.
        Execute(
            L"INSERT INTO comparmsset_comid (comid, parmname, parmvalue) VALUES (102, 'VectorID', '30201'), "
            L"(102, 'H', '600'), (102, 'B', '')");
    }
    static void Execute(const wchar_t* sql)
    {
        ASSERT_EQ(CConnectManager::Instance()->GetConnectCtrl(0)->ExecuteSQL(sql), 1) << Win32::ToUtf8(sql);
    }
    // The order matters: the folder must exist before the file, Create makes the tables that the
    // INSERT statements in rows need, and the connection is opened once the rows are in place.
    void ConnectSystemData(const std::string& rows)
    {
        const std::filesystem::path sys = dir.path() / "SysData" / "sysdata.zvdb";
        std::filesystem::create_directories(sys.parent_path());
        const CString path(Win32::FromNative(sys.string()).c_str());
        ASSERT_EQ(CSysDataFile::Create(path), 1);
        ASSERT_TRUE(zvtest::MakeDataBase(sys, rows));
        ASSERT_EQ(CSysDataFile::Connect(path), 1);
    }
};

TEST_F(ParmValues, AParametersListAndRuleAreThoseOfItsTypeNameSubTypeAndTheProjectsRebarMode)
{
    EXPECT_EQ(CZvComParamsOpr::GetListData(302, L"sfjs", L"0"), CString()); // no system data
    // Type 302 with sub-type 0 has a row for both rebar modes; sub-type 2 and type 301 have one
    // for mode 0 only. These gaps are what the fallback checks below rely on.
    ConnectSystemData(
        "INSERT INTO comparamsset (comtype, SubComType, parmname, ListData, CheckReg, gangjin_mode) VALUES "
        "(302, 0, 'sfjs', '是\\1;否\\0', 'rule0', 0), (302, 0, 'sfjs', '有\\1;无\\0', 'rule1', 1), "
        "(302, 2, 'sfjs', '甲\\a', 'sub', 0), (301, 0, 'sfjs', '乙\\b', '', 0);");
    struct Case
    {
        int comType;
        const wchar_t* sub;
        const wchar_t* list;
        const wchar_t* rule;
    };
    // Type 303 has no row at all, and its list and rule come back as empty strings.
    const Case mode0[] = {
        {302, L"0", L"是\\1;否\\0", L"rule0"},
        {302, L"", L"是\\1;否\\0", L"rule0"}, // an empty sub-type is
                                              // the component itself
        {302, L"2", L"甲\\a", L"sub"},
        {301, L"0", L"乙\\b", L""},
        {303, L"0", L"", L""},
    };
    for (const Case& c : mode0)
    {
        EXPECT_EQ(CZvComParamsOpr::GetListData(c.comType, L"sfjs", c.sub), CString(c.list)) << c.comType;
        EXPECT_EQ(CZvComParamsOpr::GetCheckReg(c.comType, L"sfjs", c.sub), CString(c.rule)) << c.comType;
    }
    // The mode is read from the project's settings, so the change shows in the very next lookup
    // without reopening anything.
    ASSERT_EQ(CAccessProject_ProjectInfoTable().SetProjectInfo_ParmValue(
                  CSLComponentManager::ProjectGangJinModeParm, L"1"),
              1);
    EXPECT_EQ(CZvComParamsOpr::GetListData(302, L"sfjs", L"0"), CString(L"有\\1;无\\0"));
    EXPECT_EQ(CZvComParamsOpr::GetCheckReg(302, L"sfjs", L"0"), CString(L"rule1"));
    // The sub-type counts before the mode: the mode 0 row of sub-type 2 is used, and not the mode
    // 1 row of sub-type 0.
    EXPECT_EQ(CZvComParamsOpr::GetListData(302, L"sfjs", L"2"), CString(L"甲\\a")); // no row of mode 1
}

TEST_F(ParmValues, TheFloorHeightTermStandsForTheHeightOrTheTopElevationByTheFloorsMode)
{
    double value = 7;
    ASSERT_EQ(CAccessProject_FloorTable().GetFloorDingBg(2, 0, value), 1);
    EXPECT_DOUBLE_EQ(value, 2800);
    // The second argument is the elevation mode: 0 gives the height 2800, 1 gives the top at -200.
    ASSERT_EQ(CAccessProject_FloorTable().GetFloorDingBg(2, 1, value), 1);
    EXPECT_DOUBLE_EQ(value, -200);
    ASSERT_EQ(CSLComponentManager::Instance()->SetCurFloorID(1), 1);
    ASSERT_EQ(CAccessProject_FloorTable().GetFloorDingBg(FLOOR_ID_NONE, 0, value), 1);
    EXPECT_DOUBLE_EQ(value, 3000); // the table's default height
    // Earlier calls have overwritten value, so it is set again before the lookup of floor 9, which
    // does not exist.
    value = 7;
    EXPECT_EQ(CAccessProject_FloorTable().GetFloorDingBg(9, 0, value), 0);
    EXPECT_DOUBLE_EQ(value, 7);

    // The two floors get opposite modes, so the answer tells which floor was asked. Floor 1 is
    // still the current one, and FLOOR_ID_NONE therefore gives 0.
    Execute(L"INSERT INTO floor_bgmode (floorid, comtype, bgmode) VALUES (2, 302, 1), (1, 302, 0)");
    int mode = 5;
    EXPECT_EQ(CAccessProject_FloorBGModeTable().GetFloor_ComTypeBGMode(2, 302, mode), 1);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(CAccessProject_FloorBGModeTable().GetFloor_ComTypeBGMode(FLOOR_ID_NONE, 302, mode), 1);
    EXPECT_EQ(mode, 0);
    mode = 5;
    // A floor and type without a row is a failure and not mode 0; the caller's 5 stays.
    EXPECT_EQ(CAccessProject_FloorBGModeTable().GetFloor_ComTypeBGMode(2, 201, mode), 0);
    EXPECT_EQ(mode, 5);
}

TEST_F(ParmValues, TermsStandForTheComponentFloorsLevelsOrItsOwnParameters)
{
    struct Case
    {
        const wchar_t* value;
        const wchar_t* shown;
    };
    // This lookup knows only the floor's levels, so $H gives an empty text here although component
    // 102 has a parameter H.
    const Case shown[] = {
        {L"$cg", L"2800"}, {L"$qzbwdingbg", L"-200"}, {L"$banding", L"-200"}, {L"$qzbwdibg", L"-3000"},
        {L"$H", L""},
    };
    for (const Case& c : shown)
        EXPECT_EQ(CComponentsContainer::TransShowParmValue(102, L"bg", c.value), CString(c.shown))
            << Win32::ToUtf8(c.value);
    EXPECT_EQ(CComponentsContainer::TransShowParmValue(999, L"bg", L"$cg"), CString());

    // H is found in either case and gives 600. B exists with an empty value and gives an empty
    // text, while X has no row and comes back as written, as do a plain number and a lone $.
    const Case terms[] = {
        {L"$H", L"600"}, {L"$h", L"600"}, {L"$B", L""}, {L"$X", L"$X"}, {L"100", L"100"}, {L"$", L"$"},
    };
    for (const Case& c : terms)
        EXPECT_EQ(CComponentsContainer::TransComParms_ParmValue(102, c.value), CString(c.shown))
            << Win32::ToUtf8(c.value);

    // The parameter is stored as the text '30201' and returned as a number; an unknown component
    // gives 0.
    EXPECT_EQ(CProjectComponentsOpr::GetVectorID(102), 30201);
    EXPECT_EQ(CProjectComponentsOpr::GetVectorID(999), 0);
}

TEST(ConcreteStrength, TheRebarRunKnowsTheGradesFromC15ToC80InStepsOfFive)
{
    for (const wchar_t* ok : {L"C15", L"C30", L"c35", L"C80"})
        EXPECT_EQ(CZVTransSLTQD2GJTQD::CheckTQDIsOk(ok), 1) << Win32::ToUtf8(ok);
    // C10 and C85 lie just past the two ends and C33 falls between steps. The others have the
    // wrong shape, among them "C30 " with a trailing space, which is not trimmed away.
    for (const wchar_t* bad : {L"C10", L"C33", L"C85", L"C3", L"C300", L"30", L"C30 ", L"", L"CC0"})
        EXPECT_EQ(CZVTransSLTQD2GJTQD::CheckTQDIsOk(bad), 0) << Win32::ToUtf8(bad);
}
