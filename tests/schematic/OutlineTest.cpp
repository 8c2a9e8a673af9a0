// The validation and orientation of an own-drawn section's outline. Invariants: an
// outline is accepted only when it can bound a section (two or more vertices not all on
// one straight line, arrays of one length), with vertices nearer than 0.1 merged; an
// accepted outline that does not cross itself comes out counter-clockwise, each arc kept
// on its segment; a crossing outline is refused unless it comes from CAD data.
#include "SectionProbe.h"

#include <gtest/gtest.h>

using namespace zvtest;

namespace
{
// One row of the table. When either step is expected to refuse the outline, out is never compared
// and the rows leave it empty.
struct OutlineCase
{
    const char* what;
    Outline in;
    bool cadReg;
    int checked;  // CheckVector
    int oriented; // ChangePolyDir, when checked
    Outline out;  // the outline after both
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OutlineCase. Without it a failing row would be printed as raw bytes instead of by its
// description.
void PrintTo(const OutlineCase& c, std::ostream* os)
{
    *os << c.what;
}

class Outlines : public ::testing::TestWithParam<OutlineCase>
{
};
} // namespace

// Both steps work on the same arrays in this order, so ChangePolyDir sees the outline after
// CheckVector has merged close vertices, and the comparison covers their joint result.
TEST_P(Outlines, AreCheckedAndOrientedInPlace)
{
    const OutlineCase& c = GetParam();
    SectionProbe section;
    // Has to be set before the steps run: it is the only difference between the two figure eight
    // rows, of which one is refused by ChangePolyDir and the other accepted.
    if (c.cadReg)
        section.SetIsCADReg();
    // A copy, because the parameter is const and both steps edit their arrays in place.
    Outline o = c.in;
    // An assertion, since after a wrong verdict here the later checks would say nothing useful.
    ASSERT_EQ(section.CheckVector(o.points, o.bulges, 1), c.checked);
    if (c.checked)
    {
        EXPECT_EQ(section.ChangePolyDir(o.points, o.bulges), c.oriented);
    }
    if (c.checked && c.oriented)
    {
        // Compared without a tolerance of its own: merging and reversing move the given
        // coordinates and bulges to other places but do not recompute them, so even 0.00005 must
        // come back exactly.
        EXPECT_EQ(o.Points(), c.out.Points());
        EXPECT_EQ(o.Bulges(), c.out.Bulges());
    }
}

// Reversing n vertices moves the bulge of segment i to vertex n - 2 - i. With four vertices the
// arc of -1 at vertex 1 stays at index 1 and becomes +1, while the tiny bulge at vertex 0 goes to
// index 2 with its sign kept. When a vertex merges into the one before, that one keeps its own
// bulge if it starts an arc (0.5 stays, 0.2 goes) and otherwise takes over the dropped vertex's
// (0.3). An outline winding zero turns is reversed like a clockwise one; the last row needs the
// winding compared with a tolerance.
INSTANTIATE_TEST_SUITE_P(
    Sections, Outlines,
    ::testing::Values(
        OutlineCase{"a triangle",
                    {{P(0, 0), P(100, 0), P(0, 100)}, {0, 0, 0}},
                    false,
                    1,
                    1,
                    {{P(0, 0), P(100, 0), P(0, 100)}, {0, 0, 0}}},
        OutlineCase{"a clockwise rectangle comes out reversed",
                    {{P(0, 0), P(0, 500), P(300, 500), P(300, 0)}, {0, 0, 0, 0}},
                    false,
                    1,
                    1,
                    {{P(300, 0), P(300, 500), P(0, 500), P(0, 0)}, {0, 0, 0, 0}}},
        OutlineCase{"a clockwise outline keeps its arc on the same segment, turned",
                    {{P(0, 0), P(0, 300), P(400, 300), P(400, 0)}, {0, -1, 0, 0}},
                    false,
                    1,
                    1,
                    {{P(400, 0), P(400, 300), P(0, 300), P(0, 0)}, {0, 1, 0, 0}}},
        OutlineCase{"a bulge below 1e-4 is straight and keeps its sign when reversed",
                    {{P(0, 0), P(0, 500), P(300, 500), P(300, 0)}, {0.00005, 0, 0, 0}},
                    false,
                    1,
                    1,
                    {{P(300, 0), P(300, 500), P(0, 500), P(0, 0)}, {0, 0, 0.00005, 0}}},
        OutlineCase{"a figure eight is refused",
                    {{P(0, 0), P(100, 100), P(100, 0), P(0, 100)}, {0, 0, 0, 0}},
                    false,
                    1,
                    0,
                    {}},
        OutlineCase{"a figure eight from CAD data is only oriented: it winds no way round",
                    {{P(0, 0), P(100, 100), P(100, 0), P(0, 100)}, {0, 0, 0, 0}},
                    true,
                    1,
                    1,
                    {{P(0, 100), P(100, 0), P(100, 100), P(0, 0)}, {0, 0, 0, 0}}},
        OutlineCase{"two points of straight segments", {{P(0, 0), P(100, 0)}, {0, 0}}, false, 0, 0, {}},
        OutlineCase{"two points with an arc: a half circle over its chord",
                    {{P(0, 0), P(400, 0)}, {0, 1}},
                    false,
                    1,
                    1,
                    {{P(0, 0), P(400, 0)}, {0, 1}}},
        OutlineCase{"one point", {{P(0, 0)}, {1}}, false, 0, 0, {}},
        OutlineCase{"a vertex 0.05 from the one before is dropped with the straight segment's bulge",
                    {{P(0, 0), P(100, 0), P(100, 0.05), P(100, 100), P(0, 100)}, {0, 0, 0.3, 0, 0}},
                    false,
                    1,
                    1,
                    {{P(0, 0), P(100, 0), P(100, 100), P(0, 100)}, {0, 0.3, 0, 0}}},
        OutlineCase{"a short arc keeps its bulge and the next segment's goes",
                    {{P(0, 0), P(100, 0), P(100, 0.05), P(100, 100), P(0, 100)}, {0, 0.5, 0.2, 0, 0}},
                    false,
                    1,
                    1,
                    {{P(0, 0), P(100, 0), P(100, 100), P(0, 100)}, {0, 0.5, 0, 0}}},
        OutlineCase{"a last point repeating the first goes with the last bulge",
                    {{P(0, 0), P(300, 0), P(300, 500), P(0, 500), P(0.05, 0)}, {0, 0, 0, 0.3, 0}},
                    false,
                    1,
                    1,
                    {{P(0, 0), P(300, 0), P(300, 500), P(0, 500)}, {0, 0, 0, 0.3}}},
        OutlineCase{"points and bulges of different lengths",
                    {{P(0, 0), P(100, 0), P(0, 100)}, {0, 0}},
                    false,
                    0,
                    0,
                    {}},
        OutlineCase{"two points 0.05 apart leave one, even with an arc",
                    {{P(0, 0), P(0.05, 0)}, {0.5, 0.5}},
                    false,
                    0,
                    0,
                    {}},
        // Its winding sums to 0.99999999999999989 turns.
        OutlineCase{"a counter-clockwise triangle that winds a hair below one turn stays",
                    {{P(0, 0), P(30, 0), P(10, 100)}, {0, 0, 0}},
                    false,
                    1,
                    1,
                    {{P(0, 0), P(30, 0), P(10, 100)}, {0, 0, 0}}}));
