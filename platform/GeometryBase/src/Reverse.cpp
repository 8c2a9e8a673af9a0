#include "GeometryBase/ZvPoly.h"
#include "ObjectARX/AcDbCurves.h"

#include <vector>

namespace ZvPoly
{
int ReservePlStartPt(AcDbPolyline* polyline)
{
    if (!polyline)
        return 0;
    const unsigned int n = polyline->numVerts();
    std::vector<AcGePoint2d> points(n);
    std::vector<double> bulges(n);
    for (unsigned int i = 0; i < n; ++i)
    {
        polyline->getPointAt(i, points[i]);
        polyline->getBulgeAt(i, bulges[i]);
    }
    // The segment that starts at new vertex k ran from old vertex v to old vertex `from`.
    for (unsigned int k = 0; k < n; ++k)
    {
        unsigned int v, from;
        if (polyline->isClosed())
        {
            v = (n - k) % n;        // v0, v(n-1), ..., v1
            from = (v + n - 1) % n; // the segment ended at v and started one vertex before
        }
        else
        {
            v = n - 1 - k;
            from = v > 0 ? v - 1 : v; // the new last vertex starts no segment
        }
        polyline->setPointAt(k, points[v]);
        polyline->setBulgeAt(k, (polyline->isClosed() || v > 0) ? -bulges[from] : 0.0);
    }
    return 1;
}
} // namespace ZvPoly
