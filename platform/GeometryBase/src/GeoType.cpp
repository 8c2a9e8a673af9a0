// Section shapes recognised from their outlines, and the congruence of two outlines.
#include "GeometryBase/CGeoTypeManage.h"
#include "GeometryBase/ZvPoly.h"

#include "ObjectARX/AcDbCurves.h"

#include <algorithm>
#include <cmath>

namespace
{
const double kLengthTol = 1e-6;
const double kAngleTol = 1e-6;
const double kPi = 3.14159265358979323846;

struct Vertex
{
    AcGePoint2d pt;
    double bulge = 0.0;
};

// The vertices of the outline, coincident neighbours and straight-through vertices dropped.
std::vector<Vertex> CleanVertices(const AcDbPolyline& outline)
{
    std::vector<Vertex> raw;
    for (unsigned i = 0; i < outline.numVerts(); ++i)
    {
        Vertex v;
        outline.getPointAt(i, v.pt);
        outline.getBulgeAt(i, v.bulge);
        if (!raw.empty() && raw.back().pt.distanceTo(v.pt) < kLengthTol)
        {
            raw.back().bulge = v.bulge;
            continue;
        }
        raw.push_back(v);
    }
    while (raw.size() > 1 && raw.back().pt.distanceTo(raw.front().pt) < kLengthTol)
        raw.pop_back();
    bool changed = true;
    while (changed && raw.size() > 2)
    {
        changed = false;
        for (size_t i = 0; i < raw.size(); ++i)
        {
            const Vertex& a = raw[(i + raw.size() - 1) % raw.size()];
            const Vertex& b = raw[i];
            const Vertex& c = raw[(i + 1) % raw.size()];
            if (a.bulge != 0.0 || b.bulge != 0.0)
                continue;
            const double cross =
                (b.pt.x - a.pt.x) * (c.pt.y - b.pt.y) - (b.pt.y - a.pt.y) * (c.pt.x - b.pt.x);
            const double dot = (b.pt.x - a.pt.x) * (c.pt.x - b.pt.x) + (b.pt.y - a.pt.y) * (c.pt.y - b.pt.y);
            if (std::fabs(cross) < kLengthTol * (1.0 + a.pt.distanceTo(b.pt) + b.pt.distanceTo(c.pt)) &&
                dot > 0)
            {
                raw.erase(raw.begin() + (long)i);
                changed = true;
                break;
            }
        }
    }
    return raw;
}

double SignedArea(const std::vector<Vertex>& v)
{
    double a = 0.0;
    for (size_t i = 0; i < v.size(); ++i)
    {
        const AcGePoint2d& p = v[i].pt;
        const AcGePoint2d& q = v[(i + 1) % v.size()].pt;
        a += p.x * q.y - q.x * p.y;
    }
    return a / 2;
}

// The turn at each vertex of a polygon that runs counter-clockwise: +1 for a left turn of
// a right angle, -1 for a right turn, 0 for anything else.
std::vector<int> RightAngleTurns(const std::vector<Vertex>& v)
{
    std::vector<int> turns(v.size(), 0);
    for (size_t i = 0; i < v.size(); ++i)
    {
        const AcGePoint2d& a = v[(i + v.size() - 1) % v.size()].pt;
        const AcGePoint2d& b = v[i].pt;
        const AcGePoint2d& c = v[(i + 1) % v.size()].pt;
        const double ux = b.x - a.x, uy = b.y - a.y, wx = c.x - b.x, wy = c.y - b.y;
        const double lu = std::hypot(ux, uy), lw = std::hypot(wx, wy);
        if (lu < kLengthTol || lw < kLengthTol)
            return std::vector<int>(v.size(), 0);
        const double cosA = (ux * wx + uy * wy) / (lu * lw);
        if (std::fabs(cosA) > kAngleTol)
            continue;
        turns[i] = (ux * wy - uy * wx) > 0 ? 1 : -1;
    }
    return turns;
}

double Side(const std::vector<Vertex>& v, size_t from)
{
    return v[from % v.size()].pt.distanceTo(v[(from + 1) % v.size()].pt);
}

bool Near(double a, double b)
{
    return std::fabs(a - b) < 1e-6 * (1.0 + std::fabs(a) + std::fabs(b));
}
} // namespace

bool CGeoTypeManage::GetGeoParam(CGeoTypeParam& param, const AcDbPolyline& outline)
{
    param = CGeoTypeParam();
    if (!outline.isClosed())
        return false;
    std::vector<Vertex> v = CleanVertices(outline);

    // A circle: two half circles.
    if (v.size() == 2 && Near(std::fabs(v[0].bulge), 1.0) && Near(v[0].bulge, v[1].bulge))
    {
        param.m_iType = 2;
        param.m_values = {v[0].pt.distanceTo(v[1].pt)};
        return true;
    }
    for (const Vertex& x : v)
        if (x.bulge != 0.0)
            return false;
    if (v.size() < 4)
        return false;
    if (SignedArea(v) < 0)
        std::reverse(v.begin(), v.end());
    const std::vector<int> turns = RightAngleTurns(v);
    int left = 0, right = 0;
    for (int t : turns)
        left += t == 1, right += t == -1;
    if (left + right != (int)v.size())
        return false;
    const size_t n = v.size();

    if (n == 4 && right == 0)
    {
        param.m_iType = 1;
        param.m_values = {Side(v, 0), Side(v, 1)};
        return true;
    }
    if (n == 6 && right == 1)
    {
        size_t r = 0;
        while (turns[r] != -1)
            ++r;
        const size_t c = (r + 3) % n; // the outer corner
        const double b1 = Side(v, c), h2 = Side(v, c + 1), h1 = Side(v, c + n - 1), b2 = Side(v, c + n - 2);
        if (!Near(Side(v, c + 2), b1 - b2) || !Near(Side(v, c + 3), h1 - h2))
            return false;
        param.m_iType = 4;
        param.m_values = {b1, b2, h1, h2};
        return true;
    }
    if (n == 8 && right == 2)
    {
        // The web's foot runs between the two inner corners, three sides apart one way.
        for (size_t r = 0; r < n; ++r)
        {
            if (turns[r] != -1 || turns[(r + 3) % n] != -1)
                continue;
            const size_t s = (r + 1) % n; // the web's foot runs from the first to the second
            const double b = Side(v, s), h2 = Side(v, s + 1), b2 = Side(v, s + 2), h1 = Side(v, s + 3);
            const double top = Side(v, s + 4), b1 = Side(v, s + 6);
            if (!Near(top, b1 + b + b2) || !Near(Side(v, s + 5), h1) || !Near(Side(v, s + 7), h2))
                return false;
            param.m_iType = 3;
            param.m_values = {b1, b, b2, h1, h2};
            return true;
        }
    }
    return false;
}

namespace
{
// The outline as the lengths of its segments and the turns between them: what stays the
// same when the outline is moved or turned.
struct Shape
{
    std::vector<double> lengths;
    std::vector<double> bulges;
    std::vector<double> turns;
};

// Twice the area the outline encloses, positive when it runs counter-clockwise; arcs count.
double Area2(const std::vector<AcGePoint2d>& pts, const std::vector<double>& bulges)
{
    const size_t n = pts.size();
    double a = 0.0;
    for (size_t i = 0; i < n; ++i)
    {
        const AcGePoint2d& p = pts[i];
        const AcGePoint2d& q = pts[(i + 1) % n];
        a += p.x * q.y - q.x * p.y;
        if (bulges[i] != 0.0)
        {
            const double theta = 4 * std::atan(bulges[i]);
            const double c = p.distanceTo(q);
            const double sinHalf = std::sin(theta / 2);
            if (std::fabs(sinHalf) > 1e-12)
            {
                const double r = c / (2 * sinHalf);
                a += r * r * (theta - std::sin(theta));
            }
        }
    }
    return a;
}

// The outline, counter-clockwise, as the lengths of its segments, their bulges and the
// turns between them: what stays the same when the outline is moved or turned.
Shape ShapeOf(const AcDbPolyline& pl)
{
    const unsigned n = pl.numVerts();
    std::vector<AcGePoint2d> pts(n);
    std::vector<double> bulges(n);
    for (unsigned i = 0; i < n; ++i)
    {
        pl.getPointAt(i, pts[i]);
        pl.getBulgeAt(i, bulges[i]);
    }
    if (Area2(pts, bulges) < 0)
    {
        // segment i of the reversed outline is segment n - 1 - i run backwards
        std::vector<AcGePoint2d> rp(n);
        std::vector<double> rb(n);
        for (unsigned i = 0; i < n; ++i)
        {
            rp[i] = pts[(n - i) % n];
            rb[i] = -bulges[(2 * n - i - 1) % n];
        }
        pts.swap(rp);
        bulges.swap(rb);
    }
    Shape s;
    for (unsigned i = 0; i < n; ++i)
    {
        const AcGePoint2d& a = pts[i];
        const AcGePoint2d& b = pts[(i + 1) % n];
        const AcGePoint2d& c = pts[(i + 2) % n];
        s.lengths.push_back(a.distanceTo(b));
        s.bulges.push_back(bulges[i]);
        s.turns.push_back(std::atan2((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x),
                                     (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y)));
    }
    return s;
}

bool SameFrom(const Shape& a, const Shape& b, size_t shift, double tol)
{
    const size_t n = a.lengths.size();
    for (size_t i = 0; i < n; ++i)
    {
        const size_t j = (i + shift) % n;
        if (std::fabs(a.lengths[i] - b.lengths[j]) > tol || std::fabs(a.bulges[i] - b.bulges[j]) > 1e-6)
            return false;
        double d = std::fabs(a.turns[i] - b.turns[j]);
        if (d > kPi)
            d = 2 * kPi - d;
        if (d > 1e-3)
            return false;
    }
    return true;
}
} // namespace

bool ZvPoly::IsSame(const AcDbPolyline& a, const AcDbPolyline& b, double tol)
{
    const unsigned n = a.numVerts();
    if (n == 0 || n != b.numVerts())
        return false;
    const Shape sa = ShapeOf(a);
    const Shape sb = ShapeOf(b);
    for (size_t shift = 0; shift < n; ++shift)
        if (SameFrom(sa, sb, shift, tol))
            return true;
    return false;
}
