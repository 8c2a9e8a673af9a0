#pragma once
// The byte image of schematic documents and the SVG writer (see CGraphicDocument.h).
#include "MFC/Afx.h"
#include "VectorViewLib/CGePoint2d.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace VectorViewLib::detail
{
class ImageWriter
{
public:
    void U8(BYTE v) { m_bytes.push_back(v); }
    void U32(std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            m_bytes.push_back((BYTE)(v >> (8 * i)));
    }
    void I32(int v) { U32((std::uint32_t)v); }
    void F64(double v)
    {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 8; ++i)
            m_bytes.push_back((BYTE)(bits >> (8 * i)));
    }
    void Point(CGePoint2d p) { F64(p.x), F64(p.y); }
    void Text(const CString& text);
    void Bytes(const std::vector<BYTE>& bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }
    const std::vector<BYTE>& Get() const { return m_bytes; }

private:
    std::vector<BYTE> m_bytes;
};

// Reads within [begin, end); every read past the end fails and leaves the reader failed.
class ImageReader
{
public:
    ImageReader(const BYTE* begin, const BYTE* end) : m_p(begin), m_end(end) {}
    bool U8(BYTE& v);
    bool U32(std::uint32_t& v);
    bool I32(int& v);
    bool F64(double& v);
    bool Point(CGePoint2d& p) { return F64(p.x) && F64(p.y); }
    bool Text(CString& text);
    bool Skip(size_t n);
    size_t Left() const { return (size_t)(m_end - m_p); }
    const BYTE* Position() const { return m_p; }

private:
    bool Take(size_t n, const BYTE*& at);
    const BYTE* m_p;
    const BYTE* m_end;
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
