// The entity description of own-drawn schematics: the VectorInfo text read, the byte image
// written.
#include "LogicData/CProject_VectorBuildInfoTable.h"
#include "LogicData/CZVVectorEntityInfo.h"

#include "CommonBase/ZvMfcFun.h"
#include "Win32/ZvBytes.h"

#include <cmath>
#include <cstring>
#include <cwchar>
#include <cwctype>

void CProject_VectorBuildInfoTable::InitFieldStr()
{
    // The order is that of the _Index constants.
    AddField(CFieldInfo::id, ftInteger, 0);
    // ReadItems takes the item's kind from this field and the text of its edges from the next one.
    AddField(CFieldInfo::hzxx, ftWideString, 0);
    AddField(CFieldInfo::qdm, ftWideString, 0);
}

namespace
{
// The number of fields ahead of the edge names in the text. GetVectorDrawInfo takes the one at
// index 3 as the repeat value of a section.
constexpr int kDimFields = 5;

bool ReadPoint(const CString& text, CZVVectorEntityInfo::CPointText& point)
{
    CStringArray parts;
    ZvMfc::Fun::SplitCString(text, _T(","), parts);
    // Exactly three non-empty coordinates: "0,L,0" is taken, while "0,L", "0,,0" and "0,L,0," are
    // refused. They stay text, because they may be expressions whose names are replaced later.
    if (parts.GetSize() != 3 || text.Right(1) == _T(","))
        return false;
    for (const CString& part : parts)
        if (part.IsEmpty())
            return false;
    point.x = parts[0], point.y = parts[1], point.z = parts[2];
    return true;
}

// Points each ended by ";": exactly `count` of them, or with count 0 at least one.
bool ReadPoints(const CString& text, int count, CArray<CZVVectorEntityInfo::CPointText>& points)
{
    CStringArray parts;
    ZvMfc::Fun::SplitCString(text, _T(";"), parts);
    if (parts.GetSize() == 0 || (count > 0 && parts.GetSize() != count) || text.Right(1) != _T(";"))
        return false;
    for (const CString& part : parts)
    {
        CZVVectorEntityInfo::CPointText point;
        if (!ReadPoint(part, point))
            return false;
        points.Add(point);
    }
    return true;
}

// Numbers each ended by ";"; none at all is an empty text.
bool ReadBulges(const CString& text, CArray<double>& bulges)
{
    if (text.IsEmpty())
        return true;
    CStringArray parts;
    ZvMfc::Fun::SplitCString(text, _T(";"), parts);
    if (text.Right(1) != _T(";"))
        return false;
    for (const CString& part : parts)
    {
        wchar_t* end = nullptr;
        const double v = std::wcstod(part.GetString(), &end);
        // The number must fill the whole part, so "0.5x" is refused. wcstod also accepts "inf" and
        // "nan", which isfinite keeps out. Unlike coordinates, bulges are not expressions.
        if (part.IsEmpty() || !end || *end != L'\0' || !std::isfinite(v))
            return false;
        bulges.Add(v);
    }
    return true;
}

// An edge is its kind, a bar and the data of that kind, for example "LINE|0,0,0;L,0,0;". A kind
// not handled here makes the whole text fail. On failure the edge may be partly filled, and
// ReadEdges then drops it.
bool ReadEdge(const CString& text, CZVVectorEntityInfo::CEdge& edge)
{
    const int bar = text.Find(_T('|'));
    if (bar < 0)
        return false;
    edge.kind = text.Left(bar);
    const CString rest = text.Mid(bar + 1);
    if (edge.kind == _T("LINE"))
        return ReadPoints(rest, 2, edge.points);
    if (edge.kind == _T("ARC_DD"))
        return ReadPoints(rest, 3, edge.points);
    if (edge.kind == _T("CIRCLE"))
    {
        // Two points, then the radius expression, each ended by ";".
        CStringArray parts;
        ZvMfc::Fun::SplitCString(rest, _T(";"), parts);
        if (parts.GetSize() != 3 || rest.Right(1) != _T(";") || parts[2].IsEmpty())
            return false;
        // ReadPoints wants a ";" after each point, so the separators lost in the split are put
        // back. The comma expression stores the radius only once both points have been read, and
        // yields true.
        return ReadPoints(parts[0] + _T(";") + parts[1] + _T(";"), 2, edge.points) &&
               (edge.radius = parts[2], true);
    }
    if (edge.kind == _T("XHN"))
    {
        // The second bar parts the points from the bulges and is required even when there are no
        // bulges: "XHN|0,0,0;|" is valid. The number of bulges is not compared with the number of
        // points.
        const int second = rest.Find(_T('|'));
        return second >= 0 && ReadPoints(rest.Left(second), 0, edge.points) &&
               ReadBulges(rest.Mid(second + 1), edge.bulges);
    }
    return false;
}

bool ReadEdges(const CString& text, CArray<CZVVectorEntityInfo::CEdge>& edges)
{
    CStringArray parts;
    ZvMfc::Fun::SplitCString(text, _T("&"), parts);
    // Here "&" only stands between edges, whereas points and bulges are each ended by their mark;
    // a trailing "&" is therefore an error.
    if (text.Right(1) == _T("&"))
        return false;
    for (const CString& part : parts)
    {
        CZVVectorEntityInfo::CEdge edge;
        if (!ReadEdge(part, edge))
            return false;
        edges.Add(edge);
    }
    return true;
}

bool ReadItems(const CString& xml, CArray<CZVVectorEntityInfo::CBuildItem>& items)
{
    using Field = CProject_VectorBuildInfoTable::CFieldInfo;
    CProject_VectorBuildInfoTable set;
    set.InitFieldStr();
    // An empty XML text is valid and means no items; a text that cannot be loaded is a failure.
    if (!xml.IsEmpty() && !set.LoadDataSetXMLBuf(xml, DATASET_LOAD_REPLACE))
        return false;
    for (int row = 1; row <= set.GetRowCount(); ++row)
    {
        CZVVectorEntityInfo::CBuildItem item;
        item.id = set.GetAsInteger(Field::id, row);
        item.kind = set.GetAsString(Field::hzxx, row);
        if (!ReadEdges(set.GetAsString(Field::qdm, row), item.edges))
            return false;
        items.Add(item);
    }
    return true;
}

void WriteText(Win32::ByteWriter& out, const CString& text)
{
    // The length is passed along, so the text does not depend on its terminating zero.
    out.Str(std::wstring_view(text.GetString(), (size_t)text.GetLength()));
}

bool ReadText(Win32::ByteReader& in, CString& text)
{
    std::wstring read;
    if (!in.Str(read))
        return false;
    text = CString(read.c_str(), (int)read.size());
    return true;
}

// A count of entries that each take at least minBytes: one that the bytes left cannot
// hold is damage, and is refused before anything is allocated for it.
bool ReadCount(Win32::ByteReader& in, size_t minBytes, std::uint32_t& count)
{
    // Dividing the bytes left avoids the overflow that count * minBytes could have: with 100 bytes
    // left and 12 per entry, at most 8 entries are accepted. minBytes must not be 0.
    return in.U32(count) && (size_t)count <= in.Left() / minBytes;
}

bool ReadTexts(Win32::ByteReader& in, CStringArray& texts)
{
    std::uint32_t n = 0;
    // Even an empty text takes 4 bytes. The other minimums build on this: 12 for a point of three
    // texts, 8 for an edge (kind and point count), 12 for an item (id, kind and edge count). They
    // must follow changes of the layout.
    if (!ReadCount(in, 4, n))
        return false;
    for (std::uint32_t i = 0; i < n; ++i)
    {
        CString text;
        if (!ReadText(in, text))
            return false;
        texts.Add(text);
    }
    return true;
}

// Reads the fields in the order in which WriteToBuffer writes them for an edge; a change in one
// needs the same change in the other.
bool ReadEdgeImage(Win32::ByteReader& in, CZVVectorEntityInfo::CEdge& edge)
{
    std::uint32_t points = 0;
    if (!ReadText(in, edge.kind) || !ReadCount(in, 12, points))
        return false;
    for (std::uint32_t p = 0; p < points; ++p)
    {
        CZVVectorEntityInfo::CPointText point;
        if (!ReadText(in, point.x) || !ReadText(in, point.y) || !ReadText(in, point.z))
            return false;
        edge.points.Add(point);
    }
    // The radius of a circle and the bulges of a repeated group follow their points.
    if (edge.kind == _T("CIRCLE"))
        return ReadText(in, edge.radius);
    if (edge.kind == _T("XHN"))
    {
        std::uint32_t bulges = 0;
        if (!ReadCount(in, 8, bulges))
            return false;
        for (std::uint32_t b = 0; b < bulges; ++b)
        {
            double v = 0.0;
            if (!in.F64(v))
                return false;
            edge.bulges.Add(v);
        }
    }
    return true;
}

bool ReadItemImage(Win32::ByteReader& in, CZVVectorEntityInfo::CBuildItem& item)
{
    // Fixed-width types keep the image independent of the size of int.
    std::int32_t id = 0;
    std::uint32_t edges = 0;
    if (!in.I32(id) || !ReadText(in, item.kind) || !ReadCount(in, 8, edges))
        return false;
    item.id = id;
    for (std::uint32_t e = 0; e < edges; ++e)
    {
        CZVVectorEntityInfo::CEdge edge;
        if (!ReadEdgeImage(in, edge))
            return false;
        item.edges.Add(edge);
    }
    return true;
}
} // namespace

CZVVectorEntityInfo::CZVVectorEntityInfo() = default;

CZVVectorEntityInfo::~CZVVectorEntityInfo()
{
    ReleaseEntities();
}

// The object owns its entities, so pointers got through GetVectorDrawInfo are dead after this.
// Resetting the flag makes the next GetVectorDrawInfo build them again.
void CZVVectorEntityInfo::ReleaseEntities()
{
    for (CZVVectorEntityInfo_SimEnt* e : m_entities)
        delete e;
    m_entities.RemoveAll();
    m_bEntitiesBuilt = false;
}

void CZVVectorEntityInfo::Clear()
{
    ReleaseEntities();
    m_dims.RemoveAll();
    m_names.RemoveAll();
    m_items.RemoveAll();
    m_strSpecInfo.Empty();
}

namespace
{
// The expression with every name of the map replaced by its value in parentheses. Numbers
// (with their exponents) are passed over whole, so that "1e3" keeps its "e3".
CString Substitute(const CString& text, const std::map<CString, CString>& values)
{
    // A single pass from left to right in which inserted values are not searched again. With L =
    // "100" and B = "H-1", "L+2*B" becomes "(100)+2*(H-1)", and H stays even if the map has it.
    // Without the parentheses, 2*H-1 would be calculated.
    CString out;
    const int n = text.GetLength();
    for (int i = 0; i < n;)
    {
        const wchar_t c = text[i];
        if (std::iswdigit(c) || (c == L'.' && i + 1 < n && std::iswdigit(text[i + 1])))
        {
            int j = i;
            while (j < n && (std::iswdigit(text[j]) || text[j] == L'.'))
                ++j;
            if (j < n && (text[j] == L'e' || text[j] == L'E'))
            {
                // An "e" belongs to the number only if digits follow, with or without a sign. In
                // "1.5e-3", j stops at the "e" (3), k passes the sign to 5, and j ends at 6. In
                // "2eb" the number is just "2" and "eb" is looked up as a name.
                int k = j + 1;
                if (k < n && (text[k] == L'+' || text[k] == L'-'))
                    ++k;
                if (k < n && std::iswdigit(text[k]))
                {
                    j = k;
                    while (j < n && std::iswdigit(text[j]))
                        ++j;
                }
            }
            out += text.Mid(i, j - i);
            i = j;
        }
        else if (std::iswalpha(c) || c == L'_')
        {
            // Takes the longest run of letters, digits and underscores, so a value for "L" does
            // not touch "L1".
            int j = i;
            while (j < n && (std::iswalnum(text[j]) || text[j] == L'_'))
                ++j;
            const CString name = text.Mid(i, j - i);
            // Names without a value, such as those of functions, stay as they are. An empty value
            // becomes "(0)", since "()" could not be calculated.
            const auto it = values.find(name);
            if (it == values.end())
                out += name;
            else
                out += _T("(") + (it->second.IsEmpty() ? CString(_T("0")) : it->second) + _T(")");
            i = j;
        }
        else
        {
            out += c;
            ++i;
        }
    }
    return out;
}

CZVVectorEntityInfo_Pt* MakePoint(const CZVVectorEntityInfo::CPointText& p)
{
    return new CZVVectorEntityInfo_Pt(p.x, p.y, p.z);
}

// Returns a new edge that the caller has to hand on or delete; GetVectorDrawInfo gives it to a
// section. A kind other than the three tested becomes a repeated group.
CZVVectorEntityInfo_Bian* MakeEdge(const CZVVectorEntityInfo::CEdge& edge)
{
    const auto& pts = edge.points;
    if (edge.kind == _T("LINE"))
        return new CZVVectorEntityInfo_Line(MakePoint(pts[0]), MakePoint(pts[1]));
    // The stored order differs from that of the constructor: the first stored point goes to
    // m_high, the second to m_start and the third to m_end.
    if (edge.kind == _T("ARC_DD"))
        return new CZVVectorEntityInfo_ArcDD(MakePoint(pts[1]), MakePoint(pts[0]), MakePoint(pts[2]));
    if (edge.kind == _T("CIRCLE"))
        return new CZVVectorEntityInfo_Clrcle(MakePoint(pts[0]), MakePoint(pts[1]), edge.radius);
    auto* group = new CZVVectorEntityInfo_XHNBian;
    for (const auto& p : pts)
        group->AddPoint(MakePoint(p));
    for (double b : edge.bulges)
        group->AddBulge(b);
    return group;
}
} // namespace

void CZVVectorEntityInfo::ReBuildVectorInfo(const std::map<CString, CString>& values)
{
    // The entities were built from the old expressions, so they go before the texts change.
    ReleaseEntities();
    // The expressions are overwritten in place. Once L has become "(100)", a later call with
    // another L finds nothing to replace, so other values need the description to be read again.
    // Names without a value remain and can be filled by a later call.
    for (INT_PTR i = 0; i < m_dims.GetSize(); ++i)
        m_dims[i] = Substitute(m_dims[i], values);
    for (CBuildItem& item : m_items)
        for (CEdge& edge : item.edges)
        {
            for (CPointText& p : edge.points)
                p.x = Substitute(p.x, values), p.y = Substitute(p.y, values), p.z = Substitute(p.z, values);
            if (!edge.radius.IsEmpty())
                edge.radius = Substitute(edge.radius, values);
        }
}

CString CZVVectorEntityInfo::GetVectorBianInfo() const
{
    CString text;
    // The bar is put only between names: the "a|b|" of the description comes back as "a|b".
    for (INT_PTR i = 0; i < m_names.GetSize(); ++i)
        text += (i ? _T("|") : _T("")) + m_names[i];
    return text;
}

CArray<CZVVectorEntityInfo_SimEnt*>* CZVVectorEntityInfo::GetVectorDrawInfo() const
{
    // The entities are built on the first call and kept. The returned array still belongs to this
    // object and is emptied by Clear, by the two read methods and by ReBuildVectorInfo.
    if (!m_bEntitiesBuilt)
    {
        m_bEntitiesBuilt = true;
        // An image may carry fewer dimension fields than the text form, hence the check before the
        // fourth is used.
        const CString repeat = m_dims.GetSize() > 3 ? m_dims[3] : CString(_T("0"));
        for (const CBuildItem& item : m_items)
        {
            // Items other than "JM" are represented by their kind alone; their edges are not
            // turned into entities.
            if (item.kind != _T("JM"))
            {
                m_entities.Add(new CZVVectorEntityInfo_SimEnt(item.kind));
                continue;
            }
            auto* section = new CZVVectorEntityInfo_JM(repeat);
            for (const CEdge& edge : item.edges)
                section->AddBian(MakeEdge(edge));
            m_entities.Add(section);
        }
    }
    // Callers get null, not an empty array, when there are no items.
    return m_entities.IsEmpty() ? nullptr : &m_entities;
}

CZVVectorEntityInfo_Line::CZVVectorEntityInfo_Line(CZVVectorEntityInfo_Pt* start, CZVVectorEntityInfo_Pt* end)
    : m_start(start), m_end(end)
{
}

CZVVectorEntityInfo_Clrcle::CZVVectorEntityInfo_Clrcle(CZVVectorEntityInfo_Pt* center,
                                                       CZVVectorEntityInfo_Pt* normal, const CString& radius)
    : m_center(center), m_normal(normal), m_radius(radius)
{
}

CZVVectorEntityInfo_ArcDD::CZVVectorEntityInfo_ArcDD(CZVVectorEntityInfo_Pt* start,
                                                     CZVVectorEntityInfo_Pt* high,
                                                     CZVVectorEntityInfo_Pt* end)
    : m_start(start), m_high(high), m_end(end)
{
}

// The group owns the points given to AddPoint, so a point must not be shared with another edge.
CZVVectorEntityInfo_XHNBian::~CZVVectorEntityInfo_XHNBian()
{
    for (CZVVectorEntityInfo_Pt* p : m_points)
        delete p;
}

// The section owns its edges and deletes them through the base type, which therefore needs a
// virtual destructor.
CZVVectorEntityInfo_JM::~CZVVectorEntityInfo_JM()
{
    for (CZVVectorEntityInfo_Bian* e : m_edges)
        delete e;
}

// The text is five fields, the edge names, a "$" and the XML of the items:
// "d1;d2;d3;d4;d5;a|b|;$<xml>". Returns 1 on success; on failure it returns 0 and leaves the
// object empty, not with its former content.
int CZVVectorEntityInfo::ReadFromDataSet(const CString& info)
{
    Clear();
    // The first "$" is the border, so further ones belong to the XML.
    const int dollar = info.Find(_T('$'));
    const CString head = dollar < 0 ? CString() : info.Left(dollar);
    CStringArray fields;
    ZvMfc::Fun::SplitCString(head, _T(";"), fields);
    if (dollar < 0 || fields.GetSize() != kDimFields + 1 || head.Right(1) != _T(";"))
        return 0;
    const CString names = fields[kDimFields];
    CStringArray edgeNames;
    ZvMfc::Fun::SplitCString(names, _T("|"), edgeNames);
    if (!names.IsEmpty() && names.Right(1) != _T("|"))
        return 0;
    // Read into a local array and stored only after everything has been accepted, so a bad item
    // leaves no half-filled description.
    CArray<CBuildItem> items;
    if (!ReadItems(info.Mid(dollar + 1), items))
        return 0;
    for (int i = 0; i < kDimFields; ++i)
        m_dims.Add(fields[i]);
    m_names.Copy(edgeNames);
    m_items.Copy(items);
    return 1;
}

int CZVVectorEntityInfo::ReadFromBuffer(const unsigned char* buffer, long length)
{
    Clear();
    // Mark and version alone take 8 bytes; the check also keeps a negative length from becoming a
    // huge size_t.
    if (!buffer || length < 8)
        return 0;
    Win32::ByteReader in(buffer, (size_t)length);
    char magic[4] = {};
    std::uint32_t version = 0, items = 0;
    CStringArray dims, names;
    CArray<CBuildItem> read;
    // The reads run in the order of the image and the chain stops at the first failure, so later
    // parts are not read from a wrong position. Other versions are refused.
    bool ok = in.Raw(magic, 4) && std::memcmp(magic, "ZVVE", 4) == 0 && in.U32(version) &&
              (version == 1 || version == 2) && ReadTexts(in, dims) && ReadTexts(in, names) &&
              ReadCount(in, 12, items);
    for (std::uint32_t i = 0; ok && i < items; ++i)
    {
        CBuildItem item;
        ok = ReadItemImage(in, item);
        if (ok)
            read.Add(item);
    }
    CString specInfo;
    if (ok && version == 2)
        ok = ReadText(in, specInfo);
    // Bytes left over are refused like missing ones: the image has to end exactly where its
    // content does.
    if (!ok || !in.AtEnd())
        return 0;
    m_dims.Copy(dims);
    m_names.Copy(names);
    m_items.Copy(read);
    m_strSpecInfo = specInfo;
    return 1;
}

// Writes the image that ReadFromBuffer takes: mark, version, dimension fields, edge names, items,
// then the special text if there is one. After ReBuildVectorInfo it holds the replaced
// expressions, not the original names. Built entities are not written, as they can be derived from
// the items.
int CZVVectorEntityInfo::WriteToBuffer(unsigned char*& buffer, long& length) const
{
    Win32::ByteWriter out;
    out.Raw("ZVVE", 4);
    // Version 2 differs only by the text at the end, so a description without it is written as
    // version 1 and stays readable where only that version is known.
    out.U32(m_strSpecInfo.IsEmpty() ? 1 : 2);
    out.U32((std::uint32_t)m_dims.GetSize());
    for (const CString& d : m_dims)
        WriteText(out, d);
    out.U32((std::uint32_t)m_names.GetSize());
    for (const CString& n : m_names)
        WriteText(out, n);
    out.U32((std::uint32_t)m_items.GetSize());
    for (const CBuildItem& item : m_items)
    {
        out.I32(item.id);
        WriteText(out, item.kind);
        out.U32((std::uint32_t)item.edges.GetSize());
        for (const CEdge& edge : item.edges)
        {
            WriteText(out, edge.kind);
            out.U32((std::uint32_t)edge.points.GetSize());
            for (const CPointText& p : edge.points)
                WriteText(out, p.x), WriteText(out, p.y), WriteText(out, p.z);
            // These conditions must match ReadEdgeImage: a radius or bulges written for another
            // kind would be read as the start of the next edge.
            if (edge.kind == _T("CIRCLE"))
                WriteText(out, edge.radius);
            else if (edge.kind == _T("XHN"))
            {
                out.U32((std::uint32_t)edge.bulges.GetSize());
                for (double b : edge.bulges)
                    out.F64(b);
            }
        }
    }
    if (!m_strSpecInfo.IsEmpty())
        WriteText(out, m_strSpecInfo);
    length = (long)out.Size();
    // The caller receives the buffer and must free it with delete[]. A pointer that was in the
    // argument before is overwritten, not freed.
    buffer = new unsigned char[out.Size()];
    std::memcpy(buffer, out.Data(), out.Size());
    return 1;
}
