// Labelled sections. Invariants: a polyline is labelled exactly as an own-drawn section
// measured from its first counter-clockwise vertex, without a centre point and without
// emptying the view; its VectorInfo, with the values the view shows, rebuilds the same
// outline about that vertex; repeated edge groups take their placeholders per repetition
// and lose coinciding points; a description without a section leaves the polyline as it
// was.
#include "CDrawLableVector.h"

#include "SectionFixture.h"
#include "TestSections.h"

#include "LogicData/CProject_VectorBuildInfoTable.h"
#include "LogicData/CZVVectorEntityInfo.h"
#include "ObjectARX/AcDbCurves.h"

#include <cmath>

using namespace zvtest;

namespace
{
class LabelProbe : public CDrawLableVector
{
public:
    using CDrawLableVector::GetParm;
    using CDrawLableVector::GetSectionInfo;
};

std::unique_ptr<AcDbPolyline> Polyline(const Outline& outline)
{
    auto pl = std::make_unique<AcDbPolyline>();
    for (int i = 0; i < outline.points.length(); ++i)
        pl->addVertexAt((unsigned)i, AcGePoint2d(outline.points[i].x, outline.points[i].y),
                        outline.bulges[i]);
    pl->setClosed(true);
    return pl;
}

// A VectorInfo of one build item with the edges, its repeat count N in the fourth field.
CString Info(const wchar_t* edges, const wchar_t* n = L"0", const wchar_t* kind = L"JM")
{
    return SectionInfoText(edges, n, L"A1|", kind);
}

int CenterPoints(const CArray<CDrawable*>& drawn)
{
    int n = 0;
    for (const CDrawable* d : drawn)
        n += d->IsKindOf(RUNTIME_CLASS(CCenterPoint)) ? 1 : 0;
    return n;
}

class LabelledSection : public SectionFixture
{
protected:
    CVectorViewParm labelView;
    LabelProbe label;

    void SetUp() override
    {
        SectionFixture::SetUp();
        label.SetVectorPoint(nullptr, 201);
    }
    // Shows the parameter texts in the label view.
    void Show(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> values)
    {
        for (const auto& [name, value] : values)
            labelView.AddParmText(CGePoint2d(0, 0), value, name, 0.0, Gdiplus::Color(0xFF008000), 10, 0);
    }
    std::vector<Vertex> Rebuilt(const CString& info)
    {
        AcDbPolyline out;
        out.addVertexAt(0, AcGePoint2d(-1, -1), 0.5);
        label.BuildPly(&labelView, info, out);
        return Vertices(out);
    }
};
} // namespace

TEST_F(LabelledSection, APolylineIsLabelledAsItsOwnDrawnSectionAndRebuiltFromItsText)
{
    struct Case
    {
        const char* what;
        Outline outline;
        AcGePoint3d firstCounterClockwise;
    };
    const Case cases[] = {
        {"counter-clockwise rectangle", Rectangle(), P(0, 0)},
        {"clockwise rectangle", Outline({P(0, 0), P(0, 500), P(300, 500), P(300, 0)}, {0, 0, 0, 0}),
         P(300, 0)},
        {"arched rectangle", ArchedRectangle(), P(0, 0)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        view.GetDocument()->Reset();
        labelView.GetDocument()->Reset();
        // Whatever the view showed before stays.
        labelView.GetDocument()->AddDrawable(new CText(CGePoint2d(0, 0), L"旧的", 10, Gdiplus::Color::White));

        // The own-drawn section of the outline, which turns it counter-clockwise in place.
        Outline own = c.outline;
        CString expected;
        ASSERT_EQ(
            section.DrawOwnDrawVector(own.points, own.bulges, c.firstCounterClockwise, 1, _T(""), expected),
            1);
        CString info = _T("<untouched>");
        ASSERT_EQ(label.DrawLable(&labelView, *Polyline(c.outline), info), 1);
        EXPECT_EQ(info, expected);
        EXPECT_EQ(CenterPoints(labelView.GetDocument()->GetDrawableObjs()), 0);
        EXPECT_EQ(CenterPoints(Drawn()), 1);
        EXPECT_EQ(labelView.GetDocument()->GetDrawableObjs().GetSize(), Drawn().GetSize());
        EXPECT_EQ(static_cast<const CText*>(labelView.GetDocument()->GetDrawableObjs()[0])->GetText(),
                  CString(L"旧的"));

        // The labels the view shows rebuild the outline about its first vertex.
        std::vector<Vertex> outline;
        for (int i = 0; i < own.points.length(); ++i)
            outline.push_back({own.points[i].x - c.firstCounterClockwise.x,
                               own.points[i].y - c.firstCounterClockwise.y, own.bulges[i]});
        AcDbPolyline out;
        label.BuildPly(&labelView, info, out);
        ExpectVertices(Vertices(out), outline);
        EXPECT_TRUE(out.isClosed());
    }
}

TEST_F(LabelledSection, ARejectedOutlineIsNotLabelled)
{
    CString info = _T("<untouched>");
    const Outline flat({P(0, 0), P(100, 0), P(200, 0)}, {0, 0, 0});
    EXPECT_EQ(label.DrawLable(&labelView, *Polyline(flat), info), 0);
    const Outline eight({P(0, 0), P(100, 100), P(100, 0), P(0, 100)}, {0, 0, 0, 0});
    EXPECT_EQ(label.DrawLable(&labelView, *Polyline(eight), info), 0);
    EXPECT_EQ(label.DrawLable(nullptr, *Polyline(Rectangle()), info), 0);
    EXPECT_EQ(info, CString(L"<untouched>"));
    EXPECT_TRUE(labelView.GetDocument()->GetDrawableObjs().IsEmpty());
}

TEST_F(LabelledSection, BuildPlyFollowsTheEdgesOfTheSection)
{
    struct Case
    {
        const char* what;
        const wchar_t* edges;
        const wchar_t* n;
        std::vector<Vertex> expected; // empty: the polyline stays as it was
        const wchar_t* kind = L"JM";
    };
    const std::vector<Vertex> untouched = {{-1, -1, 0.5}};
    const Case cases[] = {
        {"four lines over the shown B and H",
         L"LINE|0,0,0;B,0,0;&LINE|B,0,0;B,H,0;&LINE|B,H,0;0,H,0;&LINE|0,H,0;0,0,0;",
         L"0",
         {{0, 0, 0}, {300, 0, 0}, {300, 500, 0}, {0, 500, 0}}},
        {"a circle is two half circles through its centre",
         L"CIRCLE|0,0,0;0,0,1;250;",
         L"0",
         {{250, 0, 1}, {-250, 0, 1}}},
        {"a circle of the shown radius about a shown centre",
         L"CIRCLE|B,H,0;0,0,1;B/3;",
         L"0",
         {{400, 500, 1}, {200, 500, 1}}},
        {"a repeated point counts up and down",
         L"XHN|100*>N,50*<N,0;|",
         L"3",
         {{100, 150, 0}, {200, 100, 0}, {300, 50, 0}}},
        {"N alone is the count",
         L"XHN|100*>N,N*10,0;|0.5;",
         L"3",
         {{100, 30, 0.5}, {200, 30, 0.5}, {300, 30, 0.5}}},
        {"the count is an expression of the shown values", L"XHN|>N,0,0;|", L"H/250", {{1, 0, 0}, {2, 0, 0}}},
        {"a group short of bulges",
         L"XHN|>N*100,0,0;>N*100,50,0;|0.25;",
         L"2",
         {{100, 0, 0.25}, {100, 50, 0}, {200, 0, 0.25}, {200, 50, 0}}},
        {"coinciding points leave the later one with its bulge",
         L"XHN|100*>N,0,0;100*>N+100,0,0;|0.5;0.25;",
         L"2",
         {{100, 0, 0.5}, {200, 0, 0.5}, {300, 0, 0.25}}},
        {"N 0 repeats no group",
         L"LINE|0,0,0;B,0,0;&XHN|>N,0,0;|&LINE|B,0,0;B,H,0;",
         L"0",
         {{0, 0, 0}, {300, 0, 0}}},
        {"a negative N repeats no group",
         L"LINE|0,0,0;B,0,0;&XHN|>N,0,0;|&LINE|B,0,0;B,H,0;",
         L"-2",
         {{0, 0, 0}, {300, 0, 0}}},
        {"a count without a group changes nothing",
         L"LINE|0,0,0;B,0,0;&LINE|B,0,0;B,H,0;&LINE|B,H,0;0,0,0;",
         L"4",
         {{0, 0, 0}, {300, 0, 0}, {300, 500, 0}}},
        {"no section among the items", L"LINE|0,0,0;B,0,0;&LINE|B,0,0;B,H,0;", L"0", untouched, L"XX"},
        {"no VectorInfo at all", nullptr, L"0", untouched},
    };
    Show({{L"B", L"600"}, {L"B", L"300"}, {L"H", L"500"}}); // the later B wins
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const CString info = c.edges ? Info(c.edges, c.n, c.kind) : CString(L"not a VectorInfo");
        ExpectVertices(Rebuilt(info), c.expected.empty() ? untouched : c.expected);
    }
}

TEST_F(LabelledSection, AStoredCountBeyondAnyDrawableSectionIsCut)
{
    // Ten thousand repeated vertices at most, however large the count or the group.
    EXPECT_EQ(Rebuilt(Info(L"XHN|>N,0,0;|", L"1e9")).size(), 10000u);
    EXPECT_EQ(Rebuilt(Info(L"XHN|>N,0,0;>N,1,0;>N,2,0;|", L"1e9")).size(), 3u * 3333u);
}

namespace
{
// An edge of a kind the conversion does not know.
class CurveEdge : public CZVVectorEntityInfo_Bian
{
};
} // namespace

TEST_F(LabelledSection, GetSectionInfoRefusesWhatItCannotFollowAndKeepsTheNormal)
{
    ScriptedUser user;
    AcArray<AcGePoint3d> points;
    AcArray<double> bulges;
    AcGeVector3d normal(0, 0, 0);
    EXPECT_EQ(label.GetSectionInfo(nullptr, 1, points, bulges, normal), 0);

    CZVVectorEntityInfo_JM section;
    section.AddBian(new CZVVectorEntityInfo_Line(new CZVVectorEntityInfo_Pt(L"0", L"0", L"0"), nullptr));
    section.AddBian(new CurveEdge);
    user.ExpectMessageBox(L"CreateEntityPubFun::GetSectionInfo::出现未知绘制类型", IDOK);
    EXPECT_EQ(label.GetSectionInfo(section.GetBianArr(), 1, points, bulges, normal), 0);
    ASSERT_EQ(user.MessageBoxes().size(), 1u);
    EXPECT_EQ(user.MessageBoxes()[0].type & 0xF, (UINT)MB_OK);
    EXPECT_EQ(points.length(), 1); // the line came before the unknown edge

    CZVVectorEntityInfo_JM startless;
    startless.AddBian(new CZVVectorEntityInfo_Line(nullptr, new CZVVectorEntityInfo_Pt(L"1", L"0", L"0")));
    EXPECT_EQ(label.GetSectionInfo(startless.GetBianArr(), 1, points, bulges, normal), 0);

    // The normal of an arc is that of the plane through its high, start and end points;
    // without circle or arc, that of the first three points.
    points.removeAll(), bulges.removeAll();
    CZVVectorEntityInfo_JM arched;
    arched.AddBian(new CZVVectorEntityInfo_ArcDD(new CZVVectorEntityInfo_Pt(L"0", L"0", L"0"),
                                                 new CZVVectorEntityInfo_Pt(L"50", L"50", L"0"),
                                                 new CZVVectorEntityInfo_Pt(L"100", L"0", L"0")));
    ASSERT_EQ(label.GetSectionInfo(arched.GetBianArr(), 1, points, bulges, normal), 1);
    // Over the top from left to right: a clockwise half circle, whose plane faces down.
    EXPECT_NEAR(bulges[0], -1.0, 1e-9);
    EXPECT_TRUE(normal.isEqualTo(AcGeVector3d(0, 0, -1))) << normal.x << " " << normal.y << " " << normal.z;

    points.removeAll(), bulges.removeAll();
    normal = AcGeVector3d(0, 0, 0);
    CZVVectorEntityInfo_JM triangle;
    triangle.AddBian(new CZVVectorEntityInfo_Line(new CZVVectorEntityInfo_Pt(L"0", L"0", L"0"), nullptr));
    triangle.AddBian(new CZVVectorEntityInfo_Line(new CZVVectorEntityInfo_Pt(L"100", L"0", L"0"), nullptr));
    triangle.AddBian(new CZVVectorEntityInfo_Line(new CZVVectorEntityInfo_Pt(L"100", L"100", L"0"), nullptr));
    ASSERT_EQ(label.GetSectionInfo(triangle.GetBianArr(), 1, points, bulges, normal), 1);
    // The plane's origin is the second point: (p0 - p1) x (p2 - p1).
    EXPECT_TRUE(normal.isEqualTo(AcGeVector3d(0, 0, -1))) << normal.z;
}
