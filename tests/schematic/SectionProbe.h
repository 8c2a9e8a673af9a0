/*
 * Opens the section's protected state to tests and supplies the values they compare it with. The
 * probe copies the measuring chains out of the base class as plain entries, which tests match
 * against literal lists. Outlines are built from brace lists into the two arrays the drawing call
 * takes.
 */
#pragma once
// An own-drawn section whose protected parts a test can reach, as its subclasses do.
#include "COwnDrawVector.h"

#include "ScriptedUser.h"

#include <string>
#include <vector>

namespace zvtest
{
// Equality is defaulted, so from and to must match exactly, with no tolerance.
struct ChainEntry
{
    std::wstring name;
    double from, to;
    bool operator==(const ChainEntry&) const = default;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of ChainEntry.
inline void PrintTo(const ChainEntry& e, std::ostream* os)
{
    *os << Utf8(e.name) << " " << e.from << "-" << e.to;
}

class SectionProbe : public COwnDrawVector
{
public:
    using COwnDrawVector::ChangePolyDir;
    using COwnDrawVector::GetVectorBianInfo;

    std::vector<ChainEntry> ChainX() const
    {
        std::vector<ChainEntry> out;
        for (const CDrawInfoX* e : m_arrInfoX)
            out.push_back({e->m_strName.GetString(), e->m_dFrom, e->m_dTo});
        return out;
    }
    std::vector<ChainEntry> ChainY() const
    {
        std::vector<ChainEntry> out;
        for (const CDrawInfoY* e : m_arrInfoY)
            out.push_back({e->m_strName.GetString(), e->m_dFrom, e->m_dTo});
        return out;
    }
    std::wstring TopNames() const { return m_strTopNames.GetString(); }
    std::wstring BottomNames() const { return m_strBottomNames.GetString(); }
    AcGePoint3d InsertPoint() const { return m_ptInsert; }
    int ComType() const { return m_iComType; }
};

// An outline as the two arrays.
struct Outline
{
    AcArray<AcGePoint3d> points;
    // bulges[i] shapes the edge from point i to the next, and the last edge returns to point 0.
    AcArray<double> bulges;
    Outline() = default;
    // The two lists are not checked for equal length.
    Outline(std::initializer_list<AcGePoint3d> p, std::initializer_list<double> b)
    {
        for (const auto& q : p)
            points.append(q);
        for (double v : b)
            bulges.append(v);
    }
    std::vector<AcGePoint3d> Points() const { return std::vector<AcGePoint3d>(points.begin(), points.end()); }
    std::vector<double> Bulges() const { return std::vector<double>(bulges.begin(), bulges.end()); }
};

inline AcGePoint3d P(double x, double y)
{
    return AcGePoint3d(x, y, 0);
}
} // namespace zvtest
