// Stirrup and tie-bar texts read under a notation type: the check passes only the type's
// own writing, whole, and hands out one record with what was written.
//
// Invariants: a failed check leaves no record behind (also none of an earlier check into
// the same container); a passed one leaves exactly one, of the type's class.
#include "RebarNotationLib/CZvRegOpr.h"

#include <gtest/gtest.h>

#include <string>

using namespace zvregopr;

namespace
{
// What a record holds; -1 where its class has no such value.
struct Values
{
    std::wstring rank;
    double dia;
    int jj, jj2, limbs, limbs2, rows;
    bool operator==(const Values&) const = default;
};

Values Read(const CZvRegDataBase* r)
{
    Values v{L"", 0, -1, -1, -1, -1, -1};
    if (auto s = dynamic_cast<const CZvRegDataSteelBase*>(r))
    {
        v.rank = s->GetGjRankAsStr().GetString();
        v.dia = s->GetDiaAsDouble();
    }
    if (auto g = dynamic_cast<const CZvRegDataGJ*>(r))
        v.jj = g->GetJjAsInt();
    if (auto g = dynamic_cast<const CZvRegDataGJ3*>(r))
        v.jj2 = g->GetJj2AsInt();
    if (auto g = dynamic_cast<const CZvRegDataGJ2*>(r))
        v.limbs = g->GetZsAsInt();
    if (auto g = dynamic_cast<const CZvRegDataGJ6*>(r))
        v.limbs = g->GetZsAsInt();
    if (auto g = dynamic_cast<const CZvRegDataLJ3*>(r))
        v.limbs = g->GetZsAsInt();
    if (auto g = dynamic_cast<const CZvRegDataGJ9*>(r))
    {
        v.limbs = g->GetZsAsInt();
        v.limbs2 = g->GetZs2AsInt();
    }
    if (auto g = dynamic_cast<const CZvRegDataLJ*>(r))
        v.rows = g->GetNumAsInt();
    if (auto g = dynamic_cast<const CZvRegDataLJ2*>(r))
        v.rows = g->GetNumAsInt();
    return v;
}

struct Case
{
    ZvRegDataType type;
    const wchar_t* text;
    bool passes;
    Values values;
};

const Case kCases[] = {
    {ZvReg_GJ, L"A8@200", true, {L"A", 8, 200, -1, -1, -1, -1}},
    {ZvReg_GJ, L"C6.5@150", true, {L"C", 6.5, 150, -1, -1, -1, -1}},
    {ZvReg_GJ2, L"B10@200(2)", true, {L"B", 10, 200, -1, 2, -1, -1}},
    {ZvReg_GJ3, L"A8@100/200", true, {L"A", 8, 100, 200, -1, -1, -1}},
    {ZvReg_GJ6, L"C10@100/200(4)", true, {L"C", 10, 100, 200, 4, -1, -1}},
    {ZvReg_GJ9, L"A12@100(4)/200(2)", true, {L"A", 12, 100, 200, 4, 2, -1}},
    {ZvReg_LJ, L"2A6@400", true, {L"A", 6, 400, -1, -1, -1, 2}},
    {ZvReg_LJ2, L"3A6.5@200/400", true, {L"A", 6.5, 200, 400, -1, -1, 3}},
    {ZvReg_LJ3, L"2D8@200/400(2)", true, {L"D", 8, 200, 400, 2, -1, 2}},
    // each type takes only its own writing, whole
    {ZvReg_GJ, L"A8@100/200", false, {}},
    {ZvReg_GJ3, L"A8@200", false, {}},
    {ZvReg_GJ6, L"A8@100/200", false, {}},
    {ZvReg_GJ2, L"2A8@200", false, {}},
    {ZvReg_LJ, L"A6@400", false, {}},
    {ZvReg_GJ, L"A8@200 ", false, {}},
    {ZvReg_GJ, L"a8@200", false, {}},
    {ZvReg_GJ, L"G8@200", false, {}},
    {ZvReg_GJ, L"A8@200.5", false, {}},
    {ZvReg_GJ, L"A@200", false, {}},
    {ZvReg_GJ, L"", false, {}},
    {ZvReg_GJ9, L"A12@100(4)/200", false, {}},
    // a type not read here
    {static_cast<ZvRegDataType>(18), L"A8@200", false, {}},
};

class NotationRecord : public ::testing::TestWithParam<Case>
{
};
} // namespace

TEST_P(NotationRecord, ReadsWhatWasWritten)
{
    const Case& c = GetParam();
    CZvRegDataContainer records;
    CZvRegOpr::CheckValue(ZvReg_GJ, L"A6@100", records); // an earlier record, to be dropped
    const int verdict = CZvRegOpr::CheckValue(c.type, c.text, records);
    ASSERT_EQ(verdict != 0, c.passes) << CString(c.text).GetString();
    if (!c.passes)
    {
        EXPECT_EQ(records.GetSize(), 0);
        return;
    }
    ASSERT_EQ(records.GetSize(), 1);
    ASSERT_NE(records.GetAt(0), nullptr);
    EXPECT_EQ(records.GetAt(0)->GetType(), c.type);
    EXPECT_EQ(Read(records.GetAt(0)), c.values);
    EXPECT_EQ(records.GetAt(1), nullptr);
}
INSTANTIATE_TEST_SUITE_P(Types, NotationRecord, ::testing::ValuesIn(kCases));

TEST(NotationRecord, TheOtherChecksStayAsTheyWere)
{
    EXPECT_EQ(CZvRegOpr::CheckValue(CString(L"$500*500$"), CString(L"400*600")), 1);
    EXPECT_EQ(CZvRegOpr::CheckValue(CString(L"12"), 2), 1);
    EXPECT_EQ(CZvRegOpr::CheckValue(CString(L"0"), 2), 0);
}
