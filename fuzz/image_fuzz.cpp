// The schematic image reader on any bytes: it opens them or refuses them. What it opens has
// extents and an SVG picture, and stores into an image that opens again; a crash, a hang,
// undefined behaviour, memory out of proportion or an image that does not open back is a
// fault.
#include "FuzzTarget.h"

#include "VectorViewLib/CGraphicDocument.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace
{
std::string Stored(const CGraphicDocument& doc)
{
    BYTE* image = nullptr;
    long length = 0;
    doc.StoreToBuffer(image, length);
    std::unique_ptr<BYTE[]> owned(image);
    return std::string(reinterpret_cast<const char*>(image), (size_t)length);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 0x7FFFFFFF)
        return 0;
    CGraphicDocument doc;
    if (!doc.OpenDocument(data, (long)size))
        return 0;
    CGePoint2d min, max;
    doc.GetExtents(min, max);
    const CString svg = doc.GetSvgText();
    const std::string image = Stored(doc);
    CGraphicDocument again;
    if (!again.OpenDocument(image.data(), (long)image.size()) ||
        again.GetDrawableObjs().GetSize() != doc.GetDrawableObjs().GetSize())
    {
        std::fprintf(stderr, "an opened image stored into one that does not open the same\n");
        std::abort();
    }
    return 0;
}

void zvfuzz::WriteSeeds(const std::filesystem::path& dir)
{
    const Gdiplus::Color red(255, 255, 0, 0), green(255, 0, 255, 0);
    CGraphicDocument doc;
    doc.SetBKColor(0xFF202020);
    doc.AddDrawable(new CLine(CGePoint2d(0, 0), CGePoint2d(600, 0), red, _T("L"), _T("200|300|400")));
    doc.AddDrawable(new CCircle(CGePoint2d(300, 300), 50, green, _T("D")));
    doc.AddDrawable(new CArc(CGePoint2d(300, 300), 80, 0.5, 4.0, red, _T("R")));
    auto* outline = new CPLine;
    outline->AddVertex(CGePoint2d(0, 0), 0, _T("b"), _T("300|400"));
    outline->AddVertex(CGePoint2d(600, 0), 0.4142, _T("h"));
    outline->AddVertex(CGePoint2d(600, 500), -0.2);
    outline->SetClosed(1);
    doc.AddDrawable(outline);
    doc.AddDrawable(new CText(CGePoint2d(10, 520), _T("框架柱 KZ1"), 25, green));
    doc.AddDrawable(new CTextParm(CGePoint2d(10, 560), _T("400"), _T("b"), 20, red, _T("^[0-9]+$"),
                                  _T("请输入截面宽"), 1));
    // The elevation of a section's insertion point: a label and a special value with its message.
    auto* label = new CTextParm(CGePoint2d(0, 832), _T("插入点标高:"), _T(""), 69.3, red);
    label->SetStyle(CTextParm::Style_NoEdit);
    doc.AddDrawable(label);
    auto* elevation = new CTextParm(CGePoint2d(365.2, 832), _T("2750"), _T("Insert_Pt_Bg"), 69.3, green,
                                    _T(""), _T("H2;#H1;#Between"));
    elevation->SetStyle(CTextParm::Style_ForSS);
    doc.AddDrawable(elevation);
    doc.AddDrawable(new CCombRect(CGePoint2d(0, 0), CGePoint2d(600, 500), _T("10000001"), green));
    SaveSeed(dir, "schematic.zvvg", Stored(doc));
    CGraphicDocument empty;
    SaveSeed(dir, "empty.zvvg", Stored(empty));
}
