#pragma once
// The drawables of a schematic document. A document owns the drawables in its list
// (CGraphicDocument::GetDrawableObjs); whoever takes one out of the list owns it.
//
// Kinds (run-time classes):
//   CLine      a segment; a named line is an edge parameter of the schematic
//   CCircle    a circle; CArc, a part of a circle from a start to an end angle
//              (radians, counter-clockwise)
//   CPLine     a polyline: points with one bulge each (tan of a quarter of the arc's
//              angle, 0 straight) for the segment to the next point, edge names and
//              edge option lists per segment; closed or open
//   CText      a text at a position (its lower left corner) with a height
//   CTextParm  a parameter text: a text that shows the value of a named parameter of
//              the schematic, with its check rule (a regular expression), a message
//              kept with the value, the data type of the parameter and its style (an
//              editable value, one that takes any text, the value of a special
//              schematic, or a label the user cannot edit)
//   CCombRect  a frame rectangle that stands for a sub-graph (its vector id text):
//              in a sub-graph its outline, in a main graph the slot that receives it
//   CCenterPoint  a marked point of the schematic (a section's insertion point) with a
//              name, a second text and a marker style
#include "GDIPlus/GdiPlus.h"
#include "VectorViewLib/CGePoint2d.h"

#include <string>

namespace VectorViewLib::detail
{
class ImageWriter;
class ImageReader;
class SvgWriter;
} // namespace VectorViewLib::detail

class CDrawable : public CObject
{
    DECLARE_DYNAMIC(CDrawable)
public:
    ~CDrawable() override = default;

    Gdiplus::Color GetColor() const { return m_color; }
    void SetColor(Gdiplus::Color color) { m_color = color; }
    int GetIsShow() const { return m_nIsShow; }
    void SetIsShow(int show) { m_nIsShow = show ? 1 : 0; }

    // Moves the drawable by (dx, dy).
    virtual void Offset(double dx, double dy) = 0;
    // Grows [min, max] to take in the drawable.
    virtual void AddExtents(CGePoint2d& min, CGePoint2d& max, bool& any) const = 0;
    // A copy of the same class and content, which the caller owns.
    virtual CDrawable* Clone() const = 0;

    // The byte image of the drawable's own fields (see CGraphicDocument for the whole).
    virtual BYTE GetImageKind() const = 0;
    virtual void WriteImage(VectorViewLib::detail::ImageWriter& out) const;
    virtual bool ReadImage(VectorViewLib::detail::ImageReader& in);
    virtual void WriteSvg(VectorViewLib::detail::SvgWriter& out) const = 0;

protected:
    CDrawable() = default;
    CDrawable(const CDrawable&) = default;
    CDrawable& operator=(const CDrawable&) = default;

private:
    Gdiplus::Color m_color{Gdiplus::Color::White};
    int m_nIsShow = 1;
};

class CLine : public CDrawable
{
    DECLARE_DYNCREATE(CLine)
public:
    CLine() = default;
    CLine(CGePoint2d start, CGePoint2d end, Gdiplus::Color color, const CString& parmName = _T(""),
          const CString& parmOption = _T(""));

    CGePoint2d GetStartPoint() const { return m_start; }
    CGePoint2d GetEndPoint() const { return m_end; }
    void SetPoints(CGePoint2d start, CGePoint2d end) { m_start = start, m_end = end; }
    const CString& GetParmName() const { return m_strParmName; }
    const CString& GetParmOption() const { return m_strParmOption; }

    void Offset(double dx, double dy) override;
    void AddExtents(CGePoint2d& min, CGePoint2d& max, bool& any) const override;
    CDrawable* Clone() const override { return new CLine(*this); }
    BYTE GetImageKind() const override { return 1; }
    void WriteImage(VectorViewLib::detail::ImageWriter& out) const override;
    bool ReadImage(VectorViewLib::detail::ImageReader& in) override;
    void WriteSvg(VectorViewLib::detail::SvgWriter& out) const override;

private:
    CGePoint2d m_start, m_end;
    CString m_strParmName;
    CString m_strParmOption;
};

class CCircle : public CDrawable
{
    DECLARE_DYNCREATE(CCircle)
public:
    CCircle() = default;
    CCircle(CGePoint2d center, double radius, Gdiplus::Color color, const CString& parmName = _T(""));

    CGePoint2d Center() const { return m_center; }
    double Radius() const { return m_dRadius; }
    const CString& GetParmName() const { return m_strParmName; }

    void Offset(double dx, double dy) override;
    void AddExtents(CGePoint2d& min, CGePoint2d& max, bool& any) const override;
    CDrawable* Clone() const override { return new CCircle(*this); }
    BYTE GetImageKind() const override { return 2; }
    void WriteImage(VectorViewLib::detail::ImageWriter& out) const override;
    bool ReadImage(VectorViewLib::detail::ImageReader& in) override;
    void WriteSvg(VectorViewLib::detail::SvgWriter& out) const override;

protected:
    CGePoint2d m_center;
    double m_dRadius = 0.0;
    CString m_strParmName;
};

class CArc : public CCircle
{
    DECLARE_DYNCREATE(CArc)
public:
    CArc() = default;
    CArc(CGePoint2d center, double radius, double startAngle, double endAngle, Gdiplus::Color color,
         const CString& parmName = _T(""));

    double StartAngle() const { return m_dStartAngle; }
    double EndAngle() const { return m_dEndAngle; }
    CGePoint2d StartPoint() const;
    CGePoint2d EndPoint() const;

    void AddExtents(CGePoint2d& min, CGePoint2d& max, bool& any) const override;
    CDrawable* Clone() const override { return new CArc(*this); }
    BYTE GetImageKind() const override { return 3; }
    void WriteImage(VectorViewLib::detail::ImageWriter& out) const override;
    bool ReadImage(VectorViewLib::detail::ImageReader& in) override;
    void WriteSvg(VectorViewLib::detail::SvgWriter& out) const override;

private:
    double Sweep() const;

    double m_dStartAngle = 0.0;
    double m_dEndAngle = 0.0;
};

class CPLine : public CDrawable
{
    DECLARE_DYNCREATE(CPLine)
public:
    CPLine() = default;
    // Point i carries bulge i, edge name i and option list i for the segment to point i + 1.
    void AddVertex(CGePoint2d point, double bulge, const CString& edgeName = _T(""),
                   const CString& edgeOption = _T(""));
    void SetClosed(int closed) { m_nClosed = closed ? 1 : 0; }
    int IsClosed() const { return m_nClosed; }

    int GetCount() const { return (int)m_points.GetSize(); }
    const CArray<CGePoint2d>& GetPoints() const { return m_points; }
    const CArray<double>& GetBulges() const { return m_bulges; }
    const CStringArray& GetEdgeNames() const { return m_names; }
    const CStringArray& GetEdgeOptions() const { return m_options; }

    void Offset(double dx, double dy) override;
    void AddExtents(CGePoint2d& min, CGePoint2d& max, bool& any) const override;
    CDrawable* Clone() const override { return new CPLine(*this); }
    BYTE GetImageKind() const override { return 4; }
    void WriteImage(VectorViewLib::detail::ImageWriter& out) const override;
    bool ReadImage(VectorViewLib::detail::ImageReader& in) override;
    void WriteSvg(VectorViewLib::detail::SvgWriter& out) const override;

private:
    CArray<CGePoint2d> m_points;
    CArray<double> m_bulges;
    CStringArray m_names;
    CStringArray m_options;
    int m_nClosed = 1;
};

class CText : public CDrawable
{
    DECLARE_DYNCREATE(CText)
public:
    CText() = default;
    CText(CGePoint2d position, const CString& text, double height, Gdiplus::Color color);

    const CString& GetText() const { return m_strText; }
    void SetText(const CString& text) { m_strText = text; }
    CGePoint2d GetPosition() const { return m_position; }
    double GetHeight() const { return m_dHeight; }

    void Offset(double dx, double dy) override;
    // A text is taken as 0.6 of its height wide per character.
    void AddExtents(CGePoint2d& min, CGePoint2d& max, bool& any) const override;
    CDrawable* Clone() const override { return new CText(*this); }
    BYTE GetImageKind() const override { return 5; }
    void WriteImage(VectorViewLib::detail::ImageWriter& out) const override;
    bool ReadImage(VectorViewLib::detail::ImageReader& in) override;
    void WriteSvg(VectorViewLib::detail::SvgWriter& out) const override;

private:
    CGePoint2d m_position;
    CString m_strText;
    double m_dHeight = 100.0;
};

class CTextParm : public CText
{
    DECLARE_DYNCREATE(CTextParm)
public:
    CTextParm() = default;
    // The shown text is the parameter's value.
    CTextParm(CGePoint2d position, const CString& value, const CString& parmName, double height,
              Gdiplus::Color color, const CString& regularExp = _T(""), const CString& msgInfo = _T(""),
              int dataType = 0);

    // How the view offers the text (CVectorView's AddParmText calls set it).
    enum Style
    {
        Style_Parm = 0,     // an editable parameter value
        Style_NoRegExp = 1, // an editable value that no check rule ever governs
        Style_ForSS = 2,    // an editable value of a special schematic, with its message
        Style_NoEdit = 3    // a label: shown, never edited, no parameter of the schematic
    };

    const CString& GetParmName() const { return m_strParmName; }
    const CString& GetParmRegularExp() const { return m_strRegularExp; }
    const CString& GetMsgInfo() const { return m_strMsgInfo; }
    void SetMsgInfo(const CString& msg) { m_strMsgInfo = msg; }
    int GetDataType() const { return m_nDataType; }
    void SetDataType(int dataType) { m_nDataType = dataType; }
    int GetStyle() const { return m_nStyle; }
    void SetStyle(int style) { m_nStyle = style; }
    int IsEditable() const { return m_nStyle != Style_NoEdit ? 1 : 0; }

    CDrawable* Clone() const override { return new CTextParm(*this); }
    BYTE GetImageKind() const override { return 6; }
    void WriteImage(VectorViewLib::detail::ImageWriter& out) const override;
    bool ReadImage(VectorViewLib::detail::ImageReader& in) override;
    void WriteSvg(VectorViewLib::detail::SvgWriter& out) const override;

private:
    std::wstring StyleAttr() const;

    CString m_strParmName;
    CString m_strRegularExp;
    CString m_strMsgInfo;
    int m_nDataType = 0;
    int m_nStyle = Style_Parm;
};

class CCombRect : public CDrawable
{
    DECLARE_DYNCREATE(CCombRect)
public:
    CCombRect() = default;
    CCombRect(CGePoint2d p1, CGePoint2d p2, const CString& vectorId, Gdiplus::Color color);

    const CString& GetVectorId() const { return m_strVectorId; }
    void GetPoint(CGePoint2d& p1, CGePoint2d& p2) const { p1 = m_p1, p2 = m_p2; }

    // Moves every drawable of the list by to - from: the sub-graph that this frame
    // outlines, carried from the frame's corner onto a slot's corner.
    void transformBy(CArray<CDrawable*>*& drawables, CGePoint2d from, CGePoint2d to);

    void Offset(double dx, double dy) override;
    void AddExtents(CGePoint2d& min, CGePoint2d& max, bool& any) const override;
    CDrawable* Clone() const override { return new CCombRect(*this); }
    BYTE GetImageKind() const override { return 7; }
    void WriteImage(VectorViewLib::detail::ImageWriter& out) const override;
    bool ReadImage(VectorViewLib::detail::ImageReader& in) override;
    void WriteSvg(VectorViewLib::detail::SvgWriter& out) const override;

private:
    CGePoint2d m_p1, m_p2;
    CString m_strVectorId;
};

class CCenterPoint : public CDrawable
{
    DECLARE_DYNCREATE(CCenterPoint)
public:
    CCenterPoint() = default;
    CCenterPoint(CGePoint2d point, const CString& name, const CString& text, Gdiplus::Color color, int style);

    CGePoint2d GetPoint() const { return m_point; }
    const CString& GetName() const { return m_strName; }
    const CString& GetText() const { return m_strText; }
    int GetStyle() const { return m_nStyle; }

    void Offset(double dx, double dy) override;
    void AddExtents(CGePoint2d& min, CGePoint2d& max, bool& any) const override;
    CDrawable* Clone() const override { return new CCenterPoint(*this); }
    BYTE GetImageKind() const override { return 8; }
    void WriteImage(VectorViewLib::detail::ImageWriter& out) const override;
    bool ReadImage(VectorViewLib::detail::ImageReader& in) override;
    void WriteSvg(VectorViewLib::detail::SvgWriter& out) const override;

private:
    CGePoint2d m_point;
    CString m_strName;
    CString m_strText;
    int m_nStyle = 0;
};
