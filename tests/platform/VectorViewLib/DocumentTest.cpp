// The schematic document: its drawables, the byte image that stores it and the SVG that
// shows it.
//
// Invariants: an image opens into the document it was stored from, drawable for
// drawable and field for field; a damaged image leaves the document as it was; the
// document owns its drawables and frees each once.
#include "TempDir.h"

#include "VectorViewLib/CGeVector2d.h"
#include "VectorViewLib/CVectorView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

namespace
{
// One drawable of every kind, with every field set to something other than its default.
void FillEveryKind(CGraphicDocument& doc)
{
    // The tests below reach drawables by their position: 0 line, 1 circle, 2 arc, 3 polyline, 4
    // text, 5 parameter text, 6 frame, 7 centre point. Inserting one in the middle breaks their
    // indexes and casts. Each object is made with new and handed to the document, which frees it.
    doc.SetBKColor(0xFF102030);
    doc.AddDrawable(new CLine(CGePoint2d(1.5, -2), CGePoint2d(300.25, 4), 0xFFFFFFFF, L"A1", L"做法1\\1;"));
    doc.AddDrawable(new CCircle(CGePoint2d(10, 20), 5.5, 0x80FF0000, L"D"));
    doc.AddDrawable(new CArc(CGePoint2d(0, 0), 100, 0.1, 3.0, 0xFF00FF00, L"R"));
    auto* pline = new CPLine;
    // Each vertex carries the bulge, the name and the options of its edge along with the point.
    pline->AddVertex(CGePoint2d(0, 0), 0, L"A1", L"上面\\1;");
    pline->AddVertex(CGePoint2d(400, 0), 1, L"A2", L"");
    pline->AddVertex(CGePoint2d(400, 300), -0.5, L"A3", L"侧面\\3");
    pline->SetClosed(0);
    // Hidden on purpose for the SVG test, which expects no trace of this polyline.
    pline->SetIsShow(0);
    doc.AddDrawable(pline);
    doc.AddDrawable(new CText(CGePoint2d(-5, -6), L"柱截面 <B&H>", 70, 0xFFFFFF00));
    doc.AddDrawable(new CTextParm(CGePoint2d(7, 8), L"400", L"B", 60, 0xFF008000, L"[0-9]+", L"宽度", 2));
    doc.AddDrawable(new CCombRect(CGePoint2d(1000, 0), CGePoint2d(1200, 100), L"S", 0xFFFFFFFF));
    doc.AddDrawable(new CCenterPoint(CGePoint2d(150, 250), L"CenterPoint", L"插入点", 0xFFFFFF00, 3));
}

std::vector<BYTE> Bytes(const CGraphicDocument& doc)
{
    BYTE* image = nullptr;
    long length = 0;
    // A non-fatal check, because ASSERT_EQ needs a function that returns void. The image is
    // allocated by the document and owned by the caller, so it is copied and then freed with
    // delete[].
    EXPECT_EQ(doc.StoreToBuffer(image, length), 1);
    std::vector<BYTE> bytes(image, image + length);
    delete[] image;
    return bytes;
}
} // namespace

TEST(SchematicDocument, AStoredDocumentOpensIntoTheSameDrawables)
{
    CGraphicDocument source;
    FillEveryKind(source);
    const std::vector<BYTE> image = Bytes(source);

    CGraphicDocument copy;
    copy.AddDrawable(new CLine); // replaced by the opening
    ASSERT_EQ(copy.OpenDocument(image.data(), (long)image.size()), 1);
    // Storing the copy again and comparing the bytes covers every stored field at once; the
    // getters below then show that the values also arrive in the right members.
    EXPECT_EQ(Bytes(copy), image);
    EXPECT_EQ(copy.GetBKColor(), 0xFF102030u);

    const CArray<CDrawable*>& d = copy.GetDrawableObjs();
    ASSERT_EQ(d.GetSize(), 8);
    const char* classes[] = {"CLine", "CCircle",   "CArc",      "CPLine",
                             "CText", "CTextParm", "CCombRect", "CCenterPoint"};
    // The exact class at each position is checked before the casts below, which are static and
    // check nothing themselves.
    for (int i = 0; i < 8; ++i)
        EXPECT_STREQ(d[i]->GetRuntimeClass()->m_lpszClassName, classes[i]);
    auto* line = static_cast<CLine*>(d[0]);
    EXPECT_EQ(line->GetEndPoint(), CGePoint2d(300.25, 4));
    EXPECT_EQ(line->GetParmOption(), CString(L"做法1\\1;"));
    // The alpha byte 80 is kept, so the colour is stored with its transparency.
    EXPECT_EQ(d[1]->GetColor().GetValue(), 0x80FF0000u);
    auto* arc = static_cast<CArc*>(d[2]);
    EXPECT_EQ(arc->EndAngle(), 3.0);
    // An arc also counts as a circle by kind, so code that asks for circles with IsKindOf meets
    // arcs too; the class name above tells them apart.
    EXPECT_TRUE(arc->IsKindOf(RUNTIME_CLASS(CCircle)));
    auto* pline = static_cast<CPLine*>(d[3]);
    EXPECT_EQ(pline->GetCount(), 3);
    EXPECT_EQ(pline->GetBulges()[2], -0.5);
    EXPECT_EQ(pline->GetEdgeOptions()[2], CString(L"侧面\\3"));
    EXPECT_EQ(pline->IsClosed(), 0);
    EXPECT_EQ(pline->GetIsShow(), 0);
    auto* parm = static_cast<CTextParm*>(d[5]);
    EXPECT_TRUE(parm->IsKindOf(RUNTIME_CLASS(CText)));
    EXPECT_EQ(parm->GetParmName(), CString(L"B"));
    EXPECT_EQ(parm->GetText(), CString(L"400"));
    EXPECT_EQ(parm->GetParmRegularExp(), CString(L"[0-9]+"));
    EXPECT_EQ(parm->GetMsgInfo(), CString(L"宽度"));
    EXPECT_EQ(parm->GetDataType(), 2);
    auto* frame = static_cast<CCombRect*>(d[6]);
    CGePoint2d p1, p2;
    frame->GetPoint(p1, p2);
    EXPECT_EQ(frame->GetVectorId(), CString(L"S"));
    EXPECT_EQ(p2, CGePoint2d(1200, 100));
    auto* centre = static_cast<CCenterPoint*>(d[7]);
    EXPECT_EQ(centre->GetPoint(), CGePoint2d(150, 250));
    EXPECT_EQ(centre->GetText(), CString(L"插入点"));
    EXPECT_EQ(centre->GetStyle(), 3);
}

TEST(SchematicDocument, ADamagedImageLeavesTheDocumentAsItWas)
{
    CGraphicDocument source;
    FillEveryKind(source);
    const std::vector<BYTE> image = Bytes(source);

    CGraphicDocument doc;
    doc.AddDrawable(new CText(CGePoint2d(0, 0), L"kept", 10, 0xFFFFFFFF));
    std::vector<BYTE> wrongMagic = image;
    wrongMagic[0] = 'X';
    // The cut at 20 keeps the 16 header bytes, the kind byte and three of the four size bytes of
    // the first drawable. The cut three bytes before the end lets seven drawables be read before
    // the eighth fails, so those seven must not reach the document.
    const std::vector<std::vector<BYTE>> damaged = {
        {},
        wrongMagic,
        std::vector<BYTE>(image.begin(), image.begin() + 20), // cut inside the first drawable
        std::vector<BYTE>(image.begin(), image.end() - 3),    // cut inside the last
    };
    for (const auto& bytes : damaged)
    {
        // The empty image is passed as null with length 0.
        EXPECT_EQ(doc.OpenDocument(bytes.empty() ? nullptr : bytes.data(), (long)bytes.size()), 0);
        // Fatal on purpose: the next line indexes the first drawable and would read past the end
        // of an emptied list.
        ASSERT_EQ(doc.GetDrawableObjs().GetSize(), 1);
        EXPECT_EQ(static_cast<CText*>(doc.GetDrawableObjs()[0])->GetText(), CString(L"kept"));
    }
}

TEST(SchematicDocument, ADrawableKindOfANewerImageIsPassedOver)
{
    CGraphicDocument source;
    source.AddDrawable(new CLine(CGePoint2d(0, 0), CGePoint2d(1, 1), 0xFFFFFFFF));
    std::vector<BYTE> image = Bytes(source);
    // a kind 200 with three bytes of its own, put before the line
    const BYTE unknown[] = {200, 3, 0, 0, 0, 9, 9, 9};
    // The inserted bytes are the kind 200, the size 3 as four bytes with the lowest first, and
    // three bytes of content. Offset 16 is where the first drawable starts, right after the
    // header.
    image.insert(image.begin() + 16, std::begin(unknown), std::end(unknown));
    // Byte 12 is the low byte of the drawable count. Left at 1, the count would cover the unknown
    // drawable and not the line behind it.
    image[12] = 2; // two drawables now
    CGraphicDocument doc;
    ASSERT_EQ(doc.OpenDocument(image.data(), (long)image.size()), 1);
    // The size lets the reader step over the unknown kind, and the opening still succeeds; one
    // drawable remains of the two counted.
    ASSERT_EQ(doc.GetDrawableObjs().GetSize(), 1);
    EXPECT_TRUE(doc.GetDrawableObjs()[0]->IsKindOf(RUNTIME_CLASS(CLine)));
}

TEST(SchematicDocument, AFrameCarriesTheDrawablesOfItsListOntoASlot)
{
    CGraphicDocument doc;
    FillEveryKind(doc);
    auto* frame = static_cast<CCombRect*>(doc.GetDrawableObjs()[6]);
    CArray<CDrawable*>* list = &doc.GetDrawableObjs();
    // The move is the second point minus the first: (0, 500) - (1000, 0) = (-1000, 500). The
    // line's start (1.5, -2) becomes (-998.5, 498) and the text at (-5, -6) becomes (-1005, 494).
    frame->transformBy(list, CGePoint2d(1000, 0), CGePoint2d(0, 500));
    CGePoint2d p1, p2;
    frame->GetPoint(p1, p2);
    // The frame is in the list it moves, so it must move exactly once; a second move would put
    // this corner at (-1000, 1000).
    EXPECT_EQ(p1, CGePoint2d(0, 500));
    EXPECT_EQ(static_cast<CLine*>(doc.GetDrawableObjs()[0])->GetStartPoint(), CGePoint2d(-998.5, 498));
    EXPECT_EQ(static_cast<CText*>(doc.GetDrawableObjs()[4])->GetPosition(), CGePoint2d(-1005, 494));
}

TEST(SchematicDocument, TheSvgShowsWhatIsShownWithTheNamesOfParametersAndFrames)
{
    CGraphicDocument doc;
    FillEveryKind(doc);
    const CString svg = doc.GetSvgText();
    // Thirty-nine characters stand before the root element, taken by the XML declaration.
    EXPECT_EQ(svg.Find(L"<svg"), 39);
    // The arc of radius 100 starts at angle 0.1: x = 100 cos 0.1 = 99.5004, and y = 100 sin 0.1 =
    // 9.98334 with its sign turned. It spans 2.9, less than half a turn, so the large-arc flag is
    // 0. Alpha 0x80 gives the opacity 128 / 255 = 0.501961, and the characters <, & and > of a
    // text are escaped.
    for (const wchar_t* part :
         {L"<line", L"<circle", L"<path d=\"M 99.5004 -9.98334 A 100 100 0 0 0",
          L"data-parm=\"B\">400</text>", L"柱截面 &lt;B&amp;H&gt;", L"data-vector=\"S\"", L"fill=\"#102030\"",
          L"stroke-opacity=\"0.501961\"", L"data-parm=\"CenterPoint\"><circle cx=\"150\" cy=\"-250\""})
        EXPECT_NE(svg.Find(part), -1);
    EXPECT_EQ(svg.Find(L"data-edges"), -1); // the hidden polyline is not drawn
    // y is turned over: the text at y -6 stands at 6
    EXPECT_NE(svg.Find(L"x=\"-5\" y=\"6\""), -1);

    zvtest::TempDir dir("zvsvg");
    // The file name is not ASCII, so saving has to keep the wide path intact for the read below to
    // find the file.
    const std::wstring path = dir.wpath() + L"\\柱.svg";
    ASSERT_EQ(doc.SaveSvgFile(path.c_str()), 1);
    // The first five bytes are already the declaration, so no byte order mark stands before it.
    EXPECT_EQ(zvtest::ReadBytes(dir.path() / "柱.svg").substr(0, 5), "<?xml");
}

TEST(SchematicDocument, ArcsOfAnyAngleHaveExtentsAndAPicture)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    // Equal min and max mark a case whose exact extents are not fixed; it gets the general bound
    // alone. At 1e300 neighbouring doubles lie much further apart than a quarter turn, so adding
    // pi / 2 changes nothing and no quarter points can be told.
    struct Case
    {
        const char* what;
        double start, end;
        CGePoint2d min, max;
    };
    // Every arc is centred at 0,0 with radius 10; the extents hold its ends and the quarter
    // points it passes, and an arc without a finite angle takes its circle's.
    const Case cases[] = {
        {"a quarter", 0, std::numbers::pi / 2, {0, 0}, {10, 10}},
        {"through the turn", -std::numbers::pi / 2, std::numbers::pi / 2, {0, -10}, {10, 10}},
        {"a whole turn", 0, 2 * std::numbers::pi, {-10, -10}, {10, 10}},
        {"a huge start", 1e300, 1e300, {}, {}},
        {"a huge end", 0, -1e308, {}, {}},
        {"an infinite end", 0, inf, {-10, -10}, {10, 10}},
        {"an infinite start", -inf, 1, {-10, -10}, {10, 10}},
        {"no angle", nan, nan, {-10, -10}, {10, 10}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CGraphicDocument doc;
        doc.AddDrawable(new CArc(CGePoint2d(0, 0), 10, c.start, c.end, 0xFFFFFFFF));
        CGePoint2d min, max;
        // The arc from -pi/2 to pi/2, for example, has its ends at (0, -10) and (0, 10) and passes
        // (10, 0), which gives the extents (0, -10) to (10, 10).
        ASSERT_EQ(doc.GetExtents(min, max), 1);
        if (c.min != c.max)
        {
            EXPECT_NEAR(min.x, c.min.x, 1e-9);
            EXPECT_NEAR(min.y, c.min.y, 1e-9);
            EXPECT_NEAR(max.x, c.max.x, 1e-9);
            EXPECT_NEAR(max.y, c.max.y, 1e-9);
        }
        // No extent may leave the circle, whatever the angles. A NaN fails as well, since every
        // comparison with it is false.
        for (double v : {min.x, min.y, max.x, max.y})
            EXPECT_LE(std::fabs(v), 10 + 1e-9);
        // Even an arc without finite angles is drawn as a path instead of being dropped.
        EXPECT_NE(doc.GetSvgText().Find(L"<path d=\"M "), -1);
    }
}

TEST(SchematicView, LoadsImagesIntoItsDocumentAndZoomsToWhatItHolds)
{
    CGraphicDocument source;
    FillEveryKind(source);
    const std::vector<BYTE> image = Bytes(source);
    CVectorView view;
    EXPECT_EQ(view.LoadFile(image.data(), (long)image.size()), 1);
    EXPECT_EQ(view.GetDocument()->GetDrawableObjs().GetSize(), 8);
    // A failed load returns 0 and keeps the eight drawables of the load before.
    EXPECT_EQ(view.LoadFile(nullptr, 0), 0);
    EXPECT_EQ(view.GetDocument()->GetDrawableObjs().GetSize(), 8);
    view.ZoomAll();
    CGePoint2d min, max;
    ASSERT_EQ(view.GetDocument()->GetExtents(min, max), 1);
    EXPECT_EQ(view.GetZoomOrigin(), min);
    // The smaller of the two ratios fits the whole drawing into 400 by 300. A drawing 800 wide and
    // 300 high gives min(0.5, 1) = 0.5; the larger ratio would cut its width off.
    EXPECT_NEAR(view.GetZoomScale(), std::min(400 / (max.x - min.x), 300 / (max.y - min.y)), 1e-12);
    EXPECT_TRUE(view.IsKindOf(RUNTIME_CLASS(CVectorView)));
}

TEST(SchematicView, DrawingCallsAppendDrawablesThatTheDocumentOwns)
{
    CVectorView view;
    CArray<CGePoint2d> points;
    CArray<double> bulges;
    CStringArray names, options;
    for (auto [x, y, b] :
         {std::tuple{0.0, 0.0, 0.0}, {400.0, 0.0, 0.0}, {400.0, 300.0, 1.0}, {0.0, 300.0, 0.0}})
    {
        points.Add(CGePoint2d(x, y));
        bulges.Add(b);
        // Uses the size after the point was added, so the names run from A1 to A4.
        names.Add(L"A" + std::to_wstring(points.GetSize()));
        options.Add(L"1|其它\\1;底面\\2");
    }
    // Points, bulges, names and options are parallel arrays: index i of each belongs to the same
    // vertex.
    CPLine* pline = view.AddPLine(points, bulges, 0xFFFFFF00, names, options, 1, 0);
    ASSERT_NE(pline, nullptr);
    EXPECT_EQ(pline->GetEdgeNames()[3], CString(L"A4"));
    EXPECT_EQ(pline->GetEdgeOptions()[0], CString(L"1|其它\\1;底面\\2"));
    EXPECT_EQ(pline->IsClosed(), 1);
    names.RemoveAt(3);
    // With three names for four points the arrays no longer match, so the call returns null and
    // adds nothing.
    EXPECT_EQ(view.AddPLine(points, bulges, 0xFFFFFF00, names, options, 1, 0), nullptr);

    CLine* line = view.AddLine(CGePoint2d(0, 600), CGePoint2d(400, 600), 0xFFFFFFFF, L"", L"", 1, 0);
    EXPECT_EQ(line->GetColor().GetValue(), 0xFFFFFFFFu);
    // Through three points, counter-clockwise or clockwise, the arc is the same.
    for (bool clockwise : {false, true})
    {
        // The three points lie on the circle around (200, 300) with radius 200, at the angles 0,
        // pi/2 and pi. Arcs are kept counter-clockwise, so for the clockwise order c, b, a the
        // ends change places and the angles are again 0 to pi.
        CGePoint2d a(400, 300), b(200, 500), c(0, 300);
        CArc* arc = clockwise ? view.AddArc(c, b, a, 0xFF00FF00, L"R", L"", 1, 0)
                              : view.AddArc(a, b, c, 0xFF00FF00, L"R", L"", 1, 0);
        ASSERT_NE(arc, nullptr);
        EXPECT_NEAR(arc->Center().x, 200, 1e-9);
        EXPECT_NEAR(arc->Radius(), 200, 1e-9);
        EXPECT_NEAR(arc->StartAngle(), 0, 1e-9);
        EXPECT_NEAR(arc->EndAngle(), 3.14159265358979, 1e-9);
    }
    // Three points on one line have no circle through them: null, and no drawable.
    EXPECT_EQ(view.AddArc(CGePoint2d(0, 0), CGePoint2d(1, 1), CGePoint2d(2, 2), 0xFF00FF00, L"", L"", 1, 0),
              nullptr);
    // The overload with a centre takes its angles directly, so nothing is derived from points
    // here.
    view.AddArc(CGePoint2d(0, 0), 10.0f, 0.0f, 1.5f, 0xFF00FF00, L"", L"", 0, 0);
    CTextParm* parm = view.AddParmText(CGePoint2d(88, 669), L"400", L"B1", 0.0, 0xFF008000, 69.3, 0);
    EXPECT_EQ(parm->GetParmName(), CString(L"B1"));
    EXPECT_EQ(parm->GetHeight(), 69.3);
    view.AddCenterPoint(CGePoint2d(0, 0), L"CenterPoint", L"CenterPoint", 0xFFFFFF00, 0);

    const CArray<CDrawable*>& d = view.GetDocument()->GetDrawableObjs();
    // One polyline, one line, three arcs, one parameter text and one centre point; the two refused
    // calls left nothing behind.
    ASSERT_EQ(d.GetSize(), 7);
    const char* classes[] = {"CPLine", "CLine", "CArc", "CArc", "CArc", "CTextParm", "CCenterPoint"};
    for (int i = 0; i < 7; ++i)
        EXPECT_STREQ(d[i]->GetRuntimeClass()->m_lpszClassName, classes[i]);
}

TEST(SchematicView, ParameterTextsKeepHowTheyAreOfferedThroughTheImageAndTheSvg)
{
    CVectorView view;
    CString value = L"2750", name = L"Insert_Pt_Bg", label = L"插入点标高:", none;
    view.AddParmText(CGePoint2d(0, 0), L"300", L"B1", 0.0, 0xFF008000, 60, 0);
    view.AddParmTextNoRegExp(CGePoint2d(0, 100), value, name, 0.0, 0xFF000000, 60, 0);
    CTextParm* special = view.AddParmTextForSS(CGePoint2d(365.2, 832), value, name, 0.0, 0xFF008000, 69.3, 0);
    // Set through the returned pointer after the text was added. The document owns the object and
    // the pointer refers to that same object, so the message goes into the image.
    special->SetMsgInfo(L"H2;#H1;#Between");
    view.AddParmTextNoEdit(CGePoint2d(0, 832), label, none, 0.0, 0xFF87CEEB, 69.3, 0);
    // Listed in the order of the four calls above, since the loop compares by index.
    const int styles[] = {CTextParm::Style_Parm, CTextParm::Style_NoRegExp, CTextParm::Style_ForSS,
                          CTextParm::Style_NoEdit};

    const std::vector<BYTE> image = Bytes(*view.GetDocument());
    CGraphicDocument reopened;
    ASSERT_EQ(reopened.OpenDocument(image.data(), (long)image.size()), 1);
    ASSERT_EQ(reopened.GetDrawableObjs().GetSize(), 4);
    for (int i = 0; i < 4; ++i)
    {
        auto* text = static_cast<CTextParm*>(reopened.GetDrawableObjs()[i]);
        EXPECT_EQ(text->GetStyle(), styles[i]) << i;
        // Only the last text, the label, refuses editing; the other three styles differ in how
        // they are offered, not in whether they can be edited.
        EXPECT_EQ(text->IsEditable(), i == 3 ? 0 : 1) << i;
    }
    auto* copy = static_cast<CTextParm*>(reopened.GetDrawableObjs()[2]);
    EXPECT_EQ(copy->GetMsgInfo(), CString(L"H2;#H1;#Between"));
    EXPECT_EQ(copy->GetPosition(), CGePoint2d(365.2, 832));

    const CString svg = reopened.GetSvgText();
    // For the plain text B1 the tag closes right after data-parm, so the default style writes no
    // data-style. The special text carries its message in data-msg directly behind the style.
    for (const wchar_t* part : {L"data-parm=\"B1\">300</text>", L"data-style=\"norule\"",
                                L"data-style=\"special\" data-msg=\"H2;#H1;#Between\">2750</text>",
                                L"data-style=\"label\">插入点标高:</text>"})
        EXPECT_NE(svg.Find(part), -1) << part;
}

TEST(SchematicDocument, AnImageWrittenBeforeTextsHadAStyleOpensWithPlainParameterTexts)
{
    CGraphicDocument source;
    auto* text = new CTextParm(CGePoint2d(7, 8), L"400", L"B", 60, 0xFF008000, L"[0-9]+", L"宽度", 2);
    // A style other than the default, so that reading Style_Parm below proves the value was not
    // taken from the image.
    text->SetStyle(CTextParm::Style_NoEdit);
    source.AddDrawable(text);
    std::vector<BYTE> image = Bytes(source);
    // The earlier image: the drawable four bytes shorter, without the style at its end.
    image.resize(image.size() - 4);
    // The drawable's size stands in bytes 17 to 20, lowest byte first, behind the kind byte at 16.
    // The top byte is cast before the shift because a BYTE is promoted to int, where a shift by 24
    // could reach the sign bit.
    const std::uint32_t size = image[17] | image[18] << 8 | image[19] << 16 | (std::uint32_t)image[20] << 24;
    // The recorded size must shrink with the image; otherwise the drawable would claim four bytes
    // past the end and count as damaged. A size of 261 (05 01 00 00) becomes 257 (01 01 00 00).
    const std::uint32_t older = size - 4;
    for (int i = 0; i < 4; ++i)
        image[17 + i] = (BYTE)(older >> (8 * i));
    CGraphicDocument doc;
    ASSERT_EQ(doc.OpenDocument(image.data(), (long)image.size()), 1);
    auto* read = static_cast<CTextParm*>(doc.GetDrawableObjs()[0]);
    // The absent style falls back to the plain one, while the fields before it are read unchanged.
    EXPECT_EQ(read->GetStyle(), CTextParm::Style_Parm);
    EXPECT_EQ(read->GetDataType(), 2);
    EXPECT_EQ(read->GetMsgInfo(), CString(L"宽度"));
}

TEST(SchematicView, AWidePolylineKeepsWhetherItIsClosed)
{
    CVectorView view;
    CArray<CGePoint2d> points;
    CArray<double> bulges;
    CStringArray names, options;
    for (double x : {0.0, 1000.0, 1000.0})
    {
        // The size is read before the point is added, so only the third gets y = 450: the points
        // are (0, 0), (1000, 0) and (1000, 450).
        points.Add(CGePoint2d(x, points.GetSize() == 2 ? 450 : 0));
        bulges.Add(0.0);
        names.Add(L"");
        options.Add(L"");
    }
    // This overload takes the closed flag right after the 25; the call below differs from it in
    // that flag alone.
    CPLine* open = view.AddPLine(points, bulges, 0xFF00008B, names, options, 25, 0, 0, 0);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->IsClosed(), 0);
    EXPECT_EQ(open->GetCount(), 3);
    EXPECT_EQ(open->GetColor().GetValue(), 0xFF00008Bu);
    EXPECT_EQ(view.AddPLine(points, bulges, 0xFF00008B, names, options, 25, 1, 0, 0)->IsClosed(), 1);
    bulges.RemoveAt(0);
    // Two bulges for three points are refused, as a short list of names is in the other overload.
    EXPECT_EQ(view.AddPLine(points, bulges, 0xFF00008B, names, options, 25, 0, 0, 0), nullptr);
    // The open and the closed polyline; the refused one was not added.
    EXPECT_EQ(view.GetDocument()->GetDrawableObjs().GetSize(), 2);
}

TEST(SchematicGeometry, VectorsBetweenPointsWithTheirAngleAndDirection)
{
    const CGePoint2d a(1000, 0), b(1000, 450);
    const CGeVector2d v = b - a;
    EXPECT_EQ(v, CGeVector2d(0, 450));
    // v is (0, 450), so twice v added to (1000, 0) gives (1000, 900).
    EXPECT_EQ(a + v * 2.0, CGePoint2d(1000, 900));
    EXPECT_EQ(b - v, a);
    EXPECT_EQ(v.normal(), CGeVector2d(0, 1));
    EXPECT_EQ(CGeVector2d().normal(), CGeVector2d()); // a zero vector has no direction
    // The sum is (1, -1), whose length is the root of 2.
    EXPECT_EQ((CGeVector2d(1, 0) + CGeVector2d(0, -1)).length(), std::sqrt(2.0));
    // The expected angle counts counter-clockwise from the x axis, so (0, -1) gives 3 pi / 2 and
    // not -pi / 2. For (1, -1e-300) the tiny negative angle plus a whole turn rounds to 2 pi
    // itself, which is outside the range, so the answer has to be 0.
    struct Case
    {
        CGeVector2d v;
        double angle;
    };
    const Case cases[] = {{{1, 0}, 0},
                          {{0, 1}, std::numbers::pi / 2},
                          {{-1, 0}, std::numbers::pi},
                          {{0, -1}, 3 * std::numbers::pi / 2},
                          {{1, -1e-300}, 0}, // a whole turn is no angle of [0, 2 pi)
                          {{0, 0}, 0}};
    for (const Case& c : cases)
    {
        const double angle = c.v.angle();
        EXPECT_NEAR(angle, c.angle, 1e-12) << c.v.x << "," << c.v.y;
        // The tolerance above would accept a value just outside the range, so both ends are
        // checked exactly: 0 is allowed, 2 pi is not.
        EXPECT_GE(angle, 0.0);
        EXPECT_LT(angle, 2 * std::numbers::pi);
    }
}
