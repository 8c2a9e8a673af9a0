// The project-wide parameter refresh passes: the node-diagram XML of the types' parameter
// sets, and the floor values and calculation-setting defaults of every component.
//
// Invariants: the types' parameter sets are rewritten in one commit, so that a failure
// anywhere leaves every row as it was; only calculation-setting node-diagram rows change
// there; a component refresh changes global rows only where the floor keeps a value for
// the project's code edition, calculation-setting rows only where the system has a
// default, and never touches the reserved ids up to 101.
#include "ComponentFixture.h"
#include "ParmXml.h"

#include "LogicData/CComParmsSet_ParmName.h"
#include "LogicData/CProject_VectorParmsTable.h"
#include "ProjectDataService/CAccessProject_ProjectInfoTable.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "UtilityOps/CTiming.h"
#include "Win32/ZvText.h"

#include <string>
#include <vector>

using zvtest::Rows;

namespace
{
using zvtest::Utf8;

std::wstring Xml(const Rows& rows)
{
    return zvtest::ParmXml(rows).GetString();
}
Rows XmlRows(const std::string& xml)
{
    return zvtest::ParmXmlRows(zvtest::Wide(xml));
}

constexpr int kJSSZ = CComParmsSet_ParmName::GJ_JSSZ_ParmType;
constexpr int kGlobal = CComParmsSet_ParmName::Globel_ParmType;
} // namespace

class RefreshPass : public ComponentFixture
{
protected:
    void Customise(zvtest::TestSystemData& data) override
    {
        data.AddNodeDiagram(201, L"JDSZ", 10101, L"节点一", 0,
                            zvtest::RectSchematic(100, 100, {{L"a", L"1", 2}, {L"b", L"2"}}));
        // The system's calculation-setting and global defaults of the column.
        const std::wstring defaultXml = Xml({{"a", "5", "2"}});
        const struct
        {
            const wchar_t* name;
            const wchar_t* value;
            int parmType;
            int inputMode;
            std::wstring message;
        } defaults[] = {
            {L"MG1", L"30d", kGlobal, 0, L""},
            {L"MG2", L"31d", kGlobal, 0, L""},
            {L"JSSZ_A", L"sys", kJSSZ, 0, L"系统说明"},
            {L"JDSZ3", L"10101", kJSSZ, 6, defaultXml},
        };
        for (const auto& d : defaults)
        {
            std::wstring sql =
                L"INSERT INTO comparamsset (comtype, parmname, parmvalue, parmtype, InputMode, "
                L"InvalidMsg, gangjin_mode) VALUES (201, '";
            sql += d.name + std::wstring(L"', '") + d.value + L"', " + std::to_wstring(d.parmType) + L", " +
                   std::to_wstring(d.inputMode) + L", '" + d.message + L"', 0)";
            data.AddSQL(sql);
        }
    }

    int Insert(int floorId, const wchar_t* name)
    {
        int comId = 0;
        EXPECT_EQ(CComponentsContainer::InsertGJAllParm(201, floorId, name, 1, comId), 1);
        return comId;
    }
    void SetEdition(const wchar_t* edition)
    {
        ASSERT_EQ(CAccessProject_ProjectInfoTable().SetProjectInfo_ParmValue(
                      CSLComponentManager::ProjectCodeEditionParm, edition),
                  1);
    }
    zvtest::Rows Parm(int comId, const std::string& name)
    {
        return Query("SELECT parmvalue, InvalidMsg FROM comparmsset_comid WHERE comid = " +
                     std::to_string(comId) + " AND parmname = '" + name + "'");
    }
    zvtest::Rows BaseRows()
    {
        return Query("SELECT id, comtype, parmtype, InputMode, parmvalue, InvalidMsg FROM comparmset_base "
                     "ORDER BY id");
    }
};

TEST_F(RefreshPass, TheNodeDiagramXmlOfTheTypesSetsIsRebuiltFromTheDiagramsDefaults)
{
    Exec(L"INSERT INTO comparmset_base (id, comtype, parmname, parmtype, InputMode, parmvalue, InvalidMsg) "
         L"VALUES "
         L"(1, 201, 'JDSZ', 6, 6, '10101', '<stale/>'), "
         L"(2, 201, 'JSSZ_A', 6, 0, '10101', 'keep1'), "
         L"(3, 201, 'JD', 1, 6, '10101', 'keep2'), "
         L"(4, 201, 'JDSZ9', 6, 6, '99999', 'lost')");
    const Rows before = BaseRows();
    EXPECT_EQ(CGJ_UIControl::Instance()->RefreshJdParm(), 1);
    const Rows after = BaseRows();
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(XmlRows(after[0][5]),
              (Rows{{"a", "1", "2"}, {"b", "2", "0"}, {"useXT16G", "1", "2"}, {"wzcd16G", "12*d", "2"}}));
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(after[2], before[2]);
    // a diagram the catalogue no longer has: the XML starts empty and stays so
    EXPECT_EQ(after[3][5], "");
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(std::vector<std::string>(after[i].begin(), after[i].end() - 1),
                  std::vector<std::string>(before[i].begin(), before[i].end() - 1));
}

TEST_F(RefreshPass, TheTypesSetsAreWrittenInOneCommitThatAFailureLeavesWhole)
{
    Exec(L"INSERT INTO comparmset_base (id, comtype, parmname, parmtype, InputMode, parmvalue, InvalidMsg) "
         L"VALUES "
         L"(1, 201, 'JDSZ', 6, 6, '10101', 'old1'), (2, 201, 'JDSZ2', 6, 6, '10101', 'old2')");
    const Rows before = BaseRows();
    ASSERT_EQ(CGJ_UIControl::Instance()->RefreshJdParm(), 1);
    const Rows after = BaseRows();
    ASSERT_NE(after, before);

    CConnect_sqlite* project = CConnectManager::Instance()->GetConnectCtrl(0);
    bool failedWhole = false;
    for (long long step = 1; step < 200; ++step)
    {
        Exec(L"UPDATE comparmset_base SET InvalidMsg = 'old' || id");
        project->FailAtStep(step);
        EXPECT_EQ(CGJ_UIControl::Instance()->RefreshJdParm(), 1);
        project->FailAtStep(0);
        const Rows now = BaseRows();
        ASSERT_TRUE(now == before || now == after) << "a mix after a failure at step " << step;
        if (now == before)
            failedWhole = true;
        else
            break; // the failure lay beyond the pass
    }
    EXPECT_TRUE(failedWhole);
}

class RefreshPassEdition : public RefreshPass, public ::testing::WithParamInterface<const wchar_t*>
{
};

TEST_P(RefreshPassEdition, ComponentsTakeTheFloorsValuesOfTheEditionAndTheSystemsSettings)
{
    const std::wstring edition = GetParam();
    if (!edition.empty())
        SetEdition(edition.c_str());
    const int first = Insert(1, L"KZ1");
    const int second = Insert(2, L"KZ2");
    // a row the application keeps for itself, and a component among its reserved ids
    Exec(L"INSERT INTO components (id, comtype, floorid, comname) VALUES (101, 201, 1, '保留')");
    Exec(L"INSERT INTO comparmsset_comid (comid, comtype, parmname, parmvalue, parmtype) VALUES "
         L"(101, 201, 'MG1', 'old', 7)");
    // Everything the pass may rewrite is stale now; the row without a default stays.
    Exec(L"UPDATE comparmsset_comid SET parmvalue = 'old', InvalidMsg = 'old' WHERE parmname IN "
         L"('MG1', 'MG2', 'JSSZ_A', 'JDSZ3')");
    Exec(L"UPDATE comparmsset_comid SET parmvalue = 'C35' WHERE parmname = 'hntdj'");
    for (int comId : {first, second})
        Exec((L"INSERT INTO comparmsset_comid (comid, comtype, parmname, parmvalue, parmtype) VALUES (" +
              std::to_wstring(comId) + L", 201, 'JSSZ_X', 'mine', 6)")
                 .c_str());
    // The floors' anchorage values, filed under the family's heading 200.
    Exec(L"INSERT INTO floor_gjxxinfo (floorid, comtype, edition, parmname, parmvalue) VALUES "
         L"(1, 200, '03G', 'MG1', '35d'), (1, 200, '11G', 'MG1', '40d'), (2, 200, '11G', 'MG1', '45d'), "
         L"(1, 201, '03G', 'MG2', 'not filed so')");
    CTiming::ClearRecords();

    EXPECT_EQ(CGJ_UIControl::Instance()->ReFreshComParm_03G11G(), 1);

    const bool later = edition == L"11G";
    EXPECT_EQ(Parm(first, "MG1"), (Rows{{later ? "40d" : "35d", "old"}}));
    EXPECT_EQ(Parm(second, "MG1"), (Rows{{later ? "45d" : "old", "old"}}));
    for (int comId : {first, second})
    {
        EXPECT_EQ(Parm(comId, "MG2"), (Rows{{"old", "old"}}));
        EXPECT_EQ(Parm(comId, "JSSZ_A"), (Rows{{"sys", "系统说明"}}));
        const Rows node = Parm(comId, "JDSZ3");
        ASSERT_EQ(node.size(), 1u);
        EXPECT_EQ(node[0][0], "10101");
        // built over the default's message: its value of "a" survives
        EXPECT_EQ(XmlRows(node[0][1]),
                  (Rows{{"a", "5", "2"}, {"b", "2", "0"}, {"useXT16G", "1", "2"}, {"wzcd16G", "12*d", "2"}}));
        EXPECT_EQ(Parm(comId, "JSSZ_X"), (Rows{{"mine", ""}}));
        EXPECT_EQ(Parm(comId, "hntdj"), (Rows{{"C35", ""}}));
    }
    EXPECT_EQ(Parm(101, "MG1"), (Rows{{"old", "old"}})); // floor 1 would give it 35d or 40d
    bool probed = false;
    for (const auto& r : CTiming::Records())
        probed |=
            r.name == _T("CGJ_UIControl::ReFreshComParm_03G11G::ResetParm") && r.group == _T("CGJ_UIControl");
    EXPECT_TRUE(probed);
}
INSTANTIATE_TEST_SUITE_P(Editions, RefreshPassEdition, ::testing::Values(L"", L"03G", L"11G"),
                         [](const auto& info) {
                             return std::wstring(info.param).empty() ? std::string("Unset")
                                                                     : Utf8(info.param);
                         });
