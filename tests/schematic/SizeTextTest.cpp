// The size text of rectangular sections and the rebar description check. Invariants: only
// a rectangular schematic takes a size, and only a text the size pattern passes changes
// anything; B and H are written into every row of that name, whatever its letter case,
// and into no other; the rebar description is checked for the slab-like types only.
#include "CVectorChangeWithBz.h"

#include "HostSession.h"
#include "ScriptedUser.h"
#include "SqliteProbe.h"
#include "TestProject.h"

#include "SysDataService/CConnectManager.h"

#include <gtest/gtest.h>

using namespace zvtest;

namespace
{
class SizeText : public ::testing::Test
{
protected:
    HostSession host;
    TestProject project;

    void SetUp() override
    {
        project.WithStandardFloors()
            .AddComponent(201, 201, 1, L"KZ1")
            .AddComponent(202, 201, 1, L"KZ2")
            .AddComponent(203, 1104, 1, L"B1")
            .AddComponent(204, 1101, 1, L"B2")
            .AddComponent(205, 1207, 1, L"B3")
            .AddComponent(206, 1210, 1, L"B4")
            .Create();
    }
    void Exec(const std::wstring& sql)
    {
        ASSERT_EQ(CConnectManager::Instance()->GetConnectCtrl(0)->ExecuteSQL(sql.c_str()), 1) << Utf8(sql);
    }
    // The component's schematic and its rows B, h, H1 and a second "b".
    void GiveSchematic(int comId, const std::wstring& vectorId)
    {
        const std::wstring id = std::to_wstring(comId);
        Exec(L"INSERT INTO comparmsset_comid (comid, parmname, parmvalue) VALUES (" + id +
             L", 'VectorID', '" + vectorId + L"')");
        Exec(L"INSERT INTO vectorparms_comid (comid, vectorid, parmname, parmvalue) VALUES (" + id + L", " +
             vectorId + L", 'B', '300'), (" + id + L", " + vectorId + L", 'h', '500'), (" + id + L", " +
             vectorId + L", 'H1', '50'), (" + id + L", " + vectorId + L", 'b', '300')");
    }
    Rows Values(int comId) const
    {
        return ReadRows(project.File(L"project.zvdb"),
                        "SELECT parmname, parmvalue FROM vectorparms_comid WHERE comid = " +
                            std::to_string(comId) + " ORDER BY id");
    }
    static CVectorChangeWithBz* Service() { return CVectorChangeWithBz::Instance(); }
};
} // namespace

TEST_F(SizeText, ARectangularSchematicTakesBAndHFromASizeText)
{
    GiveSchematic(201, L"10101");
    const int comId = 201;
    EXPECT_EQ(Service()->ChangeVector(comId, _T("600*400")), 0);
    // Rows named "b" and "h" too; "H1" is another parameter.
    EXPECT_EQ(Values(201), (Rows{{"B", "600"}, {"h", "400"}, {"H1", "50"}, {"b", "600"}}));
}

TEST_F(SizeText, ChangeVectorAnswersAndChanges)
{
    struct Case
    {
        const char* what;
        const wchar_t* vectorId; // nullptr: the component has no VectorID row
        const wchar_t* text;
        int result;
        bool changed;
    };
    const Case cases[] = {
        {"rectangular 20202", L"20202", L"250*800", 0, true},
        {"rectangular 60901", L"60901", L"1000*2100", 0, true},
        {"not rectangular 10102", L"10102", L"600*400", 0, false},
        {"own schematic", L"10000000", L"600*400", 0, false},
        {"no schematic", nullptr, L"600*400", 0, false},
        {"not a size", L"10101", L"600x400", 3, false},
        {"one number", L"10101", L"600", 3, false},
        {"empty", L"10101", L"", 3, false},
        {"decimals", L"10101", L"600.5*400", 3, false},
        {"not a size on a schematic that is not rectangular", L"10102", L"abc", 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Exec(L"DELETE FROM comparmsset_comid");
        Exec(L"DELETE FROM vectorparms_comid");
        if (c.vectorId)
            GiveSchematic(202, c.vectorId);
        else
            Exec(L"INSERT INTO vectorparms_comid (comid, parmname, parmvalue) VALUES (202, 'B', '300')");
        const Rows before = Values(202);
        const int comId = 202;
        EXPECT_EQ(Service()->ChangeVector(comId, c.text), c.result);
        const Rows after = Values(202);
        if (c.changed)
        {
            const std::string text = Utf8(std::wstring(c.text));
            const std::string b = text.substr(0, text.find('*')), h = text.substr(text.find('*') + 1);
            EXPECT_EQ(after, (Rows{{"B", b}, {"h", h}, {"H1", "50"}, {"b", b}}));
        }
        else
            EXPECT_EQ(after, before);
    }
}

TEST_F(SizeText, GetVectorModeKnowsTheFifteenRectangularSchematics)
{
    for (int id : {10101, 10201, 10301, 10401, 10501, 10601, 11101, 20101, 20202, 20401, 60101, 60201, 60301,
                   60701, 60901})
        EXPECT_EQ(Service()->GetVectorMode(id), 1) << id;
    for (int id : {0, 10102, 20201, 20102, 60401, 10000000, -10101})
        EXPECT_EQ(Service()->GetVectorMode(id), 2) << id;
}

TEST_F(SizeText, CheckGjmsChecksTheSlabLikeTypesOnly)
{
    struct Case
    {
        int comId;
        const wchar_t* text;
        int result;
    };
    const Case cases[] = {
        {203, L"whatever", 1},    // 1104 is not checked
        {205, L"whatever", 1},    // nor is 1207
        {201, L"whatever", 1},    // a column
        {999, L"whatever", 1},    // no such component
        {204, L"", 1},            // 1101: an empty description passes
        {204, L"A8-200+2B20", 1}, // bars with a spacing and a count
        {204, L"whatever", 0},    //
        {206, L"C10-150", 1},     // 1210
        {206, L"10-150", 0},      // no grade
    };
    for (const Case& c : cases)
        EXPECT_EQ(Service()->CheckGjms(c.comId, c.text), c.result)
            << c.comId << " " << Utf8(std::wstring(c.text));
}
