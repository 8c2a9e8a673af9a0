#pragma once
// The colour type of GDI+: one 32-bit ARGB value (alpha in the top byte).
#include "Win32/WinDef.h"

namespace Gdiplus
{
typedef DWORD ARGB;

class Color
{
public:
    Color() = default; // opaque black, as GDI+ has it
    Color(ARGB argb) : m_argb(argb) {}
    Color(BYTE a, BYTE r, BYTE g, BYTE b) : m_argb(MakeARGB(a, r, g, b)) {}
    Color(BYTE r, BYTE g, BYTE b) : m_argb(MakeARGB(255, r, g, b)) {}

    ARGB GetValue() const { return m_argb; }
    void SetValue(ARGB argb) { m_argb = argb; }
    BYTE GetAlpha() const { return (BYTE)(m_argb >> 24); }
    BYTE GetA() const { return GetAlpha(); }
    BYTE GetRed() const { return (BYTE)(m_argb >> 16); }
    BYTE GetR() const { return GetRed(); }
    BYTE GetGreen() const { return (BYTE)(m_argb >> 8); }
    BYTE GetG() const { return GetGreen(); }
    BYTE GetBlue() const { return (BYTE)m_argb; }
    BYTE GetB() const { return GetBlue(); }
    // The GDI COLORREF (0x00BBGGRR) of the colour, alpha dropped.
    COLORREF ToCOLORREF() const;
    void SetFromCOLORREF(COLORREF rgb);

    bool operator==(const Color& o) const { return m_argb == o.m_argb; }
    bool operator!=(const Color& o) const { return m_argb != o.m_argb; }

    static ARGB MakeARGB(BYTE a, BYTE r, BYTE g, BYTE b)
    {
        return ((ARGB)a << 24) | ((ARGB)r << 16) | ((ARGB)g << 8) | (ARGB)b;
    }

    enum : ARGB
    {
        Black = 0xFF000000,
        White = 0xFFFFFFFF,
        Red = 0xFFFF0000,
        Green = 0xFF008000,
        Blue = 0xFF0000FF,
        Yellow = 0xFFFFFF00,
        Transparent = 0x00FFFFFF
    };

private:
    ARGB m_argb = Black;
};
} // namespace Gdiplus
