// The notation check of parameter values: a value passes when it is empty or written in
// the notation that the rule stands for, the rule being a stored notation sample, a
// written example between "$", or a regular expression, or these combined.
#include "SL_UIFunction.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace
{
struct Case
{
    const wchar_t* rule;
    const wchar_t* value;
    int verdict;
};

const Case kCases[] = {
    // an empty value always passes
    {L"($shishu$)", L"", 1},
    {L"(", L"", 1},
    // stored names
    {L"($shishu$)", L"12.5", 1},
    {L"($shishu$)", L"-3", 1},
    {L"($shishu$)", L".5", 1},
    {L"($shishu$)", L"1e3", 0},
    {L"($shishu$)", L"12.5.1", 0},
    {L"($shishu$)", L"十二", 0},
    {L"$zhengshu$", L"-40", 1},
    {L"$zhengshu$", L"4.0", 0},
    {L"($zhengzs$)", L"12", 1},
    {L"($zhengzs$)", L"0", 0},
    {L"($zhengzs$)", L"-3", 0},
    // written examples: grade letters and numbers stand for their kind
    {L"$A6.5@100$", L"C8@200", 1},
    {L"$A6.5@100$", L"A6.5@150", 1},
    {L"$A6.5@100$", L"A8", 0},
    {L"$A6.5@100$", L"8@200", 0},
    {L"$A6.5@100$", L"c8@200", 0},
    {L"$A6.5@100$", L"G8@200", 0},
    {L"$A6.5@100$", L"A8@200.5", 0}, // the example's spacing is a whole number
    {L"$A6.5@100$", L"A8@200 ", 0},
    {L"$500*500$", L"400*600", 1},
    {L"$500*500$", L"400x600", 0},
    {L"($A6.5@100$)|($5A6.5$)", L"12C25", 1},
    {L"($A6.5$)|($A6.5@100$)|($A6.5@100/200$)|($zhengzs$)", L"A8@100/200", 1},
    {L"($A6.5$)|($A6.5@100$)|($A6.5@100/200$)|($zhengzs$)", L"12", 1},
    {L"($A6.5$)|($A6.5@100$)|($A6.5@100/200$)|($zhengzs$)", L"A8@", 0},
    // the stored sample of slab rebar, bare or between "$"
    {L"A8-500+2B20", L"A8-200+2B20", 1},
    {L"A8-500+2B20", L"C10@150", 1},
    {L"A8-500+2B20", L"2C25+A6.5-150", 1},
    {L"A8-500+2B20", L"A8+", 0},
    {L"A8-500+2B20", L"2B", 0},
    {L"$A8-500+2B20$", L"A8@200", 1},
    // regular expressions, whose "$" are their own
    {L"^\\-?\\d*([~]\\-?\\d*)?$|^0$|^1$|^\\-1$|^\\-?\\d*(([/]\\-?\\d*)?)*$", L"-1~3", 1},
    {L"^\\-?\\d*([~]\\-?\\d*)?$|^0$|^1$|^\\-1$|^\\-?\\d*(([/]\\-?\\d*)?)*$", L"2/4/6", 1},
    {L"^\\-?\\d*([~]\\-?\\d*)?$|^0$|^1$|^\\-1$|^\\-?\\d*(([/]\\-?\\d*)?)*$", L"1-2", 0},
    {L"^\\-?((\\d\\.?\\d*)|([1-9]\\d*\\.?\\d*))$", L"3.25", 1},
    {L"^\\-?((\\d\\.?\\d*)|([1-9]\\d*\\.?\\d*))$", L"abc", 0},
    {L"[0-9]+", L"12a", 0}, // the whole value must match
    {L"\\$[0-9]+", L"$12", 1},
    {L"$abc$", L"abc", 0}, // no stored name and no example: a regular expression
    // a rule that is no valid expression passes nothing
    {L"(", L"(", 0},
    {L"[", L"x", 0},
};

// The test list names a case by its rule and value.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << ::testing::PrintToString(std::wstring(c.rule)) << ' '
        << ::testing::PrintToString(std::wstring(c.value));
}

class NotationCase : public ::testing::TestWithParam<Case>
{
};
} // namespace

TEST_P(NotationCase, Verdict)
{
    const Case& c = GetParam();
    EXPECT_EQ(SL_UIFunction::CheckRegex_RegName(c.value, c.rule), c.verdict)
        << "rule " << CString(c.rule).GetString();
}
INSTANTIATE_TEST_SUITE_P(Rules, NotationCase, ::testing::ValuesIn(kCases));
