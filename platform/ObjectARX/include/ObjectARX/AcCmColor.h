#pragma once
// AcCmColor: a drawing colour as the host keeps it, one 32-bit value. Its top byte says how
// the colour is given (the colour method), the rest what it is: an AutoCAD Colour Index
// (ACI) in the low bits, or red, green and blue in bits 16-23, 8-15 and 0-7 of a true colour.
#include "MFC/CString.h"
#include "ObjectARX/AcadStatus.h"

#include <cstdint>

namespace AcCm
{
enum ColorMethod
{
    kByLayer = 0xC0,
    kByBlock = 0xC1,
    kByColor = 0xC2, // a true colour
    kByACI = 0xC3,
    kByPen = 0xC4,
    kForeground = 0xC5,
    kNone = 0xC8
};
} // namespace AcCm

class AcCmColor
{
public:
    AcCmColor() = default; // by layer
    AcCm::ColorMethod colorMethod() const { return (AcCm::ColorMethod)(m_value >> 24); }
    bool isByLayer() const { return colorMethod() == AcCm::kByLayer; }
    bool isByBlock() const { return colorMethod() == AcCm::kByBlock; }
    bool isByColor() const { return colorMethod() == AcCm::kByColor; }
    bool isByACI() const { return colorMethod() == AcCm::kByACI; }

    // The whole value, bit for bit, as it is stored.
    std::uint32_t color() const { return m_value; }
    // Any value is taken as it is: a value of no known method then reads as an index in
    // its low byte.
    Acad::ErrorStatus setColor(std::uint32_t value);
    // 0 is by block, 256 by layer, 1 to 255 an index; eInvalidInput for any other.
    Acad::ErrorStatus setColorIndex(std::uint16_t index);
    // The index of an index colour (0 by block, 256 by layer); for a true colour the
    // index whose colour lies nearest.
    std::uint16_t colorIndex() const;
    Acad::ErrorStatus setRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    std::uint8_t red() const;
    std::uint8_t green() const;
    std::uint8_t blue() const;

    bool operator==(const AcCmColor& other) const { return m_value == other.m_value; }
    bool operator!=(const AcCmColor& other) const { return m_value != other.m_value; }

private:
    std::uint32_t m_value = (std::uint32_t)AcCm::kByLayer << 24 | 256;
};

// The Win32 colour (0x00BBGGRR) of an index from 0 to 255, as the host's palette has it:
// 1 red, 2 yellow, 3 green, 4 cyan, 5 blue, 6 magenta, 7 white, 8 and 9 greys, 10 to 249
// the hue wheel in five shades, 250 to 255 greys. Outside 0 to 255 the result means nothing.
COLORREF acedGetRGB(int color);

// The host's colour dialog: the user picks an index, a true colour or a colour of a book
// (the tabs shown: kACITab | kTrueColorTab | kColorBookTab, 7 for all). Meta colours (by
// layer, by block) are offered only when allowMetaColor. It starts at color; on OK color
// is what the user picked and the result is 1, on cancel color stays and the result is 0.
// Headless, the user is the prompt agent (ObjectARX/UserInput.h).
enum
{
    kACITab = 1,
    kTrueColorTab = 2,
    kColorBookTab = 4
};
int acedSetColorDialogTrueColor(AcCmColor& color, bool allowMetaColor, const AcCmColor& curLayerColor,
                                int tabs = kACITab | kTrueColorTab | kColorBookTab);
