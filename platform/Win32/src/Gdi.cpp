// Device contexts and the headless system font.
#include "Win32/WinGdi.h"
#include "Win32/WinUser.h"

#include <map>
#include <memory>

namespace
{
struct DeviceContext
{
    HWND window = nullptr;
};

std::map<HDC, std::unique_ptr<DeviceContext>>& Contexts()
{
    static std::map<HDC, std::unique_ptr<DeviceContext>> contexts;
    return contexts;
}

constexpr LONG kFontHeight = 16;
constexpr LONG kNarrowWidth = 8;
constexpr LONG kWideWidth = 16;

bool IsWide(wchar_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6);
}
} // namespace

HDC GetDC(HWND hwnd)
{
    if (hwnd && !::IsWindow(hwnd))
        return nullptr;
    auto dc = std::make_unique<DeviceContext>();
    dc->window = hwnd;
    HDC handle = reinterpret_cast<HDC>(dc.get());
    Contexts()[handle] = std::move(dc);
    return handle;
}

int ReleaseDC(HWND hwnd, HDC dc)
{
    auto& contexts = Contexts();
    auto it = contexts.find(dc);
    if (it == contexts.end() || it->second->window != hwnd)
        return 0;
    contexts.erase(it);
    return 1;
}

BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, SIZE* size)
{
    if (!dc || !text || count < 0 || !size || !Contexts().count(dc))
        return FALSE;
    LONG cx = 0;
    for (int i = 0; i < count; ++i)
        cx += IsWide(text[i]) ? kWideWidth : kNarrowWidth;
    size->cx = cx;
    size->cy = kFontHeight;
    return TRUE;
}

namespace Win32
{
int OutstandingDCs()
{
    return (int)Contexts().size();
}
} // namespace Win32
