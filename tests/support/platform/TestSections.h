#pragma once
// Sections in tests: the VectorInfo text of one build item, and the vertices of a
// polyline as tests compare them (world x and y with the bulge).
#include "LogicData/CProject_VectorBuildInfoTable.h"
#include "ObjectARX/AcDbCurves.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace zvtest
{
// A VectorInfo of one build item (kind JM: the section) with the edges, the repeat count
// N in the fourth dimension field and the edge names ("|" after each).
inline CString SectionInfoText(const wchar_t* edges, const wchar_t* n = L"0", const wchar_t* names = L"A1|",
                               const wchar_t* kind = L"JM")
{
    using Field = CProject_VectorBuildInfoTable::CFieldInfo;
    CProject_VectorBuildInfoTable set;
    set.InitFieldStr();
    const int row = set.InsertRow(0);
    set.SetAsInteger(Field::id, row, 1);
    set.SetAsString(Field::hzxx, row, kind);
    set.SetAsString(Field::qdm, row, edges);
    CString xml;
    set.SaveDataSetXMLBuf(xml);
    return CString(L"0;0;0;") + n + L";0;" + names + L";$" + xml;
}

struct Vertex
{
    double x, y, bulge;
};
inline void PrintTo(const Vertex& v, std::ostream* os)
{
    *os << "(" << v.x << "," << v.y << " b" << v.bulge << ")";
}

inline std::vector<Vertex> Vertices(const AcDbPolyline& pl)
{
    std::vector<Vertex> out;
    for (unsigned i = 0; i < pl.numVerts(); ++i)
    {
        AcGePoint3d p;
        double b = 0;
        pl.getPointAt(i, p);
        pl.getBulgeAt(i, b);
        out.push_back({p.x, p.y, b});
    }
    return out;
}

inline void ExpectVertices(const std::vector<Vertex>& actual, const std::vector<Vertex>& expected)
{
    ASSERT_EQ(actual.size(), expected.size()) << ::testing::PrintToString(actual);
    for (size_t i = 0; i < actual.size(); ++i)
    {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-6) << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-6) << i;
        EXPECT_NEAR(actual[i].bulge, expected[i].bulge, 1e-6) << i;
    }
}
} // namespace zvtest
