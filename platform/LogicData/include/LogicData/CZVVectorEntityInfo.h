#pragma once
// The entity description of an own-drawn schematic, read from its VectorInfo text and kept
// in the schematic store as a byte image.
//
// VectorInfo: five dimension fields, each ended by ";" (the section's overall sizes as sums
// of dimension names, "0" or "H"; the fourth is the repeat count N of the section's
// repeated edge groups), the edge names each followed by "|", then ";$" and the XML text
// of a CProject_VectorBuildInfoTable data set. Each row of the set is a build item: its id,
// its kind ("hzxx", "JM" for the section) and its edges ("qdm"), joined by "&":
//   LINE|start;end;                  a straight edge
//   ARC_DD|mid;start;end;            an arc through its mid-point
//   CIRCLE|centre;normal;radius;     a whole circle; the radius an expression
//   XHN|p;p;...|b;b;...;             a group of points repeated N times, each with the
//                                    bulge of its segment (bulges may be fewer)
// A point is "x,y,z;" of three expressions: sums of dimension names measured from the
// insertion point, numbers, and in repeated groups the placeholders "<N" (N - j), ">N"
// (j + 1) and "N" of repetition j.
//
// The description of a catalogue schematic may carry instead, or besides, a special-text
// template (GetVectorSpecInfo): the quantities whose values are small tables computed from
// the schematic's parameters ("display&name&value&columns$values|...").
//
// Byte image (WriteToBuffer, ReadFromBuffer), little-endian, texts as u32 byte count and UTF-8:
//   "ZVVE" u32 version | u32 n, n dimension texts | u32 n, n edge names
//   | u32 n items { i32 id, kind, u32 n edges { kind, u32 n points { x, y, z },
//     CIRCLE: radius | XHN: u32 n bulges f64 } }
//   | version 2 only: the special-text template
// A description without a template is written as version 1, so that images written before
// templates existed and images written now read the same.
#include "MFC/Afx.h"

#include <map>
#include <memory>
#include <vector>

class CZVVectorEntityInfo_SimEnt;

class CZVVectorEntityInfo
{
public:
    struct CPointText
    {
        CString x, y, z;
    };
    struct CEdge
    {
        CString kind; // "LINE", "ARC_DD", "CIRCLE" or "XHN"
        CArray<CPointText> points;
        CString radius;        // CIRCLE
        CArray<double> bulges; // XHN
    };
    struct CBuildItem
    {
        int id = 0;
        CString kind;
        CArray<CEdge> edges;
    };

    CZVVectorEntityInfo();
    ~CZVVectorEntityInfo();
    CZVVectorEntityInfo(const CZVVectorEntityInfo&) = delete;
    CZVVectorEntityInfo& operator=(const CZVVectorEntityInfo&) = delete;

    // 1 when the text is a VectorInfo; 0 otherwise, and the description is then empty.
    int ReadFromDataSet(const CString& info);
    // The byte image in a new[] array that the caller frees with delete[]. Returns 1.
    int WriteToBuffer(unsigned char*& buffer, long& length) const;
    // Reads a byte image: 1; 0 for bytes that are no image of a version it knows (short,
    // damaged, counts beyond the bytes, bytes left over), and the description is then empty.
    int ReadFromBuffer(const unsigned char* buffer, long length);
    void Clear();
    // Puts the parameter values into the description: every name of the map that stands
    // as a name in an expression (a dimension text, a coordinate, a radius) is replaced by
    // its value in parentheses ("0" for an empty value). Other names stay.
    void ReBuildVectorInfo(const std::map<CString, CString>& values);
    // The drawing entities of the description, one per build item (a CZVVectorEntityInfo_JM
    // for a section), owned by the description and valid until it changes; null when it
    // has none. Built on first use, also through a const description.
    CArray<CZVVectorEntityInfo_SimEnt*>* GetVectorDrawInfo() const;
    // The edge names, "|" between them ("" without edges).
    CString GetVectorBianInfo() const;

    const CString& GetVectorSpecInfo() const { return m_strSpecInfo; }
    void SetVectorSpecInfo(const CString& specInfo) { m_strSpecInfo = specInfo; }

    const CStringArray& GetDimTexts() const { return m_dims; }
    const CStringArray& GetEdgeNames() const { return m_names; }
    int GetItemCount() const { return (int)m_items.GetSize(); }
    const CBuildItem& GetItem(int i) const { return m_items[i]; }

private:
    void ReleaseEntities();

    CStringArray m_dims;
    CStringArray m_names;
    CArray<CBuildItem> m_items;
    CString m_strSpecInfo;
    mutable CArray<CZVVectorEntityInfo_SimEnt*> m_entities; // built from m_items when asked for
    mutable bool m_bEntitiesBuilt = false;
};

// A point of a drawing entity: three coordinate expressions.
class CZVVectorEntityInfo_Pt
{
public:
    CZVVectorEntityInfo_Pt() = default;
    CZVVectorEntityInfo_Pt(const CString& x, const CString& y, const CString& z) : m_x(x), m_y(y), m_z(z) {}
    const CString& GetPtX() const { return m_x; }
    const CString& GetPtY() const { return m_y; }
    const CString& GetPtZ() const { return m_z; }

private:
    CString m_x, m_y, m_z;
};

// An edge of a section. The kinds below derive from it; the edge owns its points.
class CZVVectorEntityInfo_Bian
{
public:
    virtual ~CZVVectorEntityInfo_Bian() = default;
};

class CZVVectorEntityInfo_Line : public CZVVectorEntityInfo_Bian
{
public:
    CZVVectorEntityInfo_Line(CZVVectorEntityInfo_Pt* start, CZVVectorEntityInfo_Pt* end);
    const CZVVectorEntityInfo_Pt* GetPtStart() const { return m_start.get(); }
    const CZVVectorEntityInfo_Pt* GetPtEnd() const { return m_end.get(); }

private:
    std::unique_ptr<CZVVectorEntityInfo_Pt> m_start, m_end;
};

class CZVVectorEntityInfo_Clrcle : public CZVVectorEntityInfo_Bian
{
public:
    CZVVectorEntityInfo_Clrcle(CZVVectorEntityInfo_Pt* center, CZVVectorEntityInfo_Pt* normal,
                               const CString& radius);
    const CZVVectorEntityInfo_Pt* GetPtCenter() const { return m_center.get(); }
    // The circle's normal, as a point.
    const CZVVectorEntityInfo_Pt* GetPtVer() const { return m_normal.get(); }
    const CString& GetRadio() const { return m_radius; }

private:
    std::unique_ptr<CZVVectorEntityInfo_Pt> m_center, m_normal;
    CString m_radius;
};

class CZVVectorEntityInfo_ArcDD : public CZVVectorEntityInfo_Bian
{
public:
    CZVVectorEntityInfo_ArcDD(CZVVectorEntityInfo_Pt* start, CZVVectorEntityInfo_Pt* high,
                              CZVVectorEntityInfo_Pt* end);
    const CZVVectorEntityInfo_Pt* GetPtStart() const { return m_start.get(); }
    // A point on the arc between its ends.
    const CZVVectorEntityInfo_Pt* GetPtHigh() const { return m_high.get(); }
    const CZVVectorEntityInfo_Pt* GetPtEnd() const { return m_end.get(); }

private:
    std::unique_ptr<CZVVectorEntityInfo_Pt> m_start, m_high, m_end;
};

// A group of points repeated N times, each with the bulge of the segment it begins.
class CZVVectorEntityInfo_XHNBian : public CZVVectorEntityInfo_Bian
{
public:
    CZVVectorEntityInfo_XHNBian() = default;
    ~CZVVectorEntityInfo_XHNBian() override;
    CZVVectorEntityInfo_XHNBian(const CZVVectorEntityInfo_XHNBian&) = delete;
    CZVVectorEntityInfo_XHNBian& operator=(const CZVVectorEntityInfo_XHNBian&) = delete;
    void AddPoint(CZVVectorEntityInfo_Pt* point) { m_points.Add(point); }
    void AddBulge(double bulge) { m_bulges.Add(bulge); }
    CArray<CZVVectorEntityInfo_Pt*>* GetBianPtArr() { return &m_points; }
    CArray<double>* GetBianBugleArr() { return &m_bulges; }

private:
    CArray<CZVVectorEntityInfo_Pt*> m_points; // owned
    CArray<double> m_bulges;
};

// A drawing entity of a description: its build item's kind.
class CZVVectorEntityInfo_SimEnt
{
public:
    explicit CZVVectorEntityInfo_SimEnt(const CString& kind) : m_kind(kind) {}
    virtual ~CZVVectorEntityInfo_SimEnt() = default;
    const CString& GetKind() const { return m_kind; }

private:
    CString m_kind;
};

// The section: its edges in outline order, which it owns, and the repeat count of its
// repeated edge groups as an expression.
class CZVVectorEntityInfo_JM : public CZVVectorEntityInfo_SimEnt
{
public:
    explicit CZVVectorEntityInfo_JM(const CString& dtbl = _T("0"))
        : CZVVectorEntityInfo_SimEnt(_T("JM")), m_dtbl(dtbl)
    {
    }
    ~CZVVectorEntityInfo_JM() override;
    CZVVectorEntityInfo_JM(const CZVVectorEntityInfo_JM&) = delete;
    CZVVectorEntityInfo_JM& operator=(const CZVVectorEntityInfo_JM&) = delete;
    const CString& GetDTBL() const { return m_dtbl; }
    void AddBian(CZVVectorEntityInfo_Bian* edge) { m_edges.Add(edge); }
    CArray<CZVVectorEntityInfo_Bian*>* GetBianArr() { return &m_edges; }

private:
    CString m_dtbl;
    CArray<CZVVectorEntityInfo_Bian*> m_edges;
};
