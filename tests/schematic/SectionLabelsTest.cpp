// The drawing of an own-drawn section: its centre point, its outline with edge names and
// option lists, and a dimension label for every chain entry. Invariants: every size
// derives from the section's height plus 20; B labels stand on one row above the section,
// every other text raised; H labels stand in one column beside it; values show without
// trailing zeros; colours are the outline's yellow, the labels' white and the texts' green.
#include "SectionFixture.h"

#include <cmath>

using namespace zvtest;

namespace
{
// Each value is ARGB with alpha first, so the leading FF means opaque and a colour of the right
// hue but another alpha fails.
constexpr unsigned long kYellow = 0xFFFFFF00, kWhite = 0xFFFFFFFF, kGreen = 0xFF008000;

// Filled by position, start point first and then end point, so the expectations below read as {x1,
// y1, x2, y2}.
struct Line
{
    double x1, y1, x2, y2;
};

// Direction matters: the same segment drawn from end to start fails. The helpers return void
// because ASSERT_ needs it, and a failed ASSERT_ leaves only the helper while the calling test
// goes on.
void ExpectLine(const CDrawable* d, Line want, const char* what)
{
    const auto* line = dynamic_cast<const CLine*>(d);
    ASSERT_NE(line, nullptr) << what;
    EXPECT_NEAR(line->GetStartPoint().x, want.x1, 1e-9) << what;
    EXPECT_NEAR(line->GetStartPoint().y, want.y1, 1e-9) << what;
    EXPECT_NEAR(line->GetEndPoint().x, want.x2, 1e-9) << what;
    EXPECT_NEAR(line->GetEndPoint().y, want.y2, 1e-9) << what;
    EXPECT_EQ(line->GetColor().GetValue(), kWhite) << what;
}

// The value is the text on display, while the name is the chain entry it stands for, such as "300"
// and B1. Both must match exactly; only position and height have a tolerance.
void ExpectText(const CDrawable* d, double x, double y, const wchar_t* value, const wchar_t* name,
                double height)
{
    const auto* text = dynamic_cast<const CTextParm*>(d);
    ASSERT_NE(text, nullptr) << Utf8(std::wstring(name));
    EXPECT_NEAR(text->GetPosition().x, x, 1e-9) << Utf8(std::wstring(name));
    EXPECT_NEAR(text->GetPosition().y, y, 1e-9) << Utf8(std::wstring(name));
    EXPECT_EQ(text->GetText(), CString(value));
    EXPECT_EQ(text->GetParmName(), CString(name));
    EXPECT_NEAR(text->GetHeight(), height, 1e-9);
    EXPECT_EQ(text->GetColor().GetValue(), kGreen);
}

// Collects the labels in drawing order, so an index into the result follows the chains, B entries
// before H entries. The pointers are borrowed from the document, and the vector is a snapshot that
// a later drawing does not extend.
std::vector<const CTextParm*> Texts(const CArray<CDrawable*>& drawn)
{
    std::vector<const CTextParm*> out;
    for (const CDrawable* d : drawn)
        if (const auto* t = dynamic_cast<const CTextParm*>(d))
            out.push_back(t);
    return out;
}
} // namespace

// gtest builds a new fixture for each test, so a test starts with an empty view. Within one test
// drawings pile up until the document is reset.
class SectionLabels : public SectionFixture
{
};

TEST_F(SectionLabels, ASection500HighHasTheLabelSizesOf520)
{
    Draw(Rectangle(), P(0, 0));
    const CArray<CDrawable*>& d = Drawn();
    // Centre and outline, then six drawables for each chain entry: line, two ticks, two marks and
    // text. One width and one height give 2 + 2 * 6 = 14, and the fixed indexes below rely on that
    // order.
    ASSERT_EQ(d.GetSize(), 14);

    const auto* centre = dynamic_cast<const CCenterPoint*>(d[0]);
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->GetPoint(), CGePoint2d(0, 0));
    EXPECT_EQ(centre->GetName(), CString(L"CenterPoint"));
    EXPECT_EQ(centre->GetText(), CString(L"CenterPoint"));
    EXPECT_EQ(centre->GetColor().GetValue(), kYellow);

    const auto* outline = dynamic_cast<const CPLine*>(d[1]);
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->GetColor().GetValue(), kYellow);
    EXPECT_EQ(outline->IsClosed(), 1);
    ASSERT_EQ(outline->GetCount(), 4);
    // Edge names count from 1, so index 0 holds A1. Every edge of the outline carries the same
    // option list.
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(outline->GetEdgeNames()[i], CString((L"A" + std::to_wstring(i + 1)).c_str()));
        EXPECT_EQ(outline->GetEdgeOptions()[i],
                  CString(L"1|做法1\\1;做法2\\2;做法3\\3;做法4\\4;不参与计算\\5"));
    }

    // s = 500 + 20: ticks and marks reach 41.6 from their line, texts are 69.333 high.
    const double k = 41.6, t = k * std::sqrt(0.5), h = 520.0 / 15 * 2;
    ExpectLine(d[2], {0, 600, 300, 600}, "B1 line, 100 above the top");
    // A tick is a diagonal through the end of the line, reaching k = 41.6 each way. Split over
    // both axes that is t = 41.6 * 0.7071, about 29.42.
    ExpectLine(d[3], {t, 600 + t, -t, 600 - t}, "B1 tick at its start");
    ExpectLine(d[4], {300 + t, 600 + t, 300 - t, 600 - t}, "B1 tick at its end");
    ExpectLine(d[5], {0, 600 - k, 0, 600 + k}, "B1 mark at its start");
    ExpectLine(d[6], {300, 600 - k, 300, 600 + k}, "B1 mark at its end");
    // "300.000000" measures 80 x 16 pixels: the text is centred on its width in drawing units.
    ExpectText(d[7], 150 - (80 * 520.0 / 15 / 16 + 50) / 2, 600 + h, L"300", L"B1", h);

    // The column stands at x = 300 + 24 = 324, measured from the right edge of the section.
    ExpectLine(d[8], {324, 0, 324, 500}, "H1 line, 24 beside the section");
    ExpectLine(d[9], {324 - t, t, 324 + t, -t}, "H1 tick at its start, turned 45 degrees from upwards");
    ExpectLine(d[11], {324 - k, 0, 324 + k, 0}, "H1 mark at its start");
    ExpectLine(d[12], {324 - k, 500, 324 + k, 500}, "H1 mark at its end");
    ExpectText(d[13], 324, 250 + 8, L"500", L"H1", h);
}

TEST_F(SectionLabels, EveryOtherWidthIsRaisedAndValuesShowWithoutTrailingZeros)
{
    // An L-shape measured from (100,0): three widths, two heights.
    Draw(Outline({P(0, 0), P(300, 0), P(300, 200), P(200, 200), P(200, 500), P(0, 500)}, {0, 0, 0, 0, 0, 0}),
         P(100, 0));
    // The vertices give x levels 0, 200 and 300, and the insertion point adds 100, hence three
    // widths of 100. The y levels 0, 200 and 500 give heights 200 and 300.
    const std::vector<const CTextParm*> texts = Texts(Drawn());
    ASSERT_EQ(texts.size(), 5u);
    // The section is again 500 high, so h is the 69.333 of the test above. It serves as the raise
    // of B1 and B3 over the row at y = 600.
    const double h = 520.0 / 15 * 2;
    const struct
    {
        const wchar_t* name;
        const wchar_t* value;
        // An H text sits 8 above the middle of its entry: 0 to 200 gives 100 + 8, and 200 to 500
        // gives 350 + 8.
        double y;
    } want[] = {{L"B1", L"100", 600 + h},
                {L"B2", L"100", 600},
                {L"B3", L"100", 600 + h},
                {L"H1", L"200", 108},
                {L"H2", L"300", 358}};
    for (size_t i = 0; i < texts.size(); ++i)
    {
        EXPECT_EQ(texts[i]->GetParmName(), CString(want[i].name));
        EXPECT_EQ(texts[i]->GetText(), CString(want[i].value));
        EXPECT_NEAR(texts[i]->GetPosition().y, want[i].y, 1e-9) << Utf8(std::wstring(want[i].name));
    }

    // A width of 0.5 shows as 0.5, and 299.5 keeps its decimal.
    Draw(Rectangle(), P(0.5, 0));
    // The document was not reset, so the five texts of the L-shape still come first. Indexes 5 and
    // 6 are B1 and B2 of this second drawing, split at x = 0.5 into 0.5 and 299.5.
    const std::vector<const CTextParm*> half = Texts(Drawn());
    ASSERT_GE(half.size(), 7u);
    EXPECT_EQ(half[5]->GetText(), CString(L"0.5"));
    EXPECT_EQ(half[6]->GetText(), CString(L"299.5"));
}

TEST_F(SectionLabels, EachTypeHasItsEdgeOptionListAndOtherTypesNone)
{
    // The lists are compared character by character, so a trailing semicolon counts: 101 ends with
    // one and 113 does not. The last two types expect an empty string on every edge.
    const std::pair<int, const wchar_t*> cases[] = {
        {101,
         L"1$1|上面(不计算模板)\\1;下面(计算模板)\\2;侧面(计算模板)\\3;$做法1\\1;做法2\\2;做法3\\3;做法4\\4;"
         L"不参与计算\\5;"},
        {113, L"1|上面(不计算模板)\\1;下面(计算模板)\\2;侧面(计算模板)\\3"},
        {502, L"1|上面(不计算模板)\\1;下面(不计算模板)\\2;侧面(计算模板)\\3"},
        {606, L"1|其它\\1;底面\\2"},
        {608, L"2|上面(计算粉刷不计算模板)\\1;上面(不计算粉刷与模板)\\2;下面(计算粉刷与模板)\\3;侧面("
              L"计算粉刷与模板)\\4;"},
        {610, L"1|其它\\1;底面\\2;顶面\\3"},
        {802, L"1|靠墙\\1;栏杆\\2"},
        {805, L"1|做法1\\1;做法2\\2;做法3\\3;做法4\\4;做法5\\5;做法6\\6;做法7\\7;不参与计算\\8"},
        {811,
         L"3$1|上面(不计算模板)\\1;下面(计算模板)\\2;侧面(计算模板)\\3;$做法1\\1;做法2\\2;做法3\\3;做法4\\4;"
         L"做法5\\5;做法6\\6;做法7\\7;不参与计算\\8"},
        {813,
         L"3$1|上面(不计算模板)\\1;下面(计算模板)\\2;侧面(计算模板)\\3;$做法1\\1;做法2\\2;做法3\\3;做法4\\4;"
         L"不参与计算\\5;"},
        {814, L"4$1|上面(不计算模板)\\1;下面(计算模板)\\2;下面(不计算模板)\\3;侧面(计算模板)\\4;$做法1\\1;"
              L"做法2\\2;"
              L"做法3\\3;做法4\\4;不参与计算\\5;"},
        {202, L""},
        {607, L""},
    };
    for (const auto& [type, options] : cases)
    {
        // Without the reset, index 1 would stay the outline of the first type drawn, and every
        // later case would be checked against that one.
        view.GetDocument()->Reset();
        Draw(Rectangle(), P(0, 0), type);
        const auto* outline = dynamic_cast<const CPLine*>(Drawn()[1]);
        ASSERT_NE(outline, nullptr);
        for (const CString& o : outline->GetEdgeOptions())
            EXPECT_EQ(o, CString(options)) << type;
    }
}
