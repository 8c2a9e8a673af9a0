// The entity description of own-drawn schematics. Invariants: a VectorInfo text is read
// into its dimension fields, edge names and build items with their edges, or refused
// whole; the byte image holds exactly what was read, in its documented layout.
#include "ScriptedUser.h"

#include "LogicData/CProject_VectorBuildInfoTable.h"
#include "LogicData/CZVVectorEntityInfo.h"

#include "Win32/ZvBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Field = CProject_VectorBuildInfoTable::CFieldInfo;

// Makes the XML half of a VectorInfo text, the part behind the "$". Each pair becomes one row, a
// build item with its kind and its edge string, and the ids count up from 1 in the order given.
// The edge string is not checked here, so tests can pass malformed ones.
CString BuildXml(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> rows)
{
    CProject_VectorBuildInfoTable set;
    // InitFieldStr has to run before the loop, which writes to the fields by name.
    set.InitFieldStr();
    int id = 1;
    for (const auto& [kind, edges] : rows)
    {
        const int row = set.InsertRow(0);
        set.SetAsInteger(Field::id, row, id++);
        set.SetAsString(Field::hzxx, row, kind);
        set.SetAsString(Field::qdm, row, edges);
    }
    CString xml;
    set.SaveDataSetXMLBuf(xml);
    return xml;
}

// Four edges joined by "&", with no "&" after the last. An edge is its kind, "|", and points of
// three coordinates that each end in ";". The points run round the rectangle, each line starting
// where the one before ended, so the second point of the last edge is again -B1,-H1.
const wchar_t* kRectangleEdges = L"LINE|-B1,-H1,0;B2,-H1,0;&LINE|B2,-H1,0;B2,H2,0;&LINE|B2,H2,0;-B1,H2,0;&"
                                 L"LINE|-B1,H2,0;-B1,-H1,0;";

// A whole valid text: five dimension fields, then the edge names, each closed by its own "|", then
// "$" and the XML. Tests also use it to fill an object before giving it something to refuse.
CString RectangleInfo()
{
    return CString(L"H1+H2;B1+B2;0;0;0;A1|A2|A3|A4|;$") + BuildXml({{L"JM", kRectangleEdges}});
}
} // namespace

TEST(VectorEntityInfo, ReadsTheDimensionsEdgeNamesAndEdgesOfASection)
{
    CZVVectorEntityInfo info;
    // The dimensions and coordinates are expressions, and reading keeps them as text: "B1+B2" is
    // not worked out, as the checks below show. ARC_DD takes three points where LINE takes two.
    const CString text = CString(L"B1+B2;H1+H2;H;0;0;A1|A2|A3|A4|;$") +
                         BuildXml({{L"JM", L"LINE|0,0,0;B1+B2,0,0;&ARC_DD|B1,H1+H2,0;B1+B2,H1,0;0,H1,0;"}});
    ASSERT_EQ(info.ReadFromDataSet(text), 1);
    // The count is five although two fields hold just "0"; a field is kept for its place, not its
    // content.
    ASSERT_EQ(info.GetDimTexts().GetSize(), 5);
    EXPECT_EQ(info.GetDimTexts()[2], CString(L"H"));
    ASSERT_EQ(info.GetEdgeNames().GetSize(), 4);
    EXPECT_EQ(info.GetEdgeNames()[3], CString(L"A4"));
    ASSERT_EQ(info.GetItemCount(), 1);
    const CZVVectorEntityInfo::CBuildItem& item = info.GetItem(0);
    EXPECT_EQ(item.id, 1);
    EXPECT_EQ(item.kind, CString(L"JM"));
    ASSERT_EQ(item.edges.GetSize(), 2);
    EXPECT_EQ(item.edges[0].kind, CString(L"LINE"));
    EXPECT_EQ(item.edges[0].points[1].x, CString(L"B1+B2"));
    EXPECT_EQ(item.edges[1].kind, CString(L"ARC_DD"));
    ASSERT_EQ(item.edges[1].points.GetSize(), 3);
    EXPECT_EQ(item.edges[1].points[0].y, CString(L"H1+H2"));
    EXPECT_EQ(item.edges[1].points[2].z, CString(L"0"));
}

// Each case spoils one thing in an otherwise valid text, so the refusal can be put down to that.
// Refused whole means that a fault in the last edge also discards the dimensions that were read
// correctly before it.
TEST(VectorEntityInfo, ATextThatIsNoVectorInfoIsRefusedWhole)
{
    const CString xml = BuildXml({{L"JM", kRectangleEdges}});
    const CString cases[] = {
        L"",
        L"H1;B1;0;0;0;A1|",                                                          // no "$"
        CString(L"H1;B1;0;0;A1|;$") + xml,                                           // four fields
        CString(L"H1;B1;0;0;0;0;A1|;$") + xml,                                       // seven
        CString(L"H1;B1;0;0;0;A1|A2;$") + xml,                                       // a name without its "|"
        L"H1;B1;0;0;0;A1|;$<DataSet",                                                // broken XML
        CString(L"H1;B1;0;0;0;A1|;$") + BuildXml({{L"JM", L"LINE|0,0,0;"}}),         // a line of one point
        CString(L"H1;B1;0;0;0;A1|;$") + BuildXml({{L"JM", L"ARC_DD|0,0,0;1,1,0;"}}), // an arc of two
        CString(L"H1;B1;0;0;0;A1|;$") + BuildXml({{L"JM", L"CURVE|0,0,0;1,1,0;"}}),
        CString(L"H1;B1;0;0;0;A1|;$") + BuildXml({{L"JM", L"LINE|0,0;1,1,0;"}}),    // a point of two parts
        CString(L"H1;B1;0;0;0;A1|;$") + BuildXml({{L"JM", L"LINE|0,0,0;1,,0;"}}),   // an empty part
        CString(L"H1;B1;0;0;0;A1|;$") + BuildXml({{L"JM", L"LINE|0,0,0;1,1,0"}}),   // no closing ";"
        CString(L"H1;B1;0;0;0;A1|;$") + BuildXml({{L"JM", L"LINE|0,0,0;1,1,0;&"}}), // a trailing "&"
    };
    for (const CString& text : cases)
    {
        CZVVectorEntityInfo info;
        // The object is filled first. The zero counts below then show that a refusal empties it,
        // which a new object could not prove.
        ASSERT_EQ(info.ReadFromDataSet(RectangleInfo()), 1);
        EXPECT_EQ(info.ReadFromDataSet(text), 0) << zvtest::Utf8(text);
        EXPECT_EQ(info.GetDimTexts().GetSize(), 0);
        EXPECT_EQ(info.GetItemCount(), 0);
    }
    // A set without rows is a VectorInfo without build items.
    CZVVectorEntityInfo empty;
    // Here both the names field and the part behind "$" are empty, and both are allowed. What is
    // refused above is a name without its closing "|" and XML that is started but broken.
    EXPECT_EQ(empty.ReadFromDataSet(L"0;0;0;0;0;;$"), 1);
    EXPECT_EQ(empty.GetEdgeNames().GetSize(), 0);
}

// Walks the image by hand, so the sequence of reads is the layout: magic, version, counted
// dimensions, counted names, then the items, each with id, kind and counted edges. A change to the
// writer's order or widths breaks this test even if the class's own reader is changed to match.
TEST(VectorEntityInfo, TheByteImageHoldsWhatWasReadInItsLayout)
{
    CZVVectorEntityInfo info;
    ASSERT_EQ(info.ReadFromDataSet(RectangleInfo()), 1);
    unsigned char* buffer = nullptr;
    long length = 0;
    // The buffer is allocated by the call and handed over to the caller, who frees it with
    // delete[] at the end.
    ASSERT_EQ(info.WriteToBuffer(buffer, length), 1);
    Win32::ByteReader in(buffer, (size_t)length);
    char magic[4] = {};
    std::uint32_t version = 0, dims = 0, names = 0, items = 0, edges = 0, points = 0;
    std::int32_t id = 0;
    std::wstring text, kind, x;
    in.Raw(magic, 4);
    in.U32(version);
    in.U32(dims);
    for (std::uint32_t i = 0; i < dims; ++i)
        in.Str(text);
    in.U32(names);
    for (std::uint32_t i = 0; i < names; ++i)
        in.Str(text);
    // The loop reads each name into the same variable, so what remains is the last of the four.
    EXPECT_EQ(text, L"A4");
    in.U32(items);
    in.I32(id);
    in.Str(kind);
    in.U32(edges);
    // From here "text" holds the kind of the first edge, which the later check compares with LINE.
    in.Str(text);
    in.U32(points);
    // Reading stops after the first coordinate of the first point; the rest of the image is left
    // to the round-trip tests.
    in.Str(x);
    EXPECT_EQ(std::string(magic, 4), "ZVVE");
    EXPECT_EQ(version, 1u);
    EXPECT_EQ(dims, 5u);
    EXPECT_EQ(names, 4u);
    EXPECT_EQ(items, 1u);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(kind, L"JM");
    EXPECT_EQ(edges, 4u);
    EXPECT_EQ(text, L"LINE");
    EXPECT_EQ(points, 2u);
    EXPECT_EQ(x, L"-B1");
    // Asked after the last read, so that the values compared above are known to come from bytes
    // that were there.
    EXPECT_TRUE(in.Ok());
    delete[] buffer;
}

TEST(VectorEntityInfo, CirclesAndRepeatedGroupsAreReadAndTheirImagesKeepThem)
{
    CZVVectorEntityInfo info;
    // A CIRCLE has a centre, a normal and then a radius, each closed by ";". An XHN has its
    // points, a "|", and then its list of bulges. The second item has another kind, GJ, to show
    // that it does not become a section.
    const CString text = CString(L"0;0;0;N1*2;0;A1|;$") +
                         BuildXml({{L"JM", L"CIRCLE|0,0,0;0,0,1;D/2;&XHN|100*>N,50*<N,0;B1,0,0;|0.5;"},
                                   {L"GJ", L"LINE|0,0,0;1,0,0;"}});
    ASSERT_EQ(info.ReadFromDataSet(text), 1);
    const CZVVectorEntityInfo::CEdge& circle = info.GetItem(0).edges[0];
    EXPECT_EQ(circle.kind, CString(L"CIRCLE"));
    EXPECT_EQ(circle.radius, CString(L"D/2"));
    const CZVVectorEntityInfo::CEdge& group = info.GetItem(0).edges[1];
    ASSERT_EQ(group.points.GetSize(), 2);
    // The marks ">" and "<" are kept in the coordinate as they stand; reading neither interprets
    // nor refuses them.
    EXPECT_EQ(group.points[0].x, CString(L"100*>N"));
    ASSERT_EQ(group.bulges.GetSize(), 1);
    // Bulges are stored as numbers, unlike coordinates and radius, which stay text. That is why a
    // bulge that is no finite number is refused.
    EXPECT_EQ(group.bulges[0], 0.5);

    // The drawing entities: the section with its edges, then the other item by its kind.
    CArray<CZVVectorEntityInfo_SimEnt*>* entities = info.GetVectorDrawInfo();
    ASSERT_NE(entities, nullptr);
    ASSERT_EQ(entities->GetSize(), 2);
    auto* section = dynamic_cast<CZVVectorEntityInfo_JM*>((*entities)[0]);
    ASSERT_NE(section, nullptr);
    // The value comes from the fourth of the five dimension fields, the one that is not "0" here.
    EXPECT_EQ(section->GetDTBL(), CString(L"N1*2"));
    ASSERT_EQ(section->GetBianArr()->GetSize(), 2);
    auto* c = dynamic_cast<CZVVectorEntityInfo_Clrcle*>((*section->GetBianArr())[0]);
    ASSERT_NE(c, nullptr);
    // This is the z of the second triple, 0,0,1, so the circle's normal has reached the drawing
    // entity.
    EXPECT_EQ(c->GetPtVer()->GetPtZ(), CString(L"1"));
    auto* g = dynamic_cast<CZVVectorEntityInfo_XHNBian*>((*section->GetBianArr())[1]);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ((*g->GetBianPtArr())[1]->GetPtX(), CString(L"B1"));
    EXPECT_EQ(dynamic_cast<CZVVectorEntityInfo_JM*>((*entities)[1]), nullptr);
    EXPECT_EQ((*entities)[1]->GetKind(), CString(L"GJ"));

    // The circle's radius and the group's bulges follow their points in the image.
    unsigned char* buffer = nullptr;
    long length = 0;
    ASSERT_EQ(info.WriteToBuffer(buffer, length), 1);
    Win32::ByteReader in(buffer, (size_t)length);
    std::uint32_t n = 0;
    std::int32_t id = 0;
    std::wstring t;
    char magic[4];
    in.Raw(magic, 4);
    in.U32(n); // version
    // One variable is used for every count in turn; here the version is overwritten by the number
    // of dimensions.
    in.U32(n);
    for (std::uint32_t i = 0; i < n; ++i)
        in.Str(t);
    in.U32(n);
    for (std::uint32_t i = 0; i < n; ++i)
        in.Str(t);
    in.U32(n); // items
    in.I32(id);
    in.Str(t);
    in.U32(n); // edges
    in.Str(t);
    EXPECT_EQ(t, L"CIRCLE");
    in.U32(n);
    // A point is stored as three strings, so the circle's two points take six reads.
    for (std::uint32_t i = 0; i < n * 3; ++i)
        in.Str(t);
    // The radius follows the points directly, without a count, and the next string is already the
    // kind of the second edge.
    in.Str(t);
    EXPECT_EQ(t, L"D/2");
    in.Str(t);
    EXPECT_EQ(t, L"XHN");
    in.U32(n);
    for (std::uint32_t i = 0; i < n * 3; ++i)
        in.Str(t);
    // The bulges do have a count, one here, followed by that many doubles.
    in.U32(n);
    double bulge = 0;
    in.F64(bulge);
    EXPECT_EQ(n, 1u);
    EXPECT_EQ(bulge, 0.5);
    EXPECT_TRUE(in.Ok());
    // and come back from it.
    CZVVectorEntityInfo back;
    // Reading with the class itself complements the walk above, which stops at the first bulge and
    // does not reach the second item.
    ASSERT_EQ(back.ReadFromBuffer(buffer, length), 1);
    EXPECT_EQ(back.GetItem(0).edges[0].radius, CString(L"D/2"));
    ASSERT_EQ(back.GetItem(0).edges[1].bulges.GetSize(), 1);
    EXPECT_EQ(back.GetItem(0).edges[1].bulges[0], 0.5);
    delete[] buffer;
}

TEST(VectorEntityInfo, MalformedCirclesAndGroupsAreRefused)
{
    // Each string is a single edge with one fault. The last XHN case shows that a second "|" is
    // refused even with nothing after it.
    const wchar_t* edges[] = {
        L"CIRCLE|0,0,0;0,0,1;",     // no radius
        L"CIRCLE|0,0,0;0,0,1;;",    // an empty one
        L"CIRCLE|0,0,0;0,0,1;5",    // no closing ";"
        L"CIRCLE|0,0,0;0,0;5;",     // a normal of two parts
        L"CIRCLE|0,0,0;0,0,1;5;6;", // two radii
        L"XHN|0,0,0;",              // no bulge list
        L"XHN||0.5;",               // no point
        L"XHN|0,0,0;|x;",           // a bulge that is no number
        L"XHN|0,0,0;|0.5",          // no closing ";"
        L"XHN|0,0,0;|nan;",         // not a finite number
        L"XHN|0,0,0;|0.5;|",        // a second list
    };
    for (const wchar_t* e : edges)
    {
        CZVVectorEntityInfo info;
        // The part before the edge is valid, so the 0 must come from the edge.
        EXPECT_EQ(info.ReadFromDataSet(CString(L"0;0;0;0;0;A1|;$") + BuildXml({{L"JM", e}})), 0)
            << zvtest::Utf8(std::wstring(e));
        // After a refusal there is no array at all, so a caller has to test for null before asking
        // for its size.
        EXPECT_EQ(info.GetVectorDrawInfo(), nullptr);
    }
}

// Replaces names by values in the dimensions, the coordinates and the radius. A name matches as a
// whole: with B1 and B12 both given, "B1+B12" becomes "(300)+(-5)", and neither B1x nor _H1 is
// touched. A name without a value, such as N, stays.
TEST(VectorEntityInfo, ReBuildVectorInfoPutsTheValuesOfWholeNamesIn)
{
    CZVVectorEntityInfo info;
    ASSERT_EQ(
        info.ReadFromDataSet(CString(L"B1+B12;H1;0;N;0;A1|;$") +
                             BuildXml({{L"JM", L"LINE|B1-B12,1e3*H1,0;B1x,_H1,E;&CIRCLE|0,0,0;0,0,1;R;"}})),
        1);
    info.ReBuildVectorInfo({{L"B1", L"300"}, {L"B12", L"-5"}, {L"H1", L""}, {L"R", L"2*B1"}, {L"E", L"7"}});
    // The brackets keep an inserted value together: without them "B1-B12" with -5 would turn into
    // "300--5".
    EXPECT_EQ(info.GetDimTexts()[0], CString(L"(300)+(-5)"));
    // H1 was given an empty value, which goes in as 0, so the expression still has an operand in
    // its place.
    EXPECT_EQ(info.GetDimTexts()[1], CString(L"(0)"));
    EXPECT_EQ(info.GetDimTexts()[3], CString(L"N"));
    const CZVVectorEntityInfo::CEdge& line = info.GetItem(0).edges[0];
    EXPECT_EQ(line.points[0].x, CString(L"(300)-(-5)"));
    EXPECT_EQ(line.points[0].y, CString(L"1e3*(0)")); // the exponent is the number's
    EXPECT_EQ(line.points[1].x, CString(L"B1x"));     // another name
    EXPECT_EQ(line.points[1].y, CString(L"_H1"));
    EXPECT_EQ(line.points[1].z, CString(L"(7)"));
    // A value is put in as it stands: names in it are not replaced again.
    EXPECT_EQ(info.GetItem(0).edges[1].radius, CString(L"(2*B1)"));
    // The drawing entities are asked for after the rebuild and have to show the replaced texts,
    // not those first read.
    auto* section = dynamic_cast<CZVVectorEntityInfo_JM*>((*info.GetVectorDrawInfo())[0]);
    ASSERT_NE(section, nullptr);
    auto* rebuilt = dynamic_cast<CZVVectorEntityInfo_Line*>((*section->GetBianArr())[0]);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->GetPtStart()->GetPtX(), CString(L"(300)-(-5)"));
}

namespace
{
// Copies the image into a string, which can be compared, cut and changed byte by byte, and frees
// the buffer, so callers have nothing to release.
std::string ImageOf(const CZVVectorEntityInfo& info)
{
    unsigned char* buffer = nullptr;
    long length = 0;
    info.WriteToBuffer(buffer, length);
    std::string bytes(reinterpret_cast<const char*>(buffer), (size_t)length);
    delete[] buffer;
    return bytes;
}

// The length comes from the string, so the zero bytes inside an image do not cut it short.
int Read(CZVVectorEntityInfo& info, const std::string& bytes)
{
    return info.ReadFromBuffer(reinterpret_cast<const unsigned char*>(bytes.data()), (long)bytes.size());
}
} // namespace

// Invariants of the byte image: what is written reads back as it was, the special-text
// template included (and a description without one keeps the first version's layout);
// bytes that are no whole image are refused whole.
TEST(VectorEntityInfo, TheByteImageReadsBackWithItsTemplate)
{
    CZVVectorEntityInfo section;
    ASSERT_EQ(section.ReadFromDataSet(RectangleInfo()), 1);
    const std::string plain = ImageOf(section);
    // The version is four bytes, low byte first, right behind the four of the magic. No template
    // has been set, so it is 1.
    EXPECT_EQ(plain.substr(4, 4), std::string("\x01\x00\x00\x00", 4)); // version 1

    CZVVectorEntityInfo described;
    described.ReadFromDataSet(RectangleInfo());
    // The template is no part of the VectorInfo text and is set on its own. Having one raises the
    // version written to 2.
    described.SetVectorSpecInfo(L"长度&CD&0&k\\k\\0;v\\v\\L*2$K;-1000");
    const std::string image = ImageOf(described);
    EXPECT_EQ(image.substr(4, 4), std::string("\x02\x00\x00\x00", 4));

    for (const std::string* bytes : {&plain, &image})
    {
        CZVVectorEntityInfo read;
        ASSERT_EQ(Read(read, *bytes), 1);
        // Writing the object again and comparing every byte also covers the parts that the checks
        // below do not look at.
        EXPECT_EQ(ImageOf(read), *bytes);
        EXPECT_EQ(read.GetDimTexts().GetSize(), 5);
        EXPECT_EQ(read.GetEdgeNames().GetSize(), 4);
        ASSERT_EQ(read.GetItemCount(), 1);
        EXPECT_EQ(read.GetItem(0).edges.GetSize(), 4);
        // The last point of the last edge: an edge or point lost or shifted on the way would
        // change it.
        EXPECT_EQ(read.GetItem(0).edges[3].points[1].x, _T("-B1"));
    }
    CZVVectorEntityInfo read;
    Read(read, image);
    EXPECT_EQ(read.GetVectorSpecInfo(), _T("长度&CD&0&k\\k\\0;v\\v\\L*2$K;-1000"));
}

TEST(VectorEntityInfo, BytesThatAreNoWholeImageAreRefusedWhole)
{
    CZVVectorEntityInfo described;
    described.ReadFromDataSet(RectangleInfo());
    described.SetVectorSpecInfo(L"长度&CD&0&k\\k\\0$1");
    const std::string image = ImageOf(described);
    std::string version3 = image, hugeCount = image, wrongMagic = image;
    // Offset 4 is the low byte of the version, which becomes 3, one above the highest that the
    // tests see written.
    version3[4] = 3;
    // Bytes 8 to 11 hold the number of dimensions. Low byte first, they now say 0x7fffffff, or
    // 2147483647 texts, in an image of a few hundred bytes at most a handful of which exist, so
    // the count must lead to a refusal.
    hugeCount[8] = '\xff', hugeCount[9] = '\xff', hugeCount[10] = '\xff', hugeCount[11] = '\x7f';
    wrongMagic[0] = 'X';
    // The cut and the lengthened image differ from a good one by a single byte: a missing byte and
    // a left-over byte are both refused.
    const std::string cases[] = {
        "", "ZVVE", image.substr(0, image.size() - 1), image + "x", version3, hugeCount, wrongMagic};
    for (const std::string& bytes : cases)
    {
        CZVVectorEntityInfo info;
        // Sets a template beforehand, so that the empty text checked below proves that a refused
        // read clears it as well.
        info.SetVectorSpecInfo(L"earlier");
        EXPECT_EQ(Read(info, bytes), 0) << bytes.size();
        EXPECT_EQ(info.GetVectorSpecInfo(), _T(""));
        EXPECT_EQ(info.GetItemCount(), 0);
    }
    CZVVectorEntityInfo info;
    // A null buffer is refused even when the length claims twelve bytes.
    EXPECT_EQ(info.ReadFromBuffer(nullptr, 12), 0);
}
