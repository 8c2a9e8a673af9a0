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

TEST_F(TypeExpansion, ATypesListAndTheTypeGroupsComeFromTheTypeList)
{
    CZVUI_Context* context = CZVUI_Context::Instance();
    struct Case
    {
        int code;
        Ids types;
    };
    const Case cases[] = {
        {302, {302}},
        {300, {301, 302, 303, 304, 305, 306, 313, 317}}, // a heading: its family
        {900, {900}},                                    // a family the list does not hold
        {701, {701}},                                    // the finishes are the expansion's, not the list's
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        CUIntArray types;
        types.Add(1); // emptied first
        context->GetComTypeArray_ComType(c.code, types);
        EXPECT_EQ(Ids(types.begin(), types.end()), c.types);
    }

    CArray<CStringArray> groups;
    groups.Add(CStringArray());
    context->GetComType_Array(groups);
    std::vector<std::vector<std::wstring>> texts;
    for (const CStringArray& group : groups)
    {
        texts.emplace_back();
        for (const CString& code : group)
            texts.back().emplace_back(code.GetString());
    }
    ASSERT_EQ(texts.size(), 10u); // one group per family, in ascending order
    EXPECT_EQ(texts[0], (std::vector<std::wstring>{L"101", L"102", L"103", L"104"}));
    EXPECT_EQ(texts[4], (std::vector<std::wstring>{L"501", L"502", L"503"}));
    EXPECT_EQ(texts[9], (std::vector<std::wstring>{L"1301", L"1302"}));
}
