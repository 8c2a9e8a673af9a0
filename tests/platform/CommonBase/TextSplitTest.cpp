// The cutting of rule texts into pieces and into paired entries, and the number test of
// their results.
//
// Invariants: cutting keeps every piece in order, so that a caller can tell where a
// separator stood; the paired form always gives as many values as keys.
#include "CommonBase/zvcommon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Copies the array into a vector, so that one comparison covers the number, order and content of
// the pieces.
std::vector<std::wstring> Items(const CStringArray& a)
{
    std::vector<std::wstring> out;
    for (int i = 0; i < (int)a.GetSize(); ++i)
        out.emplace_back(a[i].GetString());
    return out;
}
using W = std::vector<std::wstring>;
} // namespace

TEST(Split, KeepsEveryPieceInOrder)
{
    struct Case
    {
        const wchar_t* text;
        const wchar_t* separator;
        W pieces;
    };
    // n separators give n + 1 pieces, empty ones included: the four B of "B>1BB<3B" give five. An
    // empty text is the exception with no piece at all, and an empty separator leaves the text
    // whole.
    const Case cases[] = {
        {L"B>=350", L"B", {L"", L">=350"}},
        {L"350>=B>200", L"B", {L"350>=", L">200"}},
        {L"B>1BB<3B", L"B", {L"", L">1", L"", L"<3", L""}},
        {L">=350", L"B", {L">=350"}},
        {L"a;;b", L";", {L"a", L"", L"b"}},
        {L"a::b", L"::", {L"a", L"b"}},
        {L"", L";", {}},
        {L"abc", L"", {L"abc"}},
    };
    for (const Case& c : cases)
    {
        CStringArray parts;
        // The old entry must be gone afterwards: the result replaces the array's content.
        parts.Add(L"old");
        EXPECT_EQ(zvcommon::Split(c.text, c.separator, parts), (int)c.pieces.size()) << c.text;
        EXPECT_EQ(Items(parts), c.pieces) << c.text;
    }
}

TEST(Split, PairsEveryEntryWithItsValue)
{
    struct Case
    {
        const wchar_t* text;
        W keys;
        W values;
    };
    // Empty entries between semicolons are skipped. An entry is cut at its first $ only, so
    // "B<350$A8$x" has the value "A8$x". Without a $ the value is empty, and "$9" keeps its empty
    // key.
    const Case cases[] = {
        {L"B<=350$6;B>350$8", {L"B<=350", L"B>350"}, {L"6", L"8"}},
        {L"d$直径同箍筋", {L"d"}, {L"直径同箍筋"}},
        {L"B<350$6;", {L"B<350"}, {L"6"}},
        {L";;B<350$6;;", {L"B<350"}, {L"6"}},
        {L"B<350;B>350$8", {L"B<350", L"B>350"}, {L"", L"8"}},
        {L"B<350$A8$x;$9", {L"B<350", L""}, {L"A8$x", L"9"}},
        {L"", {}, {}},
    };
    for (const Case& c : cases)
    {
        CStringArray keys, values;
        // The arrays start with different sizes, so leftovers in either would break the pairing.
        keys.Add(L"old");
        values.Add(L"old");
        values.Add(L"old");
        EXPECT_EQ(zvcommon::Split(c.text, L";", L"$", keys, values), (int)c.keys.size()) << c.text;
        EXPECT_EQ(Items(keys), c.keys) << c.text;
        EXPECT_EQ(Items(values), c.values) << c.text;
    }
}

TEST(IsNumeric, TakesDecimalNumbersOnly)
{
    // A sign and a point are optional but one digit is required: "6." and ".5" pass, "." and "-"
    // do not. Blanks, exponents and hex prefixes are refused.
    const std::pair<const wchar_t*, int> cases[] = {
        {L"6", 1},     {L"6.5", 1}, {L"-2.5", 1},       {L"+8", 1},    {L".5", 1},   {L"6.", 1},
        {L"", 0},      {L".", 0},   {L"-", 0},          {L" 6", 0},    {L"6 ", 0},   {L"1e3", 0},
        {L"6.5.1", 0}, {L"A8", 0},  {L"直径同箍筋", 0}, {L"8@200", 0}, {L"0x10", 0},
    };
    for (auto [text, verdict] : cases)
        EXPECT_EQ(zvcommon::IsNumeric(text), verdict) << text;
}
