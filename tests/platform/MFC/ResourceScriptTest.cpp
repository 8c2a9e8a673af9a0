// The resource-script reader on scripts in the shapes resource editors write: languages,
// conditional blocks, named resources, resources it passes over, every encoding; and the
// error, with file, line and token, for what it cannot read.
#include "TempDir.h"

#include "MFC/Afx.h"
#include "MFC/Resources.h"
#include "Win32/CommCtrl.h"
#include "Win32/ZvText.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace zvtest;
using testing::HasSubstr;

namespace
{
// The name given here needs no file on disk; it is what errors carry, and the refusal test
// searches for it as "case.rc:" and a line. A script that can't be read makes this throw.
std::shared_ptr<MFC::ResourceScript> Read(const std::string& bytes)
{
    return MFC::ResourceScript::LoadFromMemory(bytes, L"case.rc");
}

// Source literals reach the reader as UTF-8, so GBK input has to be made from wide text through
// code page 936.
std::string Gbk(const std::wstring& text)
{
    return Win32::ToCodePage(936, text);
}

// A dialog of one caption and one control, as a line of a script.
std::string DialogWithCaption(const char* name, const char* caption)
{
    // The name is pasted in as script text, so it can be a number such as 100 or a symbol such as
    // IDD_MAIN that a header defines. The caption isn't escaped: a quote in it would end the
    // string early.
    return std::string(name) + " DIALOGEX 0, 0, 100, 50\nCAPTION \"" + caption +
           "\"\nBEGIN\n    LTEXT \"x\",-1,1,1,10,10\nEND\n";
}

// A missing dialog yields a marker text instead of a null dereference, so the comparison fails
// with a readable message.
std::wstring Caption(const MFC::ResourceScript& rc, int id)
{
    const MFC::DialogTemplate* d = rc.Dialog(id);
    return d ? d->caption : L"(no dialog)";
}

struct ReadCase
{
    const char* what;
    std::string script;
    // Runs on the parsed script. An ASSERT inside it leaves this function alone, and the loop goes
    // on to the next case.
    std::function<void(const MFC::ResourceScript&)> check;
};

// The first four scripts give dialog 100 in several languages and expect one winner: simplified
// Chinese, else Chinese with a neutral sublanguage, else neutral, else the first one given. The
// winner stands last, in the middle, last and first, so neither "first wins" nor "last wins"
// passes them all.
const ReadCase kReadCases[] = {
    {"the module's language before others and the neutral one",
     "LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US\n" + DialogWithCaption("100", "english") +
         "LANGUAGE LANG_NEUTRAL, SUBLANG_NEUTRAL\n" + DialogWithCaption("100", "neutral") +
         "LANGUAGE LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED\n" + DialogWithCaption("100", "中文"),
     [](const MFC::ResourceScript& rc) { EXPECT_EQ(Caption(rc, 100), L"中文"); }},
    {"Chinese with no sublanguage before the neutral one",
     "LANGUAGE 0, 0\n" + DialogWithCaption("100", "neutral") + "LANGUAGE LANG_CHINESE, SUBLANG_NEUTRAL\n" +
         DialogWithCaption("100", "chinese") + "LANGUAGE LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL\n" +
         DialogWithCaption("100", "traditional"),
     [](const MFC::ResourceScript& rc) { EXPECT_EQ(Caption(rc, 100), L"chinese"); }},
    {"the neutral one before another language",
     "LANGUAGE LANG_JAPANESE, SUBLANG_DEFAULT\n" + DialogWithCaption("100", "japanese") +
         "LANGUAGE LANG_NEUTRAL, SUBLANG_DEFAULT\n" + DialogWithCaption("100", "neutral"),
     [](const MFC::ResourceScript& rc) { EXPECT_EQ(Caption(rc, 100), L"neutral"); }},
    {"the first of other languages when nothing nearer is given",
     "LANGUAGE LANG_GERMAN, SUBLANG_GERMAN\n" + DialogWithCaption("100", "german") +
         "LANGUAGE LANG_FRENCH, SUBLANG_FRENCH\n" + DialogWithCaption("100", "french"),
     [](const MFC::ResourceScript& rc) { EXPECT_EQ(Caption(rc, 100), L"german"); }},
    {"a resource's own LANGUAGE, and strings chosen by blocks of sixteen",
     "STRINGTABLE\nLANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US\nBEGIN\n 1 \"one\"\n 2 \"two\"\n 17 "
     "\"seventeen\"\nEND\n"
     "STRINGTABLE LANGUAGE LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED\nBEGIN\n 1 \"一\"\nEND\n" +
         std::string(
             "100 DIALOGEX 0, 0, 10, 10\nLANGUAGE LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED\nCAPTION \"中\"\n"
             "BEGIN\nEND\n100 DIALOGEX 0, 0, 10, 10\nCAPTION \"en\"\nBEGIN\nEND\n"),
     [](const MFC::ResourceScript& rc)
     {
         // Strings compete in blocks of sixteen ids, not singly. Ids 1 and 2 share the block 0 to
         // 15, which the Chinese table wins, so the English "two" disappears although no Chinese
         // text replaces it. Id 17 lies in the block 16 to 31, which has just the English table,
         // and survives.
         EXPECT_EQ(rc.strings, (std::map<UINT, std::wstring>{{1, L"一"}, {17, L"seventeen"}}));
         // A LANGUAGE inside a resource holds for that resource alone. Were it to carry over, the
         // second dialog 100 would be a duplicate in the same language, which the reader refuses.
         EXPECT_EQ(Caption(rc, 100), L"中");
     }},
    {"DLGINIT in words, with its trailing byte as a string, and in strings",
     "100 DLGINIT\nBEGIN\n"
     "    1000, 0x403, 6, 0\n0x6261, 0x6463, 0x0065, \n"
     "    1000, 0x403, 3, 0\n0x3231, \"\\000\" \n"
     "    1000, 0x403, 5, 0\n0xbdb7, 0xced0, \"\\000\" \n"
     "    1001, 0x401, 5, 0\n\"方形\\000\"\n"
     "    0\nEND\n",
     [](const MFC::ResourceScript& rc)
     {
         auto* init = rc.DialogInit(100);
         ASSERT_NE(init, nullptr);
         // Words are stored low byte first: 0x6261, 0x6463, 0x0065 give the bytes of "abcde" and a
         // zero, six in all. An odd count ends in a one-byte string, as in 2 + 1 = 3 for "12".
         // 0xbdb7, 0xced0 are the GBK bytes B7 BD D0 CE of 方形. Records for one control append in
         // script order.
         EXPECT_EQ(init->at(1000), (std::vector<std::wstring>{L"abcde", L"12", L"方形"}));
         // The count 5 is in GBK bytes, two for each character and one for the zero, although the
         // script itself is UTF-8, where the same text would take seven.
         EXPECT_EQ(init->at(1001), (std::vector<std::wstring>{L"方形"}));
     }},
    {"conditional blocks over the script's defines and the platform's",
     "#define APSTUDIO_READONLY_SYMBOLS\n#include \"afxres.h\"\n#undef APSTUDIO_READONLY_SYMBOLS\n"
     "#define LEVEL 2\n"
     "#if !defined(AFX_RESOURCE_DLL) || defined(AFX_TARG_CHS)\n"
     "#if LEVEL > 2\nSTRINGTABLE BEGIN 1 \"three\" END\n"
     "#elif LEVEL == 2 && defined LEVEL\nSTRINGTABLE BEGIN 1 \"two\" END\n"
     "#else\nSTRINGTABLE BEGIN 1 \"other\" END\n#endif\n"
     "#endif\n"
     "#ifdef APSTUDIO_INVOKED\n1 TEXTINCLUDE\nBEGIN\n    \"resource.h\\0\"\nEND\n#endif\n"
     "#ifndef IDC_STATIC\n#define IDC_STATIC (-1)\n#endif\n"
     "#if defined(WS_CHILD) && RC_INVOKED && (LEVEL << 4) == 0x20 ? 1 : 0\nSTRINGTABLE BEGIN 2 \"platform\" "
     "END\n#endif\n"
     "#if 0\n  anything at all, an ' or an \"unterminated string\n#endif\n",
     [](const MFC::ResourceScript& rc)
     {
         // AFX_RESOURCE_DLL is undefined, so the outer block is open; LEVEL is 2, so the #elif
         // branch gives "two". In the later condition 2 << 4 equals 0x20, and WS_CHILD must count
         // as defined though no script line defines it. The text under #if 0 holds an unclosed
         // quote, so skipped lines mustn't be checked for valid strings.
         EXPECT_EQ(rc.strings, (std::map<UINT, std::wstring>{{1, L"two"}, {2, L"platform"}}));
         long v = 0;
         EXPECT_TRUE(rc.Symbol("LEVEL", v));
         EXPECT_EQ(v, 2);
     }},
    {"resources named by texts, types named by numbers, memory flags after any type",
     "MyDialog DIALOG DISCARDABLE 0, 0, 10, 10\nCAPTION \"named\"\nBEGIN\nEND\n"
     "MYDIALOG DLGINIT MOVEABLE PURE\nBEGIN\n 5, 0x403, 2, 0\n0x0061\n 0\nEND\n"
     "1 24 \"app.manifest\"\n"
     "STRINGTABLE PRELOAD LOADONCALL FIXED IMPURE\nBEGIN\n 7, \"after\"\nEND\n",
     [](const MFC::ResourceScript& rc)
     {
         // Resource names match without regard to case: the dialog is written MyDialog, its
         // DLGINIT MYDIALOG, and the lookup here is in lower case.
         ASSERT_NE(rc.Dialog(L"mydialog"), nullptr);
         EXPECT_EQ(rc.Dialog(L"MyDialog")->caption, L"named");
         // A resource named by text has no number, and its id stays 0.
         EXPECT_EQ(rc.Dialog(L"MyDialog")->id, 0);
         ASSERT_NE(rc.DialogInit(L"MyDialog"), nullptr);
         // The word 0x0061 is the byte of "a" and a closing zero, which fills the count of 2.
         EXPECT_EQ(rc.DialogInit(L"MyDialog")->at(5), (std::vector<std::wstring>{L"a"}));
         EXPECT_EQ(*rc.String(7), L"after");
     }},
    {"one-line file resources of any type, each followed by the next statement",
     "IDI_APP ICON \"res\\\\app.ico\"\n" + DialogWithCaption("100", "after an icon") +
         "IDB_LOGO BITMAP DISCARDABLE \"res\\\\logo.bmp\"\n" + DialogWithCaption("101", "after a bitmap") +
         "IDC_HAND CURSOR \"hand.cur\"\n" + DialogWithCaption("102", "after a cursor") +
         "IDR_SPLASH PNG \"splash.png\"\n" + DialogWithCaption("103", "after a png") +
         "CREATEPROCESS_MANIFEST_RESOURCE_ID RT_MANIFEST \"app.manifest\"\n" +
         DialogWithCaption("104", "after a manifest") +
         "IDR_DATA \"MYDATA\" \"data.bin\"\nIDR_RAW RCDATA\nBEGIN\n 1, 2, \"x\"\nEND\n" +
         DialogWithCaption("105", "after data"),
     [](const MFC::ResourceScript& rc)
     {
         // Each caption proves that the statement before it ended at its file name or its END and
         // didn't swallow the dialog that follows. The names such as IDI_APP and the type PNG have
         // no define in the script, so they must pass as plain texts.
         EXPECT_EQ(Caption(rc, 100), L"after an icon");
         EXPECT_EQ(Caption(rc, 101), L"after a bitmap");
         EXPECT_EQ(Caption(rc, 102), L"after a cursor");
         EXPECT_EQ(Caption(rc, 103), L"after a png");
         EXPECT_EQ(Caption(rc, 104), L"after a manifest");
         EXPECT_EQ(Caption(rc, 105), L"after data");
     }},
    {"blocks it does not use, skipped whole",
     "1 TEXTINCLUDE\nBEGIN\n    \"#include \"\"afxres.h\"\"\\r\\n\"\n    \"BEGIN END\\0\"\nEND\n"
     "IDR_MENU MENU\nBEGIN\n    POPUP \"文件\"\n    BEGIN\n        MENUITEM \"打开\", 1\n        POPUP \"x\" "
     "{ MENUITEM \"y\", 2 }\n"
     "    END\nEND\n"
     "IDR_ACCEL ACCELERATORS\nBEGIN\n    \"N\", 1, VIRTKEY, CONTROL\nEND\n"
     "IDR_BAR TOOLBAR 16, 15\nBEGIN\n    BUTTON 1\n    SEPARATOR\nEND\n"
     "GUIDELINES DESIGNINFO\nBEGIN\n    100, DIALOG\n    BEGIN\n        LEFTMARGIN, 7\n    END\nEND\n" +
         DialogWithCaption("100", "after them"),
     [](const MFC::ResourceScript& rc)
     {
         // To arrive here the reader has to pair nested BEGIN and END as well as braces, and to
         // ignore the words BEGIN END inside a quoted string.
         EXPECT_EQ(Caption(rc, 100), L"after them");
         // The DESIGNINFO block contains "100, DIALOG"; it must not be taken for a second dialog.
         EXPECT_EQ(rc.dialogs.size(), 1u);
     }},
    {"the styles of the platform's headers and the control class macros",
     "100 DIALOGEX 0, 0, 200, 100\n"
     "STYLE DS_SETFONT | DS_SHELLFONT | DS_CENTER | WS_POPUPWINDOW | WS_CAPTION\n"
     "EXSTYLE WS_EX_TOOLWINDOW | WS_EX_CONTROLPARENT\n"
     "FONT 9, \"宋体\", 400, 0, 0x86\n"
     "BEGIN\n"
     "    CONTROL \"\",1,WC_LISTVIEW,LVS_REPORT | LVS_NOSORTHEADER | WS_BORDER,0,0,10,10,WS_EX_CLIENTEDGE\n"
     "    CONTROL \"\",2,TRACKBAR_CLASS,TBS_AUTOTICKS | TBS_BOTH | TBS_TOOLTIPS,0,0,10,10\n"
     "    CONTROL \"\",3,UPDOWN_CLASS,UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS,0,0,10,10\n"
     "    CONTROL \"\",4,PROGRESS_CLASS,PBS_SMOOTH | PBS_MARQUEE,0,0,10,10\n"
     "    CONTROL \"\",5,WC_TABCONTROL,TCS_MULTILINE | TCS_FOCUSNEVER,0,0,10,10\n"
     "    CONTROL \"\",6,WC_TREEVIEW,TVS_FULLROWSELECT | TVS_NOHSCROLL,0,0,10,10\n"
     "    CONTROL \"go\",7,BUTTON,BS_AUTORADIOBUTTON | BS_PUSHLIKE | BS_FLAT,0,0,10,10\n"
     "    CONTROL \"\",8,\"ScrollBar\",SBS_VERT | SBS_SIZEGRIP,0,0,10,10\n"
     "    EDITTEXT 9,0,0,10,10,ES_PASSWORD | ES_WANTRETURN | NOT WS_BORDER\n"
     "    COMBOBOX 10,0,0,10,10,CBS_DROPDOWN | CBS_HASSTRINGS | WS_VSCROLL\n"
     "    COMBOBOX 11,0,0,10,10\n"
     "    LISTBOX 12,0,0,10,10,LBS_STANDARD | LBS_NOINTEGRALHEIGHT\n"
     "    CTEXT \"t\",13,0,0,10,10,SS_SUNKEN | SS_ENDELLIPSIS\n"
     "    ICON 1,14,0,0\n"
     "END\n",
     [](const MFC::ResourceScript& rc)
     {
         const MFC::DialogTemplate* d = rc.Dialog(100);
         ASSERT_NE(d, nullptr);
         // Besides checking the script, this guards the loop below, which indexes the expected
         // table by item. A control added to the script needs its row at the same place in the
         // table, and this number raised.
         ASSERT_EQ(d->items.size(), 14u);
         EXPECT_EQ(d->style, (DWORD)(DS_SETFONT | DS_SHELLFONT | DS_CENTER | WS_POPUPWINDOW | WS_CAPTION));
         EXPECT_EQ(d->exStyle, (DWORD)(WS_EX_TOOLWINDOW | WS_EX_CONTROLPARENT));
         // Every control gets these two bits without the script naming them.
         const DWORD child = WS_CHILD | WS_VISIBLE;
         // CONTROL adds nothing beyond the child bits, while the short statements bring defaults:
         // EDITTEXT and COMBOBOX add WS_TABSTOP, CTEXT adds WS_GROUP and SS_CENTER, and a COMBOBOX
         // without a style becomes CBS_SIMPLE. The NOT in the EDITTEXT line removes its default
         // border, so WS_BORDER is missing from that row.
         const std::pair<const wchar_t*, DWORD> expected[] = {
             {WC_LISTVIEWW, child | LVS_REPORT | LVS_NOSORTHEADER | WS_BORDER},
             {TRACKBAR_CLASSW, child | TBS_AUTOTICKS | TBS_BOTH | TBS_TOOLTIPS},
             {UPDOWN_CLASSW, child | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS},
             {PROGRESS_CLASSW, child | PBS_SMOOTH | PBS_MARQUEE},
             {WC_TABCONTROLW, child | TCS_MULTILINE | TCS_FOCUSNEVER},
             {WC_TREEVIEWW, child | TVS_FULLROWSELECT | TVS_NOHSCROLL},
             {WC_BUTTONW, child | BS_AUTORADIOBUTTON | BS_PUSHLIKE | BS_FLAT},
             {WC_SCROLLBARW, child | SBS_VERT | SBS_SIZEGRIP},
             {WC_EDITW, child | WS_TABSTOP | ES_PASSWORD | ES_WANTRETURN},
             {WC_COMBOBOXW, child | WS_TABSTOP | CBS_DROPDOWN | CBS_HASSTRINGS | WS_VSCROLL},
             {WC_COMBOBOXW, child | WS_TABSTOP | CBS_SIMPLE},
             {WC_LISTBOXW, child | LBS_STANDARD | LBS_NOINTEGRALHEIGHT},
             {WC_STATICW, child | WS_GROUP | SS_CENTER | SS_SUNKEN | SS_ENDELLIPSIS},
             {WC_STATICW, child | SS_ICON},
         };
         for (size_t i = 0; i < d->items.size(); ++i)
         {
             EXPECT_EQ(d->items[i].className, expected[i].first) << i;
             EXPECT_EQ(d->items[i].style, expected[i].second) << i;
         }
         // The extended style is the optional last argument of CONTROL, after the four numbers of
         // the rectangle.
         EXPECT_EQ(d->items[0].exStyle, (DWORD)WS_EX_CLIENTEDGE);
         // An ICON statement names its picture by number, and the item keeps that number as text.
         EXPECT_EQ(d->items[13].text, L"1");
     }},
    {"numbers, expressions, strings and their escapes",
     "#define IDD_BASE 200\n#define IDD_NEXT (IDD_BASE + 1)\n#define GREETING L\"\\x4F60\\x597D\"\n"
     "IDD_NEXT DIALOGEX 0, 0, 0x10, 10 * 2 - 4\nSTYLE 0x80C80000L\nCAPTION \"a\\tb\\101\\x42\"\" \\\n"
     "continued\"\nBEGIN\nEND\n"
     "STRINGTABLE\nBEGIN\n    1, GREETING\n    2, \"joined \" \"strings\"\nEND\n",
     [](const MFC::ResourceScript& rc)
     {
         // IDD_NEXT expands through IDD_BASE to (200 + 1), so a macro may stand where the id of a
         // resource is expected.
         const MFC::DialogTemplate* d = rc.Dialog(201);
         ASSERT_NE(d, nullptr);
         EXPECT_EQ(d->cx, 16);
         // The height is written 10 * 2 - 4, which is 16 when the product is taken first. The
         // width 0x10 is the same number in hexadecimal.
         EXPECT_EQ(d->cy, 16);
         EXPECT_EQ(d->style, 0x80C80000u);
         // \t is a tab, octal \101 is A, \x42 is B and a doubled quote is one quote. The backslash
         // at the end of the line joins it to the next without leaving a line break in the text.
         EXPECT_EQ(d->caption, L"a\tbAB\" continued");
         // In an L string \x takes four digits as one UTF-16 unit: 4F60 is 你 and 597D is 好. The
         // string arrives through a macro, so macros may stand for texts too.
         EXPECT_EQ(*rc.String(1), L"你好");
         EXPECT_EQ(*rc.String(2), L"joined strings");
     }},
    {"a version block in names of the platform",
     "VS_VERSION_INFO VERSIONINFO\n FILEVERSION 1,0,0,1\n FILEFLAGSMASK VS_FFI_FILEFLAGSMASK\n"
     " FILEOS VOS_NT_WINDOWS32\n FILETYPE VFT_DLL\nBEGIN\n BLOCK \"StringFileInfo\"\n BEGIN\n"
     "  BLOCK \"080404b0\"\n  BEGIN\n   VALUE \"ProductVersion\", \"2, 0\\0\"\n  END\n END\n"
     " BLOCK \"VarFileInfo\" BEGIN VALUE \"Translation\", 0x804, 1200 END\nEND\n",
     [](const MFC::ResourceScript& rc) { EXPECT_EQ(*rc.VersionValue(L"ProductVersion"), L"2, 0"); }},
};

TEST(ResourceScript, ReadsTheShapesThatResourceEditorsWrite)
{
    for (const ReadCase& c : kReadCases)
    {
        SCOPED_TRACE(c.what);
        try
        {
            // The parsed script lives until the end of this full expression, so the reference
            // passed to the check stays valid while it runs.
            c.check(*Read(c.script));
        }
        catch (const std::exception& e)
        {
            // A script refused by mistake becomes a failure of its own case, with the reader's
            // message, and the remaining cases still run.
            ADD_FAILURE() << e.what();
        }
    }
}

TEST(ResourceScript, ReadsEveryEncodingOfAScript)
{
    // The narrow literal supplies UTF-8 bytes; the wide one holds the same text as a source for
    // the other encodings. Change both together, or the rows no longer compare the same script.
    const std::string body = "STRINGTABLE\nBEGIN\n    1, \"楼层\"\nEND\n";
    const std::wstring wide = L"STRINGTABLE\nBEGIN\n    1, \"楼层\"\nEND\n";
    const std::pair<const char*, std::string> scripts[] = {
        {"UTF-8", body},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + body},
        {"UTF-8 under code_page(65001)", "// comment\n#pragma code_page(65001)\n" + body},
        {"UTF-16LE with its mark", "\xFF\xFE" + Win32::ToUtf16LE(L"#pragma code_page(936)\r\n" + wide)},
        {"GBK under code_page(936)", "#pragma code_page(936)\n" + Gbk(wide)},
        {"GBK with no pragma", Gbk(wide)},
        {"GBK, then UTF-8 from a pragma on", "#pragma code_page(936)\nSTRINGTABLE BEGIN 2, \"" +
                                                 Gbk(L"构件") + "\" END\n#pragma code_page(65001)\n" + body},
        {"escaped GBK bytes in a narrow string",
         "#pragma code_page(936)\nSTRINGTABLE BEGIN 1, \"\\xC2\\xA5\\xB2\\xE3\" END\n"},
    };
    for (const auto& [what, bytes] : scripts)
    {
        SCOPED_TRACE(what);
        auto rc = Read(bytes);
        ASSERT_NE(rc->String(1), nullptr);
        EXPECT_EQ(*rc->String(1), L"楼层");
    }
    // Index 6 is the script that changes from GBK to UTF-8 halfway; string 2 stands in its GBK
    // part. Rows put before it in the table would shift this index.
    EXPECT_EQ(*Read(scripts[6].second)->String(2), L"构件");
}

TEST(ResourceScript, ReadsAPathWithItsHeadersAsItReadsTheSameTextInMemory)
{
    TempDir dir("zvrc");
    // The header is reached three times, twice from main.rc and once from extra.rc2, and must
    // cause no error. IDC_OK stands outside the #ifndef, so that guard alone doesn't cover it.
    WriteText(dir.path() / "resource.h",
              "#pragma once\n#ifndef IDD_MAIN\n#define IDD_MAIN 300\n#endif\n#define IDC_OK 1\n");
    // The include inside this file climbs out of res, so it has to be resolved from the folder of
    // the file containing it, not from that of main.rc. Its backslashes must work as separators on
    // every platform.
    WriteText(dir.path() / "res" / "extra.rc2",
              "#include \"..\\resource.h\"\nSTRINGTABLE BEGIN 5 \"extra\" END\n");
    // windows.h isn't written to the folder, yet including it must not stop the reading, unlike
    // the quoted missing.h among the refused cases.
    const std::string script = "#include \"resource.h\"\n#include \"resource.h\"\n#include <windows.h>\n" +
                               DialogWithCaption("IDD_MAIN", "main") + "#include \"res\\extra.rc2\"\n";
    WriteText(dir.path() / "main.rc", script);
    // The text given in memory still needs the full path beside it, because its headers are looked
    // up from there.
    for (auto rc : {MFC::ResourceScript::Load(dir.wpath() + L"/main.rc"),
                    MFC::ResourceScript::LoadFromMemory(script, dir.wpath() + L"/main.rc")})
    {
        EXPECT_EQ(Caption(*rc, 300), L"main");
        EXPECT_EQ(*rc->String(5), L"extra");
        long v = 0;
        // Symbols defined in a header stay available after reading, not just those of the main
        // script.
        EXPECT_TRUE(rc->Symbol("IDC_OK", v));
    }
}

struct RefusedCase
{
    const char* what;
    std::string script;
    // Counted from 1 in the script text, at the place where the error is reported.
    int line;
    // Includes the quote marks that surround it in the message, so '1' can't match a digit
    // elsewhere in the text.
    const char* token;
};

// Puts all the openings first and then all the closings, with nothing between: "(", ")" and 3 give
// "((()))".
std::string Nested(const std::string& open, const std::string& close, int depth)
{
    std::string s;
    for (int i = 0; i < depth; ++i)
        s += open;
    for (int i = 0; i < depth; ++i)
        s += close;
    return s;
}

const RefusedCase kRefusedCases[] = {
    {"an unknown symbol", "STRINGTABLE\nBEGIN\n  1 \"a\"\n  NO_SUCH_ID \"b\"\nEND\n", 4, "'NO_SUCH_ID'"},
    {"an unknown control", "1 DIALOG 0,0,1,1\nBEGIN\n    SLIDER 1,0,0,1,1\nEND\n", 3, "'SLIDER'"},
    {"an unknown dialog option", "1 DIALOG 0,0,1,1\nCOLOUR 3\nBEGIN\nEND\n", 2, "'COLOUR'"},
    {"an unknown window class", "1 DIALOG 0,0,1,1\nBEGIN\n CONTROL \"\",1,WC_NOTHING,0,0,0,1,1\nEND\n", 3,
     "'WC_NOTHING'"},
    {"an unknown directive", "#define A 1\n#import \"x\"\n", 2, "'#import'"},
    {"an unknown pragma", "#pragma warning(disable: 1)\n", 1, "'warning'"},
    {"an unknown code page", "#pragma code_page(1251)\n", 1, "'1251'"},
    {"#if without #endif", "#if 1\n#ifdef X\n#endif\n", 1, "'#if'"},
    {"#endif without #if", "#define X\n#endif\n", 2, "'#endif'"},
    {"#else after #else", "#if 0\n#else\n#else\n#endif\n", 3, "'#else'"},
    {"#error", "#ifndef NEEDED\n#error NEEDED is not defined\n#endif\n", 2, "'#error'"},
    {"division by zero", "#if 1 / 0\n#endif\n", 1, "'/'"},
    {"an unterminated string", "STRINGTABLE\nBEGIN\n 1 \"open\nEND\n", 3, "\"open\""},
    {"a missing include file", "\n#include \"missing.h\"\n", 2, "\"missing.h\""},
    {"a function-like macro", "#define MAKE(a) (a)\nSTRINGTABLE BEGIN MAKE(1) \"x\" END\n", 2, "'MAKE'"},
    {"a number wider than 32 bits", "1 DIALOG 0,0,1,1\nSTYLE 0x100000000\nBEGIN\nEND\n", 2, "'0x100000000'"},
    {"a string id past 16 bits", "STRINGTABLE\nBEGIN\n 70000 \"x\"\nEND\n", 3, "'70000'"},
    {"a language out of range", "LANGUAGE 0x400, 0\n", 1, "'0x400'"},
    {"a dialog given twice in one language",
     "LANGUAGE 4, 2\n1 DIALOG 0,0,1,1\nBEGIN\nEND\n1 DIALOG 0,0,1,1\nBEGIN\nEND\n", 5, "'1'"},
    {"a string given twice in one language", "STRINGTABLE\nBEGIN\n 1 \"a\"\n 1 \"b\"\nEND\n", 4, "'1'"},
    {"a file resource without its file", "IDR_X PNG 0x10\n", 1, "'0x10'"},
    {"a block without END", "IDR_M MENU\nBEGIN\n POPUP \"a\"\n BEGIN\nEND\n", 2, "'BEGIN'"},
    {"DLGINIT data shorter than its count", "1 DLGINIT\nBEGIN\n 5, 0x403, 9, 0\n0x6261\nEND\n", 3, "'5'"},
    {"DLGINIT data longer than its count", "1 DLGINIT\nBEGIN\n 5, 0x403, 1, 0\n\"abc\"\n 0\nEND\n", 3, "'5'"},
    {"an unknown DLGINIT message", "1 DLGINIT\nBEGIN\n 5, 0x376, 2, 0\n0x6261\n 0\nEND\n", 3, "'5'"},
    {"parentheses nested too deep", "STRINGTABLE BEGIN " + Nested("(", ")", 100) + " \"x\" END\n", 1, "'('"},
    {"blocks nested too deep",
     "1 VERSIONINFO\nBEGIN\n" + Nested("BLOCK \"a\" BEGIN ", "END ", 100) + "\nEND\n", 3, "'BLOCK'"},
    {"macros that expand past the size of the script",
     "#define A0 1\n#define A1 A0 A0 A0 A0\n#define A2 A1 A1 A1 A1\n#define A3 A2 A2 A2 A2\n#define A4 A3 A3 "
     "A3 A3\n"
     "#define A5 A4 A4 A4 A4\n#define A6 A5 A5 A5 A5\n#define A7 A6 A6 A6 A6\nSTRINGTABLE BEGIN A7 END\n",
     9, "'1'"},
};

// What reading says: the error, or that there was none.
std::string ErrorOf(const std::function<void()>& read)
{
    try
    {
        read();
        // Contains neither a file name nor a line, so a script that is accepted by mistake fails
        // the callers' matches and prints this text as the reason.
        return "read without an error";
    }
    catch (const std::runtime_error& e)
    {
        return e.what();
    }
}

TEST(ResourceScript, RefusesWhatItCannotReadNamingFileLineAndToken)
{
    for (const RefusedCase& c : kRefusedCases)
    {
        SCOPED_TRACE(c.what);
        std::string error = ErrorOf([&] { Read(c.script); });
        EXPECT_THAT(error, HasSubstr("case.rc:" + std::to_string(c.line) + ":"));
        EXPECT_THAT(error, HasSubstr(c.token));
    }
}

TEST(ResourceScript, AnErrorInAHeaderNamesTheHeader)
{
    TempDir dir("zvrc");
    // Reads the files anew at each call, so rewriting ids.h between the two checks is enough to
    // change the outcome.
    auto load = [&] { MFC::ResourceScript::Load(dir.wpath() + L"/main.rc"); };
    WriteText(dir.path() / "main.rc", "#include \"ids.h\"\n#if IDD_B\n#endif\n");
    WriteText(dir.path() / "ids.h", "#define IDD_A 1\n\n#if\n#endif\n");
    EXPECT_THAT(ErrorOf(load), HasSubstr("ids.h:3:"));
    // a macro's tokens stand where it is used
    WriteText(dir.path() / "ids.h", "#define IDD_A 1\n#define IDD_B (IDD_A +)\n");
    EXPECT_THAT(ErrorOf(load), HasSubstr("main.rc:2:"));
}
} // namespace
