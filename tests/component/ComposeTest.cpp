// Composing a parameter schematic from a main graph and its sub-graphs.
//
// Invariants: the output holds the first sub-graph that fits, the main graph, then the
// further sub-graphs, each carried from its frame onto its slot; no frame or slot stays
// in it; every drawable of the output is the caller's, and nothing else is left behind.
#include "CVectorViewParm_SLParms.h"
#include "ComponentFixture.h"

#include "TempDir.h"

#include <string>
#include <vector>

namespace
{
struct Seen
{
    std::string kind;
    double x, y;
    std::wstring text; // a text's, or empty
    bool operator==(const Seen&) const = default;
};

std::vector<Seen> Describe(const CArray<CDrawable*>& out)
{
    std::vector<Seen> seen;
    for (CDrawable* d : out)
    {
        if (d->IsKindOf(RUNTIME_CLASS(CLine)))
        {
            auto* l = static_cast<CLine*>(d);
            seen.push_back({"line", l->GetStartPoint().x, l->GetStartPoint().y, L""});
        }
        else if (d->IsKindOf(RUNTIME_CLASS(CText)))
        {
            auto* t = static_cast<CText*>(d);
            seen.push_back({d->IsKindOf(RUNTIME_CLASS(CTextParm)) ? "parm" : "text", t->GetPosition().x,
                            t->GetPosition().y, t->GetText().GetString()});
            if (d->IsKindOf(RUNTIME_CLASS(CTextParm)))
                seen.back().text = static_cast<CTextParm*>(d)->GetParmName().GetString();
        }
        else
            seen.push_back({d->GetRuntimeClass()->m_lpszClassName, 0, 0, L""});
    }
    return seen;
}

void Free(CArray<CDrawable*>& out)
{
    for (CDrawable* d : out)
        delete d;
    out.RemoveAll();
}

CUIntArray Ids(std::initializer_list<UINT> ids)
{
    CUIntArray a;
    for (UINT id : ids)
        a.Add(id);
    return a;
}
} // namespace

class Compose : public ComponentFixture
{
};

struct RunCase
{
    int runMode;
    const wchar_t *first, *main, *second;
};

class ComposeInRun : public Compose, public ::testing::WithParamInterface<RunCase>
{
};

TEST_P(ComposeInRun, AMainGraphWithTwoSubGraphsGivesFirstSubMainSecondSubInTheirSlots)
{
    CZVUI_Context::Instance()->SetSoftRunMode(GetParam().runMode);
    CVectorViewParm_SLParms view;
    CUIntArray subs = Ids({1, 2});
    CArray<CDrawable*> out;
    EXPECT_EQ(view.OpenDocument(317, 31701, subs, out), 1);
    const std::vector<Seen> expected = {
        {"line", 1010, 10, L""},
        {"parm", 1020, 50, GetParam().first}, // sub-graph 1 into slot S at (1000, 0)
        {"line", 0, 0, L""},
        {"text", 0, -100, GetParam().main}, // the main graph as drawn
        {"line", 10, 2010, L""},
        {"parm", 20, 2050, GetParam().second}, // sub-graph 2 into slot X at (0, 2000)
    };
    EXPECT_EQ(Describe(out), expected);

    // The view composes again from the start, and the result can be looked at.
    CArray<CDrawable*> again;
    view.OpenDocument(317, 31701, subs, again);
    EXPECT_EQ(Describe(again), expected);
    CGraphicDocument document;
    for (CDrawable* d : again)
        document.AddDrawable(d); // the document owns them now
    again.RemoveAll();
    const CString svg = document.GetSvgText();
    EXPECT_NE(svg.Find(_T("data-parm=\"")), -1);
    EXPECT_EQ(svg.Find(_T("data-vector")), -1);
    Free(out);
}
INSTANTIATE_TEST_SUITE_P(Runs, ComposeInRun,
                         ::testing::Values(RunCase{0, L"S1", L"SL", L"X1"},
                                           RunCase{1, L"GS1", L"GJ", L"GX1"}));

TEST_F(Compose, SubGraphsWithoutFrameOrSlotAreLeftOutAndTheMainGraphComesWithTheFirstThatFits)
{
    struct Case
    {
        std::initializer_list<UINT> subs;
        std::vector<std::wstring> texts; // of the output's texts, in order
    };
    const Case cases[] = {
        {{}, {}},
        {{3}, {}},        // no frame
        {{4}, {}},        // a frame the main graph keeps no slot for
        {{3, 4, 99}, {}}, // nothing fits: not even the main graph is added
        {{3, 2}, {L"X1", L"SL"}},
        {{4, 2, 1}, {L"X1", L"SL", L"S1"}},
    };
    CVectorViewParm_SLParms view;
    for (const Case& c : cases)
    {
        CUIntArray subs = Ids(c.subs);
        CArray<CDrawable*> out;
        view.OpenDocument(317, 31701, subs, out);
        std::vector<std::wstring> texts;
        for (const Seen& s : Describe(out))
        {
            EXPECT_NE(s.kind, "CCombRect");
            if (!s.text.empty())
                texts.push_back(s.text);
        }
        EXPECT_EQ(texts, c.texts) << c.subs.size();
        Free(out);
    }
}

TEST_F(Compose, FramesTheCallerHeldLeaveTheOutputAndStayTheCallers)
{
    CCombRect own(CGePoint2d(0, 0), CGePoint2d(1, 1), _T("S"), Gdiplus::Color::White);
    CLine line(CGePoint2d(5, 5), CGePoint2d(6, 6), Gdiplus::Color::White);
    CArray<CDrawable*> out;
    out.Add(&own);
    out.Add(&line);
    CVectorViewParm_SLParms view;
    CUIntArray none;
    EXPECT_EQ(view.OpenDocument(317, 31701, none, out), 1);
    ASSERT_EQ(out.GetSize(), 1);
    EXPECT_EQ(out[0], &line);
}

TEST_F(Compose, ThePublicLookupFindsTheFrameOfAStoredSchematicInTheGivenView)
{
    CVectorViewParm_SLParms view, other;
    CGePoint2d p1, p2;
    CCombRect* frame = nullptr;
    EXPECT_EQ(view.GetFZInsertPt(&other, 31701, p1, p2, frame), 1);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetVectorId(), CString(_T("S")));
    EXPECT_EQ(p1, CGePoint2d(1000, 0));
    EXPECT_EQ(p2, CGePoint2d(1200, 100));
    EXPECT_EQ(other.GetDocument()->GetDrawableObjs().GetSize(), 4); // the view's document keeps them

    // a schematic without image leaves no frame of the one before
    EXPECT_EQ(view.GetFZInsertPt(&other, 55555, p1, p2, frame), 0);
    EXPECT_EQ(frame, nullptr);
    EXPECT_EQ(other.GetDocument()->GetDrawableObjs().GetSize(), 0);
    EXPECT_EQ(view.GetZGInsertPt(&other, nullptr, 0, p1, p2), 0);
    CUIntArray none;
    EXPECT_EQ(view.OpenDocument(nullptr, 0, 31701), 0);
    EXPECT_EQ(view.GetDocument()->GetDrawableObjs().GetSize(), 0);
}

TEST_F(Compose, TheViewIsADynamicClassOfTheParameterView)
{
    CVectorViewParm_SLParms view;
    EXPECT_TRUE(view.IsKindOf(RUNTIME_CLASS(CVectorViewParm_Parms)));
    EXPECT_TRUE(view.IsKindOf(RUNTIME_CLASS(CVectorView)));
    EXPECT_EQ(CVectorViewParm_SLParms::_GetBaseClass(), RUNTIME_CLASS(CVectorViewParm_Parms));
    std::unique_ptr<CObject> made(RUNTIME_CLASS(CVectorViewParm_SLParms)->CreateObject());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(static_cast<CVectorView*>(made.get())->GetRuntimeClass(),
              RUNTIME_CLASS(CVectorViewParm_SLParms));
}
