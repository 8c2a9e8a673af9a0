#include "ImageFormat.h"

#include "Win32/Platform.h"

#include <cmath>
#include <cstdio>

namespace VectorViewLib::detail
{
void ImageWriter::Text(const CString& text)
{
    const std::string utf8 = Win32::ToUtf8(std::wstring(text.GetString(), (size_t)text.GetLength()));
    U32((std::uint32_t)utf8.size());
    m_bytes.insert(m_bytes.end(), utf8.begin(), utf8.end());
}

bool ImageReader::Take(size_t n, const BYTE*& at)
{
    if (!m_p || Left() < n)
    {
        m_p = m_end;
        return false;
    }
    at = m_p;
    m_p += n;
    return true;
}

bool ImageReader::U8(BYTE& v)
{
    const BYTE* at = nullptr;
    if (!Take(1, at))
        return false;
    v = *at;
    return true;
}

bool ImageReader::U32(std::uint32_t& v)
{
    const BYTE* at = nullptr;
    if (!Take(4, at))
        return false;
    v = 0;
    for (int i = 0; i < 4; ++i)
        v |= (std::uint32_t)at[i] << (8 * i);
    return true;
}

bool ImageReader::I32(int& v)
{
    std::uint32_t u = 0;
    if (!U32(u))
        return false;
    v = (int)u;
    return true;
}

bool ImageReader::F64(double& v)
{
    const BYTE* at = nullptr;
    if (!Take(8, at))
        return false;
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= (std::uint64_t)at[i] << (8 * i);
    std::memcpy(&v, &bits, sizeof v);
    return true;
}

bool ImageReader::Text(CString& text)
{
    std::uint32_t n = 0;
    const BYTE* at = nullptr;
    if (!U32(n) || !Take(n, at))
        return false;
    text = CString(Win32::FromUtf8(std::string(reinterpret_cast<const char*>(at), n)));
    return true;
}

bool ImageReader::Skip(size_t n)
{
    const BYTE* at = nullptr;
    return Take(n, at);
}

std::wstring SvgWriter::Number(double v)
{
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
    const unsigned alpha = (unsigned)((argb >> 24) & 0xFF);
    if (alpha != 255)
        paint += L" " + std::wstring(what) + L"-opacity=\"" + Number(alpha / 255.0) + L"\"";
    return paint;
}
} // namespace VectorViewLib::detail
