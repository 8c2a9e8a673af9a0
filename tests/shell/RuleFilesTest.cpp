// The rule ini files: the quota and bill rules in the files the open project names, the
// physical-quantity bill rules in their fixed file, all under the system-data folder.
//
// Invariants: a value written is read back as written, Chinese included, from a file in
// the 8-bit code page (GBK); the file name comes from the project and only a plain file
// name reaches a path; without a named file a message says so and nothing is read or
// written; a write that fails answers 0.
#include "TestTexts.h"
#include "HostSession.h"
#include "ScriptedUser.h"
#include "SL_UIFunction.h"
#include "TestProject.h"

#include "CadBase/CErrLog.h"
#include "ProjectDataService/CAccessProject_ProjectInfoTable.h"
#include "ProjectDataService/CSWLRule.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

using namespace zvtest;
namespace fs = std::filesystem;

namespace
{
// GBK bytes of 按实际长度 and 扣减梁, as the application's own rule files hold them.
const std::string kGbkLength = "\xb0\xb4\xca\xb5\xbc\xca\xb3\xa4\xb6\xc8";
const std::string kGbkBeam = "\xbf\xdb\xbc\xf5\xc1\xba";
} // namespace

class RuleFiles : public ::testing::Test
{
protected:
    HostSession host;
    TestProject project;

    void SetUp() override
    {
        project.Create();
        Name(CAccessProject_ProjectInfoTable::CalRuleOfDEParm, L"03定额规则");
        Name(CAccessProject_ProjectInfoTable::CalRuleOfQDParm, L"13清单规则");
        for (const char* folder : {"定额计算规则", "清单计算规则", "实物量计算规则"})
            fs::create_directories(host.SysDataFolder() / folder);
    }
    static void Name(LPCTSTR setting, const std::wstring& fileName)
    {
        ASSERT_EQ(CAccessProject_ProjectInfoTable().SetProjectInfo_ParmValue(setting, fileName.c_str()), 1);
    }
    fs::path QuotaFile() const { return host.SysDataFolder() / "定额计算规则" / "03定额规则.ini"; }
    fs::path BillFile() const { return host.SysDataFolder() / "清单计算规则" / "13清单规则.ini"; }
    fs::path SwlFile() const { return host.SysDataFolder() / "实物量计算规则" / "实物量清单计算规则.ini"; }
    static std::vector<fs::path> FilesUnder(const fs::path& folder)
    {
        std::vector<fs::path> files;
        for (const auto& e : fs::recursive_directory_iterator(folder))
            if (e.is_regular_file())
                files.push_back(e.path());
        return files;
    }
};

TEST_F(RuleFiles, EachFileKeepsItsRulesByTypeAndItemInTheCodePage)
{
    EXPECT_EQ(SL_UIFunction::SetDERuleInfo(201, 2010102, L"按实际长度"), 1);
    EXPECT_EQ(SL_UIFunction::SetQDRuleInfo(201, 2010102, L"扣减梁"), 1);
    EXPECT_EQ(SL_UIFunction::SetSwlRuleInfo(201, 2010102, L"1,3"), 1);
    EXPECT_EQ(SL_UIFunction::SetQDRuleInfo(1301, 13010101, L"2"), 1);

    EXPECT_EQ(SL_UIFunction::GetDERuleInfo(201, 2010102), CString(L"按实际长度"));
    EXPECT_EQ(SL_UIFunction::GetQDRuleInfo(201, 2010102), CString(L"扣减梁"));
    EXPECT_EQ(CSWLRule::GetSwlRuleInfo(201, 2010102), CString(L"1,3"));
    EXPECT_EQ(SL_UIFunction::GetQDRuleInfo(1301, 13010101), CString(L"2"));

    EXPECT_EQ(ReadBytes(QuotaFile()), "[201]\r\n2010102=" + kGbkLength + "\r\n");
    EXPECT_EQ(ReadBytes(BillFile()), "[201]\r\n2010102=" + kGbkBeam + "\r\n\r\n[1301]\r\n13010101=2\r\n");
    EXPECT_EQ(ReadBytes(SwlFile()), "[201]\r\n2010102=1,3\r\n");
}

TEST_F(RuleFiles, TheApplicationsOwnFilesAreReadAsTheyComeAndMissingEntriesAreEmpty)
{
    ScriptedUser user; // no message: a missing entry is no error
    const std::string shipped =
        "; 定额规则\r\n[201]\r\n2010101 = " + kGbkLength + "\r\n[1301]\r\n13010102=\"" + kGbkBeam + "\"\r\n";
    WriteText(QuotaFile(), shipped); // bytes as given: GBK, not UTF-8
    EXPECT_EQ(SL_UIFunction::GetDERuleInfo(201, 2010101), CString(L"按实际长度"));
    EXPECT_EQ(SL_UIFunction::GetDERuleInfo(1301, 13010102), CString(L"扣减梁"));
    EXPECT_EQ(SL_UIFunction::GetDERuleInfo(201, 2010199), CString());
    EXPECT_EQ(SL_UIFunction::GetDERuleInfo(202, 2010101), CString());
    EXPECT_EQ(SL_UIFunction::GetQDRuleInfo(201, 2010101), CString()); // no bill file yet
    EXPECT_FALSE(fs::exists(BillFile()));
}

TEST_F(RuleFiles, QuantityEntriesComeAsAListStringWithEveryKey)
{
    WriteText(QuotaFile(), "[201]\r\n1201=" + kGbkLength + "\r\n1203=3\r\n");
    WriteText(BillFile(), "[201]\r\n1202=B\r\n");
    EXPECT_EQ(SL_UIFunction::GetQuantity(1, 201, 12), CString(L"1201\\按实际长度;1202\\;1203\\3;"));
    EXPECT_EQ(SL_UIFunction::GetQuantity(0, 201, 12), CString(L"1201\\;1202\\B;1203\\;"));
    EXPECT_EQ(SL_UIFunction::GetQuantity(1, 302, 12), CString(L"1201\\;1202\\;1203\\;"));
}

TEST_F(RuleFiles, AValueIsReadBackToItsFirst999Characters)
{
    const CString value(std::wstring(1200, L'长').c_str());
    ASSERT_EQ(SL_UIFunction::SetQDRuleInfo(201, 2010101, value), 1);
    EXPECT_EQ(SL_UIFunction::GetQDRuleInfo(201, 2010101), value.Left(999));
}

TEST_F(RuleFiles, WithoutANamedFileAMessageSaysSoAndNothingIsReadOrWritten)
{
    struct Case
    {
        LPCTSTR setting;
        const wchar_t* message;
        int quotaRules;
    };
    for (const Case& c :
         {Case{CAccessProject_ProjectInfoTable::CalRuleOfDEParm, L"指定定额计算规则路径找不到!", 1},
          Case{CAccessProject_ProjectInfoTable::CalRuleOfQDParm, L"指定清单计算规则路径找不到!", 0}})
    {
        Name(c.setting, L"");
        ScriptedUser user;
        user.ExpectMessageBox(c.message).ExpectMessageBox(c.message).ExpectMessageBox(c.message);
        const bool quota = c.quotaRules != 0;
        EXPECT_EQ(quota ? SL_UIFunction::SetDERuleInfo(201, 2010101, L"1")
                        : SL_UIFunction::SetQDRuleInfo(201, 2010101, L"1"),
                  0);
        EXPECT_EQ(quota ? SL_UIFunction::GetDERuleInfo(201, 2010101)
                        : SL_UIFunction::GetQDRuleInfo(201, 2010101),
                  CString());
        EXPECT_EQ(SL_UIFunction::GetQuantity(c.quotaRules, 201, 20101), CString());
        for (const ShownRecord& box : user.MessageBoxes())
            EXPECT_EQ(box.type & MB_ICONMASK, (UINT)MB_ICONWARNING); // caption and icon of the application
        EXPECT_TRUE(FilesUnder(host.SysDataFolder()).empty());
    }
}

TEST_F(RuleFiles, ARuleFileNameFromTheProjectReachesNoOtherFolder)
{
    for (const wchar_t* name : {L"..\\..\\zvconfig", L"sub/rules", L"C:rules", L".."})
    {
        Name(CAccessProject_ProjectInfoTable::CalRuleOfQDParm, name);
        ZvCls::oth::CErrLog::Instance()->Clear();
        ScriptedUser user;
        user.ExpectMessageBox(L"指定清单计算规则路径找不到!")
            .ExpectMessageBox(L"指定清单计算规则路径找不到!");
        EXPECT_EQ(SL_UIFunction::SetQDRuleInfo(201, 2010101, L"1"), 0);
        EXPECT_EQ(SL_UIFunction::GetQDRuleInfo(201, 2010101), CString());
        const auto log = ZvCls::oth::CErrLog::Instance()->Entries();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log[0].text, CString(L"计算规则文件名不合法:") + name);
        EXPECT_EQ(log[0].code, 1000u);
    }
    EXPECT_TRUE(FilesUnder(host.SysDataFolder()).empty());
    EXPECT_FALSE(fs::exists(host.AppFolder() / "zvconfig.ini"));
}

TEST_F(RuleFiles, AWriteThatFailsAnswers0)
{
    fs::remove_all(host.SysDataFolder() / "定额计算规则");
    fs::remove_all(host.SysDataFolder() / "实物量计算规则");
    EXPECT_EQ(SL_UIFunction::SetDERuleInfo(201, 2010101, L"1"), 0);
    EXPECT_EQ(SL_UIFunction::SetSwlRuleInfo(201, 2010101, L"1"), 0);
    EXPECT_EQ(SL_UIFunction::SetQDRuleInfo(201, 2010101, L"1"), 1); // its folder is there
}

TEST_F(RuleFiles, ThePhysicalQuantityRulesNeedNoProject)
{
    project.Close();
    ScriptedUser user;
    EXPECT_EQ(SL_UIFunction::SetSwlRuleInfo(302, 3020101, L"2"), 1);
    EXPECT_EQ(CSWLRule::GetSwlRuleInfo(302, 3020101), CString(L"2"));
}
