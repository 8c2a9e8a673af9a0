// The resource-script reader on any bytes: it reads them or refuses them with an error;
// a crash, a hang, undefined behaviour or memory out of proportion is a fault.
#include "FuzzTarget.h"

#include "MFC/Resources.h"
#include "Win32/ZvText.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try
    {
        MFC::ResourceScript::LoadFromMemory(std::string(reinterpret_cast<const char*>(data), size),
                                            L"fuzz.rc");
    }
    catch (const std::runtime_error&)
    {
    }
    return 0;
}

namespace
{
// A script with its header of ids written in place of its "#include", so that it reads
// alone from memory.
std::string WithHeader(const std::string& script, const std::string& include, const std::string& header)
{
    std::string line = "#include \"" + include + "\"";
    std::string out = script;
    size_t at = out.find(line);
    if (at != std::string::npos)
        out.replace(at, line.size(), header);
    return out;
}

// What a resource editor writes around its dialogs: languages, conditional blocks, blocks
// the reader passes over, resources of files, init data in words.
const char* const kEditorShapes = R"(#include "afxres.h"
#define IDD_MAIN 100
#define IDC_KIND 1000
#if !defined(AFX_RESOURCE_DLL) || defined(AFX_TARG_CHS)
LANGUAGE LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED
#ifdef APSTUDIO_INVOKED
1 TEXTINCLUDE
BEGIN
    "resource.h\0"
END
#endif
IDR_MAINFRAME ICON "res\\app.ico"
1 24 "app.manifest"
IDR_MENU MENU
BEGIN
    POPUP "File"
    BEGIN
        MENUITEM "Open", 1
    END
END
IDD_MAIN DIALOGEX 0, 0, 200, 100
STYLE DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION
CAPTION "Main"
FONT 9, "MS Shell Dlg", 400, 0, 0x1
BEGIN
    COMBOBOX IDC_KIND,10,10,80,60,CBS_DROPDOWNLIST | WS_VSCROLL
    CONTROL "",1001,WC_LISTVIEW,LVS_REPORT | WS_BORDER,10,30,100,50,WS_EX_CLIENTEDGE
    EDITTEXT 1002,10,90,50,12,ES_AUTOHSCROLL | NOT WS_BORDER
END
IDD_MAIN DLGINIT
BEGIN
    IDC_KIND, 0x403, 6, 0
0x6261, 0x6463, 0x0065,
    IDC_KIND, 0x403, 3, 0
0x3231, "\000"
    0
END
STRINGTABLE DISCARDABLE
BEGIN
    1 "one"
    2, L"\x4E8C"
END
#endif
)";
} // namespace

void zvfuzz::WriteSeeds(const std::filesystem::path& dir)
{
    const std::pair<const char*, std::string> scripts[] = {
        {"SL_UI",
         WithHeader(SourceFile("resources/SL_UI.rc"), "resource.h", SourceFile("resources/resource.h"))},
        {"mfc_tests", WithHeader(SourceFile("tests/platform/MFC/mfc_tests.rc"), "mfc_tests_ids.h",
                                 SourceFile("tests/platform/MFC/mfc_tests_ids.h"))},
        {"editor", kEditorShapes},
    };
    // each in the encodings scripts come in
    for (const auto& [name, utf8] : scripts)
    {
        const std::string base = name;
        const std::wstring text = Win32::FromUtf8(utf8);
        SaveSeed(dir, base + ".rc", utf8);
        SaveSeed(dir, base + "-bom.rc", "\xEF\xBB\xBF" + utf8);
        SaveSeed(dir, base + "-utf16.rc", "\xFF\xFE" + Win32::ToUtf16LE(text));
        std::string gbk = Win32::ToCodePage(936, text);
        size_t pragma = gbk.find("code_page(65001)");
        if (pragma != std::string::npos)
            gbk.replace(pragma, 16, "code_page(936)");
        SaveSeed(dir, base + "-936.rc", "#pragma code_page(936)\n" + gbk);
    }
}
