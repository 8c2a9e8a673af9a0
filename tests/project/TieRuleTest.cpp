// The tie bars of a beam from its stirrup, a rule text and the beam width.
//
// Invariants: the first entry whose condition holds decides; a condition is false unless
// every piece of it is an operator right beside B and a number; the spacing is always
// twice the stirrup's second spacing; nothing is returned that is not one bar at one
// spacing, except in the fixed-diameter form, which returns what it was given.
#include "AttrFun.h"

#include <gtest/gtest.h>

namespace
{
struct Case
{
    const wchar_t* stirrup;
    const wchar_t* rule;
    const wchar_t* width;
    const wchar_t* result;
};

const wchar_t kTwoRule[] = L"B<=350$6;B>350$8";

const Case kCases[] = {
    // nothing to work from
    {L"", L"", L"300", L""},
    {L"", L"d$8", L"300", L""},
    {L"A8@100/200", L"", L"", L""},
    {L"A8@100/200", L"d$直径同箍筋", L"", L""},
    // the empty rule: the stirrup's diameter below 10000
    {L"A8@100/200", L"", L"300", L"A8@400"},
    {L"A8@100/200", L"", L"9999.5", L"A8@400"},
    {L"A8@100/200", L"", L"10000", L""},
    {L"A8@100/200", L"", L"12000", L""},
    // the first entry that holds
    {L"A8@100/200", kTwoRule, L"350", L"A6@400"},
    {L"A8@100/200", kTwoRule, L"351", L"A8@400"},
    {L"A8@100/200", kTwoRule, L"350mm", L"A6@400"},
    {L"A8@100/200", L"B>100$6;B>200$8", L"300", L"A6@400"},
    {L"A8@100/200", L"B>400$6;B>500$8", L"300", L""},
    // two pieces must both hold
    {L"A8@100/200", L"350>=B>200$6", L"350", L"A6@400"},
    {L"A8@100/200", L"350>=B>200$6", L"201", L"A6@400"},
    {L"A8@100/200", L"350>=B>200$6", L"200", L""},
    {L"A8@100/200", L"350>=B>200$6", L"351", L""},
    {L"A8@100/200", L"B>200B<=350$6", L"300", L"A6@400"},
    {L"A8@100/200", L"B>200B>100B>0$6", L"300", L""},
    // a piece without B is read as if B stood before it
    {L"A8@100/200", L">=350$6", L"350", L"A6@400"},
    {L"A8@100/200", L">=350$6", L"349", L""},
    {L"A8@100/200", L"200<B$6", L"201", L"A6@400"},
    {L"A8@100/200", L"200<=B$6", L"200", L"A6@400"},
    {L"A8@100/200", L"200<=B$6", L"199", L""},
    // pieces that are false
    {L"A8@100/200", L"B>5$6", L"300", L""},
    {L"A8@100/200", L"B>50$6", L"51", L"A6@400"},
    {L"A8@100/200", L"B>50$6", L"50", L""},
    {L"A8@100/200", L"B >= 350$6", L"400", L""},
    {L"A8@100/200", L"B<>350$6", L"300", L""},
    {L"A8@100/200", L"B=350$6", L"350", L""},
    {L"A8@100/200", L"3>50B$6", L"300", L""},
    {L"A8@100/200", L"B<350", L"300", L""},
    {L"A8@100/200", L"d", L"300", L""},
    // the result forms
    {L"A8@100/200", L"B>10$直径同箍筋", L"300", L"A8@400"},
    {L"A8@100/200", L"B>10$6.5", L"300", L"A6.5@400"},
    {L"A8@100/200", L"B>10$C10", L"300", L"C10@400"},
    {L"A8@100/200", L"B>10$C10@150", L"300", L"C10@150"},
    {L"A8@100/200", L"B>10$C10@150/300", L"300", L""},
    {L"A8@100/200", L"B>10$-6", L"300", L""},
    {L"A8@100/200", L"B>10$六", L"300", L""},
    // a stirrup that cannot be read: only a whole notation stands
    {L"A8", L"B>10$直径同箍筋", L"300", L""},
    {L"A8", L"B>10$6", L"300", L""},
    {L"A8", L"B>10$C10", L"300", L""},
    {L"A8", L"B>10$C10@150", L"300", L"C10@150"},
    // the stirrup's second spacing, or its only one, doubled
    {L"A8@200", L"", L"300", L"A8@400"},
    {L"B10@150(2)", L"", L"300", L"B10@300"},
    {L"C10@100/150(4)", L"", L"300", L"C10@300"},
    {L"C8@100(4)/250(2)", L"", L"300", L"C8@500"},
    {L"2A6@250", L"", L"300", L"A6@500"},
    {L"2A6@200/300", L"", L"300", L"A6@600"},
    {L"2A6.5@200/300(2)", L"", L"300", L"A6.5@600"},
    // the stirrup's diameter whatever the width
    {L"A8@100/200", L"d$直径同箍筋", L"12000", L"A8@400"},
    {L"A8@100/200", L"d$直径同箍筋", L"宽", L"A8@400"},
    {L"A6.5@100/150", L"d$直径同箍筋", L"1", L"A6.5@300"},
    {L"A8", L"d$直径同箍筋", L"300", L""},
    // a fixed diameter, as written, with no check of the result
    {L"A8@100/200", L"d$10", L"12000", L"A10@400"},
    {L"A8@100/200", L"d$6.5", L"300", L"A6.5@400"},
    {L"A8@100/200", L"d$x", L"300", L"Ax@400"},
    {L"A8", L"d$10", L"300", L""},
    {L"A8@100/200", L"B>10$6;d$8", L"300", L""},
};

class TieRule : public ::testing::TestWithParam<Case>
{
};
} // namespace

TEST_P(TieRule, Result)
{
    const Case& c = GetParam();
    EXPECT_EQ(AttrFun::CreateLiangCMLJ(c.stirrup, c.rule, c.width), CString(c.result))
        << "stirrup " << CString(c.stirrup).GetString() << ", rule " << CString(c.rule).GetString()
        << ", width " << CString(c.width).GetString();
}
INSTANTIATE_TEST_SUITE_P(Rules, TieRule, ::testing::ValuesIn(kCases));
