/*
 * Turns numbers, texts and colours into pieces of SVG markup for SvgWriter. The functions are
 * static and return new strings, leaving the writer's own buffer alone.
 */
#include "ImageFormat.h"

#include "Win32/Platform.h"

#include <cmath>
#include <cstdio>

namespace VectorViewLib::detail
{
std::wstring SvgWriter::Number(double v)
{
    // Infinity and NaN would print as words, which are not SVG numbers.
    if (!std::isfinite(v))
        return L"0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return Win32::FromUtf8(buf);
}

std::wstring SvgWriter::Escape(const CString& text)
{
    std::wstring out;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        wchar_t c = text[i];
        switch (c)
        {
        case L'&':
            out += L"&amp;";
            break;
        case L'<':
            out += L"&lt;";
            break;
        case L'>':
            out += L"&gt;";
            break;
        case L'"':
            out += L"&quot;";
            break;
        default:
            // Other control characters, line breaks included, are dropped; XML 1.0 forbids most of
            // them.
            if (c >= 0x20 || c == L'\t')
                out += c;
        }
    }
    return out;
}

std::wstring SvgWriter::Paint(const wchar_t* what, unsigned long argb)
{
    wchar_t buf[64];
    std::swprintf(buf, 64, L"#%02x%02x%02x", (unsigned)((argb >> 16) & 0xFF), (unsigned)((argb >> 8) & 0xFF),
                  (unsigned)(argb & 0xFF));
    std::wstring paint = L" " + std::wstring(what) + L"=\"" + buf + L"\"";
    // The top byte is the opacity: 0x80FF0000 as fill gives fill="#ff0000"
    // fill-opacity="0.501961", from 128 / 255.
    const unsigned alpha = (unsigned)((argb >> 24) & 0xFF);
    if (alpha != 255)
        paint += L" " + std::wstring(what) + L"-opacity=\"" + Number(alpha / 255.0) + L"\"";
    return paint;
}
} // namespace VectorViewLib::detail
