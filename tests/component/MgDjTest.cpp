// Anchorage and lap lengths of components recomputed from their grade, concrete, rebar
// type and the floor's coefficients, and the defaults of every component written back.
//
// Invariants: only components above id 100 that ask for the lengths are changed and
// stored; each pass writes the rows of its entries from the lookup, and the final update
// reaches the rows of sub-type 0 only; the defaults never switch the open project.
#include "ComponentFixture.h"

#include "SysDataService/CProjectConnectTransaction.h"
#include "TempDir.h"
#include "Win32/Platform.h"

#include <map>
#include <string>
#include <vector>

using zvtest::Rows;

namespace
{
struct Row
{
    int sub;
    const char* name;
    const char* value;
};

std::string S(int value)
{
    return std::to_string(value);
}
} // namespace

class MgDj : public ComponentFixture
{
protected:
    void Customise(zvtest::TestSystemData& sys) override
    {
        sys.AddSQL(L"INSERT INTO initmg (kzdj, gjlx, k, tqd, comtype, la) VALUES "
                   L"('一级', 'HRB400', '1', 'C30', 0, 30), ('一级', 'HRB400', '1', 'C30', 201, 33), "
                   L"('一级', 'HRB400', '2', 'C30', 0, 40), ('一级', 'HRB400', '4', 'C30', 0, 30), "
                   L"('一级', 'HRB400', '4', 'C30', 201, 99), ('一级', 'HRB400', '7', 'C35', 0, 50), "
                   L"('一级', 'HRB400', '1', 'C35', 0, 28)");
    }
    void SetUp() override
    {
        ComponentFixture::SetUp();
        Exec(L"INSERT INTO floor_xzxs (floorid, comtype, mgxs, djxs) VALUES (1, 200, 1.1, 1.0)");
    }
    void Make(int id, const std::vector<Row>& rows)
    {
        Exec(CString(("INSERT INTO components (id, comtype, floorid, comname) VALUES (" + S(id) +
                      ", 201, 1, 'KZ" + S(id) + "')")
                         .c_str()));
        for (const Row& r : rows)
            Exec(CString(
                Win32::FromUtf8("INSERT INTO comparmsset_comid (comid, SubComType, parmname, parmvalue) "
                                "VALUES (" +
                                S(id) + ", " + S(r.sub) + ", '" + r.name + "', '" + r.value + "')")
                    .c_str()));
    }
    std::vector<std::string> Values(int id) const
    {
        std::vector<std::string> values;
        for (const auto& row :
             Query("SELECT parmvalue FROM comparmsset_comid WHERE comid = " + S(id) + " ORDER BY id"))
            values.push_back(row[0]);
        return values;
    }
    std::vector<std::string> RowIds(int id) const
    {
        std::vector<std::string> ids;
        for (const auto& row :
             Query("SELECT id FROM comparmsset_comid WHERE comid = " + S(id) + " ORDER BY id"))
            ids.push_back(row[0]);
        return ids;
    }
};

TEST_F(MgDj, ThePassesWriteWhatTheSwitchesAskFor)
{
    const std::vector<Row> inputs = {{0, "KZDJ", "一级"}, {0, "GJLX", "HRB400"}, {0, "bfl", "25"}};
    auto with = [&](std::vector<Row> rows)
    {
        std::vector<Row> all = inputs;
        all.insert(all.end(), rows.begin(), rows.end());
        return all;
    };
    struct Case
    {
        const char* what;
        int id;
        std::vector<Row> rows;
        std::vector<std::string> expected; // the values afterwards; empty: not stored again
    };
    const Case cases[] = {
        {"anchorage only, type row before the general one, MGB4 on the general row",
         200,
         with({{0, "ZDCMG", "1"},
               {0, "ZDCDJ", "0"},
               {0, "TQD", "C30"},
               {0, "MG1", "x"},
               {0, "MGB1", "x"},
               {0, "MG2", "x"},
               {0, "MGB4", "x"},
               {0, "DJ1", "x"}}),
         {"一级", "HRB400", "25", "1", "0", "C30", "36.3*d", "36.3", "44*d", "33", "x"}},
        {"lap only, a grade without C takes the foundation's, DJ7 by k 7",
         201,
         with({{0, "ZDCMG", "0"},
               {0, "ZDCDJ", "1"},
               {0, "TQD", "35"},
               {0, "JCTQD", "C35"},
               {0, "MG1", "x"},
               {0, "DJ1", "x"},
               {0, "DJ7", "x"}}),
         {"一级", "HRB400", "25", "0", "1", "35", "C35", "x", "33.6*d", "60*d"}},
        {"sub-types: the first row found by the pass, then every row of sub-type 0",
         202,
         with({{0, "ZDCMG", "1"},
               {0, "TQD", "C30"},
               {2, "MG1", "x"},
               {0, "MG1", "x"},
               {2, "MG1", "x"},
               {5, "MGB4", "x"}}),
         {"一级", "HRB400", "25", "1", "C30", "36.3*d", "36.3*d", "x", "x"}},
        {"neither switch: not stored", 203, with({{0, "ZDCMG", "0"}, {0, "ZDCDJ", ""}, {0, "MG1", "x"}}), {}},
        {"a reserved id: never changed",
         50,
         with({{0, "ZDCMG", "1"}, {0, "TQD", "C30"}, {0, "MG1", "x"}}),
         {}},
    };
    std::map<int, std::vector<std::string>> idsBefore;
    for (const Case& c : cases)
    {
        Make(c.id, c.rows);
        idsBefore[c.id] = RowIds(c.id);
    }
    // rows after all of theirs, so that a store would give them new ids
    Make(204, {{0, "ZDCMG", "0"}});
    EXPECT_EQ(CGJ_UIControl::Instance()->RefreshMGDJ(), 1);
    for (const Case& c : cases)
        if (c.expected.empty())
        {
            EXPECT_EQ(RowIds(c.id), idsBefore[c.id]) << c.what;
            EXPECT_EQ(Values(c.id).back(), "x") << c.what;
        }
        else
            EXPECT_EQ(Values(c.id), c.expected) << c.what;
}

TEST_F(MgDj, TheListFormPassesOverComponentsWithoutParameters)
{
    Make(300,
         {{0, "ZDCMG", "1"}, {0, "KZDJ", "一级"}, {0, "GJLX", "HRB400"}, {0, "TQD", "C30"}, {0, "MG2", "x"}});
    CUIntArray ids;
    ids.Add(987654);
    ids.Add(300);
    EXPECT_EQ(CGJ_UIControl::Instance()->RefreshMGDJ(ids), 1);
    EXPECT_EQ(Values(300).back(), "44*d");
}

TEST_F(MgDj, DefaultsAreWrittenBackOnlyOnTheOpenProjectsOwnConnection)
{
    Make(400, {{0, "a", "1"}});
    Make(401, {{0, "b", "1"}}); // after 400's rows: a store gives 400 new ids
    const auto before = RowIds(400);
    EXPECT_EQ(CGJ_UIControl::Instance()->Updatecomponents_DefaultInfo((project.WFolder() + L"\\").c_str()),
              1);
    EXPECT_NE(RowIds(400), before); // stored again
    const CString open = CConnectManager::Instance()->GetFilePath(0);

    // another folder while a project is open: nothing switches
    zvtest::TempDir other;
    EXPECT_EQ(CGJ_UIControl::Instance()->Updatecomponents_DefaultInfo(other.wpath().c_str()), 0);
    EXPECT_EQ(CConnectManager::Instance()->GetFilePath(0), open);

    // a save that cannot complete (a transaction still open) answers 0
    {
        CProjectConnectTransaction pending;
        EXPECT_EQ(CGJ_UIControl::Instance()->Updatecomponents_DefaultInfo(project.WFolder().c_str()), 0);
    }

    // with no project open the folder's project is connected and stays so
    CConnectManager::Instance()->DisConnectDataBase(0);
    EXPECT_EQ(CGJ_UIControl::Instance()->Updatecomponents_DefaultInfo(other.wpath().c_str()), 0);
    EXPECT_FALSE(CConnectManager::Instance()->IsConnected(0));
    EXPECT_EQ(CGJ_UIControl::Instance()->Updatecomponents_DefaultInfo(project.WFolder().c_str()), 1);
    EXPECT_TRUE(CConnectManager::Instance()->IsConnected(0));
}
