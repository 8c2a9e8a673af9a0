// The construction-method base "project.zvzf": built from a project template or from the
// open project, reduced, checked, and the project's bill and quota settings compared with
// and copied from it.
//
// Invariants: a built base holds only the tables the assignment reads, one floor-1 template
// per type with its own items, no item without its component, and one special-shaped row
// per 1xx and 2xx template; the template and the project are never changed by a build; a
// build that fails leaves the earlier base as it was or no base at all, never a half-made
// one; a name read from a file never reaches SQL as text nor leads outside the template
// folder; connection 8 is free after every call.
#include "ZfBaseFixture.h"

#include "CZfBaseOpr.h"

#include "ProjectDataService/CAccessProject_ProjectInfoTable.h"
#include "Win32/ZvFile.h"

#include <fstream>

using zvtest::Rows;

namespace
{
// Floor 1 holds two columns (300 first), a pile cap, a beam and two doors (306 has the
// smaller id); floor 2 a slab and a third column. Items: 300, 301, 303 and 305, and an
// orphan of component 999. Two tables no base keeps, one with a name that is SQL.
const std::string kTemplateSQL =
    "INSERT INTO components (id, comtype, comname, floorid, bz) VALUES (300, 201, 'KZ1', 1, '4C25'), "
    "(301, 201, 'KZ2', 1, ''), (302, 104, 'CT1', 1, ''), (303, 302, 'KL1', 1, ''), (310, 601, 'M2', 1, ''), "
    "(306, 601, 'M1', 1, ''), (304, 501, 'B1', 2, ''), (305, 201, 'KZ3', 2, '');"
    "CREATE TABLE oldtable (a);"
    "CREATE TABLE \"x\"\"; DROP TABLE components; --\" (a);";

class ZfBase : public ZfBaseFixture
{
protected:
    std::filesystem::path MakeStandardTemplate(const std::wstring& name) const
    {
        return MakeTemplate(
            name, kTemplateSQL + ItemsSQL(300, 1, {{2, L"010502001"}, {4, L"5-11"}}) +
                      ItemsSQL(301, 10, {{2, L"KZ2的清单"}}) + ItemsSQL(303, 20, {{2, L"010503002"}}) +
                      ItemsSQL(305, 30, {{4, L"KZ3的定额"}}) + ItemsSQL(999, 40, {{4, L"孤立"}}));
    }
    Rows BaseComponents() const
    {
        return BaseQuery("SELECT id, comtype, comname, floorid, bz FROM components ORDER BY id");
    }
    static void SetSetting(LPCTSTR name, LPCTSTR value)
    {
        ASSERT_EQ(CAccessProject_ProjectInfoTable().SetProjectInfo_ParmValue(name, value), 1);
    }
    // The six settings of the open project, each as "name=value|listdata".
    Rows ProjectSettings() const
    {
        return zvtest::ReadRows(
            ProjectFile(),
            "SELECT parmname, parmvalue, listdata FROM projectinfo WHERE parmname IN ('QDMode', "
            "'QDName', 'DEName', 'CalRuleOfQD', 'CalRuleOfDE', 'CalRuleOfSWL') ORDER BY parmname");
    }
    void SetStandardSettings() const
    {
        SetSetting(_T("QDMode"), _T("1"));
        SetSetting(_T("QDName"), _T("13清单"));
        SetSetting(_T("DEName"), _T("15定额"));
        SetSetting(_T("CalRuleOfQD"), _T("13清单规则"));
        SetSetting(_T("CalRuleOfDE"), _T("15定额规则"));
        SetSetting(_T("CalRuleOfSWL"), _T("物理量规则"));
    }
};
} // namespace

TEST_F(ZfBase, ATemplateIsReducedToOneFloor1TemplatePerTypeWithItsItems)
{
    MakeStandardTemplate(L"示例模板.zvdb");
    CZfBaseOpr opr;
    ASSERT_EQ(opr.BuildZfBase(_T("示例模板.zvdb")), 1);
    EXPECT_FALSE(Slot8Connected());
    EXPECT_TRUE(Logged().empty());

    EXPECT_EQ(BaseQuery("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"),
              (Rows{{"component_qdde_comid"},
                    {"component_qdde_info"},
                    {"component_qdde_xmtz"},
                    {"components"},
                    {"projectcode"},
                    {"projectinfo"},
                    {"sqlite_sequence"}}));
    // The special-shaped rows of the column and the pile cap follow the highest id, in id
    // order, as copies of their templates without the items.
    EXPECT_EQ(BaseComponents(), (Rows{{"300", "201", "KZ1", "1", "4C25"},
                                      {"302", "104", "CT1", "1", ""},
                                      {"303", "302", "KL1", "1", ""},
                                      {"306", "601", "M1", "1", ""},
                                      {"307", "201000", "KZ1", "1", "4C25"},
                                      {"308", "104000", "CT1", "1", ""}}));
    EXPECT_EQ(ItemsIn(BaseFile(), 300), (Items{{2, L"010502001"}, {4, L"5-11"}}));
    EXPECT_EQ(ItemsIn(BaseFile(), 303), (Items{{2, L"010503002"}}));
    EXPECT_EQ(BaseQuery("SELECT DISTINCT comid FROM component_qdde_comid ORDER BY comid"),
              (Rows{{"300"}, {"303"}}));
    EXPECT_EQ(BaseQuery("SELECT count(*) FROM component_qdde_info"), (Rows{{"3"}}));
    EXPECT_EQ(BaseQuery("SELECT infoid FROM component_qdde_xmtz ORDER BY infoid"),
              (Rows{{"1"}, {"2"}, {"20"}}));

    // The template itself is left as it was.
    EXPECT_EQ(zvtest::ReadRows(TemplateFolder() / "示例模板.zvdb", "SELECT count(*) FROM components"),
              (Rows{{"8"}}));
    EXPECT_EQ(zvtest::ReadRows(TemplateFolder() / "示例模板.zvdb", "SELECT count(*) FROM oldtable"),
              (Rows{{"0"}}));

    // Built again, the base is a fresh copy: the special-shaped rows are there once.
    ASSERT_EQ(opr.BuildZfBase(_T("示例模板.zvdb")), 1);
    EXPECT_EQ(BaseQuery("SELECT id FROM components WHERE comtype >= 1000 ORDER BY id"),
              (Rows{{"307"}, {"308"}}));
}

TEST_F(ZfBase, WithoutATemplateTheBaseComesFromTheOpenProject)
{
    project.AddComponent(200, 202, 1, L"GZ1")
        .AddComponent(201, 202, 1, L"GZ2")
        .AddComponent(202, 402, 2, L"QT1");
    SetItems(0, 200, {{2, L"010502002"}});
    SetItems(0, 202, {{2, L"010401003"}});
    for (const wchar_t* name : {L"", L"无此模板.zvdb"})
    {
        std::filesystem::remove(BaseFile());
        ASSERT_EQ(CZfBaseOpr().BuildZfBase(name), 1) << Win32::ToUtf8(name);
        // The special-shaped row takes the id after the highest kept one.
        EXPECT_EQ(BaseComponents(),
                  (Rows{{"200", "202", "GZ1", "1", ""}, {"201", "202000", "GZ1", "1", ""}}));
        EXPECT_EQ(ItemsIn(BaseFile(), 200), (Items{{2, L"010502002"}}));
        EXPECT_EQ(BaseQuery("SELECT count(*) FROM component_qdde_comid"), (Rows{{"1"}}));
        EXPECT_FALSE(Slot8Connected());
    }
    // The project keeps everything.
    EXPECT_EQ(zvtest::ReadRows(ProjectFile(), "SELECT count(*) FROM components"), (Rows{{"3"}}));
    EXPECT_EQ(ProjectItems(202), (Items{{2, L"010401003"}}));
    EXPECT_EQ(zvtest::ReadRows(ProjectFile(), "SELECT count(*) FROM floor"), (Rows{{"3"}}));
}

TEST_F(ZfBase, ATemplateNameThatIsNoPlainFileNameBuildsNothing)
{
    // A file beside the template folder, which such a name could reach.
    MakeTemplate(L"..\\外.zvdb", kTemplateSQL);
    std::filesystem::create_directories(TemplateFolder() / "sub");
    MakeTemplate(L"sub\\t.zvdb", kTemplateSQL);
    MakeBase("INSERT INTO components (id, comtype, comname, floorid) VALUES (120, 201, '旧', 2);");
    for (const wchar_t* name :
         {L"..\\外.zvdb", L"sub\\t.zvdb", L"sub/t.zvdb", L"..", L"C:外.zvdb", L"a|b.zvdb"})
    {
        ZvCls::oth::CErrLog::Instance()->Clear();
        EXPECT_EQ(CZfBaseOpr().BuildZfBase(name), 0) << Win32::ToUtf8(name);
        EXPECT_EQ(BaseComponents(), (Rows{{"120", "201", "旧", "2", ""}})) << Win32::ToUtf8(name);
        EXPECT_EQ(Logged(), std::vector<std::wstring>{std::wstring(L"工程模板名不合法:") + name});
        EXPECT_FALSE(Slot8Connected());
    }
}

TEST_F(ZfBase, AFailedCopyLeavesTheEarlierBaseAsItWas)
{
    MakeStandardTemplate(L"t.zvdb");
    ASSERT_EQ(CZfBaseOpr().BuildZfBase(_T("t.zvdb")), 1);
    const Rows built = BaseComponents();
    for (Win32::WriteStep step : {Win32::WriteStep::Write, Win32::WriteStep::Flush, Win32::WriteStep::Rename})
    {
        ZvCls::oth::CErrLog::Instance()->Clear();
        Win32::InjectWriteFault(step);
        EXPECT_EQ(CZfBaseOpr().BuildZfBase(_T("t.zvdb")), 0);
        Win32::ClearWriteFault();
        // Not cleaned a second time: no second special-shaped row.
        EXPECT_EQ(BaseComponents(), built);
        ASSERT_EQ(Logged().size(), 1u);
        EXPECT_EQ(Logged()[0].rfind(L"做法库文件复制失败:", 0), 0u);
        EXPECT_FALSE(Slot8Connected());
    }
}

TEST_F(ZfBase, ACopyThatCannotBeReducedLeavesNoBase)
{
    MakeStandardTemplate(L"好.zvdb");
    {
        std::ofstream(TemplateFolder() / "坏.zvdb", std::ios::binary) << "no database at all";
    }
    zvtest::MakeDataBase(TemplateFolder() / "空.zvdb", "CREATE TABLE other (a);");
    struct Case
    {
        const wchar_t* name;
        const wchar_t* logged; // the start of the logged text
    };
    const Case cases[] = {{L"坏.zvdb", L"做法库连接失败:"},
                          {L"空.zvdb", L"做法库整理失败:DelNoNeedComponents"}};
    for (const Case& c : cases)
    {
        ASSERT_EQ(CZfBaseOpr().BuildZfBase(_T("好.zvdb")), 1);
        ZvCls::oth::CErrLog::Instance()->Clear();
        EXPECT_EQ(CZfBaseOpr().BuildZfBase(c.name), 0) << Win32::ToUtf8(c.name);
        EXPECT_FALSE(std::filesystem::exists(BaseFile())) << Win32::ToUtf8(c.name);
        ASSERT_FALSE(Logged().empty());
        EXPECT_EQ(Logged()[0].rfind(c.logged, 0), 0u) << Win32::ToUtf8(Logged()[0]);
        EXPECT_FALSE(Slot8Connected());
        // The next check builds the base again.
        CZfBaseOpr::SetTemplateName(_T("好.zvdb"));
        EXPECT_EQ(CZfBaseOpr().CheckZfBase(), 1);
        EXPECT_EQ(BaseQuery("SELECT count(*) FROM components"), (Rows{{"6"}}));
    }
}

TEST_F(ZfBase, TheCheckBuildsTheBaseFromTheNamedTemplateOnlyWhenThereIsNone)
{
    MakeStandardTemplate(L"模板.zvdb");
    EXPECT_EQ(std::wstring(CZfBaseOpr::GetTemplateName()), L"");
    ASSERT_EQ(CZfBaseOpr::SetTemplateName(_T("模板.zvdb")), 1);
    EXPECT_EQ(std::wstring(CZfBaseOpr::GetTemplateName()), L"模板.zvdb");
    wchar_t value[64] = {};
    ::GetPrivateProfileStringW(L"Project", L"TemplateName", L"", value, 64,
                               CConnectManager::Instance()->GetIniPath(0));
    EXPECT_EQ(std::wstring(value), L"模板.zvdb");

    ASSERT_EQ(CZfBaseOpr().CheckZfBase(), 1);
    EXPECT_EQ(BaseQuery("SELECT count(*) FROM components"), (Rows{{"6"}}));
    EXPECT_FALSE(Slot8Connected());

    // A base that is there is left alone, whatever it holds.
    MakeBase("INSERT INTO components (id, comtype, comname, floorid) VALUES (120, 201, '旧', 2);");
    EXPECT_EQ(CZfBaseOpr().CheckZfBase(), 1);
    EXPECT_EQ(BaseComponents(), (Rows{{"120", "201", "旧", "2", ""}}));

    // The name is the project ini's: a bad one there builds nothing either.
    std::filesystem::remove(BaseFile());
    ASSERT_EQ(CZfBaseOpr::SetTemplateName(_T("..\\模板.zvdb")), 1);
    EXPECT_EQ(CZfBaseOpr().CheckZfBase(), 0);
    EXPECT_FALSE(std::filesystem::exists(BaseFile()));
}

TEST_F(ZfBase, TheSettingsCheckComparesTheSixSettingsThatTheFileHas)
{
    SetStandardSettings();
    const std::string six =
        "INSERT INTO projectinfo (parmname, parmvalue, listdata) VALUES ('QDMode', '1', ''), "
        "('DEName', '15定额', ''), ('CalRuleOfQD', '13清单规则', ''), "
        "('CalRuleOfDE', '15定额规则', ''), ('CalRuleOfSWL', '物理量规则', '')";
    struct Case
    {
        const char* what;
        std::string sql; // empty: no file at all
        int result;
    };
    const Case cases[] = {
        {"the same", six + ", ('QDName', '13清单', '');", 1},
        {"another bill library", six + ", ('QDName', '08清单', '');", 0},
        {"a bill mode written otherwise",
         six + ", ('QDName', '13清单', '');UPDATE projectinfo SET parmvalue = "
               "'1 ' WHERE parmname = 'QDMode';",
         0},
        {"a setting missing", six + ";", 1},
        {"other settings and pick lists differ",
         six + ", ('QDName', '13清单', '其他'), ('ProjectName', '别的工程', '');", 1},
        {"no settings", "DELETE FROM projectinfo;", 1},
        {"no settings table", "DROP TABLE projectinfo;", 1},
    };
    for (const Case& c : cases)
    {
        MakeBase(c.sql);
        EXPECT_EQ(CZfBaseOpr().CheckProjectInfo(BaseText()), c.result) << c.what;
        EXPECT_FALSE(Slot8Connected()) << c.what;
    }

    // A file that does not open answers 0, and is not made.
    const std::filesystem::path missing = project.File(L"无此文件.zvdb");
    EXPECT_EQ(CZfBaseOpr().CheckProjectInfo(Win32::FromNative(missing.string()).c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(missing));
    {
        std::ofstream(BaseFile(), std::ios::binary | std::ios::trunc) << "no database";
    }
    EXPECT_EQ(CZfBaseOpr().CheckProjectInfo(BaseText()), 0);
    EXPECT_EQ(CZfBaseOpr().CheckProjectInfo(_T("")), 0);
    EXPECT_FALSE(Slot8Connected());
}

TEST_F(ZfBase, TheSixSettingsOfTheBaseBecomeTheProjects)
{
    SetStandardSettings();
    SetSetting(_T("ProjectName"), _T("测试工程"));
    MakeBase("INSERT INTO projectinfo (parmname, parmvalue, listdata) VALUES ('QDMode', '0', '0\\1'), "
             "('QDName', '08清单', '清单库'), ('DEName', '08定额', ''), ('CalRuleOfQD', '08清单规则', 'a'), "
             "('ProjectName', '模板工程', ''), ('Other', 'x', '');");
    ASSERT_EQ(CZfBaseOpr().ModifyProjectInfo(), 1);
    EXPECT_FALSE(Slot8Connected());
    EXPECT_EQ(ProjectSettings(), (Rows{{"CalRuleOfDE", "15定额规则", ""},
                                       {"CalRuleOfQD", "08清单规则", "a"},
                                       {"CalRuleOfSWL", "物理量规则", ""},
                                       {"DEName", "08定额", ""},
                                       {"QDMode", "0", "0\\1"},
                                       {"QDName", "08清单", "清单库"}}));
    EXPECT_EQ(zvtest::ReadRows(ProjectFile(),
                               "SELECT parmvalue FROM projectinfo WHERE parmname IN ('ProjectName', "
                               "'Other') ORDER BY parmname"),
              (Rows{{"测试工程"}}));
    // Now the project agrees with the base.
    EXPECT_EQ(CZfBaseOpr().CheckProjectInfo(BaseText()), 1);

    // Without a base nothing changes.
    std::filesystem::remove(BaseFile());
    const Rows before = ProjectSettings();
    EXPECT_EQ(CZfBaseOpr().ModifyProjectInfo(), 0);
    EXPECT_EQ(ProjectSettings(), before);
    EXPECT_FALSE(Logged().empty());
    EXPECT_FALSE(Slot8Connected());
}

TEST_F(ZfBase, WithoutAnOpenProjectNothingIsBuilt)
{
    MakeStandardTemplate(L"t.zvdb");
    project.Close();
    EXPECT_EQ(CZfBaseOpr().BuildZfBase(_T("t.zvdb")), 0);
    EXPECT_EQ(CZfBaseOpr().CheckZfBase(), 0);
    EXPECT_EQ(CZfBaseOpr().ModifyProjectInfo(), 0);
    EXPECT_EQ(std::wstring(CZfBaseOpr::GetTemplateName()), L"");
    EXPECT_EQ(CZfBaseOpr::SetTemplateName(_T("t.zvdb")), 0);
    EXPECT_FALSE(std::filesystem::exists(BaseFile()));
    EXPECT_FALSE(Slot8Connected());
}
