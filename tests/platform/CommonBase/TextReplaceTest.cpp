// The text helpers of the parameter grids: number texts without trailing zeros, and the
// replacement of stored terms by display texts (and back) in expressions.
//
// Invariants: a term is replaced only where it stands whole (not inside a longer name or
// number), what was put in is never replaced again, and the pairs are taken in order.
#include "CommonBase/zvcommon.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace
{
CStringArray Array(std::initializer_list<const wchar_t*> items)
{
    CStringArray a;
    for (const wchar_t* item : items)
        a.Add(item);
    return a;
}
} // namespace

TEST(SimpleStr, DropsTrailingZerosAndThePointAndNeverWritesMinusZero)
{
    const std::pair<double, const wchar_t*> cases[] = {
        {3000, L"3000"}, {1.5, L"1.5"}, {-2.25, L"-2.25"}, {1.23456, L"1.235"}, {-0.0001, L"0"}, {0, L"0"},
    };
    for (auto [value, text] : cases)
        EXPECT_EQ(zvcommon::SimpleStr(value, 3), CString(text)) << value;
    EXPECT_EQ(zvcommon::SimpleStr(2.6, 0), CString(L"3"));
}

TEST(ReplaceParm, ReplacesWholeTermsOnceInTheOrderOfThePairs)
{
    const CStringArray search = Array({L"1", L"$cg", L"$cg", L"取层高(3000)", L"层高"});
    const CStringArray replacement = Array({L"是", L"取层高(3000)", L"层高", L"$cg", L"$cg"});
    struct Case
    {
        const wchar_t* text;
        const wchar_t* replaced;
    };
    const Case cases[] = {
        {L"1", L"是"},
        {L"10+1.5+1", L"10+1.5+是"},         // not inside a number
        {L"$cg-100", L"取层高(3000)-100"},   // the first pair of a term wins; no second pass
        {L"$cgx+$cg", L"$cgx+取层高(3000)"}, // not inside a longer name
        {L"层高*2", L"$cg*2"},
        {L"", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zvcommon::ReplaceParm(c.text, search, replacement), CString(c.replaced))
            << testing::PrintToString(std::wstring(c.text));
    // Empty search texts and pairs beyond the shorter array are passed over.
    EXPECT_EQ(zvcommon::ReplaceParm(L"a+b", Array({L"", L"a", L"b"}), Array({L"x", L"y"})), CString(L"y+b"));
}

TEST(Replace, ReplacesEveryOccurrenceAndCountsThem)
{
    CString text = L"取板底标高;取板底标高\\1";
    EXPECT_EQ(zvcommon::Replace(text, L"取板底标高", L"板顶标高+腋高"), 2);
    EXPECT_EQ(text, CString(L"板顶标高+腋高;板顶标高+腋高\\1"));
    EXPECT_EQ(zvcommon::Replace(text, L"", L"x"), 0);
}
