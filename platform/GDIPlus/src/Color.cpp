/*
 * Converts between ARGB and COLORREF by swapping the red and blue bytes: 0xFF112233 becomes
 * 0x00332211.
 */
#include "GDIPlus/GdiPlus.h"

namespace Gdiplus
{
COLORREF Color::ToCOLORREF() const
{
    return (COLORREF)GetRed() | ((COLORREF)GetGreen() << 8) | ((COLORREF)GetBlue() << 16);
}

void Color::SetFromCOLORREF(COLORREF rgb)
{
    // A COLORREF carries no alpha, so the result is opaque.
    m_argb = MakeARGB(255, (BYTE)(rgb & 0xFF), (BYTE)((rgb >> 8) & 0xFF), (BYTE)((rgb >> 16) & 0xFF));
}
} // namespace Gdiplus
