// Arcs, lightweight polylines and the geometry they are built from. Invariants: a bulge
// names the same arc as its centre, radius and angles; a polyline's vertices come back in
// world coordinates through its plane; both entities, and a layer that is off, come back
// whole from a drawing file.
#include "TempDir.h"
#include "TestDrawings.h"

#include "ObjectARX/AcDbCurves.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>

using namespace zvtest;

namespace
{
constexpr double kPi = std::numbers::pi;
}

TEST(ArcGeometry, ABulgeGivesTheArcsCentreRadiusAndSense)
{
    struct Case
    {
        AcGePoint2d start, end;
        double bulge;
        AcGePoint2d center;
        double radius;
        bool clockwise;
    };
    const Case cases[] = {
        // A half circle up from (400,300) to (0,300), counter-clockwise.
        {{400, 300}, {0, 300}, 1.0, {200, 300}, 200, false},
        // A quarter circle (bulge tan(pi/8)) from (10,0) to (0,10) about the origin.
        {{10, 0}, {0, 10}, std::tan(kPi / 8), {0, 0}, 10, false},
        // The same quarter run clockwise from (0,10) to (10,0).
        {{0, 10}, {10, 0}, -std::tan(kPi / 8), {0, 0}, 10, true},
    };
    for (const Case& c : cases)
    {
        const AcGeCircArc2d arc(c.start, c.end, c.bulge, false);
        EXPECT_NEAR(arc.center().x, c.center.x, 1e-9);
        EXPECT_NEAR(arc.center().y, c.center.y, 1e-9);
        EXPECT_NEAR(arc.radius(), c.radius, 1e-9);
        EXPECT_EQ(arc.isClockWise(), c.clockwise);
        EXPECT_NEAR(arc.startPoint().distanceTo(c.start), 0, 1e-9);
        EXPECT_NEAR(arc.endPoint().distanceTo(c.end), 0, 1e-9);
    }
    // The height form: a half circle of chord 400 is 200 high.
    const AcGeCircArc2d byHeight(AcGePoint2d(0, 0), AcGePoint2d(400, 0), 200.0, true);
    EXPECT_NEAR(byHeight.radius(), 200, 1e-9);
}

TEST(ArcGeometry, VectorsRotateNormaliseAndCompareWithTheTolerance)
{
    AcGeVector3d v(10, 0, 0);
    v.rotateBy(kPi / 2, AcGeVector3d::kZAxis);
    EXPECT_EQ(v, AcGeVector3d(0, 10, 0));
    EXPECT_NE(v, AcGeVector3d(0, 10.001, 0));
    EXPECT_EQ(AcGeVector3d(0, 0, 0).normal(), AcGeVector3d(0, 0, 0));
    EXPECT_EQ(AcGeVector3d(3, 4, 0).normal(), AcGeVector3d(0.6, 0.8, 0));
    EXPECT_EQ(AcGeVector3d(1, 0, 0).crossProduct(AcGeVector3d(0, 1, 0)), AcGeVector3d::kZAxis);
}

TEST(Curves, PolylinesAndArcsComeBackWholeFromADrawingFile)
{
    TempDir dir;
    const auto file = dir.path() / "curves.dwg";
    AcDbObjectId plId, arcId;
    {
        TestDrawing d;
        d.Layer(L"AXIS");
        auto* pl = new AcDbPolyline;
        pl->addVertexAt(0, AcGePoint2d(0, 0));
        pl->addVertexAt(1, AcGePoint2d(400, 0), 0.5);
        pl->addVertexAt(2, AcGePoint2d(400, 300));
        EXPECT_EQ(pl->addVertexAt(9, AcGePoint2d(1, 1)), Acad::eInvalidIndex);
        pl->setClosed(true);
        pl->setElevation(7);
        plId = d.Append(pl);
        arcId = d.Append(new AcDbArc(AcGePoint3d(1, 2, 0), 5, 0, kPi / 2));
        AcDbLayerTableRecord* axis = nullptr;
        AcDbLayerTable* table = nullptr;
        ASSERT_EQ(d.Db()->getLayerTable(table, AcDb::kForRead), Acad::eOk);
        ASSERT_EQ(table->getAt(L"AXIS", axis, AcDb::kForWrite), Acad::eOk);
        axis->setIsOff(true);
        axis->close();
        table->close();
        d.Save(file);
    }
    AcDbDatabase db(false, true);
    ASSERT_EQ(db.readDwgFile(ModulePathText(file).c_str()), Acad::eOk);
    const std::vector<DrawnEntity> drawn = ModelSpace(&db);
    ASSERT_EQ(drawn.size(), 2u);
    AcDbObjectId id;
    ASSERT_EQ(db.getAcDbObjectId(id, false, drawn[0].handle), Acad::eOk);
    AcDbPolyline* pl = nullptr;
    ASSERT_EQ(acdbOpenObject(pl, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(pl->numVerts(), 3u);
    EXPECT_TRUE(pl->isClosed());
    AcGePoint3d p;
    double bulge = 0;
    pl->getPointAt(1, p);
    pl->getBulgeAt(1, bulge);
    EXPECT_EQ(p, AcGePoint3d(400, 0, 7));
    EXPECT_EQ(bulge, 0.5);
    EXPECT_EQ(pl->segType(1), AcDbPolyline::kArc);
    EXPECT_EQ(pl->segType(2), AcDbPolyline::kLine);
    pl->close();
    ASSERT_EQ(db.getAcDbObjectId(id, false, drawn[1].handle), Acad::eOk);
    AcDbArc* arc = nullptr;
    ASSERT_EQ(acdbOpenObject(arc, id, AcDb::kForRead), Acad::eOk);
    arc->getEndPoint(p);
    EXPECT_NEAR(p.x, 1, 1e-12);
    EXPECT_NEAR(p.y, 7, 1e-12);
    arc->close();
    AcDbLayerTable* table = nullptr;
    AcDbLayerTableRecord* axis = nullptr;
    ASSERT_EQ(db.getLayerTable(table, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(table->getAt(L"AXIS", axis, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(axis->isOff());
    axis->close();
    table->close();
}

TEST(Curves, APolylineInATiltedPlaneGivesWorldPointsByTheArbitraryAxisRule)
{
    // The plane x = const (normal +X): its x axis is world Y, its y axis world Z.
    AcDbPolyline pl;
    ASSERT_EQ(pl.setNormal(AcGeVector3d(2, 0, 0)), Acad::eOk);
    EXPECT_EQ(pl.setNormal(AcGeVector3d(0, 0, 0)), Acad::eInvalidInput);
    pl.setElevation(5);
    pl.addVertexAt(0, AcGePoint2d(1, 2));
    AcGePoint3d p;
    pl.getPointAt(0, p);
    EXPECT_EQ(p, AcGePoint3d(5, 1, 2));
    const ads_point wcs = {5, 1, 2}, norm = {1, 0, 0};
    ads_point ecs;
    ASSERT_TRUE(acdbWcs2Ecs(wcs, ecs, norm, false));
    EXPECT_EQ(AcGePoint3d(ecs[0], ecs[1], ecs[2]), AcGePoint3d(1, 2, 5));
}

TEST(Curves, ACircleComesBackFromADrawingFileAndCopiesKeepEveryField)
{
    TempDir dir;
    const auto file = dir.path() / "circle.dwg";
    {
        TestDrawing d;
        d.Layer(L"AXIS");
        auto* circle = new AcDbCircle(AcGePoint3d(100, 100, 5), AcGeVector3d(0, 0, 2), 50);
        circle->setLayer(L"AXIS");
        circle->setColorIndex(3);
        const AcDbObjectId id = d.Append(circle);

        // A copy belongs to no database and has the fields and class of what it copies.
        AcDbCircle* opened = nullptr;
        ASSERT_EQ(acdbOpenObject(opened, id, AcDb::kForRead), Acad::eOk);
        std::unique_ptr<AcRxObject> made(opened->clone());
        opened->close();
        AcDbCircle* copy = AcDbCircle::cast(made.get());
        ASSERT_NE(copy, nullptr);
        EXPECT_FALSE(copy->isDatabaseResident());
        EXPECT_EQ(copy->center(), AcGePoint3d(100, 100, 5));
        EXPECT_EQ(copy->radius(), 50);
        EXPECT_TRUE(copy->normal().isEqualTo(AcGeVector3d(0, 0, 1)));
        std::unique_ptr<ACHAR[]> layer(copy->layer());
        EXPECT_EQ(std::wstring(layer.get()), L"AXIS");
        EXPECT_EQ(copy->colorIndex(), 3);

        auto* pl = new AcDbPolyline;
        pl->addVertexAt(0, AcGePoint2d(0, 0), 0.5);
        pl->addVertexAt(1, AcGePoint2d(10, 0));
        pl->setClosed(true);
        std::unique_ptr<AcDbPolyline> plCopy(AcDbPolyline::cast(pl->clone()));
        delete pl;
        ASSERT_NE(plCopy, nullptr);
        double bulge = 0;
        plCopy->getBulgeAt(0, bulge);
        EXPECT_EQ(plCopy->numVerts(), 2u);
        EXPECT_EQ(bulge, 0.5);
        EXPECT_TRUE(plCopy->isClosed());
        EXPECT_EQ(plCopy->reset(true, 1), Acad::eOk);
        EXPECT_EQ(plCopy->numVerts(), 1u);
        EXPECT_EQ(plCopy->reset(false, 1), Acad::eOk);
        EXPECT_EQ(plCopy->numVerts(), 0u);
        d.Save(file);
    }
    AcDbDatabase db(false, true);
    ASSERT_EQ(db.readDwgFile(ModulePathText(file).c_str()), Acad::eOk);
    const std::vector<DrawnEntity> drawn = ModelSpace(&db);
    ASSERT_EQ(drawn.size(), 1u);
    AcDbObjectId id;
    ASSERT_EQ(db.getAcDbObjectId(id, false, drawn[0].handle), Acad::eOk);
    AcDbCircle* circle = nullptr;
    ASSERT_EQ(acdbOpenObject(circle, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(circle->center(), AcGePoint3d(100, 100, 5));
    EXPECT_EQ(circle->radius(), 50);
    circle->close();
}

TEST(ArcGeometry, ArcsThroughThreePointsCirclesInSpaceAndPlanes)
{
    struct Case
    {
        AcGePoint2d s, m, e;
        AcGePoint2d center;
        double radius;
        bool clockwise;
    };
    const Case cases[] = {
        {{0, 0}, {50, 50}, {100, 0}, {50, 0}, 50, true},
        {{100, 0}, {50, 50}, {0, 0}, {50, 0}, 50, false},
        {{10, 0}, {0, 10}, {0, -10}, {0, 0}, 10, false}, // three quarters, counter-clockwise
        {{0, 0}, {1, 1}, {2, 2}, {0, 0}, 0, false},      // on one line
    };
    for (const Case& c : cases)
    {
        AcGeCircArc2d arc;
        arc.set(c.s, c.m, c.e);
        EXPECT_TRUE(arc.center().isEqualTo(c.center, AcGeTol())) << arc.center().x << "," << arc.center().y;
        EXPECT_NEAR(arc.radius(), c.radius, 1e-9);
        EXPECT_EQ(arc.isClockWise(), c.clockwise);
        if (c.radius > 0)
        {
            EXPECT_TRUE(arc.startPoint().isEqualTo(c.s, AcGeTol()));
            EXPECT_TRUE(arc.endPoint().isEqualTo(c.e, AcGeTol()));
        }
    }

    // A whole circle starts on its reference direction, by the arbitrary-axis rule.
    EXPECT_EQ(AcGeCircArc3d(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), 250).startPoint(),
              AcGePoint3d(250, 0, 0));
    const AcGePoint3d tilted = AcGeCircArc3d(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), 10).startPoint();
    EXPECT_TRUE(tilted.isEqualTo(AcGePoint3d(0, 10, 0), AcGeTol()))
        << tilted.x << "," << tilted.y << "," << tilted.z;

    // A plane's origin is its middle point; its normal is uAxis x vAxis.
    EXPECT_TRUE(AcGePlane(AcGePoint3d(1, 0, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0))
                    .normal()
                    .isEqualTo(AcGeVector3d(0, 0, 1)));
    EXPECT_TRUE(AcGePlane(AcGePoint3d(0, 1, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0))
                    .normal()
                    .isEqualTo(AcGeVector3d(0, 0, -1)));
    EXPECT_TRUE(
        AcGePlane(AcGePoint3d(1, 1, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(2, 2, 0)).normal().isZeroLength());
}
