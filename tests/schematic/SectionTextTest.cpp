// The VectorInfo text of an own-drawn section and the chains it is measured by.
// Invariants: the B and H chains hold every gap of at least 1e-5 between the sorted levels
// of the vertices, the arcs' mid-points and the insertion point; every edge point is
// written as the signed sum of the entries between the insertion point and it; the header
// follows the component type; the build row holds the edge text.
#include "SectionFixture.h"

#include "LogicData/CProject_VectorBuildInfoTable.h"

using namespace zvtest;

class SectionText : public SectionFixture
{
protected:
    // The edge text in the build row of the info's XML.
    static std::wstring EdgeText(const std::wstring& info)
    {
        using Field = CProject_VectorBuildInfoTable::CFieldInfo;
        CProject_VectorBuildInfoTable set;
        set.InitFieldStr();
        EXPECT_EQ(
            set.LoadDataSetXMLBuf(CString(info.substr(info.find(L'$') + 1).c_str()), DATASET_LOAD_REPLACE),
            1);
        EXPECT_EQ(set.GetRowCount(), 1);
        EXPECT_EQ(set.GetAsInteger(Field::id, 1), 1);
        EXPECT_EQ(set.GetAsString(Field::hzxx, 1), CString(L"JM"));
        return set.GetAsString(Field::qdm, 1).GetString();
    }
};

TEST_F(SectionText, ARectangleFromItsCornerIsOneWidthAndOneHeight)
{
    const std::wstring info = Draw(Rectangle(), P(0, 0));
    EXPECT_EQ(section.ChainX(), (std::vector<ChainEntry>{{L"B1", 0, 300}}));
    EXPECT_EQ(section.ChainY(), (std::vector<ChainEntry>{{L"H1", 0, 500}}));
    EXPECT_EQ(Head(info), L"H1;B1;0;0;0;A1|A2|A3|A4|;$");
    EXPECT_EQ(EdgeText(info),
              L"LINE|0,0,0;B1,0,0;&LINE|B1,0,0;B1,H1,0;&LINE|B1,H1,0;0,H1,0;&LINE|0,H1,0;0,0,0;");
    EXPECT_EQ(section.TopNames(), L"H1;");
    EXPECT_EQ(section.BottomNames(), L";");
}

TEST_F(SectionText, AnInsertionPointInsideSplitsBothChainsAndSignsThePointsBeforeIt)
{
    const std::wstring info = Draw(Rectangle(), P(150, 250));
    EXPECT_EQ(section.ChainX(), (std::vector<ChainEntry>{{L"B1", 0, 150}, {L"B2", 150, 300}}));
    EXPECT_EQ(section.ChainY(), (std::vector<ChainEntry>{{L"H1", 0, 250}, {L"H2", 250, 500}}));
    EXPECT_EQ(Head(info), L"H1+H2;B1+B2;0;0;0;A1|A2|A3|A4|;$");
    EXPECT_EQ(EdgeText(info), L"LINE|-B1,-H1,0;B2,-H1,0;&LINE|B2,-H1,0;B2,H2,0;&LINE|B2,H2,0;-B1,H2,0;&"
                              L"LINE|-B1,H2,0;-B1,-H1,0;");
    EXPECT_EQ(section.TopNames(), L"H2;");
    EXPECT_EQ(section.BottomNames(), L"H1;");

    // At the top level the names go below, and the top holds ";".
    Draw(Rectangle(), P(0, 500));
    EXPECT_EQ(section.TopNames(), L";");
    EXPECT_EQ(section.BottomNames(), L"H1;");
}

TEST_F(SectionText, AnArcEdgeAddsItsMidPointToTheLevelsAndIsWrittenThroughIt)
{
    const std::wstring info = Draw(ArchedRectangle(), P(0, 0), 504);
    EXPECT_EQ(section.ChainX(), (std::vector<ChainEntry>{{L"B1", 0, 200}, {L"B2", 200, 400}}));
    EXPECT_EQ(section.ChainY(), (std::vector<ChainEntry>{{L"H1", 0, 300}, {L"H2", 300, 500}}));
    EXPECT_EQ(Head(info), L"B1+B2;H1+H2;H;0;0;A1|A2|A3|A4|;$");
    EXPECT_EQ(EdgeText(info), L"LINE|0,0,0;B1+B2,0,0;&LINE|B1+B2,0,0;B1+B2,H1,0;&"
                              L"ARC_DD|B1,H1+H2,0;B1+B2,H1,0;0,H1,0;&LINE|0,H1,0;0,0,0;");
    // The view's polyline has the arc where the outline has it.
    const auto* pline = static_cast<const CPLine*>(Drawn()[1]);
    ASSERT_TRUE(pline->IsKindOf(RUNTIME_CLASS(CPLine)));
    EXPECT_EQ(pline->GetBulges()[2], 1.0);
}

TEST_F(SectionText, TheHeaderFollowsTheComponentType)
{
    const std::pair<int, const wchar_t*> cases[] = {
        {201, L"H1;B1;0;"}, {101, L"H1;B1;0;"}, {100, L"H1;B1;0;"}, {608, L"H1;B1;0;"},
        {601, L"B1;H1;0;"}, {610, L"B1;H1;0;"}, {501, L"0;B1;H1;"}, {502, L"0;B1;H1;"},
        {504, L"B1;H1;H;"}, {505, L"B1;H1;0;"}, {701, L"H1;B1;0;"}, {1201, L"H1;B1;0;"},
    };
    for (const auto& [type, header] : cases)
        EXPECT_EQ(Head(Draw(Rectangle(), P(0, 0), type)), std::wstring(header) + L"0;0;A1|A2|A3|A4|;$")
            << type;
}

TEST_F(SectionText, LevelsNearerThanTheGapMakeNoEntryAndTheNextStartsAtTheSecond)
{
    Draw(Outline({P(0, 0), P(300, 0), P(300, 500), P(0.000005, 500)}, {0, 0, 0, 0}), P(0, 0));
    ASSERT_EQ(section.ChainX().size(), 1u);
    EXPECT_EQ(section.ChainX()[0].name, L"B1");
    EXPECT_EQ(section.ChainX()[0].from, 0.000005);
    EXPECT_EQ(section.ChainX()[0].to, 300);
}

TEST_F(SectionText, ARejectedOutlineDrawsNothingAndLeavesTheText)
{
    EXPECT_EQ(Draw(Outline({P(0, 0), P(100, 0)}, {0, 0}), P(0, 0)), L"<rejected>");
    EXPECT_EQ(Draw(Outline({P(0, 0), P(100, 100), P(100, 0), P(0, 100)}, {0, 0, 0, 0}), P(0, 0)),
              L"<rejected>");
    EXPECT_EQ(Drawn().GetSize(), 0);
    // Without a view nothing can be drawn.
    SectionProbe unbound;
    Outline o = Rectangle();
    CString info = _T("kept");
    EXPECT_EQ(unbound.DrawOwnDrawVector(o.points, o.bulges, P(0, 0), 1, _T(""), info), 0);
    EXPECT_EQ(info, CString(_T("kept")));
}
