#pragma once
// Device contexts and text extents. Headless, every device context measures text in the
// one system font: 16 pixels high, 8 pixels for a narrow character and 16 for a wide
// (East Asian) one. Extents are deterministic and a height is never zero.
#include "WinDef.h"

// The device context of the window's client area (null: the screen); null for a window
// that does not exist. Each is given back with ReleaseDC.
HDC GetDC(HWND hwnd);
// 1 when the device context was the window's, else 0.
int ReleaseDC(HWND hwnd, HDC dc);
// The size of the first count characters of the text. FALSE for a null device context
// or text, or a negative count.
BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, SIZE* size);
#define GetTextExtentPoint32 GetTextExtentPoint32W

namespace Win32
{
// Device contexts handed out by GetDC and not yet released.
int OutstandingDCs();
} // namespace Win32
