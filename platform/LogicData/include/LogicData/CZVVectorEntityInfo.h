#pragma once
// The entity description of an own-drawn schematic, read from its VectorInfo text and kept
// in the schematic store as a byte image.
//
// VectorInfo: five dimension fields, each ended by ";" (the section's overall sizes as sums
// of dimension names, "0" or "H"), the edge names each followed by "|", then ";$" and the
// XML text of a CProject_VectorBuildInfoTable data set. Each row of the set is a build item:
// its id, its kind ("hzxx") and its edges ("qdm"): items joined by "&", each "LINE|" with
// the texts of its start and end point, or "ARC_DD|" with those of its mid-point, start and
// end; a point text is "x,y,z;", where x and y are sums of dimension names measured from the
// insertion point.
//
// The description of a catalogue schematic may carry instead, or besides, a special-text
// template (GetVectorSpecInfo): the quantities whose values are small tables computed from
// the schematic's parameters ("display&name&value&columns$values|...").
//
// Byte image (WriteToBuffer, ReadFromBuffer), little-endian, texts as u32 byte count and UTF-8:
//   "ZVVE" u32 version | u32 n, n dimension texts | u32 n, n edge names
//   | u32 n items { i32 id, kind, u32 n edges { kind, u32 n points { x, y, z } } }
//   | version 2 only: the special-text template
// A description without a template is written as version 1, so that images written before
// templates existed and images written now read the same.
#include "MFC/Afx.h"

class CZVVectorEntityInfo
{
public:
    struct CPointText
    {
        CString x, y, z;
    };
    struct CEdge
    {
        CString kind; // "LINE" or "ARC_DD"
        CArray<CPointText> points;
    };
    struct CBuildItem
    {
        int id = 0;
        CString kind;
        CArray<CEdge> edges;
    };

    CZVVectorEntityInfo() = default;

    // 1 when the text is a VectorInfo; 0 otherwise, and the description is then empty.
    int ReadFromDataSet(const CString& info);
    // The byte image in a new[] array that the caller frees with delete[]. Returns 1.
    int WriteToBuffer(unsigned char*& buffer, long& length) const;
    // Reads a byte image: 1; 0 for bytes that are no image of a version it knows (short,
    // damaged, counts beyond the bytes, bytes left over), and the description is then empty.
    int ReadFromBuffer(const unsigned char* buffer, long length);
    void Clear();

    const CString& GetVectorSpecInfo() const { return m_strSpecInfo; }
    void SetVectorSpecInfo(const CString& spec) { m_strSpecInfo = spec; }

    const CStringArray& GetDimTexts() const { return m_dims; }
    const CStringArray& GetEdgeNames() const { return m_names; }
    int GetItemCount() const { return (int)m_items.GetSize(); }
    const CBuildItem& GetItem(int i) const { return m_items[i]; }

private:
    CStringArray m_dims;
    CStringArray m_names;
    CArray<CBuildItem> m_items;
    CString m_strSpecInfo;
};
