// The special-schematic text of the types 403, 505, 508, 806 and 807, as the insertion
// stores it in the "VectorID" row and as the project repair computes it again.
//
// Invariants: every "-1000" cell of a template's grids holds the value of its column's
// formula over the schematic's parameters (numbers in a formula stay numbers, missing
// names count 0, results below 0.0001 are 0), every quantity whose grid has a row holds
// that row's sum in single precision with three decimals, and a template that cannot be
// read leaves the stored text as it was.
#include "ComponentFixture.h"
#include "ParmXml.h"
#include "ScriptedUser.h"

#include "ProjectDataService/CComponentsContainer.h"
#include "SysDataService/CConnectManager.h"
#include "UtilityOps/CTiming.h"
#include "Win32/ZvText.h"

#include <string>
#include <vector>

using zvtest::Rows;

namespace
{
struct SpecCase
{
    int comType;
    const wchar_t* spec; // the template of the type's schematic
    const char* text;    // the text of a new component
};

// Each type's schematic is 40000 + 101 x (type's place) with L 3000, B 200, H 500; the
// schematic of 403 also has a parameter named "2", which a formula's number never means.
const SpecCase kCases[] = {
    // numbers in a formula, a key cell that is no number
    {403, L"钢筋长度&GJCD&0&名称\\mc\\0;长度\\cd\\L*2;宽\\kd\\0.5*B$A;-1000;-1000;",
     "钢筋长度&GJCD&6100.000&名称\\mc\\0;长度\\cd\\L*2;宽\\kd\\0.5*B$A;6000.000;100.000;"},
    // plain values only: their sum, and the written grid ends with ";"
    {505, L"面积&MJ&0&a\\a\\x;b\\b\\y$1.5;2", "面积&MJ&3.500&a\\a\\x;b\\b\\y$1.5;2;"},
    // two items: a negative result is 0, a name the schematic lacks counts 0
    {508, L"长&C1&9&k\\k\\0;v\\v\\B-H$K;-1000|宽&C2&5&k\\k\\0;v\\v\\L+X$K;-1000;",
     "长&C1&0.000&k\\k\\0;v\\v\\B-H$K;0.000;|宽&C2&3000.000&k\\k\\0;v\\v\\L+X$K;3000.000;"},
    // brackets and division
    {806, L"体积&TJ&0&k\\k\\0;v\\v\\(L+B)*H/1000$K;-1000",
     "体积&TJ&1600.000&k\\k\\0;v\\v\\(L+B)*H/1000$K;1600.000;"},
    // the sum in single precision: 16777217 + 0 is 16777216 there
    {807, L"数量&SL&0&k\\k\\0;a\\a\\0;b\\b\\B-H$K;16777217;-1000",
     "数量&SL&16777216.000&k\\k\\0;a\\a\\0;b\\b\\B-H$K;16777217;0.000;"},
};

void PrintTo(const SpecCase& c, std::ostream* os)
{
    *os << "type " << c.comType;
}

int VectorIdOf(int comType)
{
    return comType * 100 + 1;
}

using zvtest::Utf8;
} // namespace

class SpecVectorText : public ComponentFixture
{
protected:
    void Customise(zvtest::TestSystemData& data) override
    {
        for (const SpecCase& c : kCases)
        {
            std::vector<zvtest::ParmText> parms = {{L"L", L"3000"}, {L"B", L"200"}, {L"H", L"500"}};
            if (c.comType == 403)
                parms.push_back({L"2", L"7"});
            data.AddDefault({c.comType, L"VectorID", std::to_wstring(VectorIdOf(c.comType))});
            data.AddQuantitySchematic(VectorIdOf(c.comType), c.comType,
                                      zvtest::RectSchematic(3000, 500, parms));
            data.SetEntityInfo(VectorIdOf(c.comType), zvtest::SpecInfoImage(c.spec));
        }
    }

    int Insert(int comType)
    {
        int comId = 0;
        CString name;
        name.Format(_T("T%d"), comType);
        EXPECT_EQ(CComponentsContainer::InsertGJAllParm(comType, 1, name, 1, comId), 1);
        return comId;
    }
    std::string StoredText(int comId)
    {
        for (const auto& row : ParmRows(comId))
            if (row[0] == "VectorID")
                return row[3];
        return "<no VectorID row>";
    }
    // Gives the schematic's description another template.
    void SetTemplate(int vectorId, const std::wstring& spec)
    {
        const zvtest::Image image = zvtest::SpecInfoImage(spec);
        ASSERT_EQ(CConnectManager::Instance()->GetConnectCtrl(1)->ExecuteSQL(
                      L"UPDATE vectorgraph SET vectorinfo = ?1 WHERE vectorid = ?2",
                      {CZVSqlValue(image), vectorId}),
                  1);
    }
};

class SpecVectorTextOfType : public SpecVectorText, public ::testing::WithParamInterface<SpecCase>
{
};

TEST_P(SpecVectorTextOfType, TheInsertionStoresTheComputedTextAndTheRepairComputesTheSame)
{
    const SpecCase& c = GetParam();
    CTiming::ClearRecords();
    const int comId = Insert(c.comType);
    ASSERT_GE(comId, 102);
    EXPECT_EQ(StoredText(comId), c.text);

    // Computed again from the stored schematic values: the same text, twice over.
    for (int pass = 0; pass < 2; ++pass)
    {
        CString info = _T("before");
        CString vectorId;
        vectorId.Format(_T("%d"), VectorIdOf(c.comType));
        EXPECT_EQ(CGJ_UIControl::Instance()->ReCalSpecVectorInfo(comId, vectorId, info), 1);
        EXPECT_EQ(Utf8(info), c.text);
    }
    bool probed = false;
    for (const auto& r : CTiming::Records())
        probed |= r.name == _T("CGJ_UIControl::ReSetSpecVectorInfo") && r.group == _T("CGJ_UIControl");
    EXPECT_TRUE(probed);
}
INSTANTIATE_TEST_SUITE_P(FiveTypes, SpecVectorTextOfType, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "Type" + std::to_string(info.param.comType); });

TEST_F(SpecVectorText, TheRepairTakesTheComponentsStoredSchematicValues)
{
    const int comId = Insert(806);
    Exec(L"UPDATE vectorparms_comid SET parmvalue = '1000' WHERE parmname = 'H'");
    CString info;
    EXPECT_EQ(CGJ_UIControl::Instance()->ReCalSpecVectorInfo(comId, _T("80601"), info), 1);
    EXPECT_EQ(Utf8(info), "体积&TJ&3200.000&k\\k\\0;v\\v\\(L+B)*H/1000$K;3200.000;");
}

TEST_F(SpecVectorText, TheRebarRunTakesTheRebarTwinOfTheSchematic)
{
    // 80601 gets a rebar twin whose H is 1000.
    ASSERT_EQ(CConnectManager::Instance()->GetConnectCtrl(1)->ExecuteSQL(
                  L"UPDATE vectorgraph SET graphicsid = 80601 WHERE vectorid = 80601"),
              1);
    const zvtest::Image twin =
        zvtest::RectSchematic(3000, 1000, {{L"L", L"3000"}, {L"B", L"200"}, {L"H", L"1000"}});
    ASSERT_EQ(
        CConnectManager::Instance()->GetConnectCtrl(1)->ExecuteSQL(
            L"INSERT INTO vectorgraph_graphics (vectorid, comtype, VectorGraph) VALUES (80601, 806, ?1)",
            {CZVSqlValue(twin)}),
        1);
    const int comId = Insert(806);
    Exec(L"DELETE FROM vectorparms_comid");
    for (int run : {0, 1})
    {
        CZVUI_Context::Instance()->SetSoftRunMode(run);
        CString info;
        EXPECT_EQ(CGJ_UIControl::Instance()->ReCalSpecVectorInfo(comId, _T("80601"), info), 1);
        EXPECT_EQ(Utf8(info), "体积&TJ&3200.000&k\\k\\0;v\\v\\(L+B)*H/1000$K;3200.000;") << "run " << run;
    }
}

TEST_F(SpecVectorText, WithoutAnImageNoSchematicShownBeforeGivesTheValues)
{
    const int comId = Insert(806);
    // 80601 (L 3000, H 500) is in the view now; 50399 has no image, and its template
    // names the same parameters.
    Exec(L"UPDATE comparmsset_comid SET parmvalue = '50399' WHERE parmname = 'VectorID'");
    Exec(L"DELETE FROM vectorparms_comid");
    ASSERT_EQ(CConnectManager::Instance()->GetConnectCtrl(1)->ExecuteSQL(
                  L"INSERT INTO vectorgraph (vectorid, comtype) VALUES (50399, 503)"),
              1);
    SetTemplate(50399, L"体积&TJ&0&k\\k\\0;v\\v\\L+H$K;-1000");
    CString info;
    EXPECT_EQ(CGJ_UIControl::Instance()->ReCalSpecVectorInfo(comId, _T("50399"), info), 1);
    EXPECT_EQ(Utf8(info), "体积&TJ&0.000&k\\k\\0;v\\v\\L+H$K;0.000;");
}

struct TemplateFault
{
    const char* what;
    const wchar_t* spec;
    int result;
    const char* info; // "before" when the text stays as it was
    std::vector<std::wstring> messages;
};

void PrintTo(const TemplateFault& f, std::ostream* os)
{
    *os << f.what;
}

class SpecVectorTemplateFault : public SpecVectorText, public ::testing::WithParamInterface<TemplateFault>
{
};

TEST_P(SpecVectorTemplateFault, IsReportedAndGivesWhatCanBeComputed)
{
    const TemplateFault& f = GetParam();
    const int comId = Insert(806);
    SetTemplate(80601, f.spec);
    zvtest::ScriptedUser user;
    for (const std::wstring& m : f.messages)
        user.ExpectMessageBox(m);
    CString info = _T("before");
    EXPECT_EQ(CGJ_UIControl::Instance()->ReCalSpecVectorInfo(comId, _T("80601"), info), f.result);
    EXPECT_EQ(Utf8(info), f.info);
    const auto shown = user.MessageBoxes();
    ASSERT_EQ(shown.size(), f.messages.size());
    for (size_t i = 0; i < shown.size(); ++i)
    {
        EXPECT_EQ(shown[i].text, f.messages[i]);
        EXPECT_EQ(shown[i].type & MB_ICONWARNING, (UINT)MB_ICONWARNING);
    }
}
INSTANTIATE_TEST_SUITE_P(
    Templates, SpecVectorTemplateFault,
    ::testing::Values(
        TemplateFault{"Short", L"a&b&c&d$1", 0, "before", {}},
        TemplateFault{
            "ThreeParts", L"长&C&1&k\\k\\0$1|坏的&项&2", 0, "before", {L"坏的&项&2&个数不对格式出错."}},
        TemplateFault{"NoDollar",
                      L"长度&CD&7&k\\k\\0;v\\v\\L",
                      1,
                      "长度&CD&7&",
                      {L"Grid格式出错，$个数不对k\\k\\0;v\\v\\L", L"Grid格式出错，$个数不对k\\k\\0;v\\v\\L"}},
        TemplateFault{"TwoPartColumn",
                      L"长度&CD&7&k\\k;v\\v\\L$1;2",
                      1,
                      "长度&CD&7&k\\k;v\\v\\L",
                      {L"Grid格式出错，\\个数不对k\\k;v\\v\\L$1;2"}},
        TemplateFault{"MoreValuesThanColumns",
                      L"长度&CD&7&k\\k\\0;v\\v\\L$1;-1000;9",
                      1,
                      "长度&CD&3001.000&k\\k\\0;v\\v\\L$1;3000.000;",
                      {L"Grid2出错，2"}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SpecVectorText, AComponentWithoutDescriptionKeepsItsText)
{
    const int comId = Insert(201); // the column's schematic carries no description
    CString info = _T("before");
    EXPECT_EQ(CGJ_UIControl::Instance()->ReSetSpecVectorInfo(comId, _T("20101"), info), 0);
    EXPECT_EQ(info, _T("before"));
    // and a type other than the five gets none at its insertion
    EXPECT_EQ(StoredText(comId), "");
}
