// CString::Format speaks the Windows dialect of printf: the meaning of s/S/c/C and of the
// size prefixes, the flag set, %p, infinities and NaNs, and what it refuses.
#include "MFC/CString.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <limits>

namespace
{
// Each row's text comes from this call. The arguments travel as C varargs and nothing checks them
// against the format, so a row must pass exactly the type its specification reads; hence casts
// such as (size_t)9 and (std::ptrdiff_t)-9.
std::wstring F(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    CString s;
    s.FormatV(format, args);
    va_end(args);
    return std::wstring(s);
}

// Copies the pattern byte for byte, so the sign, the quiet bit and the payload of a NaN are the
// ones the row names.
double Bits(std::uint64_t bits)
{
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// The row owns its formatted text, so a whole table is formatted before Check compares its first
// row.
struct Case
{
    std::wstring got;
    const wchar_t* expected;
};

// EXPECT_EQ goes on after a mismatch, so one run reports every wrong row, by its index from 0. The
// message stream is narrow, so the expected text is turned into UTF-8.
void Check(const Case* cases, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        EXPECT_EQ(cases[i].got, cases[i].expected) << "row " << i << ": " << Win32::ToUtf8(cases[i].expected);
}
} // namespace

TEST(CStringFormat, IntegersTakeTheWindowsSizesAndFlags)
{
    const Case cases[] = {
        {F(L"%05d", 42), L"00042"},
        {F(L"%-05d|", 42), L"42   |"}, // '-' wins over '0'
        {F(L"%05.3d", 7), L"  007"},   // a precision turns the '0' off
        {F(L"%05d", -42), L"-0042"},   // zeros go after the sign
        {F(L"%+d % d %+ d", 5, 5, 5), L"+5  5 +5"},
        {F(L"%#x %#X %#o %#x", 255, 255, 8, 0), L"0xff 0XFF 010 0"},
        {F(L"%.0d|%.3u", 0, 5u), L"|005"},
        {F(L"%i %u", -1, -1), L"-1 4294967295"},
        {F(L"%hd %hu %hhd %hhu", 70000, -1, 200, 300), L"4464 65535 -56 44"},
        {F(L"%ld %lu", (long)INT_MIN, 4294967295ul), L"-2147483648 4294967295"},
        {F(L"%I64d %I64u", -(1ll << 40), ULLONG_MAX), L"-1099511627776 18446744073709551615"},
        {F(L"%lld %llx %jd", LLONG_MIN, 1ll << 40, 7ll), L"-9223372036854775808 10000000000 7"},
        {F(L"%I32d %I32x", -5, 0xABCDu), L"-5 abcd"},
        {F(L"%Id %Iu %zu %td", (std::intptr_t)-3, (size_t)1 << 33, (size_t)9, (std::ptrdiff_t)-9),
         L"-3 8589934592 9 -9"},
        {F(L"%*d|%-*d|%*d|", 5, 42, 5, 42, -4, 7), L"   42|42   |7   |"},
        {F(L"%.*d", 4, 3), L"0003"},
    };
    Check(cases, std::size(cases));
}

TEST(CStringFormat, TextsAndCharactersInBothWidths)
{
    const std::string gbk = Win32::ToAnsi(L"楼层");
    // In a wide format s and c take wide text, S and C narrow; h forces narrow, l and w force
    // wide, whatever the letter's case. A null text prints as "(null)" and the precision cuts that
    // too, so %.2s leaves "(n". A precision of -1 given through '*' counts as none.
    const Case cases[] = {
        {F(L"%s|%S|%hs|%ls|%ws|%hS|%lS", L"宽", gbk.c_str(), gbk.c_str(), L"宽", L"宽", gbk.c_str(), L"宽"),
         L"宽|楼层|楼层|宽|宽|楼层|宽"},
        {F(L"%c%C%hc%lc%wc%hC%lC", L'层', 'a', 'b', L'中', L'文', 'c', L'字'), L"层ab中文c字"},
        {F(L"%5s|%-5s|%.2s|%5.1s|", L"ab", L"ab", L"abcdef", L"xyz"), L"   ab|ab   |ab|    x|"},
        {F(L"%05s|%03c|%-05s|", L"ab", L'x', L"ab"), L"000ab|00x|ab   |"}, // '0' pads texts too
        {F(L"%s|%S|%.2s", (const wchar_t*)nullptr, (const char*)nullptr, (const wchar_t*)nullptr),
         L"(null)|(null)|(n"},
        {F(L"%.*s|%.*s", 2, L"abc", -1, L"abc"), L"ab|abc"},
        {F(L"%.1S", gbk.c_str()), L"楼"}, // the precision counts characters, not bytes
        {F(L"100%% %%d"), L"100% %d"},
    };
    Check(cases, std::size(cases));
}

TEST(CStringFormat, PointersAreUpperCaseHexAtThePointersWidth)
{
    // The 16 digits are always written and the width only adds spaces: 20 puts four in front, and
    // 18 with '-' puts two behind.
    const Case cases[] = {
        {F(L"%p", (void*)0x1234abcd), L"000000001234ABCD"},
        {F(L"%p", (void*)nullptr), L"0000000000000000"},
        {F(L"[%20p]", (void*)0xff), L"[    00000000000000FF]"},
        {F(L"[%-18p]", (void*)0xff), L"[00000000000000FF  ]"},
    };
    static_assert(sizeof(void*) == 8, "the rows above are for 64-bit pointers");
    Check(cases, std::size(cases));
}

TEST(CStringFormat, RealsAndTheirNonFiniteValues)
{
    const double inf = std::numeric_limits<double>::infinity();
    // The '0' flag fills between sign and digits: -3.142 has 6 characters, so a width of 10 adds
    // four zeros. %Lf gets a plain double here. Among the NaNs the top fraction bit tells quiet
    // from signalling: 0x7FF8... has it set, 0x7FF4... has it clear and prints nan(snan). The
    // negative quiet NaN with no other fraction bit is the one printed as nan(ind).
    const Case cases[] = {
        {F(L"%e|%E|%.2e", 12345.678, 12345.678, 1e100), L"1.234568e+04|1.234568E+04|1.00e+100"},
        {F(L"%g|%g|%G|%#g", 0.0001, 1e-5, 1e-5, 2.0), L"0.0001|1e-05|1E-05|2.00000"},
        {F(L"%010.3f|%-8.2f|%+.1f|% .1f", -3.14159, 2.5, 2.0, 2.0), L"-00003.142|2.50    |+2.0| 2.0"},
        {F(L"%#.0f|%.0e", 3.0, 5.0), L"3.|5e+00"},
        {F(L"%lf %Lf", 1.5, 1.5), L"1.500000 1.500000"},
        {F(L"%a|%A|%.2a", 1.0, 1.0, 1.0), L"0x1.0000000000000p+0|0X1.0000000000000P+0|0x1.00p+0"},
        {F(L"%f|%F|%f|%+f|% f", inf, inf, -inf, inf, inf), L"inf|INF|-inf|+inf| inf"},
        {F(L"[%08f]|[%-6e]|%.2f", inf, inf, inf), L"[     inf]|[inf   ]|inf"}, // no zeros before inf
        {F(L"%f|%f|%f|%F", Bits(0x7FF8000000000000ull), Bits(0xFFF8000000000000ull),
           Bits(0x7FF4000000000000ull), Bits(0xFFF8000000000000ull)),
         L"nan|-nan(ind)|nan(snan)|-NAN(IND)"},
        {F(L"%g", Bits(0x7FF8000000000001ull)), L"nan"},
    };
    Check(cases, std::size(cases));
}

// What the runtime refuses (it calls its invalid-parameter handler) stops the formatting:
// the specification and the rest stay as they are and no further argument is read.
TEST(CStringFormat, RefusedSpecificationsEndTheFormatting)
{
    int written = 0;
    // In the %y row the first %d has already printed 1; the later %d is sound by itself but stays
    // as text, because nothing after the refused specification is read.
    const Case cases[] = {
        {F(L"a%nb%d", &written, 5), L"a%nb%d"},                                // %n is off, as on Windows
        {F(L"%d %y %d", 1, 2), L"1 %y %d"},         {F(L"%'d", 1000), L"%'d"}, // not a flag on Windows
        {F(L"%Ls|%Ld", L"x", 5ll), L"%Ls|%Ld"},     {F(L"%wd", 5), L"%wd"},
        {F(L"%Ip", (void*)nullptr), L"%Ip"},        {F(L"50%"), L"50%"},
        {F(L"%99999999999d", 5), L"%99999999999d"},
    };
    Check(cases, std::size(cases));
    // The refused %n must not store through its pointer either.
    EXPECT_EQ(written, 0);
}

TEST(CStringFormat, LongResultsAndTheOtherEntries)
{
    // Five million characters and the two brackets make 5,000,002, far past what a fixed buffer
    // would hold.
    std::wstring big(5'000'000, L'字');
    CString s;
    s.Format(L"<%s>", big.c_str());
    EXPECT_EQ(s.GetLength(), 5'000'002);
    // s still holds the long text here, so an empty result shows that a null format clears the
    // string.
    s.Format(nullptr);
    EXPECT_TRUE(s.IsEmpty());
    s = L"x=";
    s.AppendFormat(L"%04d", 7);
    EXPECT_EQ(std::wstring(s), L"x=0007");
    // The zero character, the bar and the five letters of "after" make 7; a length counted up to
    // the first zero would be 0.
    s.Format(L"%c|%s", L'\0', L"after");
    EXPECT_EQ(s.GetLength(), 7); // a zero character is kept
}
