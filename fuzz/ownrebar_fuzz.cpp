// The own rebar schematic on any shape another module hands over through the logic
// library's callback: the input is a flag byte (bit 0 closed, bit 1 the steel table's
// form), then per vertex x, y and bulge as little-endian doubles; each vertex's segment
// text is its index, or empty where bit 2 of the flag is set and the index is odd, and the
// bend texts are one per vertex. What is built stores an image that opens again with
// every text at a finite place for a finite shape; a crash, a hang, undefined behaviour or
// memory out of proportion is a fault.
#include "FuzzTarget.h"

#include "COwnDrawVector.h"
#include "CRegGJ_GJInfo.h"

#include "CommonUiLib/CVectorViewParm_Parms.h"
#include "ObjectARX/AcDbCurves.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
struct Shape
{
    unsigned char flags = 0;
    std::vector<double> values; // x, y, bulge per vertex
};

Shape Read(const uint8_t* data, size_t size)
{
    Shape shape;
    if (size == 0)
        return shape;
    shape.flags = data[0];
    // A schematic of a few hundred segments is all a rebar shape has.
    const size_t count = std::min<size_t>((size - 1) / 8, 3 * 256);
    for (size_t i = 0; i < count - count % 3; ++i)
    {
        double v = 0;
        std::memcpy(&v, data + 1 + 8 * i, 8);
        shape.values.push_back(v);
    }
    return shape;
}

std::string Encode(unsigned char flags, const std::vector<double>& values)
{
    std::string bytes(1, (char)flags);
    for (double v : values)
        bytes.append(reinterpret_cast<const char*>(&v), 8);
    return bytes;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Shape shape = Read(data, size);
    const size_t n = shape.values.size() / 3;
    std::vector<CZVGePoint2d> vertices;
    CArray<CZVGePoint2d*> points;
    CArray<double> bulges;
    CStringArray segments, bends;
    bool finite = true;
    vertices.reserve(n);
    for (size_t i = 0; i < n; ++i)
    {
        vertices.emplace_back(shape.values[3 * i], shape.values[3 * i + 1]);
        bulges.Add(shape.values[3 * i + 2]);
        for (int k = 0; k < 3; ++k)
            finite =
                finite && std::isfinite(shape.values[3 * i + k]) && std::fabs(shape.values[3 * i + k]) < 1e12;
    }
    for (CZVGePoint2d& v : vertices)
        points.Add(&v);
    const bool closed = shape.flags & 1;
    const size_t segmentCount = closed ? n : (n ? n - 1 : 0);
    for (size_t i = 0; i < segmentCount; ++i)
    {
        CString text;
        if (!((shape.flags & 4) && i % 2 == 1))
            text.Format(_T("%d"), (int)i);
        segments.Add(text);
        bends.Add(_T("90"));
    }

    CMemFile out;
    int built = 0;
    if (shape.flags & 2)
    {
        AcDbPolyline polyline;
        for (size_t i = 0; i < n; ++i)
            polyline.addVertexAt((unsigned int)i, AcGePoint2d(vertices[i].x, vertices[i].y), bulges[i]);
        polyline.setClosed(closed);
        CVectorViewParm_Parms view;
        built = COwnDrawVector().BuildCsSteelVector(&view, &polyline, segments, bends, &out);
    }
    else
        built =
            CRegGJ_GJInfo::BuildOwnGanJinVector_static(points, bulges, closed ? 1 : 0, segments, bends, &out);
    if (!built)
        return 0;

    const long length = (long)out.GetLength();
    BYTE* bytes = out.Detach();
    CGraphicDocument doc;
    const int opened = doc.OpenDocument(bytes, length);
    free(bytes);
    if (!opened)
    {
        std::fprintf(stderr, "a stored schematic does not open\n");
        std::abort();
    }
    if (finite)
        for (CDrawable* d : doc.GetDrawableObjs())
            if (d->IsKindOf(RUNTIME_CLASS(CTextParm)))
            {
                const CGePoint2d p = static_cast<CTextParm*>(d)->GetPosition();
                if (!std::isfinite(p.x) || !std::isfinite(p.y))
                {
                    std::fprintf(stderr, "a text of a finite shape stands nowhere\n");
                    std::abort();
                }
            }
    return 0;
}

void zvfuzz::WriteSeeds(const std::filesystem::path& dir)
{
    // Shapes as rebars are drawn: a bent bar, a stirrup, a bar with a hook arc, a straight
    // bar through a point on its line.
    SaveSeed(dir, "bent", Encode(0, {0, 0, 0, 2000, 0, 0, 2000, 900, 0}));
    SaveSeed(dir, "stirrup", Encode(1, {0, 0, 0, 400, 0, 0, 400, 600, 0, 0, 600, 0}));
    SaveSeed(dir, "hook", Encode(2, {0, 0, 0, 3000, 0, 1, 3000, 200, 0}));
    SaveSeed(dir, "straight", Encode(4, {0, 0, 0, 500, 0, 0, 1000, 0, 0}));
}
