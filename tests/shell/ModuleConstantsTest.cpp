// The module's constants and its text and folder helpers.
#include "TestTexts.h"
#include "ModuleConstants.h"
#include "SL_UIFunction.h"
#include "TempDir.h"

#include "CommonBase/ZvMfcFun.h"
#include "Win32/Platform.h"

#include <pugixml.hpp>

#include <gtest/gtest.h>

using namespace zvtest;

// Pins the module's fixed texts and the exact results of its list, folder and path helpers, edge
// cases included. The split and folder helpers append to arrays that the caller owns, so their
// cases seed an array first and expect the seed to survive. Wide texts are compared directly and
// turned into UTF-8 for failure messages and for the XML parser. The last case redirects the
// application folder, which outlives any test object, and puts the old one back at its end.
TEST(ModuleConstants, TheUnitListHoldsTwentyUnitsAndIsMatchedExactly)
{
    CStringArray units;
    ZvMfc::Fun::SplitCString(QDDE_UNIT_LIST, _T("\\"), units);
    EXPECT_EQ(Items(units), (std::vector<std::wstring>{L"m",  L"m2", L"m3", L"mm",   L"mm*mm", L"吨", L"千克",
                                                       L"个", L"根", L"座", L"榀",   L"块",    L"套", L"只",
                                                       L"樘", L"副", L"项", L"台次", L"把",    L"扇"}));
    EXPECT_EQ(IsStringInArray(L"m2", units), 1);
    // These two rows rule out looser matching: "M2" differs from a listed unit by case alone, and
    // "台" is merely the start of the listed "台次".
    EXPECT_EQ(IsStringInArray(L"M2", units), 0);
    EXPECT_EQ(IsStringInArray(L"台", units), 0);
    EXPECT_EQ(IsStringInArray(L"m", CStringArray()), 0);
    EXPECT_EQ(INSERT_PT_BG_PARMNAME, CString(L"Insert_Pt_Bg"));
}

TEST(ModuleConstants, TheColourGridHeaderIsAGridLayoutOfTwoReadOnlyColumns)
{
    pugi::xml_document doc;
    // The parser takes narrow text here, so the wide constant is converted first; the captions
    // below are therefore compared as UTF-8.
    const std::string xml = Win32::ToUtf8(GJCOLOR_GRID_HEADER.GetString());
    ASSERT_TRUE(doc.load_string(xml.c_str()));
    std::vector<std::vector<std::string>> sections;
    // pugixml answers a missing node with an empty range and a missing attribute with "". A
    // renamed parent thus shows up as an empty section list, and the "" expected for the first
    // HeaderAlignment covers both absent and empty.
    for (pugi::xml_node s : doc.child("GridSet").child("GridHeaderFace").children("Section"))
        sections.push_back({s.attribute("Alignment").value(), s.attribute("Fix").value(),
                            s.attribute("Caption").value(), s.attribute("HeaderAlignment").value(),
                            s.attribute("Width").value(), s.attribute("ColumnName").value(),
                            s.attribute("DisEnable").value()});
    EXPECT_EQ(sections, (std::vector<std::vector<std::string>>{
                            {"left", "FALSE", "构件类型", "", "202", "comtypename", "TRUE"},
                            {"center", "FALSE", "二维颜色", "center", "396", "colorshow", "TRUE"}}));
}

TEST(SplitCString, PairsAreAppendedUntilTheFirstItemThatIsNoPair)
{
    struct Case
    {
        const wchar_t* text;
        // 1 when the whole text was read, 0 when an item stopped it. For "B$400;H600;L$1", B and
        // 400 are added, H600 has no "$" and ends the work with 0, and L$1 is not reached.
        int result;
        // Lists just what the call adds, without the "old" seed.
        std::vector<std::wstring> keys;
        std::vector<std::wstring> values;
    };
    // An item needs exactly one "$" and a value after it, while an empty key is accepted: "$400"
    // is a pair, "H$" is not.
    const Case cases[] = {
        {L"B$400;H$600", 1, {L"B", L"H"}, {L"400", L"600"}},
        {L"B$400;H$600;", 1, {L"B", L"H"}, {L"400", L"600"}}, // a final ";" ends the list
        {L"", 1, {}, {}},
        {L"B$400;H600;L$1", 0, {L"B"}, {L"400"}},
        {L"B$400;H$6$0", 0, {L"B"}, {L"400"}},
        {L"B$400;H$", 0, {L"B"}, {L"400"}},
        {L"B$400;;L$1", 0, {L"B"}, {L"400"}},
        {L"$400;名称$柱", 1, {L"", L"名称"}, {L"400", L"柱"}},
    };
    for (const Case& c : cases)
    {
        CStringArray keys, values;
        keys.Add(L"old");
        values.Add(L"old");
        EXPECT_EQ(SL_UIFunction::SplitCString(c.text, keys, values), c.result) << Win32::ToUtf8(c.text);
        std::vector<std::wstring> k{L"old"}, v{L"old"}; // the arrays are not emptied first
        k.insert(k.end(), c.keys.begin(), c.keys.end());
        v.insert(v.end(), c.values.begin(), c.values.end());
        EXPECT_EQ(Items(keys), k) << Win32::ToUtf8(c.text);
        EXPECT_EQ(Items(values), v) << Win32::ToUtf8(c.text);
    }
}

TEST(GetDirFiles, AppendsThePathOfEveryEntryWithTheExtension)
{
    TempDir dir;
    for (const char* name : {"颜色方案一.clr", "b.clr", "c.ini", "clr"})
        WriteText(dir.path() / name, "x");
    // A folder whose name ends in the extension is expected in the result too: entries are matched
    // by name, not by kind. The file "clr" has no dot and stays out.
    std::filesystem::create_directories(dir.path() / "folder.clr");
    const CString folder(dir.wpath().c_str());
    CStringArray result;
    result.Add(L"kept");
    SL_UIFunction::GetDirFiles(folder, L"clr", result);
    std::vector<std::wstring> found = Items(result);
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0], L"kept");
    // The order of a folder listing is not promised, so the found paths are sorted, leaving the
    // seed at index 0.
    std::sort(found.begin() + 1, found.end());
    EXPECT_EQ(found,
              (std::vector<std::wstring>{L"kept", dir.wpath() + L"\\b.clr", dir.wpath() + L"\\folder.clr",
                                         dir.wpath() + L"\\颜色方案一.clr"}));

    CStringArray none;
    SL_UIFunction::GetDirFiles(folder, L"dwg", none);
    // A folder that does not exist adds nothing, just like one without matches.
    SL_UIFunction::GetDirFiles(folder + L"\\missing", L"clr", none);
    EXPECT_EQ(none.GetSize(), 0);
}

// Every settings file named "\SysData\..." lies in the system-data folder itself, never in
// a "SysData" folder beneath it.
TEST(SysDataFilePath, NamesWithAndWithoutTheFolderLieInTheSystemDataFolder)
{
    TempDir dir;
    // Kept for the last line of the test. The checks in between are EXPECTs, because a failing
    // ASSERT would return early and leave the folder redirected for later tests.
    const std::wstring before = Win32::GetApplicationFolder();
    Win32::SetApplicationFolder(dir.wpath());
    const std::wstring sysData = dir.wpath() + L"\\SysData";
    EXPECT_EQ(ZvMfc::Fun::GetSysDataPath(), CString(sysData.c_str()));
    // The leading folder is recognised in any case, but only as a whole name: "\SysDataX\a.ini"
    // keeps its own folder beneath the system-data folder.
    const std::pair<const wchar_t*, std::wstring> cases[] = {
        {L"\\SysData\\GridCtrlInfo.ini", sysData + L"\\GridCtrlInfo.ini"},
        {L"\\sysdata\\zvconfig.ini", sysData + L"\\zvconfig.ini"},
        {L"\\QDDEConfig.ini", sysData + L"\\QDDEConfig.ini"},
        {L"QDDEConfig.ini", sysData + L"\\QDDEConfig.ini"},
        {L"\\SysDataX\\a.ini", sysData + L"\\SysDataX\\a.ini"},
        {L"\\SysData", sysData},
    };
    for (const auto& [name, path] : cases)
        EXPECT_EQ(SysDataFilePath(name), CString(path.c_str())) << Win32::ToUtf8(name);
    Win32::SetApplicationFolder(before);
}
