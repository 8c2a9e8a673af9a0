// Profile (ini) files follow the Win32 rules the module's settings rely on.
#include "TempDir.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <vector>

using zvtest::ReadBytes;
using zvtest::TempDir;
using zvtest::WriteText;

namespace
{
// Reads one value with `size` characters offered, and stores the returned length through `count`
// unless that is null. The result is taken up to the first zero, so it holds what the call ended
// there and not what the length claims; tests that care about the length compare it on its own.
std::wstring Get(const wchar_t* section, const wchar_t* key, const wchar_t* def, const std::wstring& file,
                 DWORD size = 256, DWORD* count = nullptr)
{
    // Filled with '#' and one character longer than the call is told, so a missing terminator
    // would show up as '#' in the result instead of passing as an empty text.
    std::vector<wchar_t> buf(size + 1, L'#');
    DWORD n = GetPrivateProfileStringW(section, key, def, buf.data(), size, file.c_str());
    if (count)
        *count = n;
    return std::wstring(buf.data());
}

// Passes a null key, which asks for the names of the section's keys: each text ends in a zero and
// one more zero closes the list. The names come back in file order.
std::vector<std::wstring> List(const wchar_t* section, const std::wstring& file)
{
    std::vector<wchar_t> buf(256);
    DWORD n = GetPrivateProfileStringW(section, nullptr, L"", buf.data(), 256, file.c_str());
    std::vector<std::wstring> out;
    // Steps over one text and its zero at a time. The loop ends at the returned length or at an
    // empty text, whichever comes first, so the closing zero is not taken for a name.
    for (const wchar_t* p = buf.data(); p < buf.data() + n && *p; p += wcslen(p) + 1)
        out.emplace_back(p);
    return out;
}
} // namespace

// gtest builds a new fixture for every test, so each one starts in its own directory with no
// rules.ini; a test that needs the file writes it first.
class Profile : public ::testing::Test
{
protected:
    TempDir dir{"zvini"};
    // Built from `dir`, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    std::wstring file = dir.wpath() + L"\\rules.ini";
};

// Looks up values, defaults, integers and key names in one file that holds the section Globe
// twice, the second time in lower case.
TEST_F(Profile, ReadsWithTheWin32Rules)
{
    // ini files are in the 8-bit code page
    WriteText(dir.path() / "rules.ini",
              Win32::ToAnsi(L"[Globe]\r\n  TemplateArea = 华东 \r\nQuoted=\"  a b  \"\r\n"
                            L"Single='x'\r\nEmpty=\r\n[globe]\r\nTemplateArea=second\r\n"
                            L"[Debug]\r\nbOpenForMDI=1\r\n"));
    struct Case
    {
        const wchar_t* section;
        const wchar_t* key;
        const wchar_t* def;
        const wchar_t* expected;
    };
    // A matching pair of quotes, double or single, is taken off and the blanks inside it stay,
    // while unquoted blanks around a value go. A key with an empty value counts as found, so its
    // default "d" is not used. A null default reads as an empty text.
    const Case cases[] = {
        {L"Globe", L"TemplateArea", L"", L"华东"},
        {L"GLOBE", L"templatearea", L"", L"华东"}, // no regard to case; the first section wins
        {L"Globe", L"Quoted", L"", L"  a b  "},
        {L"Globe", L"Single", L"", L"x"},
        {L"Globe", L"Empty", L"d", L""},
        {L"Globe", L"Missing", L"default  ", L"default"}, // the default loses its trailing blanks
        {L"Missing", L"TemplateArea", L"d", L"d"},
        {L"Globe", L"Missing", nullptr, L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Get(c.section, c.key, c.def, file), c.expected) << Win32::ToUtf8(c.key);
    EXPECT_EQ(GetPrivateProfileIntW(L"debug", L"BOPENFORMDI", 7, file.c_str()), 1u);
    EXPECT_EQ(GetPrivateProfileIntW(L"debug", L"missing", 7, file.c_str()), 7u);
    // The second [globe] is not merged into the first: TemplateArea is listed once, and the list
    // ends with the first section's keys.
    EXPECT_EQ(List(L"globe", file),
              (std::vector<std::wstring>{L"TemplateArea", L"Quoted", L"Single", L"Empty"}));
    EXPECT_EQ(Get(L"Globe", L"TemplateArea", L"d", dir.wpath() + L"\\none.ini"), L"d");
}

// The size counts the closing zero but the returned length does not, so a text that is cut returns
// size - 1.
TEST_F(Profile, ValuesAreCutToTheBuffer)
{
    WriteText(dir.path() / "rules.ini", "[S]\r\nK=abcdef\r\n");
    DWORD n = 0;
    // Size 4 leaves room for three characters and the zero: "abcdef" becomes "abc" and the length
    // is 3.
    EXPECT_EQ(Get(L"S", L"K", L"", file, 4, &n), L"abc");
    EXPECT_EQ(n, 3u);
    // With size 1 there is room for the zero alone, so the text is empty and the length 0.
    EXPECT_EQ(Get(L"S", L"K", L"", file, 1, &n), L"");
    EXPECT_EQ(n, 0u);
    // A default is cut by the same rule as a value: size 5 turns "longdefault" into "long", length
    // 4.
    EXPECT_EQ(Get(L"S", L"missing", L"longdefault", file, 5, &n), L"long");
    EXPECT_EQ(n, 4u);
}

// Follows one file through its life: the first write creates it, the next ones update and add, and
// null arguments delete a key and then a whole section.
TEST_F(Profile, WritesCreateUpdateAndDeleteInTheCodePage)
{
    ASSERT_TRUE(WritePrivateProfileStringW(L"Project", L"TemplateName", L"住宅模板", file.c_str()));
    // Same section and key in another case, so this must replace the first value and not add a
    // second section or key.
    ASSERT_TRUE(WritePrivateProfileStringW(L"project", L"templatename", L"办公模板", file.c_str()));
    ASSERT_TRUE(WritePrivateProfileStringW(L"Project", L"Other", L"1", file.c_str()));
    ASSERT_TRUE(WritePrivateProfileStringW(L"Second", L"K", L"v", file.c_str()));
    EXPECT_EQ(Get(L"Project", L"TemplateName", L"", file), L"办公模板");
    // one section, the key's first spelling kept, GBK bytes on disk
    std::string bytes = ReadBytes(dir.path() / "rules.ini");
    // This search is case-sensitive, so finding no "[project]" shows that the second write went
    // into the existing [Project].
    EXPECT_EQ(bytes.find("[project]"), std::string::npos);
    EXPECT_NE(bytes.find("TemplateName="), std::string::npos);
    EXPECT_NE(bytes.find(Win32::ToAnsi(L"办公模板")), std::string::npos);
    // The value must be absent as UTF-8 as well as present in the code page; reading it back
    // through the same functions would not tell the two encodings apart.
    EXPECT_EQ(bytes.find(Win32::ToUtf8(L"办公模板")), std::string::npos);

    // A null value deletes the key. Reading with the default "gone" tells a deleted key from one
    // left with an empty value.
    ASSERT_TRUE(WritePrivateProfileStringW(L"Project", L"Other", nullptr, file.c_str()));
    EXPECT_EQ(Get(L"Project", L"Other", L"gone", file), L"gone");
    // A null key deletes the section with all its keys; the section after it must survive, which
    // the read of [Second] checks.
    ASSERT_TRUE(WritePrivateProfileStringW(L"Project", nullptr, nullptr, file.c_str()));
    EXPECT_EQ(Get(L"Project", L"TemplateName", L"gone", file), L"gone");
    EXPECT_EQ(Get(L"Second", L"K", L"", file), L"v");
    // A write creates a missing file but not the missing directories above it.
    EXPECT_FALSE(
        WritePrivateProfileStringW(L"S", L"K", L"v", (dir.wpath() + L"\\no\\such\\dir.ini").c_str()));
}

// The encoding found in the file decides the encoding of the write: a file with the UTF-16 mark
// stays UTF-16, and one without it stays in the code page.
TEST_F(Profile, UnicodeFilesAreWrittenBackAsUnicode)
{
    // UTF-16LE behind its mark, as a Unicode ini file is; the value fits no code page
    const std::wstring text = L"[规则]\r\n名称=旧\r\n";
    std::string unicode = "\xFF\xFE";
    // Appends each character low byte first, so '[' (0x5B) becomes 5B 00. This gives one 16-bit
    // unit a character, which is enough because every character used here lies below 0x10000.
    for (wchar_t c : text)
        unicode += {(char)(c & 0xFF), (char)(c >> 8)};
    WriteText(dir.path() / "rules.ini", unicode);
    const std::wstring value = L"新值 \x263A";
    // Two writes in a row, one replacing a value and one adding a key, so the file is read back
    // and rewritten in its own encoding twice.
    ASSERT_TRUE(WritePrivateProfileStringW(L"规则", L"名称", value.c_str(), file.c_str()));
    ASSERT_TRUE(WritePrivateProfileStringW(L"规则", L"另一个", L"1", file.c_str()));
    const std::wstring expected = L"[规则]\r\n名称=" + value + L"\r\n另一个=1\r\n";
    std::string bytes = "\xFF\xFE";
    for (wchar_t c : expected)
        bytes += {(char)(c & 0xFF), (char)(c >> 8)};
    // Comparing the whole file also shows that the mark is still there exactly once, and that both
    // lines end in a two-byte CR and a two-byte LF.
    EXPECT_EQ(ReadBytes(dir.path() / "rules.ini"), bytes);
    EXPECT_EQ(Get(L"规则", L"名称", L"", file), value);

    // a file in the code page stays in it
    WriteText(dir.path() / "rules.ini", Win32::ToAnsi(L"[规则]\r\n名称=旧\r\n"));
    ASSERT_TRUE(WritePrivateProfileStringW(L"规则", L"名称", L"新", file.c_str()));
    EXPECT_EQ(ReadBytes(dir.path() / "rules.ini"), Win32::ToAnsi(L"[规则]\r\n名称=新\r\n"));
}

// A file that is missing may be created, but one that is there and cannot be read must make the
// write fail, or its contents would be lost to a new file.
TEST_F(Profile, AFileThatCannotBeReadIsNotReplacedByAWrite)
{
    // A link that leads back to itself is there, and no read gets through it.
    const std::filesystem::path link = dir.path() / "rules.ini";
    // The target is relative to the link's own directory, so the name resolves to the link itself
    // and opening it fails.
    std::filesystem::create_symlink("rules.ini", link);
    // Cleared first, so that the access error checked below must come from this write.
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(WritePrivateProfileStringW(L"S", L"K", L"v", file.c_str()));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);
    // Replacing a section and deleting one also start from the old contents, so they have to fail
    // on the same condition.
    EXPECT_FALSE(WritePrivateProfileSectionW(L"S", L"K=v\0", file.c_str()));
    EXPECT_FALSE(WritePrivateProfileStringW(L"S", nullptr, nullptr, file.c_str()));
    // Both the kind of the entry and its target are checked, since a write through a temporary
    // file and a rename could put a plain file in the link's place.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::read_symlink(link), "rules.ini");
}

namespace
{
// Splits a zero-separated list that the caller already holds, so tests with small buffers can
// inspect the raw characters too. A count of 0 gives an empty list without looking at the buffer.
std::vector<std::wstring> Strings(const wchar_t* buffer, DWORD count)
{
    std::vector<std::wstring> out;
    for (const wchar_t* p = buffer; p < buffer + count && *p; p += wcslen(p) + 1)
        out.emplace_back(p);
    return out;
}
} // namespace

// Runs the same text through each line end; a lone CR has to separate lines just as LF does.
TEST_F(Profile, EveryKindOfLineEndIsRead)
{
    for (const char* end : {"\r\n", "\n", "\r"})
    {
        SCOPED_TRACE(end[0] == '\r' ? (end[1] ? "CR LF" : "CR") : "LF");
        // The doubled end after k=1 makes a blank line, which must neither close the section early
        // nor get lost in the rewrite below.
        std::string text = std::string("; notes") + end + "[A]" + end + "k=1" + end + end + "[B]" + end +
                           "k=2" + end + "last=3"; // the last line has no end
        // Written anew in each round, because the write further down leaves the file in CR LF.
        WriteText(dir.path() / "rules.ini", text);
        EXPECT_EQ(Get(L"A", L"k", L"", file), L"1");
        EXPECT_EQ(Get(L"B", L"k", L"", file), L"2");
        EXPECT_EQ(Get(L"B", L"last", L"", file), L"3");
        EXPECT_EQ(List(L"B", file), (std::vector<std::wstring>{L"k", L"last"}));
        // a write keeps every line and ends each in CR LF
        ASSERT_TRUE(WritePrivateProfileStringW(L"A", L"k", L"9", file.c_str()));
        // The expected bytes are the same for all three line ends: the blank line stays, and
        // "last=3" gains the end it lacked.
        EXPECT_EQ(ReadBytes(dir.path() / "rules.ini"),
                  "; notes\r\n[A]\r\nk=9\r\n\r\n[B]\r\nk=2\r\nlast=3\r\n");
    }
}

// Null section or key enumerates; a list that does not fit is cut with two zeros and
// the count is size - 2, one text that does not fit is cut with one zero and size - 1.
TEST_F(Profile, EnumerationsAndBuffersTooSmall)
{
    // Holds what an enumeration has to tell apart: a comment with an equals sign in it, a key with
    // blanks around its parts, a line without an equals sign, and two sections with no lines.
    WriteText(
        dir.path() / "rules.ini",
        "[First]\r\n; a=comment\r\nalpha=1\r\nbeta = \"two\" \r\n  noequals\r\n[Second]\r\n[Third]\r\n");
    struct Case
    {
        const wchar_t* section; // null: the section names
        DWORD size;
        DWORD count;
        std::vector<std::wstring> items;
        // True when the list did not fit, in which case the last item may be a piece of a name.
        bool cut;
    };
    // The count takes in each text with its own zero but not the closing one: 6 + 7 + 6 = 19 for
    // the three sections, so size 20 just fits. Size 19 is cut to 17, "First" and "Second" with
    // their zeros and "Thir". [First] counts 6 + 5 = 11, as "noequals" is not listed as a key. An
    // empty or missing section gives 0 and not the default.
    const Case cases[] = {
        {nullptr, 64, 19, {L"First", L"Second", L"Third"}, false},
        {nullptr, 20, 19, {L"First", L"Second", L"Third"}, false}, // exactly fits
        {nullptr, 19, 17, {L"First", L"Second", L"Thir"}, true},
        {nullptr, 9, 7, {L"First", L"S"}, true},
        {nullptr, 8, 6, {L"First"}, true},
        {nullptr, 2, 0, {}, true},
        {L"first", 64, 11, {L"alpha", L"beta"}, false}, // comments are no keys
        {L"first", 9, 7, {L"alpha", L"b"}, true},
        {L"Second", 64, 0, {}, false},
        {L"Missing", 64, 0, {}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << (c.section ? Win32::ToUtf8(c.section) : "(null)") << " size " << c.size);
        // The four spare characters keep their '#' unless the call writes past the size it was
        // given.
        std::vector<wchar_t> buf(c.size + 4, L'#');
        DWORD n = GetPrivateProfileStringW(c.section, nullptr, L"default", buf.data(), c.size, file.c_str());
        EXPECT_EQ(n, c.count);
        EXPECT_EQ(Strings(buf.data(), n), c.items);
        // the last text's zero and one more; when cut, the two zeros end the buffer
        EXPECT_EQ(buf[n], 0);
        // An uncut list of 19 has the last text's zero at 18 and the closing one at 19. A list cut
        // at size 19 returns 17 and has its zeros at 17 and 18. A count of 0 looks forward as
        // well, since there is no character before the buffer.
        EXPECT_EQ(c.cut || n == 0 ? buf[n + 1] : buf[n - 1], 0);
        if (c.cut)
        {
            EXPECT_EQ(n, c.size - 2);
        }
        EXPECT_EQ(buf[c.size], L'#') << "wrote past the buffer";
    }
    // A size of 1 has room for one zero and not for two; the second character is there to show
    // that the call stops after the first.
    wchar_t one[2] = {L'#', L'#'};
    EXPECT_EQ(GetPrivateProfileSectionNamesW(one, 1, file.c_str()), 0u);
    EXPECT_EQ(one[0], 0);
    EXPECT_EQ(one[1], L'#');
    EXPECT_EQ(GetPrivateProfileSectionNamesW(one, 0, file.c_str()), 0u);

    // a section as key=value lines, comments left out, quotes kept
    std::vector<wchar_t> buf(64, L'#');
    // Here a line without an equals sign does come back, unlike in the list of keys, and the
    // blanks around "=" are gone.
    DWORD n = GetPrivateProfileSectionW(L"FIRST", buf.data(), 64, file.c_str());
    EXPECT_EQ(Strings(buf.data(), n), (std::vector<std::wstring>{L"alpha=1", L"beta=\"two\"", L"noequals"}));
    // Size 12 is cut to 10: "alpha=1" with its zero takes 8, and two characters of the next line
    // follow.
    n = GetPrivateProfileSectionW(L"FIRST", buf.data(), 12, file.c_str());
    EXPECT_EQ(n, 10u);
    EXPECT_EQ(Strings(buf.data(), n), (std::vector<std::wstring>{L"alpha=1", L"be"}));
}

// The default is returned (and ERROR_FILE_NOT_FOUND set) when the file, the section or
// the key is missing; a value found clears the last error.
TEST_F(Profile, TheLastErrorOfReads)
{
    WriteText(dir.path() / "rules.ini", "[S]\r\nk=v\r\nempty=\r\n");
    const std::wstring none = dir.wpath() + L"\\none.ini";
    struct Case
    {
        const wchar_t* section;
        const wchar_t* key;
        const wchar_t* def;
        std::wstring fileName;
        const wchar_t* value;
        DWORD error;
    };
    // An empty value is a value found, so it clears the error and the default stays unused.
    // Listing keys or sections of a missing file sets the error but returns an empty list, not the
    // default "d".
    const Case cases[] = {
        {L"S", L"k", L"d", file, L"v", ERROR_SUCCESS},
        {L"S", L"empty", L"d", file, L"", ERROR_SUCCESS},
        {L"S", L"missing", L"d  ", file, L"d", ERROR_FILE_NOT_FOUND},
        {L"T", L"k", nullptr, file, L"", ERROR_FILE_NOT_FOUND},
        {L"S", L"k", L"d", none, L"d", ERROR_FILE_NOT_FOUND},
        {L"S", nullptr, L"d", none, L"", ERROR_FILE_NOT_FOUND},
        {nullptr, nullptr, L"d", none, L"", ERROR_FILE_NOT_FOUND},
        {nullptr, nullptr, L"d", file, L"S", ERROR_SUCCESS},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << (c.section ? Win32::ToUtf8(c.section) : "(null)") << "/"
                                        << (c.key ? Win32::ToUtf8(c.key) : "(null)"));
        // A value that none of the cases expects, so an error code left untouched by the read
        // fails the check, for a success as much as for a miss.
        SetLastError(12345);
        EXPECT_EQ(Get(c.section, c.key, c.def, c.fileName), c.value);
        EXPECT_EQ(GetLastError(), c.error);
    }
    wchar_t buf[16];
    SetLastError(12345);
    // The read of a whole section reports a missing file in the same way.
    GetPrivateProfileSectionW(L"S", buf, 16, none.c_str());
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_FILE_NOT_FOUND);
}

// Read as _wtoi reads the text; a negative value comes back as its 32-bit pattern, as a
// negative default does, so that a cast to int gives it back.
TEST_F(Profile, IntegersNegativeAndOutOfRange)
{
    // One key for each way a text can fail to be a plain number: characters after the digits, a
    // value beyond 32 bits, no digits, quotes, a hexadecimal prefix and a sign.
    WriteText(dir.path() / "rules.ini",
              "[N]\r\nplain=42\r\nneg=-5\r\ntail=  12abc\r\nbig=2147483648\r\n"
              "small=-99999999999\r\nempty=\r\ntext=abc\r\nquoted=\"7\"\r\nhex=0x10\r\n"
              "plus=+3\r\n");
    struct Case
    {
        const wchar_t* key;
        int expected;
    };
    // The default -1 is for a missing key alone; a key that is there with an empty or unreadable
    // value gives 0. Quotes go before the number is read, so "7" in quotes is 7, and reading 0x10
    // stops at the x and gives 0.
    const Case cases[] = {
        {L"plain", 42}, {L"neg", -5},   {L"tail", 12}, {L"big", INT_MAX}, {L"small", INT_MIN}, {L"empty", 0},
        {L"text", 0},   {L"quoted", 7}, {L"hex", 0},   {L"plus", 3},      {L"missing", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ((int)GetPrivateProfileIntW(L"n", c.key, -1, file.c_str()), c.expected)
            << Win32::ToUtf8(c.key);
    // The function returns an unsigned value: -5 is 4294967296 - 5, which is 0xFFFFFFFB.
    EXPECT_EQ(GetPrivateProfileIntW(L"N", L"neg", 0, file.c_str()), 0xFFFFFFFBu);
    EXPECT_EQ(GetPrivateProfileIntW(L"N", L"plain", 9, (dir.wpath() + L"\\none.ini").c_str()), 9u);
}

// Where a write puts what it adds: a new key after the section's last line that is not
// blank, a new section at the end after one blank line, every line ended by CR LF.
TEST_F(Profile, TheLayoutOfWrites)
{
    struct Case
    {
        const char* before; // null: no file
        const wchar_t* section;
        const wchar_t* key;   // null with the string function: the section goes
        const wchar_t* value; // null: the key goes
        const char* after;    // null: no file
    };
    // A blank line already at the end is not doubled. A replaced key keeps its place and spelling
    // but loses the blanks around it. An empty value leaves "k=", whereas a null one removes the
    // line, and a deleted section takes its trailing blank line along. When there is nothing to
    // delete the file is not rewritten, so its LF ends stay.
    const Case cases[] = {
        {nullptr, L"S", L"k", L"v", "[S]\r\nk=v\r\n"},
        {"", L"S", L"k", L"v", "[S]\r\nk=v\r\n"},
        {"[S]\r\nk=v\r\n", L"T", L"a", L"1", "[S]\r\nk=v\r\n\r\n[T]\r\na=1\r\n"},
        {"[S]\r\nk=v\r\n\r\n", L"T", L"a", L"1", "[S]\r\nk=v\r\n\r\n[T]\r\na=1\r\n"},
        {"[S]\nk=v", L"T", L"a", L"1", "[S]\r\nk=v\r\n\r\n[T]\r\na=1\r\n"},
        {"[S]\r\nk=v\r\n\r\n[T]\r\na=1\r\n", L"s", L"new", L"2", "[S]\r\nk=v\r\nnew=2\r\n\r\n[T]\r\na=1\r\n"},
        {"[S]\r\n; about k\r\n  K = old \r\nz=1\r\n", L"S", L"k", L"new",
         "[S]\r\n; about k\r\nK=new\r\nz=1\r\n"},
        {"[S]\r\nk=v\r\nz=1\r\n", L"S", L"k", L"", "[S]\r\nk=\r\nz=1\r\n"},
        {"[S]\r\nk=v\r\nz=1\r\n", L"S", L"K", nullptr, "[S]\r\nz=1\r\n"},
        {"[S]\r\nk=v\r\n\r\n[T]\r\na=1\r\n", L"S", nullptr, nullptr, "[T]\r\na=1\r\n"},
        {"[S]\nk=v\n", L"S", L"missing", nullptr, "[S]\nk=v\n"}, // nothing to delete: untouched
        {nullptr, L"S", L"k", nullptr, nullptr},
        {nullptr, L"S", nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << (c.before ? c.before : "(no file)") << " + " << Win32::ToUtf8(c.section) << "/"
                     << (c.key ? Win32::ToUtf8(c.key) : "(null)"));
        // Each case starts without a file; removing one that is not there is no error.
        std::filesystem::remove(dir.path() / "rules.ini");
        if (c.before)
            WriteText(dir.path() / "rules.ini", c.before);
        // Success must set the error to ERROR_SUCCESS, even for a delete that finds nothing to do.
        SetLastError(12345);
        EXPECT_TRUE(WritePrivateProfileStringW(c.section, c.key, c.value, file.c_str()));
        EXPECT_EQ(GetLastError(), (DWORD)ERROR_SUCCESS);
        // A null `after` stands for a delete on a missing file, which succeeds and must not create
        // it.
        if (c.after)
            EXPECT_EQ(ReadBytes(dir.path() / "rules.ini"), c.after);
        else
            EXPECT_FALSE(std::filesystem::exists(dir.path() / "rules.ini"));
    }
}

TEST_F(Profile, SectionWritesReplaceTheBodyOrAppendTheSection)
{
    WriteText(dir.path() / "rules.ini", "[S]\r\nold=1\r\n; gone too\r\n\r\n[T]\r\na=1\r\n");
    // The literal adds its own zero behind the written one, which gives the two zeros that end the
    // list. The comment in the old body goes with it, while the header's spelling and the blank
    // line before [T] stay.
    ASSERT_TRUE(WritePrivateProfileSectionW(L"s", L"x=1\0y=2\0", file.c_str()));
    EXPECT_EQ(ReadBytes(dir.path() / "rules.ini"), "[S]\r\nx=1\r\ny=2\r\n\r\n[T]\r\na=1\r\n");
    ASSERT_TRUE(WritePrivateProfileSectionW(L"U", L"n=3\0", file.c_str()));
    EXPECT_EQ(ReadBytes(dir.path() / "rules.ini"),
              "[S]\r\nx=1\r\ny=2\r\n\r\n[T]\r\na=1\r\n\r\n[U]\r\nn=3\r\n");
    // An empty body keeps the header, and a null body on the next line removes the section
    // altogether; hence [T] is still in the file and [S] is not.
    ASSERT_TRUE(WritePrivateProfileSectionW(L"T", L"\0", file.c_str())); // an empty body
    ASSERT_TRUE(WritePrivateProfileSectionW(L"S", nullptr, file.c_str()));
    EXPECT_EQ(ReadBytes(dir.path() / "rules.ini"), "[T]\r\n\r\n[U]\r\nn=3\r\n");
}

TEST_F(Profile, NullArgumentsOfWrites)
{
    struct Case
    {
        const wchar_t* section;
        const wchar_t* key;
        const wchar_t* value;
        // False passes a null file name in place of the test's file.
        bool withFile;
        DWORD error;
    };
    // all three null only flushes the cache Windows keeps, and returns FALSE
    const Case cases[] = {
        {nullptr, nullptr, nullptr, true, ERROR_SUCCESS},
        {nullptr, nullptr, nullptr, false, ERROR_SUCCESS},
        {nullptr, L"k", L"v", true, ERROR_INVALID_PARAMETER},
        {L"S", L"k", L"v", false, ERROR_INVALID_PARAMETER},
    };
    // Every case returns FALSE, so only the error code tells the flush, which reports success,
    // from the refused arguments.
    for (const auto& c : cases)
    {
        SetLastError(12345);
        EXPECT_FALSE(
            WritePrivateProfileStringW(c.section, c.key, c.value, c.withFile ? file.c_str() : nullptr));
        EXPECT_EQ(GetLastError(), c.error);
    }
    // None of the calls above may have created the file, including those that were given its name.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "rules.ini"));
    SetLastError(12345);
    EXPECT_FALSE(WritePrivateProfileSectionW(nullptr, L"k=v\0", file.c_str()));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
    // A missing directory is reported as a path that was not found, apart from the access error of
    // a file that cannot be read.
    EXPECT_FALSE(WritePrivateProfileStringW(L"S", L"K", L"v", (dir.wpath() + L"\\no\\dir.ini").c_str()));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_PATH_NOT_FOUND);
}
