#pragma once
// Geometry values of the host.
#include "ObjectARX/AcArray.h"

#include <cmath>

class AcGeTol
{
public:
    double equalPoint() const { return m_point; }
    void setEqualPoint(double tol) { m_point = tol; }

private:
    double m_point = 1e-10;
};

class AcGeContext
{
public:
    static AcGeTol gTol;
};

class AcGePoint3d
{
public:
    AcGePoint3d() = default;
    AcGePoint3d(double px, double py, double pz) : x(px), y(py), z(pz) {}
    double distanceTo(const AcGePoint3d& p) const
    {
        return std::sqrt((x - p.x) * (x - p.x) + (y - p.y) * (y - p.y) + (z - p.z) * (z - p.z));
    }
    bool isEqualTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const
    {
        return distanceTo(p) <= tol.equalPoint();
    }
    bool operator==(const AcGePoint3d& p) const { return isEqualTo(p); }
    bool operator!=(const AcGePoint3d& p) const { return !isEqualTo(p); }
    static const AcGePoint3d kOrigin;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

typedef AcArray<AcGePoint3d> AcGePoint3dArray;
