// The closed areas that lines, arcs and polylines bound: the curves are cut where they
// meet, joined into a graph, stripped of what encloses nothing, and the outer outline of
// every connected group is traced.
#include "LogicKernel/CAreaOprFast.h"

#include "ObjectARX/AcDbCurves.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace
{
constexpr double kSnap = 1e-3;
constexpr double kTwoPi = 2 * std::numbers::pi;

double Wrap(double a)
{
    a = std::fmod(a, kTwoPi);
    return a < 0 ? a + kTwoPi : a;
}

// ---- reading the curves ----

void AddArc(const AcDbArc& arc, std::vector<CGeBorder>& curves)
{
    const AcGePoint3d c = arc.center();
    const double r = arc.radius();
    const double sweep = Wrap(arc.endAngle() - arc.startAngle());
    auto at = [&](double a) { return AcGePoint3d(c.x + r * std::cos(a), c.y + r * std::sin(a), c.z); };
    if (r <= 0)
        return;
    if (sweep * r <= kSnap)
    {
        // A whole circle: two half circles.
        curves.emplace_back(at(arc.startAngle()), at(arc.startAngle() + std::numbers::pi), 1.0);
        curves.emplace_back(at(arc.startAngle() + std::numbers::pi), at(arc.startAngle()), 1.0);
        return;
    }
    curves.emplace_back(at(arc.startAngle()), at(arc.startAngle() + sweep), std::tan(sweep / 4));
}

// false when an entity does not open; known tells whether any was a curve.
bool ReadCurves(const AcDbObjectIdArray& ids, std::vector<CGeBorder>& curves, bool& known)
{
    known = false;
    for (const AcDbObjectId& id : ids)
    {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
            return false;
        if (AcDbLine* line = AcDbLine::cast(entity))
        {
            curves.emplace_back(line->startPoint(), line->endPoint(), 0.0);
            known = true;
        }
        else if (AcDbArc* arc = AcDbArc::cast(entity))
        {
            AddArc(*arc, curves);
            known = true;
        }
        else if (AcDbPolyline* polyline = AcDbPolyline::cast(entity))
        {
            CGeArea run;
            run.ResignFrom(polyline);
            for (int i = 0; i < run.GetBorderCount(); ++i)
                curves.push_back(*run.GetBorder(i));
            known = true;
        }
        entity->close();
    }
    return true;
}

// ---- cutting them where they meet ----

std::vector<CGeBorder> Cut(const std::vector<CGeBorder>& curves)
{
    std::vector<std::vector<double>> cuts(curves.size(), std::vector<double>{0.0, 1.0});
    for (size_t i = 0; i < curves.size(); ++i)
        for (size_t j = i + 1; j < curves.size(); ++j)
        {
            int count = 0;
            AcGePoint3dArray points;
            curves[i].IntersectWith(curves[j], count, points, kSnap);
            for (const AcGePoint3d& p : points)
            {
                cuts[i].push_back(curves[i].GetParamOf(p));
                cuts[j].push_back(curves[j].GetParamOf(p));
            }
        }
    std::vector<CGeBorder> pieces;
    for (size_t i = 0; i < curves.size(); ++i)
    {
        std::vector<double>& t = cuts[i];
        std::sort(t.begin(), t.end());
        double from = t.front();
        for (size_t k = 1; k < t.size(); ++k)
        {
            CGeBorder piece = curves[i].SubBorder(from, t[k]);
            if (piece.GetStartPoint().distanceTo(piece.GetEndPoint()) <= kSnap && piece.GetLength() <= kSnap)
                continue; // too short to be an edge: the next piece starts from the same cut
            pieces.push_back(piece);
            from = t[k];
        }
    }
    return pieces;
}

// ---- the graph ----

struct HalfEdge
{
    int from;
    int to;
    double bulge;
    double angle; // the direction in which it leaves its start
};

class Graph
{
public:
    explicit Graph(const std::vector<CGeBorder>& pieces)
    {
        for (const CGeBorder& p : pieces)
            AddEdge(Vertex(p.GetStartPoint()), Vertex(p.GetEndPoint()), p.GetBulge());
        Prune();
        Link();
    }

    // The outer outlines, counter-clockwise.
    std::vector<CGeArea> Outlines() const
    {
        std::vector<CGeArea> out;
        std::vector<bool> seen(m_half.size(), false);
        for (size_t h = 0; h < m_half.size(); ++h)
        {
            if (seen[h] || !m_alive[h / 2])
                continue;
            CGeArea cycle;
            for (size_t k = h; !seen[k]; k = Next(k))
            {
                seen[k] = true;
                const HalfEdge& e = m_half[k];
                cycle.AddBorder(CGeBorder(m_points[(size_t)e.from], m_points[(size_t)e.to], e.bulge));
            }
            // Faces are traced with their inside on the left: the outer side of a group
            // comes out clockwise.
            if (cycle.GetArea() < -kSnap * kSnap)
            {
                cycle.Reverse();
                out.push_back(FromLowest(cycle));
            }
        }
        return out;
    }

private:
    int Vertex(const AcGePoint3d& p)
    {
        for (size_t i = 0; i < m_points.size(); ++i)
            if (m_points[i].distanceTo(p) <= kSnap)
                return (int)i;
        m_points.push_back(p);
        return (int)m_points.size() - 1;
    }

    void AddEdge(int a, int b, double bulge)
    {
        if (a == b)
            return;
        for (size_t e = 0; e < m_alive.size(); ++e)
        {
            const HalfEdge& h = m_half[2 * e];
            if ((h.from == a && h.to == b && std::fabs(h.bulge - bulge) < 1e-6) ||
                (h.from == b && h.to == a && std::fabs(h.bulge + bulge) < 1e-6))
                return; // the same curve drawn twice
        }
        const CGeBorder forward(m_points[(size_t)a], m_points[(size_t)b], bulge);
        m_half.push_back({a, b, bulge, Wrap(forward.GetStartTangentAngle())});
        m_half.push_back({b, a, -bulge, Wrap(forward.Reversed().GetStartTangentAngle())});
        m_alive.push_back(true);
    }

    // Edges with an end that no other edge reaches enclose nothing.
    void Prune()
    {
        bool changed = true;
        while (changed)
        {
            changed = false;
            std::vector<int> degree(m_points.size(), 0);
            for (size_t e = 0; e < m_alive.size(); ++e)
                if (m_alive[e])
                    ++degree[(size_t)m_half[2 * e].from], ++degree[(size_t)m_half[2 * e].to];
            for (size_t e = 0; e < m_alive.size(); ++e)
                if (m_alive[e] &&
                    (degree[(size_t)m_half[2 * e].from] < 2 || degree[(size_t)m_half[2 * e].to] < 2))
                    m_alive[e] = false, changed = true;
        }
    }

    // The half-edges leaving each vertex, counter-clockwise; of two leaving in the same
    // direction, the one that bends to the left comes later.
    void Link()
    {
        m_out.assign(m_points.size(), {});
        for (size_t h = 0; h < m_half.size(); ++h)
            if (m_alive[h / 2])
                m_out[(size_t)m_half[h].from].push_back(h);
        for (auto& list : m_out)
            std::sort(list.begin(), list.end(),
                      [&](size_t a, size_t b)
                      {
                          if (m_half[a].angle != m_half[b].angle)
                              return m_half[a].angle < m_half[b].angle;
                          return m_half[a].bulge < m_half[b].bulge;
                      });
    }

    // The half-edge after h on the face to its left: at h's end, the next one clockwise
    // from the way back.
    size_t Next(size_t h) const
    {
        const std::vector<size_t>& list = m_out[(size_t)m_half[h].to];
        const size_t back = h ^ 1;
        const size_t k = (size_t)(std::find(list.begin(), list.end(), back) - list.begin());
        return list[(k + list.size() - 1) % list.size()];
    }

    static CGeArea FromLowest(const CGeArea& cycle)
    {
        int first = 0;
        for (int i = 1; i < cycle.GetBorderCount(); ++i)
        {
            const AcGePoint3d p = cycle.GetBorder(i)->GetStartPoint(),
                              q = cycle.GetBorder(first)->GetStartPoint();
            if (p.y < q.y - kSnap || (std::fabs(p.y - q.y) <= kSnap && p.x < q.x))
                first = i;
        }
        CGeArea out;
        for (int i = 0; i < cycle.GetBorderCount(); ++i)
            out.AddBorder(*cycle.GetBorder((first + i) % cycle.GetBorderCount()));
        return out;
    }

    std::vector<AcGePoint3d> m_points;
    std::vector<HalfEdge> m_half; // edge e is the pair 2e (forward), 2e + 1 (back)
    std::vector<bool> m_alive;
    std::vector<std::vector<size_t>> m_out;
};
} // namespace

int CAreaOprFast::AnalyseAreas_Large(const AcDbObjectIdArray& ids, CGeAreaArray& areas, int mode)
{
    areas.removeAll();
    if (mode != 0)
        return 0;
    std::vector<CGeBorder> curves;
    bool known = false;
    if (!ReadCurves(ids, curves, known) || !known)
        return 0;
    std::vector<CGeArea> outlines = Graph(Cut(curves)).Outlines();
    std::stable_sort(outlines.begin(), outlines.end(),
                     [](const CGeArea& a, const CGeArea& b) { return a.GetArea() > b.GetArea(); });
    for (const CGeArea& a : outlines)
        areas.append(a);
    return 1;
}
