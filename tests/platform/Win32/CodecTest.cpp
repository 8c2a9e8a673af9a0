// The platform's one text codec. Invariants: every route that decodes UTF-8 gives the same
// text for the same bytes, with U+FFFD for each maximal piece that is no character; every
// route that encodes gives the same bytes; the code page and UTF-16LE follow the same rule.
#include "CodecCases.h"
#include "TempDir.h"

#include "Win32/Platform.h"
#include "Win32/ZvBytes.h"
#include "Win32/ZvFile.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zvtest;

namespace
{
// Decodes with the usual pair of calls: the first, with no output buffer, returns the length, and
// the second must fill exactly that many characters. A different second count would mean that
// sizing and converting disagree on some malformed piece.
std::wstring ViaMultiByte(const std::string& utf8)
{
    // The length is passed explicitly, so no terminator is needed or counted, and n is the length
    // of the text alone.
    int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), (int)utf8.size(), nullptr, 0);
    std::wstring out((size_t)n, L'\0');
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), (int)utf8.size(), out.data(), n), n);
    return out;
}

// Puts the raw bytes in with Sized and takes them out with Str, which works because both use the
// same layout, a count and then the bytes. Writing with Str would encode a wide text first, so
// malformed UTF-8 could never reach the decoder.
std::wstring ViaByteReader(const std::string& utf8)
{
    Win32::ByteWriter w;
    w.Sized(utf8.data(), utf8.size());
    Win32::ByteReader r(w.Bytes());
    std::wstring text;
    EXPECT_TRUE(r.Str(text));
    // The count covers bytes, not characters, so Str has to consume all of them even where several
    // collapse into one U+FFFD.
    EXPECT_TRUE(r.AtEnd());
    return text;
}

// Makes a mismatch readable in the test output: the bytes C2 A5 become "C2 A5 ".
std::string Hex(const std::string& bytes)
{
    std::string out;
    // Two digits, the space and the terminator fill the four bytes exactly.
    char b[4];
    // The loop variable is unsigned because a negative char would be widened with its sign, and C2
    // would print as FFFFFFC2, cut short by the buffer.
    for (unsigned char c : bytes)
        std::snprintf(b, sizeof b, "%02X ", c), out += b;
    return out;
}
} // namespace

TEST(Codec, EveryDecoderGivesOneAnswer)
{
    TempDir dir{"zvcodec"};
    // WriteText works on a native path, while the ini route below keeps the wide backslash path
    // that the profile call takes.
    const std::string file = Win32::NativePath(dir.wpath() + L"\\text.txt");
    const std::wstring ini = dir.wpath() + L"\\codec.ini";
    const std::pair<const char*, std::function<std::wstring(const std::string&)>> routes[] = {
        {"FromUtf8", [](const std::string& s) { return Win32::FromUtf8(s); }},
        {"AppendFromUtf8",
         [](const std::string& s)
         {
             // The text starts with one character so that appending can be told from replacing: a
             // decoder that overwrote it would lose its own first character to substr(1).
             std::wstring out = L"前";
             Win32::AppendFromUtf8(out, s);
             return out.substr(1);
         }},
        {"code page 65001", [](const std::string& s) { return Win32::FromCodePage(CP_UTF8, s); }},
        {"MultiByteToWideChar", ViaMultiByte},
        {"byte reader", ViaByteReader},
        {"text without a mark",
         [](const std::string& s) { return Win32::DecodeText(s, Win32::TextEncoding::Utf8); }},
        {"text file with a mark",
         [&](const std::string& s)
         {
             // The fallback passed below is Ansi, so the expected text comes out only if the mark
             // overrides it.
             WriteText(file, "\xEF\xBB\xBF" + s);
             std::wstring text;
             EXPECT_TRUE(Win32::ReadTextFile(file, text, Win32::TextEncoding::Ansi));
             return text;
         }},
        {"ini file with a mark",
         [&](const std::string& s)
         {
             // The same file is rewritten for each case, so the profile call must see the new
             // contents each time and not an earlier value.
             WriteText(dir.path() / "codec.ini", "\xEF\xBB\xBF[S]\r\nk=" + s + "\r\n");
             // The buffer holds 63 characters and the terminator. A case for this route must fit
             // in that and hold no line break or zero character, or the value would come back
             // shortened.
             wchar_t buf[64] = {};
             GetPrivateProfileStringW(L"S", L"k", L"", buf, 64, ini.c_str());
             return std::wstring(buf);
         }},
    };
    for (const auto& c : kUtf8Cases)
        for (const auto& [route, decode] : routes)
            EXPECT_EQ(decode(c.utf8), c.text) << c.what << " through " << route;
}

TEST(Codec, EveryEncoderGivesOneAnswer)
{
    const std::pair<const char*, std::function<std::string(const std::wstring&)>> routes[] = {
        {"ToUtf8", [](const std::wstring& t) { return Win32::ToUtf8(t); }},
        {"code page 65001", [](const std::wstring& t) { return Win32::ToCodePage(CP_UTF8, t); }},
        {"WideCharToMultiByte",
         [](const std::wstring& t)
         {
             int n = WideCharToMultiByte(CP_UTF8, 0, t.data(), (int)t.size(), nullptr, 0, nullptr, nullptr);
             std::string out((size_t)n, '\0');
             WideCharToMultiByte(CP_UTF8, 0, t.data(), (int)t.size(), out.data(), n, nullptr, nullptr);
             return out;
         }},
        {"byte writer",
         [](const std::wstring& t)
         {
             Win32::ByteWriter w;
             w.Str(t);
             // Str puts a four-byte count before the text. The size check shows that nothing else
             // is added, so substr(4) leaves just the encoded bytes.
             EXPECT_EQ(w.Size(), 4 + Win32::ToUtf8(t).size());
             return w.Bytes().substr(4);
         }},
    };
    for (const auto& c : kWideCases)
        for (const auto& [route, encode] : routes)
            EXPECT_EQ(Hex(encode(c.text)), Hex(c.utf8)) << c.what << " through " << route;
    // what decodes to characters encodes back to the same bytes
    for (const auto& c : kUtf8Cases)
    {
        // Replacement loses the original bytes: a stray FF decodes to U+FFFD, which encodes as EF
        // BF BD. Texts holding that character are therefore left out of the round trip.
        if (c.text.find(L'\xFFFD') == std::wstring::npos)
        {
            EXPECT_EQ(Win32::ToUtf8(c.text), c.utf8) << c.what;
        }
    }
}

TEST(Codec, Utf16AndTheCodePageFollowTheSameRule)
{
    struct Case
    {
        const char* what;
        std::string bytes;
        std::wstring text;
    };
    // Bytes are given with an explicit length because they contain zeros. Some literals are split
    // since a hex escape takes every hex digit that follows: \xD8 directly before the letter a
    // would be read as one escape. In the pair case, D83D and DE00 give 10000 + (3D << 10) + 200 =
    // 1F600, held in a single wchar_t.
    const Case utf16[] = {
        {"chinese", std::string("\x7C\x69\x42\x5C", 4), L"楼层"},
        {"pair", std::string("\x3D\xD8\x00\xDE", 4), std::wstring(1, (wchar_t)0x1F600)},
        {"lone high half",
         std::string("\x3D\xD8"
                     "a\x00",
                     4),
         L"\xFFFD"
         L"a"},
        {"lone low half", std::string("\x00\xDE", 2), L"\xFFFD"},
        {"odd last byte",
         std::string("a\x00"
                     "b",
                     3),
         L"a\xFFFD"},
    };
    for (const auto& c : utf16)
    {
        EXPECT_EQ(Win32::FromUtf16LE(c.bytes), c.text) << c.what;
        // With the mark FF FE in front, the same bytes must decode alike although the fallback is
        // Ansi.
        EXPECT_EQ(Win32::DecodeText("\xFF\xFE" + c.bytes, Win32::TextEncoding::Ansi), c.text) << c.what;
    }
    // the encoder writes pairs for what lies past U+FFFF, and U+FFFD for what is no character
    EXPECT_EQ(Win32::ToUtf16LE(utf16[0].text), utf16[0].bytes);
    // One wchar_t becomes two units: 1F600 - 10000 = F600, whose upper ten bits 3D give D83D and
    // whose lower ten bits 200 give DE00, each stored low byte first.
    EXPECT_EQ(Win32::ToUtf16LE(utf16[1].text), utf16[1].bytes);
    EXPECT_EQ(Win32::ToUtf16LE(std::wstring{(wchar_t)0xD800, L'a'}), std::string("\xFD\xFF"
                                                                                 "a\x00",
                                                                                 4));

    // The expected texts hold only while the ANSI code page is GBK. C2 at the end is a lead byte
    // without its trail. After 81 comes a space, which is below the trail range, so only the 81 is
    // replaced and the space stays as text.
    const Case gbk[] = {
        {"chinese", "\xC2\xA5\xB2\xE3", L"楼层"},
        {"truncated at the end", "A\xC2", L"A\xFFFD"},
        {"no trail byte", "\x81 x", L"\xFFFD x"},
    };
    for (const auto& c : gbk)
    {
        EXPECT_EQ(Win32::FromAnsi(c.bytes), c.text) << c.what;
        EXPECT_EQ(Win32::DecodeText(c.bytes, Win32::TextEncoding::Ansi), c.text) << c.what;
        // The Win32 call has to agree with FromAnsi on malformed bytes too, in the length it
        // reports as well as in the text.
        int n = MultiByteToWideChar(CP_ACP, 0, c.bytes.data(), (int)c.bytes.size(), nullptr, 0);
        std::wstring w((size_t)n, L'\0');
        MultiByteToWideChar(CP_ACP, 0, c.bytes.data(), (int)c.bytes.size(), w.data(), n);
        EXPECT_EQ(w, c.text) << c.what;
    }
    // what the code page cannot hold becomes its default character, and the caller hears of it
    const std::wstring smile = L"A" + std::wstring(1, (wchar_t)0x1F600) + L"层";
    // Starts as FALSE so that the TRUE expected below can only come from the call.
    BOOL usedDefault = FALSE;
    char out[16] = {};
    int n = WideCharToMultiByte(CP_ACP, 0, smile.data(), (int)smile.size(), out, 16, nullptr, &usedDefault);
    // The character past U+FFFF is one wchar_t here and gives one question mark, not two. The
    // following character still takes its two bytes, which makes four in all.
    EXPECT_EQ(std::string(out, (size_t)n), "A?\xB2\xE3");
    EXPECT_TRUE(usedDefault);
    EXPECT_EQ(Win32::ToAnsi(L"楼层"), "\xC2\xA5\xB2\xE3");
}
