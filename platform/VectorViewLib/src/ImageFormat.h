#pragma once
// The byte image of schematic documents and the SVG writer (see CGraphicDocument.h).
#include "MFC/Afx.h"
#include "VectorViewLib/CGePoint2d.h"
#include "Win32/ZvBytes.h"

#include <string>

namespace VectorViewLib::detail
{
// The platform's byte writer and reader, with the points and texts of drawables.
class ImageWriter : public Win32::ByteWriter
{
public:
    void Point(CGePoint2d p) { F64(p.x), F64(p.y); }
    void Text(const CString& text) { Str(std::wstring_view(text.GetString(), (size_t)text.GetLength())); }
};

class ImageReader : public Win32::ByteReader
{
public:
    ImageReader(const BYTE* begin, const BYTE* end) : ByteReader(begin, (size_t)(end - begin)) {}
    bool Point(CGePoint2d& p) { return F64(p.x) && F64(p.y); }
    bool Text(CString& text)
    {
        std::wstring t;
        if (!Str(t))
            return false;
        text = CString(t);
        return true;
    }
};

// SVG of a document: the caller flips y (drawing y up, SVG y down) through Y().
class SvgWriter
{
public:
    std::wstring& Out() { return m_out; }
    static std::wstring Number(double v);
    static std::wstring Escape(const CString& text);
    // ' stroke="#rrggbb"' (or fill), with its opacity when the colour is not opaque
    static std::wstring Stroke(unsigned long argb) { return Paint(L"stroke", argb); }
    static std::wstring Fill(unsigned long argb) { return Paint(L"fill", argb); }
    static std::wstring Paint(const wchar_t* what, unsigned long argb);
    double Y(double y) const { return -y; }

private:
    std::wstring m_out;
};
} // namespace VectorViewLib::detail
