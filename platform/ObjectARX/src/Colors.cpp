// Drawing colours, the host's palette and its colour dialog.
#include "ObjectARX/AcCmColor.h"
#include "ObjectARX/UserInput.h"

#include "HostState.h"
#include "ObjectARX/AcAp.h"
#include "ObjectARX/HostControl.h"

#include <algorithm>
#include <cmath>

namespace
{
// The parts of a Win32 colour, 0x00BBGGRR.
constexpr std::uint8_t PartR(COLORREF c)
{
    return (std::uint8_t)(c & 0xFF);
}
constexpr std::uint8_t PartG(COLORREF c)
{
    return (std::uint8_t)((c >> 8) & 0xFF);
}
constexpr std::uint8_t PartB(COLORREF c)
{
    return (std::uint8_t)((c >> 16) & 0xFF);
}

constexpr std::uint32_t Method(AcCm::ColorMethod m)
{
    return (std::uint32_t)m << 24;
}

// The hue wheel of indexes 10 to 249: 24 hues 15 degrees apart, each in five shades
// (the last digit halved), an odd last digit the paler form of the shade.
COLORREF WheelColour(int index)
{
    const int hue = (index / 10 - 1) * 15;
    const int shade = (index % 10) / 2;
    const bool pale = index % 2 == 1;
    static const double kValue[] = {1.0, 0.65, 0.5, 0.3, 0.15};
    const double v = kValue[shade];
    const double s = pale ? 0.5 : 1.0;
    const double h = hue / 60.0;
    const double c = v * s;
    const double x = c * (1.0 - std::fabs(std::fmod(h, 2.0) - 1.0));
    double r = 0, g = 0, b = 0;
    switch ((int)h % 6)
    {
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, b = x;
        break;
    case 3:
        g = x, b = c;
        break;
    case 4:
        r = x, b = c;
        break;
    default:
        r = c, b = x;
        break;
    }
    const double m = v - c;
    auto byte = [&](double part) { return (BYTE)std::lround((part + m) * 255.0); };
    return RGB(byte(r), byte(g), byte(b));
}
} // namespace

Acad::ErrorStatus AcCmColor::setColor(std::uint32_t value)
{
    m_value = value;
    return Acad::eOk;
}

Acad::ErrorStatus AcCmColor::setColorIndex(std::uint16_t index)
{
    if (index > 256)
        return Acad::eInvalidInput;
    m_value = index == 0     ? Method(AcCm::kByBlock)
              : index == 256 ? Method(AcCm::kByLayer) | 256
                             : Method(AcCm::kByACI) | index;
    return Acad::eOk;
}

std::uint16_t AcCmColor::colorIndex() const
{
    switch (colorMethod())
    {
    case AcCm::kByLayer:
        return 256;
    case AcCm::kByBlock:
        return 0;
    case AcCm::kByColor:
    {
        int best = 7;
        long bestDistance = -1;
        for (int i = 1; i <= 255; ++i)
        {
            const COLORREF c = acedGetRGB(i);
            const long dr = (long)PartR(c) - red(), dg = (long)PartG(c) - green(),
                       db = (long)PartB(c) - blue();
            const long d = dr * dr + dg * dg + db * db;
            if (bestDistance < 0 || d < bestDistance)
                best = i, bestDistance = d;
        }
        return (std::uint16_t)best;
    }
    default:
        return (std::uint16_t)(m_value & 0xFF);
    }
}

Acad::ErrorStatus AcCmColor::setRGB(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    m_value = Method(AcCm::kByColor) | (std::uint32_t)r << 16 | (std::uint32_t)g << 8 | b;
    return Acad::eOk;
}

// An index colour gives the palette's parts.
std::uint8_t AcCmColor::red() const
{
    return isByColor() ? (std::uint8_t)(m_value >> 16) : PartR(acedGetRGB(colorIndex() & 0xFF));
}

std::uint8_t AcCmColor::green() const
{
    return isByColor() ? (std::uint8_t)(m_value >> 8) : PartG(acedGetRGB(colorIndex() & 0xFF));
}

std::uint8_t AcCmColor::blue() const
{
    return isByColor() ? (std::uint8_t)m_value : PartB(acedGetRGB(colorIndex() & 0xFF));
}

COLORREF acedGetRGB(int color)
{
    static const COLORREF kFirst[] = {
        RGB(0, 0, 0),   RGB(255, 0, 0),   RGB(255, 255, 0),   RGB(0, 255, 0),     RGB(0, 255, 255),
        RGB(0, 0, 255), RGB(255, 0, 255), RGB(255, 255, 255), RGB(128, 128, 128), RGB(192, 192, 192)};
    static const BYTE kGreys[] = {51, 91, 132, 173, 214, 255};
    if (color >= 0 && color <= 9)
        return kFirst[color];
    if (color >= 10 && color <= 249)
        return WheelColour(color);
    if (color >= 250 && color <= 255)
        return RGB(kGreys[color - 250], kGreys[color - 250], kGreys[color - 250]);
    return 0;
}

int acedSetColorDialogTrueColor(AcCmColor& color, bool allowMetaColor, const AcCmColor& curLayerColor,
                                int tabs)
{
    ArxHost::ColorDialogRecord record;
    record.initial = color;
    record.allowMetaColor = allowMetaColor;
    record.curLayerColor = curLayerColor;
    record.tabs = tabs;
    record.documentLocks = ArxHost::LockCount(acDocManager->curDocument());
    ArxHost::ColorDialogReply reply = ArxHost::ColorDialogReply::Cancel();
    if (ArxHost::IPromptAgent* agent = ArxHost::GetPromptAgent())
        reply = agent->OnColorDialog(record);
    // A meta colour is not on offer unless allowed: the dialog cannot give it.
    const bool meta = reply.color.isByLayer() || reply.color.isByBlock();
    record.ok = reply.ok && (allowMetaColor || !meta);
    record.refused = reply.ok && !record.ok;
    if (record.ok)
    {
        color = reply.color;
        record.chosen = reply.color;
    }
    ArxHost::State().colorDialogs.push_back(record);
    return record.ok ? 1 : 0;
}
