// Components, rooms and values entered by another module through the registration
// service, batch by batch.
//
// Invariants: within a batch a name and type entered once stand for one component, found
// again without a second write; each value goes into the first row of its name that is
// still free and leaves the caller's list, and what no row takes stays there; nothing
// the caller entered before is lost to defaults.
#include "RegFixture.h"

#include "ObjectARX/HostControl.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "ScriptedUser.h"

#include <functional>

using zvtest::Rows;

namespace
{
int g_refreshes = 0;
void CountRefresh()
{
    ++g_refreshes;
}
} // namespace

class RegGJInfo : public RegFixture
{
protected:
    void TearDown() override
    {
        CRegGJ_GJInfo::UnRegistReFreshComType2CallBack();
        RegFixture::TearDown();
    }
    int Register(const wchar_t* name, int comType, Pairs& pairs)
    {
        int comId = 0;
        EXPECT_EQ(reg()->RegGJ_GJInfo(name, comType, 0, pairs, comId), 1) << zvtest::Utf8(std::wstring(name));
        return comId;
    }
};

TEST_F(RegGJInfo, ValuesGoIntoTheParametersFirstAndTheRestIntoTheSchematic)
{
    Pairs pairs = MakePairs(
        {{L"hntdj", L"C35"}, {L"B", L"450"}, {L"nosuch", L"1"}, {L"hntdj", L"C40"}, {L"JDSZ", L"10201"}});
    const int comId = Register(L"KZ7", 201, pairs);
    ASSERT_GT(comId, 101);
    EXPECT_EQ(Name(comId), "KZ7");
    EXPECT_EQ(Parm(comId, "hntdj"), "C35");
    EXPECT_EQ(Parm(comId, "JDSZ"), "10201");
    EXPECT_EQ(VParm(comId, "B"), "450");
    // a second pair of a name that only one row bears, and a name no row bears, stay
    EXPECT_EQ(Left(pairs), (std::vector<std::string>{"nosuch=1", "hntdj=C40"}));
    // the note is summed from the schematic values as they are now
    EXPECT_NE(Note(comId).find("B$450"), std::string::npos) << Note(comId);
}

TEST_F(RegGJInfo, TwoRowsOfOneNameTakeTwoPairsOfThatNameInOrder)
{
    const int comId = Existing(201, 1, L"KZ1");
    Exec((L"INSERT INTO comparmsset_comid (comid, parmname, parmvalue, SubComType) VALUES (" +
          std::to_wstring(comId) + L", 'zj', '', 0), (" + std::to_wstring(comId) + L", 'zj', '', 1)")
             .c_str());
    Pairs pairs = MakePairs({{L"zj", L"4C20"}, {L"zj", L"2C18"}, {L"zj", L"extra"}});
    ASSERT_EQ(Register(L"KZ1", 201, pairs), comId);
    EXPECT_EQ(Query("SELECT parmvalue FROM comparmsset_comid WHERE comid = " + std::to_string(comId) +
                    " AND parmname = 'zj' ORDER BY id"),
              (Rows{{"4C20"}, {"2C18"}}));
    EXPECT_EQ(Left(pairs), (std::vector<std::string>{"zj=extra"}));
}

// The batch cache: a first registration, what happens between, and a second one.
struct CacheCase
{
    const char* label;
    const wchar_t* firstName;
    int firstType;
    std::function<void(CRegGJ_GJInfo*, int firstId)> between;
    const wchar_t* secondName;
    int secondType;
    bool sameComponent;
    bool secondWritten; // the second call wrote its pairs
};

TEST_F(RegGJInfo, TheBatchCacheMapsANameSentTwiceToOneComponent)
{
    auto nothing = [](CRegGJ_GJInfo*, int) {};
    auto finish = [](CRegGJ_GJInfo* r, int) { r->FinishReg(); };
    auto floor2 = [](CRegGJ_GJInfo*, int) { CSLComponentManager::Instance()->SetCurFloorID(2); };
    const CacheCase cases[] = {
        {"a name twice", L"KZ1", 201, nothing, L"KZ1", 201, true, false},
        {"after FinishReg the project finds it", L"KZ1", 201, finish, L"KZ1", 201, true, true},
        {"the cache does not look at floors", L"KZ1", 201, floor2, L"KZ1", 201, true, false},
        {"after FinishReg on another floor", L"KZ1", 201,
         [](CRegGJ_GJInfo* r, int)
         {
             r->FinishReg();
             CSLComponentManager::Instance()->SetCurFloorID(2);
         },
         L"KZ1", 201, false, true},
        {"a cached id deleted", L"KZ1", 201,
         [](CRegGJ_GJInfo*, int id) { CComponentsContainer::DelComponent_IDNew(id); }, L"KZ1", 201, false,
         true},
        {"an empty name, twice", L"", 201, nothing, L"", 201, false, true},
        {"the same name of another type", L"KZ1", 201, nothing, L"KZ1", 204, false, true},
        {"313 is entered as 302", L"L1", 313, nothing, L"L1", 302, true, false},
        {"302 then 313", L"L1", 302, nothing, L"L1", 313, true, false},
    };
    for (const CacheCase& c : cases)
    {
        SCOPED_TRACE(c.label);
        CSLComponentManager::Instance()->SetCurFloorID(1);
        Pairs first = MakePairs({{L"hntdj", L"C35"}});
        const int firstId = Register(c.firstName, c.firstType, first);
        EXPECT_TRUE(first.IsEmpty());
        c.between(reg(), firstId);
        Pairs second = MakePairs({{L"hntdj", L"C40"}, {L"nosuch", L"2"}});
        const int secondId = Register(c.secondName, c.secondType, second);
        EXPECT_EQ(secondId == firstId, c.sameComponent) << firstId << " " << secondId;
        if (c.secondWritten)
        {
            EXPECT_EQ(Parm(secondId, "hntdj"), "C40");
            EXPECT_EQ(Left(second), (std::vector<std::string>{"nosuch=2"}));
        }
        else
        {
            EXPECT_EQ(Parm(secondId, "hntdj"), "C35");
            EXPECT_EQ(Left(second), (std::vector<std::string>{"hntdj=C40", "nosuch=2"}));
        }
        reg()->FinishReg();
        Exec(L"DELETE FROM components; DELETE FROM comparmsset_comid; DELETE FROM vectorparms_comid");
    }
}

TEST_F(RegGJInfo, AnEmptyNameBecomesTheNextFreeNameOfTheType)
{
    Existing(201, 1, L"KZ1");
    Pairs pairs;
    const int first = Register(L"", 201, pairs);
    const int second = Register(L"", 201, pairs);
    EXPECT_EQ(Name(first), "KZ2");
    EXPECT_EQ(Name(second), "KZ3");
}

TEST_F(RegGJInfo, AFailedInsertionReturns0AndCachesNothing)
{
    Pairs pairs = MakePairs({{L"hntdj", L"C35"}});
    int comId = 0;
    // type 999 has no parameter defaults: the insertion refuses it
    EXPECT_EQ(reg()->RegGJ_GJInfo(L"X1", 999, 0, pairs, comId), 0);
    EXPECT_EQ(Left(pairs), (std::vector<std::string>{"hntdj=C35"}));
    EXPECT_TRUE(Query("SELECT id FROM components WHERE comname = 'X1'").empty());
}

TEST_F(RegGJInfo, SetGJParmWritesTheRowsThatTheSlabKindAllows)
{
    struct Case
    {
        int comType;
        const wchar_t* kind;
        std::vector<std::string> written; // of the rows a (sub-type -1), b (161), c (0)
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {101, L"114", {"", "2", "3"}, {"a=1"}}, {101, L"162", {"1", "", "3"}, {"b=2"}},
        {111, L"114", {"", "2", "3"}, {"a=1"}}, {101, L"100", {"1", "2", "3"}, {}},
        {102, L"114", {"1", "2", "3"}, {}}, // only slabs and their openings know the kinds
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.comType) + " " + zvtest::Utf8(std::wstring(c.kind)));
        const int comId = 500 + (int)(&c - cases);
        Exec((L"INSERT INTO components (id, comtype, comname, floorid) VALUES (" + std::to_wstring(comId) +
              L", " + std::to_wstring(c.comType) + L", 'B" + std::to_wstring(comId) +
              L"', 1); INSERT INTO comparmsset_comid (comid, parmname, parmvalue, SubComType) VALUES (" +
              std::to_wstring(comId) + L", 'componenttype', '" + c.kind + L"', 0), (" +
              std::to_wstring(comId) + L", 'a', '', -1), (" + std::to_wstring(comId) + L", 'b', '', 161), (" +
              std::to_wstring(comId) + L", 'c', '', 0)")
                 .c_str());
        Pairs pairs = MakePairs({{L"a", L"1"}, {L"b", L"2"}, {L"c", L"3"}});
        ASSERT_EQ(reg()->RegGJ_SetGJParm(comId, pairs), 1);
        EXPECT_EQ((std::vector<std::string>{Parm(comId, "a"), Parm(comId, "b"), Parm(comId, "c")}),
                  c.written);
        EXPECT_EQ(Left(pairs), c.left);
    }
}

TEST_F(RegGJInfo, SetGJParmRecomputesTheElevationsAfterTheLastElevationWritten)
{
    const int comId = Existing(201, 1, L"KZ1");
    Exec((L"INSERT INTO comparmsset_comid (comid, parmname, parmvalue) VALUES (" + std::to_wstring(comId) +
          L", 'jdbg', ''), (" + std::to_wstring(comId) + L", 'jdibg', ''), (" + std::to_wstring(comId) +
          L", 'dingbg', ''), (" + std::to_wstring(comId) + L", 'dibg', '')")
             .c_str());
    Pairs pairs = MakePairs({{L"jdbg", L"3.000"}, {L"jdibg", L"-0.500"}});
    ASSERT_EQ(reg()->RegGJ_SetGJParm(comId, pairs), 1);
    // the bottom elevation was written last: it is the one carried over
    EXPECT_EQ(Parm(comId, "dibg"), "-0.500");
    EXPECT_EQ(Parm(comId, "dingbg"), "");
    EXPECT_EQ(Parm(comId, "jdbg"), "3.000");
}

TEST_F(RegGJInfo, SetGJParmGivesDefaultItemsOnlyToAComponentWithout)
{
    auto items = [&](int comId)
    {
        return Query("SELECT rowtype FROM component_qdde_comid WHERE comid = " + std::to_string(comId) +
                     " ORDER BY id");
    };
    auto giveItems = [&](int comId, int count, int firstId)
    {
        for (int k = 0; k < count; ++k)
            Exec((L"INSERT INTO component_qdde_comid (id, comid, rowtype, sortid) VALUES (" +
                  std::to_wstring(firstId + k) + L", " + std::to_wstring(comId) + L", 4, " +
                  std::to_wstring(k + 1) + L"); INSERT INTO component_qdde_info (id, deid) VALUES (" +
                  std::to_wstring(firstId + k) + L", 'D" + std::to_wstring(firstId + k) + L"')")
                     .c_str());
    };
    const int withTwo = Existing(201, 1, L"KZ1");
    const int without = Existing(201, 1, L"KZ2");
    const int withOne = Existing(201, 1, L"KZ3");
    Exec(L"DELETE FROM component_qdde_comid; DELETE FROM component_qdde_info");
    giveItems(withTwo, 2, 9000);
    giveItems(withOne, 1, 9100);

    Pairs pairs;
    ASSERT_EQ(reg()->RegGJ_SetGJParm(without, pairs), 1);
    EXPECT_EQ(items(without).size(), 2u) << "the items of the first component of the floor's list";
    ASSERT_EQ(reg()->RegGJ_SetGJParm(withOne, pairs), 1);
    EXPECT_EQ(items(withOne), (Rows{{"4"}})) << "its own item is kept";
}

TEST_F(RegGJInfo, SetGJParmRefusesAnUnknownComponent)
{
    Pairs pairs = MakePairs({{L"hntdj", L"C35"}});
    EXPECT_EQ(reg()->RegGJ_SetGJParm(4711, pairs), 0);
    EXPECT_EQ(Left(pairs), (std::vector<std::string>{"hntdj=C35"}));
}

class RegRoom : public RegFixture
{
protected:
    void Customise(zvtest::TestSystemData& data) override
    {
        RegFixture::Customise(data);
        data.AddDefault({702, L"VectorID", L"70201"});
        for (const wchar_t* finish : {L"tnqm", L"znqm", L"qnqm", L"ldm", L"tp", L"qq", L"tjx"})
            data.AddDefault({701, finish, L"5", 0, 7});
    }
    std::vector<std::string> Finishes(int comId) const
    {
        std::vector<std::string> out;
        for (const char* finish : {"tnqm", "znqm", "qnqm", "ldm", "tp", "qq", "tjx"})
            out.push_back(Parm(comId, finish));
        return out;
    }
};

TEST_F(RegRoom, TheSevenFinishesTakeTheValuesThatAreNot0)
{
    int comId = 0;
    ASSERT_EQ(reg()->RegGJ_FJ(L"FJ1", 11, 0, 13, 14, 0, 16, 17, comId), 1);
    EXPECT_EQ(Type(comId), "701");
    EXPECT_EQ(Finishes(comId), (std::vector<std::string>{"11", "5", "13", "14", "5", "16", "17"}));

    // the same name in the same batch: the first room, nothing written
    int again = 0;
    ASSERT_EQ(reg()->RegGJ_FJ(L"FJ1", 21, 22, 23, 24, 25, 26, 27, again), 1);
    EXPECT_EQ(again, comId);
    EXPECT_EQ(Finishes(comId)[0], "11");

    int zeros = 0;
    ASSERT_EQ(reg()->RegGJ_FJ(L"FJ2", 0, 0, 0, 0, 0, 0, 0, zeros), 1);
    EXPECT_EQ(Finishes(zeros), std::vector<std::string>(7, "5"));
}

TEST_F(RegRoom, TheSixValueFormGivesItsSecondValueToTheThreeWallFaces)
{
    int comId = 0;
    ASSERT_EQ(reg()->RegGJ_FJ(L"FJ1", 99, 12, 14, 15, 16, 17, comId), 1);
    EXPECT_EQ(Finishes(comId), (std::vector<std::string>{"12", "12", "12", "14", "15", "16", "17"}));
}

TEST_F(RegRoom, ARoomNameThatClashesInItsFamilyGetsZv)
{
    Existing(702, 1, L"FJ1"); // a floor finish of the same name
    int comId = 0;
    ASSERT_EQ(reg()->RegGJ_FJ(L"FJ1", 1, 1, 1, 1, 1, 1, 1, comId), 1);
    EXPECT_EQ(Name(comId), "FJ1_zv");
    int again = 0;
    ASSERT_EQ(reg()->RegGJ_FJ(L"FJ1_zv", 2, 2, 2, 2, 2, 2, 2, again), 1);
    EXPECT_EQ(again, comId) << "the name it was entered under is cached";
}

class RegStair : public RegFixture
{
protected:
    int Stair(int comType, const std::vector<std::pair<std::wstring, std::wstring>>& rows)
    {
        const int comId = 600 + comType;
        Exec((L"INSERT INTO components (id, comtype, comname, floorid) VALUES (" + std::to_wstring(comId) +
              L", " + std::to_wstring(comType) + L", 'LT1', 1)")
                 .c_str());
        for (const auto& [mode, value] : rows)
            Exec((L"INSERT INTO vectorparms_comid (comid, parmmode, parmname, parmvalue) VALUES (" +
                  std::to_wstring(comId) + L", '" + mode + L"', 'A', '" + value + L"')")
                     .c_str());
        return comId;
    }
    Rows Edges(int comId) const
    {
        return Query("SELECT parmvalue FROM vectorparms_comid WHERE comid = " + std::to_string(comId) +
                     " ORDER BY id");
    }
};

TEST_F(RegStair, TheEdgesAreRenumberedInOrderWhileNumbersLast)
{
    const int comId = Stair(801, {{L"PLine", L"1|靠墙\\1;栏杆\\2"},
                                  {L"Text", L"1|x"},
                                  {L"Line", L"no bar"},
                                  {L"Arc", L"1|a|b"},
                                  {L"Circle", L"2|c"},
                                  {L"PLine", L"1|d"}});
    CUIntArray numbers;
    numbers.Add(7);
    numbers.Add(8);
    ASSERT_EQ(reg()->SetYTYP_BianInfo(comId, numbers), 1);
    EXPECT_EQ(Edges(comId), (Rows{{"7|靠墙\\1;栏杆\\2"}, {"1|x"}, {"no bar"}, {"1|a|b"}, {"8|c"}, {"1|d"}}));
}

TEST_F(RegStair, OnlyStairsAreRenumbered)
{
    CUIntArray numbers;
    numbers.Add(7);
    EXPECT_EQ(reg()->SetYTYP_BianInfo(Stair(802, {{L"PLine", L"1|a"}}), numbers), 1);
    const int other = Stair(803, {{L"PLine", L"1|a"}});
    EXPECT_EQ(reg()->SetYTYP_BianInfo(other, numbers), 0);
    EXPECT_EQ(Edges(other), (Rows{{"1|a"}}));
    EXPECT_EQ(reg()->SetYTYP_BianInfo(4711, numbers), 0);
}

TEST_F(RegGJInfo, TheDoorsAndWindowsOfTheCurrentFloorInTypeOrder)
{
    auto opening =
        [&](int id, int type, int floor, const wchar_t* name, const wchar_t* length, const wchar_t* width)
    {
        Exec((L"INSERT INTO components (id, comtype, comname, floorid) VALUES (" + std::to_wstring(id) +
              L", " + std::to_wstring(type) + L", '" + name + L"', " + std::to_wstring(floor) + L")")
                 .c_str());
        if (length)
            Exec((L"INSERT INTO comparmsset_comid (comid, parmname, parmvalue, parmtype) VALUES (" +
                  std::to_wstring(id) + L", 'Length', '" + length + L"', 1), (" + std::to_wstring(id) +
                  L", 'Width', '" + width + L"', 1)")
                     .c_str());
    };
    opening(301, 602, 1, L"C1", L"1500", L"1800.5");
    opening(302, 601, 1, L"M1", L"900", L"2100");
    opening(303, 603, 1, L"X1", L"1", L"1"); // not one of the five
    opening(304, 601, 2, L"M2", L"900", L"2100");
    CArray<CRegGJ_GJInfo::GJInfo> out;
    out.Add(CRegGJ_GJInfo::GJInfo{});
    ASSERT_EQ(reg()->GetMCInfoArray(out), 1);
    ASSERT_EQ(out.GetSize(), 2);
    EXPECT_EQ(out[0].nComID, 302);
    EXPECT_EQ(out[0].nComType, 601);
    EXPECT_EQ(out[0].strComName, CString(L"M1"));
    EXPECT_EQ(out[1].nComID, 301);
    EXPECT_DOUBLE_EQ(out[1].dLength, 1500);
    EXPECT_DOUBLE_EQ(out[1].dWidth, 1800.5);

    opening(305, 605, 1, L"D1", nullptr, nullptr);
    zvtest::ScriptedUser user;
    user.ExpectMessageBox(L"table ctrl don't delete !", IDOK);
    EXPECT_EQ(reg()->GetMCInfoArray(out), 0);
    EXPECT_EQ(out.GetSize(), 2) << "what was read before stays";
}

TEST_F(RegGJInfo, FinishRegEmptiesTheCacheAndCallsTheRefreshWhenOneIsRegistered)
{
    Pairs pairs;
    const int first = Register(L"KZ1", 201, pairs);
    ArxHost::ClearPrintedText();
    reg()->FinishReg();
    EXPECT_TRUE(ArxHost::PrintedText().empty()) << "nothing printed without a callback";
    Exec((L"DELETE FROM components WHERE id = " + std::to_wstring(first)).c_str());
    EXPECT_NE(Register(L"KZ1", 201, pairs), first) << "the cache was emptied";

    g_refreshes = 0;
    ASSERT_EQ(CRegGJ_GJInfo::RegistReFreshComType2CallBack(&CountRefresh), 1);
    reg()->FinishReg();
    EXPECT_EQ(g_refreshes, 1);
    EXPECT_EQ(ArxHost::PrintedText(), std::wstring(L"界面刷新\n"));
    EXPECT_EQ(reg()->CheckRegGJ_Test(), 1);
}
