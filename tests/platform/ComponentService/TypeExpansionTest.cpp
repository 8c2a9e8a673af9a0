// The expansion of the type codes chosen in a type tree into real component types, in
// the three forms the choosers call: for a run given, for the application's run, and a
// whole list at once.
#include "ComponentService/CZVUI_Context.h"

#include <gtest/gtest.h>

namespace
{
using Ids = std::vector<UINT>;

Ids Expanded(int code, int slMode)
{
    CUIntArray types;
    types.Add(1); // appended to, not emptied
    CZVUI_Context::Instance()->TransComType(code, types, slMode);
    return Ids(types.begin() + 1, types.end());
}

class TypeExpansion : public ::testing::Test
{
protected:
    void TearDown() override { CZVUI_Context::Release(); }
};
} // namespace

TEST_F(TypeExpansion, ACodeStandsForItsTypesInTheRunGiven)
{
    struct Case
    {
        int code;
        Ids quantity;
        Ids rebar;
    };
    const Case cases[] = {
        {302, {302}, {302}},
        {500, {501, 502, 503}, {501, 502, 503}}, // a family heading: its family's types
        {1300, {1301, 1302}, {1301, 1302}},
        {900, {900}, {900}}, // a family the type list does not hold
        {701, {701, 702, 703}, {701}},
        {501, {501}, {501, 1201}},
        {0, {0}, {0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Expanded(c.code, 1), c.quantity);
        EXPECT_EQ(Expanded(c.code, 0), c.rebar);
    }
}

TEST_F(TypeExpansion, TheShortFormsFollowTheApplicationsRunAndAListKeepsEachTypeOnce)
{
    CZVUI_Context* context = CZVUI_Context::Instance();
    CUIntArray types;
    context->TransComType(701, types);
    EXPECT_EQ(Ids(types.begin(), types.end()), (Ids{701, 702, 703}));
    context->SetSoftRunMode(CZVUI_Context::RunMode_GJ);
    types.RemoveAll();
    context->TransComType(701, types);
    EXPECT_EQ(Ids(types.begin(), types.end()), (Ids{701}));

    CUIntArray list;
    for (UINT code : {501u, 1200u, 302u, 501u})
        list.Add(code);
    context->TransComType(list);
    EXPECT_EQ(Ids(list.begin(), list.end()), (Ids{501, 1201, 1206, 302}));
}
