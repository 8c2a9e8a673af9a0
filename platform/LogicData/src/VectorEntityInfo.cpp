// The entity description of own-drawn schematics: the VectorInfo text read, the byte image
// written.
#include "LogicData/CProject_VectorBuildInfoTable.h"
#include "LogicData/CZVVectorEntityInfo.h"

#include "CommonBase/ZvMfcFun.h"
#include "Win32/ZvBytes.h"

#include <cstring>

void CProject_VectorBuildInfoTable::InitFieldStr()
{
    // The order is that of the _Index constants.
    AddField(CFieldInfo::id, ftInteger, 0);
    AddField(CFieldInfo::hzxx, ftWideString, 0);
    AddField(CFieldInfo::qdm, ftWideString, 0);
}

namespace
{
constexpr int kDimFields = 5;

bool ReadPoint(const CString& text, CZVVectorEntityInfo::CPointText& point)
{
    CStringArray parts;
    ZvMfc::Fun::SplitCString(text, _T(","), parts);
    if (parts.GetSize() != 3 || text.Right(1) == _T(","))
        return false;
    for (const CString& part : parts)
        if (part.IsEmpty())
            return false;
    point.x = parts[0], point.y = parts[1], point.z = parts[2];
    return true;
}

bool ReadEdge(const CString& text, CZVVectorEntityInfo::CEdge& edge)
{
    const int bar = text.Find(_T('|'));
    if (bar < 0)
        return false;
    edge.kind = text.Left(bar);
    const int arity = edge.kind == _T("LINE") ? 2 : edge.kind == _T("ARC_DD") ? 3 : 0;
    const CString points = text.Mid(bar + 1);
    CStringArray parts;
    ZvMfc::Fun::SplitCString(points, _T(";"), parts);
    if (arity == 0 || parts.GetSize() != arity || points.Right(1) != _T(";"))
        return false;
    for (const CString& part : parts)
    {
        CZVVectorEntityInfo::CPointText point;
        if (!ReadPoint(part, point))
            return false;
        edge.points.Add(point);
    }
    return true;
}

bool ReadEdges(const CString& text, CArray<CZVVectorEntityInfo::CEdge>& edges)
{
    CStringArray parts;
    ZvMfc::Fun::SplitCString(text, _T("&"), parts);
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
    return in.U32(count) && (size_t)count <= in.Left() / minBytes;
}

bool ReadTexts(Win32::ByteReader& in, CStringArray& texts)
{
    std::uint32_t n = 0;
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
    return true;
}

bool ReadItemImage(Win32::ByteReader& in, CZVVectorEntityInfo::CBuildItem& item)
{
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

void CZVVectorEntityInfo::Clear()
{
    m_dims.RemoveAll();
    m_names.RemoveAll();
    m_items.RemoveAll();
    m_strSpecInfo.Empty();
}

int CZVVectorEntityInfo::ReadFromDataSet(const CString& info)
{
    Clear();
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
    if (!buffer || length < 8)
        return 0;
    Win32::ByteReader in(buffer, (size_t)length);
    char magic[4] = {};
    std::uint32_t version = 0, items = 0;
    CStringArray dims, names;
    CArray<CBuildItem> read;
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
    CString spec;
    if (ok && version == 2)
        ok = ReadText(in, spec);
    if (!ok || !in.AtEnd())
        return 0;
    m_dims.Copy(dims);
    m_names.Copy(names);
    m_items.Copy(read);
    m_strSpecInfo = spec;
    return 1;
}

int CZVVectorEntityInfo::WriteToBuffer(unsigned char*& buffer, long& length) const
{
    Win32::ByteWriter out;
    out.Raw("ZVVE", 4);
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
        }
    }
    if (!m_strSpecInfo.IsEmpty())
        WriteText(out, m_strSpecInfo);
    length = (long)out.Size();
    buffer = new unsigned char[out.Size()];
    std::memcpy(buffer, out.Data(), out.Size());
    return 1;
}
