// The repair passes over one small project: node-diagram settings, special-schematic
// texts, rebar notes, and the node ids of the stored quota and bill items.
//
// Invariants: components with ids up to 101 and components of other types are never
// touched; parameter rows keep their order; a library that the project does not name
// plainly, that is missing or empty changes nothing and leaves its slot as it was; a pass
// that connects the project's library leaves its slot disconnected, one that found it
// connected leaves it connected.
#include "../component/ComponentFixture.h"
#include "ParmXml.h"
#include "TestLogs.h"

#include "CRepareProject.h"

#include "ProjectDataService/CAccessProject_ProjectInfoTable.h"
#include "SysDataService/CAccessQDData_RuleIndex_mTable.h"
#include "SysDataService/CConnectManager.h"
#include "SysDataService/CDEDataFile.h"
#include "SysDataService/CQDDataFile.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

using zvtest::Rows;
using zvtest::Utf8;

namespace
{
// The text stored for a component is not a plain copy of this one. In kSpecText the third field, 0
// here, has become a value with three decimals, and a semicolon closes the list after "$".
const wchar_t kSpec[] = L"面积&MJ&0&a\\a\\x;b\\b\\y$1.5;2";
const char kSpecText[] = "面积&MJ&3.500&a\\a\\x;b\\b\\y$1.5;2;";

// The file is read in binary mode because the log check compares "\r\n" exactly, which text mode
// would turn into "\n" on Windows.
std::string ReadFileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}
} // namespace

class RepairPass : public ComponentFixture
{
protected:
    void Customise(zvtest::TestSystemData& data) override
    {
        using zvtest::RectSchematic;
        data.AddNodeDiagram(201, L"JDSZ", 10101, L"节点一", 0,
                            RectSchematic(100, 100, {{L"a", L"1", 2}, {L"b", L"2"}}));
        data.AddNodeDiagram(201, L"JDSZ", 10301, L"节点三", 0, RectSchematic(100, 100, {{L"c", L"3"}}));
        // The defaults of the settings; the first "JDSZ_B" is of another sub-type.
        data.AddSQL(L"INSERT INTO comparamsset (comtype, SubComType, parmname, parmvalue, InputMode) VALUES "
                    L"(201, 1, 'JDSZ_B', '10101', 6), (201, 0, 'JDSZ_B', '10301', 6)");
        data.AddQuantitySchematic(
            40301, 403, RectSchematic(3000, 500, {{L"L", L"3000"}, {L"B", L"200"}, {L"H", L"500"}}));
        // Components whose "VectorID" is 40301 take their special text from this entity.
        data.SetEntityInfo(40301, zvtest::SpecInfoImage(kSpec));
    }
    void SetUp() override
    {
        // The log is shared between tests and has to be emptied first. Tests that compare the
        // whole log would otherwise see entries of an earlier one.
        ZvCls::oth::CErrLog::Instance()->Clear();
        ComponentFixture::SetUp();
        // Ids 50 and 101 lie within the range that is never touched, and 101 is its upper end. The
        // ids from 300 on may be repaired, depending on their type. All notes start as 'old', so
        // an unchanged note can be told from an emptied one.
        for (auto [id, type] : std::initializer_list<std::pair<int, int>>{{50, 403},
                                                                          {101, 201},
                                                                          {300, 201},
                                                                          {301, 403},
                                                                          {302, 403},
                                                                          {303, 201},
                                                                          {304, 701},
                                                                          {305, 1205},
                                                                          {306, 1206},
                                                                          {307, 713},
                                                                          {308, 312},
                                                                          {309, 1208},
                                                                          {310, 1211}})
            Exec((L"INSERT INTO components (id, comtype, comname, floorid, bz) VALUES (" +
                  std::to_wstring(id) + L", " + std::to_wstring(type) + L", 'C" + std::to_wstring(id) +
                  L"', 1, 'old')")
                     .c_str());
    }
    // The connection manager is a single instance, so a library left in slot 3 (quotas) or 4
    // (bills) would stay connected into the next test. Both are let go before the base class tears
    // down.
    void TearDown() override
    {
        CConnectManager::Instance()->DisConnectDataBase(3);
        CConnectManager::Instance()->DisConnectDataBase(4);
        ComponentFixture::TearDown();
    }

    static CRepareProject& Repair() { return *CRepareProject::Instance(); }
    void ExecText(const std::wstring& sql) { Exec(sql.c_str()); }
    // Statements run on slot 0, the project's connection. A failed ASSERT leaves only this helper,
    // so the calling test goes on after it.
    static void Exec(const std::wstring& sql)
    {
        ASSERT_EQ(CConnectManager::Instance()->GetConnectCtrl(0)->ExecuteSQL(sql.c_str()), 1)
            << Utf8(sql.c_str());
    }
    // Reading goes through the project file and not through slot 0, so what a pass changed must
    // have reached the file to be seen.
    Rows Query(const std::string& sql) const { return zvtest::ReadRows(project.File(L"project.zvdb"), sql); }
    // A parameter row: name, value, input mode, InvalidMsg, sub-type.
    void AddParm(int comId, const std::wstring& name, const std::wstring& value, int inputMode = 0,
                 const std::wstring& msg = L"", int subType = 0)
    {
        // Names and values are set between single quotes as they are, so they must contain none.
        ExecText(
            L"INSERT INTO comparmsset_comid (comid, SubComType, parmname, parmvalue, InputMode, InvalidMsg) "
            L"VALUES (" +
            std::to_wstring(comId) + L", " + std::to_wstring(subType) + L", '" + name + L"', '" + value +
            L"', " + std::to_wstring(inputMode) + L", '" + msg + L"')");
    }
    void AddVectorParm(int comId, const std::wstring& name, const std::wstring& value)
    {
        ExecText(L"INSERT INTO vectorparms_comid (comid, parmname, parmvalue) VALUES (" +
                 std::to_wstring(comId) + L", '" + name + L"', '" + value + L"')");
    }
    // Ordering by id returns the rows as they were inserted. Comparing whole lists therefore also
    // catches a row that was deleted and added again at the end.
    Rows Parms(int comId) const
    {
        return Query("SELECT parmname, parmvalue, InvalidMsg FROM comparmsset_comid WHERE comid = " +
                     std::to_string(comId) + " ORDER BY id");
    }
};

TEST_F(RepairPass, NodeDiagramsThatAreGoneTakeTheDefaultOfTheirSubTypeAndName)
{
    AddParm(300, L"hntdj", L"C30");
    // This diagram exists, so the number stays and only the empty message is filled with the
    // diagram's parameters.
    AddParm(300, L"JDSZ", L"10101", 6, L"");
    // No diagram has this number, so the default is looked up by name and sub-type. The row has
    // sub-type 0 and takes 10301; a search by name alone could have met 10101, the default of
    // sub-type 1.
    AddParm(300, L"JDSZ_B", L"99999", 6, L"<kept/>");
    // This number is gone too, but the name has no default. The value is emptied while the message
    // stays as it was.
    AddParm(300, L"JDSZ_C", L"88888", 6, L"<kept/>");
    AddParm(300, L"JDSZ_D", L"88888", 0); // no node diagram: not looked at
    EXPECT_EQ(Repair().UpdateGJ_JSSZ_JDT(201, 300), 1);

    // The expected messages come from the service that reads the diagrams, so the test does not
    // depend on how their text is laid out.
    CString xml10101, xml10301;
    ASSERT_EQ(CGJ_UIControl::Instance()->GetJD_VectorParm(201, 10101, xml10101), 1);
    ASSERT_EQ(CGJ_UIControl::Instance()->GetJD_VectorParm(201, 10301, xml10301), 1);
    EXPECT_EQ(Parms(300), (Rows{{"hntdj", "C30", ""},
                                {"JDSZ", "10101", Utf8(xml10101)},
                                {"JDSZ_B", "10301", Utf8(xml10301)},
                                {"JDSZ_C", "", "<kept/>"},
                                {"JDSZ_D", "88888", ""}}));
    // A replaced number logs one line with the old and the new value. Where no default is found,
    // the same line ends in an empty new value and a second one reports the failure. The intact
    // diagram and the row with input mode 0 log nothing.
    EXPECT_EQ(
        zvtest::LoggedTexts(1000),
        (std::vector<std::wstring>{
            L"CRepareProject::UpdateGJ_JSSZ_JDT 修复简图开始 ComID:300 "
            L"ComType:201,OldValue:99999,NewValue:10301",
            L"CRepareProject::UpdateGJ_JSSZ_JDT 修复简图开始 ComID:300 ComType:201,OldValue:88888,NewValue:",
            L"CRepareProject::UpdateGJ_JSSZ_JDT 修复简图失败 ComID:300 "
            L"ComType:201,OldValue:88888,NewValue:"}));
    // a component the project does not have
    EXPECT_EQ(Repair().UpdateGJ_JSSZ_JDT(201, 999), 0);
}

TEST_F(RepairPass, SpecialTextsGoIntoTheVectorIdRowOfTheirTypesOnly)
{
    // Component 50 has the right type but too low an id, 303 has a sufficient id but another type,
    // and 301 meets both conditions. "VectorID" stands between two other rows so that a change of
    // order would show.
    for (int comId : {50, 301, 303})
    {
        AddParm(comId, L"zz", L"1");
        AddParm(comId, L"VectorID", comId == 303 ? L"20101" : L"40301", 0, L"old");
        AddParm(comId, L"aa", L"2");
    }
    AddParm(302, L"zz", L"1"); // a stair without "VectorID"
    AddParm(302, L"aa", L"2");
    Repair().UpdateLouTi();

    EXPECT_EQ(Parms(301), (Rows{{"zz", "1", ""}, {"VectorID", "40301", kSpecText}, {"aa", "2", ""}}));
    // The missing row is reported in the log, not added.
    EXPECT_EQ(Parms(302), (Rows{{"zz", "1", ""}, {"aa", "2", ""}}));
    for (int comId : {50, 303})
        EXPECT_EQ(
            Parms(comId),
            (Rows{{"zz", "1", ""}, {"VectorID", comId == 303 ? "20101" : "40301", "old"}, {"aa", "2", ""}}))
            << comId;
    // The log lies beside the project and is written in the ANSI code page, so the expected text
    // is converted before the search.
    const std::string log = ReadFileBytes(project.File(L"prject.log"));
    EXPECT_NE(log.find(Win32::ToAnsi(L"...构件id:302 , comtype:403 没有参数 :VectorID  \r\n")),
              std::string::npos)
        << log;
    // A component that was repaired leaves no such line.
    EXPECT_EQ(log.find(Win32::ToAnsi(L"构件id:301")), std::string::npos);
}

TEST_F(RepairPass, RebarNotesAreSummedForEveryTypeThatHasThemEachFromItsOwnSection)
{
    for (int comId : {50, 101, 300, 304, 305, 306, 307, 308, 309, 310})
    {
        // The value of B is the component's own id, so a note built from another component's
        // section would show the wrong number. The row "gj" has no value and does not appear in
        // the note.
        AddVectorParm(comId, L"B", std::to_wstring(comId));
        AddVectorParm(comId, L"gj", L"");
    }
    Repair().UpdateJmDiagram();
    // 303 has no section rows: its note is its own, empty, not that of 300 before it
    const std::pair<int, std::string> notes[] = {
        {50, "old"},    {101, "old"},   {300, "B$300"}, {303, ""},      {304, "old"},   {305, "old"},
        {306, "B$306"}, {307, "B$307"}, {308, "old"},   {309, "B$309"}, {310, "B$310"},
    };
    for (const auto& [comId, note] : notes)
        EXPECT_EQ(Note(comId), note) << comId;
}

namespace
{
// The value selects the method run, the slot (3 for quotas, 4 for bills) and the folder of the
// libraries.
enum class Pass
{
    Quota,
    Bill
};

// A null library name means a slot that is not connected, both before and after the pass.
struct LibraryCase
{
    const char* what;
    Pass pass;
    const wchar_t* name;      // the project's library name
    const wchar_t* connected; // the library in the slot before the pass, or null
    int billMode;
    Rows nodeIds;         // id and node id of every item after the pass
    const wchar_t* after; // the library in the slot after the pass, or null
    bool logged;          // the pass says why it changed nothing
};

// Items 1, 2 quotas, 3, 4 bills, 5 an item under a bill and 6 a calculation item.
const Rows kUnchanged = {{"1", "keep"}, {"2", "keep"}, {"3", "keep"},
                         {"4", "keep"}, {"5", "keep"}, {"6", "keep"}};
// Number '5-11' occurs twice in the library, with ids 4 and 12, and the item gets 12. '9-99' is
// not there and gives -1. Item 5 also holds '5-11', but its row type keeps it out of the pass.
const Rows kQuotas = {{"1", "12"}, {"2", "-1"}, {"3", "keep"}, {"4", "keep"}, {"5", "keep"}, {"6", "keep"}};
// Item 3 finds its code and takes N0105. The code of item 4 is in no row of the library, which
// gives the fixed id ZDY.
const Rows kBills = {{"1", "keep"}, {"2", "keep"}, {"3", "N0105"},
                     {"4", "ZDY"},  {"5", "keep"}, {"6", "keep"}};

// The id of '5-11' differs in each quota library (12, 7, 99 and 55), so the result tells which one
// was read. A pass that replaces the library in the slot leaves it disconnected and does not
// restore the former one; a missing or badly named library is refused before the slot is touched.
// The comparison with the connected library runs one way: a longer name that begins with the
// project's is accepted, a shorter one is not.
const LibraryCase kLibraryCases[] = {
    {"quota library not connected", Pass::Quota, L"15定额", nullptr, 0, kQuotas, nullptr, false},
    {"quota library already the project's", Pass::Quota, L"15定额", L"15定额", 0, kQuotas, L"15定额", false},
    {"another quota library", Pass::Quota, L"15定额", L"08定额", 0, kQuotas, nullptr, false},
    {"a library whose name begins with the project's counts as its",
     Pass::Quota,
     L"15定额",
     L"15定额扩展",
     0,
     {{"1", "99"}, {"2", "-1"}, {"3", "keep"}, {"4", "keep"}, {"5", "keep"}, {"6", "keep"}},
     L"15定额扩展",
     false},
    {"a library named by a prefix of the project's name", Pass::Quota, L"15定额", L"15定", 0, kQuotas,
     nullptr, false},
    {"missing quota library", Pass::Quota, L"缺定额", L"08定额", 0, kUnchanged, L"08定额", true},
    {"empty quota library", Pass::Quota, L"空定额", nullptr, 0, kUnchanged, nullptr, true},
    {"quota library named with a path", Pass::Quota, L"..\\定额库\\15定额", nullptr, 0, kUnchanged, nullptr,
     true},
    {"quota library named with a slash", Pass::Quota, L"../15定额", L"08定额", 0, kUnchanged, L"08定额",
     true},
    {"no quota library named", Pass::Quota, L"", L"08定额", 0, kUnchanged, L"08定额", true},
    {"bill library not connected", Pass::Bill, L"13清单", nullptr, 1, kBills, nullptr, false},
    {"bill library already the project's", Pass::Bill, L"13清单", L"13清单", 1, kBills, L"13清单", false},
    {"another bill library", Pass::Bill, L"13清单", L"08清单", 1, kBills, nullptr, false},
    {"missing bill library", Pass::Bill, L"缺清单", nullptr, 1, kUnchanged, nullptr, true},
    // connected for the pass, the empty library is let go again
    {"empty bill library", Pass::Bill, L"空清单", L"08清单", 1, kUnchanged, nullptr, true},
    {"bill library named with a path", Pass::Bill, L"C:\\13清单", nullptr, 1, kUnchanged, nullptr, true},
    {"quota mode", Pass::Bill, L"13清单", L"13清单", 0, kUnchanged, L"13清单", false},
};

// GoogleTest finds this function through the type's namespace and shows the case by its text.
// Without it a failure would print the bytes of the struct.
void PrintTo(const LibraryCase& c, std::ostream* os)
{
    *os << c.what;
}

// The same path is used to make a library, to connect it and to check the slot, so the comparison
// after the pass is one of equal spellings.
CString LibraryPath(Pass pass, const wchar_t* name)
{
    return pass == Pass::Quota ? CDEDataFile::GetLibraryPath(name) : CQDDataFile::GetLibraryPath(name);
}
} // namespace

class RepairLibraries : public RepairPass, public ::testing::WithParamInterface<LibraryCase>
{
protected:
    // The base set-up comes first because the items are written to the project and belong to its
    // component 300.
    void SetUp() override
    {
        RepairPass::SetUp();
        MakeLibrary(Pass::Quota, L"15定额",
                    "INSERT INTO de_ration (id, denumber) VALUES (4, '5-11'), (12, '5-11'), "
                    "(30, '5-12')");
        MakeLibrary(Pass::Quota, L"08定额", "INSERT INTO de_ration (id, denumber) VALUES (7, '5-11')");
        MakeLibrary(Pass::Quota, L"15定额扩展", "INSERT INTO de_ration (id, denumber) VALUES (99, '5-11')");
        MakeLibrary(Pass::Quota, L"15定", "INSERT INTO de_ration (id, denumber) VALUES (55, '5-11')");
        MakeLibrary(Pass::Quota, L"空定额", "");
        // The row without a code is there for item 4: its unknown code must give ZDY and not the
        // NX of the empty one.
        MakeLibrary(Pass::Bill, L"13清单",
                    "INSERT INTO qd_ruleindex_m (qdid, nodeid) VALUES ('010502001', 'N0105'), ('', 'NX'), "
                    "('010503002', 'N0203')");
        MakeLibrary(Pass::Bill, L"08清单",
                    "INSERT INTO qd_ruleindex_m (qdid, nodeid) VALUES ('010502001', 'OLD')");
        MakeLibrary(Pass::Bill, L"空清单", "");
        // Each item is an id, a row type and a code. The pass for quotas changes row type 4 and
        // the one for bills row type 2; types 3 and 1 must keep their node id.
        const wchar_t* items[][3] = {{L"1", L"4", L"5-11"},      {L"2", L"4", L"9-99"},
                                     {L"3", L"2", L"010502001"}, {L"4", L"2", L"999999999"},
                                     {L"5", L"3", L"5-11"},      {L"6", L"1", L""}};
        for (const auto& item : items)
            ExecText(std::wstring(L"INSERT INTO component_qdde_comid (id, comid, rowtype) VALUES (") +
                     item[0] + L", 300, " + item[1] +
                     L"); INSERT INTO component_qdde_info (id, deid, nodeid) VALUES (" + item[0] + L", '" +
                     item[2] + L"', 'keep')");
    }
    // Create makes the library file and the statements then fill it. With no statements it stays a
    // library without rows, the "empty" one of the cases. The folders are made first, and the path
    // is converted for the file system of the platform.
    void MakeLibrary(Pass pass, const wchar_t* name, const std::string& sql)
    {
        const CString path = LibraryPath(pass, name);
        std::filesystem::create_directories(
            std::filesystem::path(Win32::NativePath(path.GetString())).parent_path());
        ASSERT_EQ(pass == Pass::Quota ? CDEDataFile::Create(path) : CQDDataFile::Create(path), 1);
        ASSERT_TRUE(sql.empty() || zvtest::MakeDataBase(Win32::NativePath(path.GetString()), sql));
    }
    Rows NodeIds() const { return Query("SELECT id, nodeid FROM component_qdde_info ORDER BY id"); }
};

TEST_P(RepairLibraries, NodeIdsAndTheSlotAfterThePass)
{
    const LibraryCase& c = GetParam();
    const int slot = c.pass == Pass::Quota ? 3 : 4;
    CAccessProject_ProjectInfoTable info;
    // Both library names are set in each case, and the one not under test names a library that
    // exists. A pass that opened the wrong kind would succeed and be noticed in the other slot.
    ASSERT_EQ(info.SetProjectInfo_ParmValue(CAccessProject_ProjectInfoTable::DENameParm,
                                            c.pass == Pass::Quota ? c.name : L"15定额"),
              1);
    ASSERT_EQ(info.SetProjectInfo_ParmValue(CAccessProject_ProjectInfoTable::QDNameParm,
                                            c.pass == Pass::Bill ? c.name : L"13清单"),
              1);
    // Only the bill pass is tried in both modes: with "0" it ends without a change and without a
    // log entry, even if its library is connected.
    ASSERT_EQ(
        info.SetProjectInfo_ParmValue(CAccessProject_ProjectInfoTable::QDModeParm, c.billMode ? L"1" : L"0"),
        1);
    // This has to come before the pass, since whether the library was already connected decides if
    // the slot is released afterwards.
    if (c.connected)
    {
        ASSERT_EQ(CConnectManager::Instance()->ConnectDataBase(slot, LibraryPath(c.pass, c.connected)), 1);
    }

    if (c.pass == Pass::Quota)
        Repair().UpdateRationRow();
    else
        Repair().UpdateNodeId();

    EXPECT_EQ(NodeIds(), c.nodeIds);
    // A disconnected slot reports a fixed path, so one comparison covers both outcomes.
    EXPECT_EQ(CConnectManager::Instance()->GetFilePath(slot),
              c.after ? LibraryPath(c.pass, c.after) : CString(CConnectManager::NotConnectedPath));
    // the other slot is left alone
    EXPECT_FALSE(CConnectManager::Instance()->IsConnected(slot == 3 ? 4 : 3));
    // nothing is made where a library is missing
    EXPECT_FALSE(std::filesystem::exists(Win32::NativePath(LibraryPath(c.pass, L"缺定额").GetString())));
    EXPECT_FALSE(std::filesystem::exists(Win32::NativePath(LibraryPath(c.pass, L"缺清单").GetString())));
    // The log must be filled exactly in the cases that expect it, so a repair that succeeds but
    // logs something fails here as well.
    EXPECT_EQ(!zvtest::LoggedTexts(1000).empty(), c.logged);
}
// Each row becomes a test of its own with a new set-up, so the libraries, items and slots do not
// carry over from one case to the next.
INSTANTIATE_TEST_SUITE_P(Libraries, RepairLibraries, ::testing::ValuesIn(kLibraryCases));
