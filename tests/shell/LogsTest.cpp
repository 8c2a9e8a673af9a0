// The module's reporting channels: the error log, the message box, the product names.
// The project log is tested with a project (ProjectLogTest.cpp).
#include "HostSession.h"
#include "SL_UIFunction.h"
#include "ScriptedUser.h"

#include "CadBase/CErrLog.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

using namespace zvtest;

TEST(ZVMessageBox, CaptionAndTypeRules)
{
    struct Case
    {
        const wchar_t* caption;
        UINT type;
        const wchar_t* shownCaption; // nullptr: the short product name
        UINT shownType;
    };
    // A type without an icon gets the warning icon, 0x30: MB_YESNO is 4 and is shown as 0x34. An
    // icon that is given stays, so with the question icon it is 0x20 + 4 = 0x24. Buttons and
    // default button pass through, as in 3 + 0x30 + 0x100 = 0x133.
    const Case cases[] = {
        {L"", MB_YESNO, nullptr, 0x34},
        {L"", MB_YESNO | MB_ICONQUESTION, nullptr, 0x24},
        {L"", 0, nullptr, MB_ICONWARNING},
        {L"", MB_OKCANCEL | MB_ICONERROR, nullptr, 0x11},
        {L"", MB_ICONINFORMATION, nullptr, 0x40},
        {L"楼层", MB_OK, L"楼层", MB_ICONWARNING},
        {L"楼层", MB_YESNOCANCEL | MB_ICONWARNING | MB_DEFBUTTON2, L"楼层", 0x133},
    };
    HostSession host;
    WriteText(host.SysDataFolder() / "SoftInfo.ini",
              Win32::ToAnsi(L"[SoftShowText]\r\nSimSoftName=测试算量\r\n"));
    for (const auto& c : cases)
    {
        // A new user for each case, so that the list of boxes holds only the one shown in this
        // pass.
        ScriptedUser user;
        user.ExpectMessageBox(L"内容", IDNO);
        // The answer is handed back as it came, even for types such as MB_OK that have no button
        // for it.
        EXPECT_EQ(SL_UIFunction::ZVMessageBox(_T("内容"), c.caption, c.type), IDNO);
        auto boxes = user.MessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        const auto& box = boxes[0];
        EXPECT_EQ(box.caption, c.shownCaption ? c.shownCaption : L"测试算量")
            << Utf8(std::wstring(c.caption));
        EXPECT_EQ(box.type, c.shownType) << c.type;
        EXPECT_EQ(box.text, L"内容");
    }
}

TEST(ProductNames, ComeFromTheSystemDataAndHaveDefaults)
{
    HostSession host;
    // No names have been written yet, so these must be the defaults. The file follows in the same
    // session and must take effect although the names were already asked for once.
    EXPECT_FALSE(SL_UIFunction::GetSimSoftName().IsEmpty());
    EXPECT_FALSE(SL_UIFunction::GetFullSoftName().IsEmpty());
    WriteText(host.SysDataFolder() / "SoftInfo.ini",
              Win32::ToAnsi(L"[SoftShowText]\r\nFullSoftName=测试建筑算量软件\r\nSimSoftName=测试算量\r\n"));
    EXPECT_EQ(std::wstring(SL_UIFunction::GetFullSoftName()), L"测试建筑算量软件");
    EXPECT_EQ(std::wstring(SL_UIFunction::GetSimSoftName()), L"测试算量");
}

TEST(ErrorLog, EntriesKeepTheirTextsAndCodes)
{
    HostSession host;
    EXPECT_EQ(SL_UIFunction::sendErrorMsg(_T("句柄转换出错!"), 1000), 1);
    // Even eOk is logged. The status name is appended to the text and the code is 1111, whereas
    // sendErrorMsg uses the code it is given.
    EXPECT_EQ(SL_UIFunction::PrintCADError(_T("T"), Acad::eOk), 1);
    EXPECT_EQ(SL_UIFunction::PrintCADError(_T("读图失败\n第二行"), Acad::eFileNotFound), 1);
    auto log = ZvCls::oth::CErrLog::Instance()->Entries();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(std::wstring(log[0].text), L"句柄转换出错!");
    EXPECT_EQ(log[0].code, 1000u);
    EXPECT_EQ(std::wstring(log[1].text), L"T,错误代号:eOk");
    EXPECT_EQ(log[1].code, 1111u);
    // The line break stays in the text and does not split it into two entries, hence the count of
    // three.
    EXPECT_EQ(std::wstring(log[2].text), L"读图失败\n第二行,错误代号:eFileNotFound");
}
