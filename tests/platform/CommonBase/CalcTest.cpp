// Arithmetic evaluation of the expressions users type.
//
// Invariants: an arithmetic expression gives its value; anything else (text, variables,
// several expressions, a value that is no finite number) is a failure, which Calc reports
// as 0 and CalcString as 0 with the result untouched.
#include "CommonBase/ZvCalc.h"
#include "CommonBase/ZvMfcFun.h"

#include <gtest/gtest.h>

namespace
{
struct Case
{
    const wchar_t* text;
    bool valid;
    double value;
};

const Case kCases[] = {
    {L"(300+200)*2", true, 1000},
    {L"1.5e3", true, 1500},
    {L"-3+1", true, -2},
    {L"2^10", true, 1024},
    {L"10/4", true, 2.5},
    {L" 7 ", true, 7},
    {L"max(15*12,200)", true, 200},
    {L"min(15*12,200)", true, 180},
    {L"sqrt(16)+abs(-1)", true, 5},
    {L"1<2 ? 3 : 4", true, 3},
    {L"", false, 0},
    {L"1+", false, 0},
    {L"(1+2", false, 0},
    {L"1,2", false, 0},       // two expressions, not one number
    {L"1/0", false, 0},       // no finite value
    {L"d*2", false, 0},       // no variables
    {L"a=3", false, 0},       // no assignment
    {L"\"abc\"", false, 0},   // no text
    {L"长度*2", false, 0},    // only ASCII is arithmetic
    {L"３+1", false, 0},      // a full-width digit is not a digit
    {L"valueof(1)", false, 0} // no functions beyond the calculator's
};

class CalcCase : public ::testing::TestWithParam<Case>
{
};
} // namespace

TEST_P(CalcCase, GivesTheValueOrFails)
{
    const Case& c = GetParam();
    EXPECT_DOUBLE_EQ(zvcommon::Calc(c.text), c.valid ? c.value : 0.0);
    double result = -99;
    EXPECT_EQ(zvcommon::CalcString(c.text, result), c.valid ? 1 : 0);
    EXPECT_DOUBLE_EQ(result, c.valid ? c.value : -99);
}
INSTANTIATE_TEST_SUITE_P(Expressions, CalcCase, ::testing::ValuesIn(kCases));

TEST(Calc, ANullTextIsNoExpression)
{
    EXPECT_EQ(zvcommon::Calc(nullptr), 0.0);
}

TEST(Calc, NothingOfOneExpressionReachesTheNext)
{
    double result = 0;
    ASSERT_EQ(zvcommon::CalcString(L"2*3", result), 1);
    EXPECT_EQ(zvcommon::CalcString(L"ans+1", result), 0);
    EXPECT_DOUBLE_EQ(zvcommon::Calc(L"1+1"), 2);
}

// Fixed decimals as the schematic texts write them: rounded as printf rounds, and no sign
// on a value that shows as zero.
TEST(DoubleToString, WritesExactlyTheDecimalsAsked)
{
    const struct
    {
        double value;
        int digits;
        const wchar_t* text;
    } cases[] = {{3.5, 3, L"3.500"},
                 {6000, 3, L"6000.000"},
                 {0, 3, L"0.000"},
                 {-0.0, 3, L"0.000"},
                 {-0.0004, 3, L"0.000"},
                 {-1.26, 1, L"-1.3"},
                 {1234.5678, 0, L"1235"},
                 {-300, 3, L"-300.000"},
                 {0.1, 20, L"0.100000000000000"},
                 {7, -2, L"7"}};
    for (const auto& c : cases)
        EXPECT_EQ(ZvMfc::Fun::DoubleToString(c.value, c.digits), c.text) << c.value << " " << c.digits;
}
