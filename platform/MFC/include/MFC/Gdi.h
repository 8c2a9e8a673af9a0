#pragma once
// CDC, the device context of a paint. Headless, a device context draws nothing: it keeps
// what a painter sets on it (the background and text colours), so that what a window
// painted can be read back.
#include "Win32/WinDef.h"

class CDC
{
public:
    CDC() = default;
    virtual ~CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC m_hDC = nullptr;

    // Each returns the colour that was set before.
    COLORREF SetBkColor(COLORREF color) { return Exchange(m_crBk, color); }
    COLORREF SetTextColor(COLORREF color) { return Exchange(m_crText, color); }
    // Test hook: the nth colour set from now on, of any device context (SetBkColor or
    // SetTextColor; 1 = the next), throws CResourceException as a lost device context
    // would, once; 0 clears it.
    static void ThrowAtSetColor(long long n);
    COLORREF GetBkColor() const { return m_crBk; }
    COLORREF GetTextColor() const { return m_crText; }

private:
    static void CountColorSet();
    static COLORREF Exchange(COLORREF& slot, COLORREF color)
    {
        CountColorSet();
        COLORREF old = slot;
        slot = color;
        return old;
    }
    COLORREF m_crBk = 0xFFFFFF;   // white, as a new device context has it
    COLORREF m_crText = 0x000000; // black
};
