// Node diagrams of the calculation settings and the schematic parameters that a
// component's parameter set shares with its schematic.
//
// Invariants: a node diagram's XML holds the diagram's parameters, with the values the XML
// held before for those it still has and its defaults for the others; a diagram that
// cannot be had leaves the XML as it was; shared values are matched by name without
// regard to case, and a schematic that cannot be loaded never empties or replaces the
// stored schematic parameters.
#include "ComponentFixture.h"
#include "ParmXml.h"

#include "LogicData/CProject_VectorParmsTable.h"
#include "LogicData/CSysComParamsSetTable.h"
#include "ProjectDataService/CAccessProject_ProjectInfoTable.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "Win32/ZvText.h"

#include <string>
#include <vector>

using zvtest::Rows;

namespace
{
using zvtest::Utf8;
using zvtest::Wide;

Rows XmlRows(const CString& xml)
{
    return zvtest::ParmXmlRows(xml);
}
CString XmlOf(const Rows& rows)
{
    return zvtest::ParmXml(rows);
}

const Rows kDiagram10101 = {
    {"a", "1", "2"}, {"b", "2", "0"}, {"useXT16G", "1", "2"}, {"wzcd16G", "12*d", "2"}};
} // namespace

class NodeDiagram : public ComponentFixture
{
protected:
    void Customise(zvtest::TestSystemData& data) override
    {
        using zvtest::RectSchematic;
        data.AddNodeDiagram(201, L"JDSZ", 10101, L"节点一", 0,
                            RectSchematic(100, 100, {{L"a", L"1", 2}, {L"b", L"2"}}));
        data.AddNodeDiagram(201, L"JDSZ", 10301, L"节点三", 0, RectSchematic(100, 100, {{L"c", L"3"}}));
        data.AddNodeDiagram(201, L"JDSZ", 10101, L"节点一", 1, RectSchematic(100, 100, {{L"a", L"11", 2}}));
        data.AddNodeDiagram(201, L"JDSZ2", 10401, L"坏图", 0, zvtest::Image{'j', 'u', 'n', 'k'});
        // the same names offered by another type's setting
        data.AddNodeDiagram(202, L"JDSZ", 20501, L"节点一", 0, RectSchematic(100, 100, {{L"e", L"5"}}));
        data.AddNodeDiagram(202, L"JDSZ", 20502, L"节点一", 1, RectSchematic(100, 100, {{L"e", L"6"}}));
        data.AddNodeDiagram(202, L"JDSZ", 20503, L"节点一", 0, RectSchematic(100, 100, {{L"e", L"7"}}));
    }
    CGJ_UIControl& Service() { return *CGJ_UIControl::Instance(); }
    void SetRebarMode(int mode)
    {
        CString value;
        value.Format(_T("%d"), mode);
        ASSERT_EQ(CAccessProject_ProjectInfoTable().SetProjectInfo_ParmValue(
                      CSLComponentManager::ProjectGangJinModeParm, value),
                  1);
    }
};

TEST_F(NodeDiagram, AnEmptyXmlGetsTheDiagramsDefaultsAndTheRowsOfThe16GDiagrams)
{
    CString xml;
    EXPECT_EQ(Service().GetJD_VectorParm(201, 10101, xml), 1);
    EXPECT_EQ(XmlRows(xml), kDiagram10101);
    // 10301 is none of the four
    CString other;
    EXPECT_EQ(Service().GetJD_VectorParm(201, 10301, other), 1);
    EXPECT_EQ(XmlRows(other), (Rows{{"c", "3", "0"}}));
}

TEST_F(NodeDiagram, StoredValuesSurviveForTheParametersTheDiagramStillHas)
{
    CString xml = XmlOf({{"a", "9", "2"}, {"gone", "5", "0"}, {"useXT16G", "0", "2"}});
    EXPECT_EQ(Service().GetJD_VectorParm(201, 10101, xml), 1);
    // the user's choice of the 16G bend stays too
    EXPECT_EQ(XmlRows(xml),
              (Rows{{"a", "9", "2"}, {"b", "2", "0"}, {"useXT16G", "0", "2"}, {"wzcd16G", "12*d", "2"}}));
}

TEST_F(NodeDiagram, ADiagramThatCannotBeHadLeavesTheXmlAsItWas)
{
    const CString stored = XmlOf({{"a", "9", "2"}});
    struct
    {
        int comType;
        int id;
    } cases[] = {{201, 99999}, {202, 10101}, {201, 10401 /* an image that does not load */}};
    // a schematic in the view must not pass for a diagram
    CString loaded;
    ASSERT_EQ(Service().GetJD_VectorParm(201, 10301, loaded), 1);
    for (const auto& c : cases)
    {
        CString xml = stored;
        EXPECT_EQ(Service().GetJD_VectorParm(c.comType, c.id, xml), 0) << c.id;
        EXPECT_EQ(xml, stored) << c.id;
    }
}

TEST_F(NodeDiagram, TheProjectsRebarModeChoosesTheDiagram)
{
    SetRebarMode(1);
    CString xml;
    EXPECT_EQ(Service().GetJD_VectorParm(201, 10101, xml), 1);
    EXPECT_EQ(XmlRows(xml), (Rows{{"a", "11", "2"}, {"useXT16G", "1", "2"}, {"wzcd16G", "12*d", "2"}}));
    CString none;
    EXPECT_EQ(Service().GetJD_VectorParm(201, 10301, none), 0); // 10301 is of mode 0 only
}

TEST_F(NodeDiagram, ANewColumnGetsTheDiagramsXmlAndTheRefreshKeepsWhatWasStored)
{
    int comId = 0;
    ASSERT_EQ(CComponentsContainer::InsertGJAllParm(201, 1, _T("KZ1"), 1, comId), 1);
    Rows parms = ParmRows(comId);
    ASSERT_EQ(parms[2][0], "JDSZ");
    // the default's stale XML is not taken: the diagram's defaults are
    EXPECT_EQ(XmlRows(Wide(parms[2][3])), kDiagram10101);

    const CString edited = XmlOf({{"a", "42", "2"}, {"b", "2", "0"}});
    ASSERT_EQ(CConnectManager::Instance()->GetConnectCtrl(0)->ExecuteSQL(
                  L"UPDATE comparmsset_comid SET InvalidMsg = ?1 WHERE parmname = 'JDSZ'", {edited}),
              1);
    ASSERT_EQ(Service().ReFreshGJ(comId), 1);
    parms = ParmRows(comId);
    EXPECT_EQ(XmlRows(Wide(parms[2][3])),
              (Rows{{"a", "42", "2"}, {"b", "2", "0"}, {"useXT16G", "1", "2"}, {"wzcd16G", "12*d", "2"}}));
}

TEST_F(NodeDiagram, TryPicksTheNamedDiagramOrTheSettingsFirst)
{
    struct
    {
        const char* id;
        const char* chosen;
        Rows rows;
    } cases[] = {
        {"10301", "10301", {{"c", "3", "0"}}},
        // an id the setting does not offer: its first diagram, in any rebar mode, no 16G rows
        {"77", "10101", {{"a", "1", "2"}, {"b", "2", "0"}}},
    };
    for (const auto& c : cases)
    {
        CString id = Wide(c.id), xml;
        EXPECT_EQ(Service().TryGetJD_VectorParm(201, _T("JDSZ"), id, xml), 1) << c.id;
        EXPECT_EQ(Utf8(id), c.chosen);
        CProject_VectorParmsTable set;
        set.InitFieldStr();
        ASSERT_EQ(set.LoadDataSetXMLBuf(xml, 1), 1);
        Rows rows;
        for (int r = 1; r <= set.GetRowCount(); ++r)
            rows.push_back({Utf8(set.GetAsString(_T("parmname"), r)),
                            Utf8(set.GetAsString(_T("parmvalue"), r)),
                            Utf8(set.GetAsString(_T("DataType"), r))});
        EXPECT_EQ(rows, c.rows) << c.id;
    }
    CString id = _T("10101"), xml = _T("kept");
    EXPECT_EQ(Service().TryGetJD_VectorParm(201, _T("jdsz"), id, xml), 0); // names compare exactly
    EXPECT_EQ(id, _T("10101"));
    EXPECT_EQ(xml, _T("kept"));
}

TEST_F(NodeDiagram, AnIdIsMappedToTheSameNamedDiagramOfAnotherSetting)
{
    struct
    {
        int mode;
        const char* id;
        int result;
        const char* mapped;
    } cases[] = {
        {0, "10101", 1, "20503"}, // "节点一" of type 202 in mode 0: the last such row
        {1, "10101", 1, "20502"},
        {0, "99999", 1, "99999"}, // no name: kept
        {0, "10301", 0, "10301"}, // "节点三": type 202 offers none
    };
    for (const auto& c : cases)
    {
        SetRebarMode(c.mode);
        CString id = Wide(c.id);
        EXPECT_EQ(Service().GetJSSZ_JD_VectorID(202, _T("JDSZ"), id), c.result) << c.id << " mode " << c.mode;
        EXPECT_EQ(Utf8(id), c.mapped) << c.id << " mode " << c.mode;
    }
}

TEST_F(NodeDiagram, UniteParmsMatchesSharedRowsWithoutRegardToCaseAndLeavesTheOthers)
{
    CProject_VectorParmsTable target;
    target.InitFieldStr();
    CSysComParamsSetTable source;
    source.InitFieldStr();
    const struct
    {
        const wchar_t* name;
        const wchar_t* value;
        int dataType;
    } targetRows[] = {{L"B", L"1", 2},
                      {L"h", L"2", 2},
                      {L"zj", L"3", 0},
                      {L"K", L"4", 2},
                      {L"lone", L"5", 2}},
      sourceRows[] = {
          {L"b", L"10", 2}, {L"B", L"11", 2}, {L"H", L"20", 2}, {L"ZJ", L"30", 2}, {L"k", L"40", 0}};
    for (const auto& r : targetRows)
    {
        const int row = target.InsertRow(0);
        target.SetAsString(_T("parmname"), row, r.name);
        target.SetAsString(_T("parmvalue"), row, r.value);
        target.SetAsInteger(_T("datatype"), row, r.dataType);
    }
    for (const auto& r : sourceRows)
    {
        const int row = source.InsertRow(0);
        source.SetAsString(_T("parmname"), row, r.name);
        source.SetAsString(_T("parmvalue"), row, r.value);
        source.SetAsInteger(_T("DataType"), row, r.dataType);
    }
    Service().UniteParms(0, &target, &source);
    std::vector<std::wstring> values;
    for (int r = 1; r <= target.GetRowCount(); ++r)
        values.emplace_back(target.GetAsString(_T("parmvalue"), r).GetString());
    // B takes the first partner; zj is not shared on its side, K's partner not on the other
    EXPECT_EQ(values, (std::vector<std::wstring>{L"10", L"20", L"3", L"4", L"5"}));
    Service().UniteParms(0, &target, nullptr); // nothing to take: nothing happens
    EXPECT_EQ(target.GetAsString(_T("parmvalue"), 1), _T("10"));
}

TEST_F(NodeDiagram, SharedValuesReachTheStoredSchematicParametersOnlyWhenTheSchematicLoads)
{
    int comId = 0;
    ASSERT_EQ(CComponentsContainer::InsertGJAllParm(201, 1, _T("KZ1"), 1, comId), 1);
    CSysComParamsSetTable parms;
    parms.InitFieldStr();
    const int row = parms.InsertRow(0);
    parms.SetAsString(_T("parmname"), row, _T("b"));
    parms.SetAsString(_T("parmvalue"), row, _T("450"));
    parms.SetAsInteger(_T("DataType"), row, 2);

    EXPECT_EQ(Service().UpdateVectorParms_Sl2Graphics(comId, 20101, &parms), 1);
    const Rows updated = {
        {"20101", "Text", "2", "B", "450", ""},
        {"20101", "Text", "2", "H", "600", ""},
        {"20101", "Text", "0", "jbzj", "4C22", "角筋"},
        {"20101", "Text", "0", "gj", "A8@100/200", ""},
    };
    EXPECT_EQ(VectorRows(comId), updated);

    // 70101 has no image: the rows stay, and the schematic shown before is not read
    parms.SetAsString(_T("parmvalue"), row, _T("999"));
    EXPECT_EQ(Service().UpdateVectorParms_Sl2Graphics(comId, 70101, &parms), 1);
    EXPECT_EQ(VectorRows(comId), updated);
}

TEST_F(NodeDiagram, TheParameterTextsOfAnImageAreAppendedInDrawingOrder)
{
    const zvtest::Image image = zvtest::MakeSchematic(
        [](CGraphicDocument& doc)
        {
            doc.AddDrawable(new CLine(CGePoint2d(0, 0), CGePoint2d(100, 0), Gdiplus::Color::White));
            doc.AddDrawable(
                new CTextParm(CGePoint2d(0, 10), L"300", L"B", 30, Gdiplus::Color::Green, L"\\d+"));
            doc.AddDrawable(new CText(CGePoint2d(0, 20), L"说明", 30, Gdiplus::Color::White));
            doc.AddDrawable(new CTextParm(CGePoint2d(0, 30), L"4C22", L"jbzj", 30, Gdiplus::Color::Green));
        });
    CStringArray names, texts, patterns;
    names.Add(_T("before"));
    std::vector<BYTE> bytes(image);
    EXPECT_EQ(Service().GetVectorInfo_ParmDataSet(bytes.data(), (int)bytes.size(), names, texts, patterns),
              1);
    ASSERT_EQ(names.GetSize(), 3);
    EXPECT_EQ(names[1], _T("B"));
    EXPECT_EQ(names[2], _T("jbzj"));
    ASSERT_EQ(texts.GetSize(), 2);
    EXPECT_EQ(texts[0], _T("300"));
    EXPECT_EQ(texts[1], _T("4C22"));
    ASSERT_EQ(patterns.GetSize(), 2);
    EXPECT_EQ(patterns[0], _T("\\d+"));
    EXPECT_EQ(patterns[1], _T(""));

    BYTE junk[] = {'j', 'u', 'n', 'k'};
    EXPECT_EQ(Service().GetVectorInfo_ParmDataSet(bytes.data(), 0, names, texts, patterns), 0);
    EXPECT_EQ(Service().GetVectorInfo_ParmDataSet(junk, 4, names, texts, patterns), 0);
    EXPECT_EQ(names.GetSize(), 3);
}
