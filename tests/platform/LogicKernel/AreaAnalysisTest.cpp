// The closed areas that drawing entities bound, and layers switched for the length of an
// operation. Invariants: each connected group of curves that encloses something gives
// its outer outline, counter-clockwise from its lowest vertex, largest first, whatever
// way the curves were drawn; what encloses nothing gives nothing; an entity that does not
// open fails the analysis; a layer manager puts back every layer it changed.
#include "TempDir.h"
#include "TestDrawings.h"

#include "CustomEntities/CZvAcEntity.h"
#include "LogicKernel/CAreaOprFast.h"
#include "LogicKernel/CZvLayerManager.h"
#include "ObjectARX/AcDbCurves.h"
#include "ProjectDataService/CAccessProject_FloorTable.h"
#include "ProjectDataService/CAccessProject_LayerInfoTable.h"
#include "ProjectDataService/CProjectFolder.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "SysDataService/CConnectManager.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace zvtest;

namespace
{
AcGePoint3d P(double x, double y)
{
    return AcGePoint3d(x, y, 0);
}

struct Seen
{
    std::vector<AcGePoint3d> points;
    std::vector<double> bulges;
    double area;
};

Seen Describe(const CGeArea& a)
{
    AcGePoint3dArray p;
    AcGeDoubleArray b;
    a.GetAreaInfo(p, b);
    return {std::vector<AcGePoint3d>(p.begin(), p.end()), std::vector<double>(b.begin(), b.end()),
            a.GetArea()};
}

AcDbObjectId Line(TestDrawing& d, AcGePoint3d a, AcGePoint3d b)
{
    return d.Append(new AcDbLine(a, b));
}
} // namespace

class AreaAnalysis : public ::testing::Test
{
protected:
    TestDrawing drawing;
    AcDbObjectIdArray ids;

    void Add(AcDbObjectId id) { ids.append(id); }
    CGeAreaArray Analyse(int expected = 1)
    {
        CGeAreaArray areas;
        areas.append(CGeArea()); // emptied first
        EXPECT_EQ(CAreaOprFast::AnalyseAreas_Large(ids, areas, 0), expected);
        return areas;
    }
};

TEST_F(AreaAnalysis, FourLinesDrawnAnyWayGiveTheRectangleCounterClockwiseFromItsLowestCorner)
{
    Add(Line(drawing, P(300, 500), P(300, 0)));
    Add(Line(drawing, P(0, 0), P(300, 0)));
    Add(Line(drawing, P(0, 500), P(300, 500)));
    Add(Line(drawing, P(0, 500), P(0, 0)));
    CGeAreaArray areas = Analyse();
    ASSERT_EQ(areas.length(), 1);
    const Seen s = Describe(areas[0]);
    EXPECT_EQ(s.points, (std::vector<AcGePoint3d>{P(0, 0), P(300, 0), P(300, 500), P(0, 500)}));
    EXPECT_NEAR(s.area, 150000, 1e-6);
}

TEST_F(AreaAnalysis, TheOuterOutlineOfCrossingInnerAndDanglingLinesAndArcs)
{
    // A rectangle split by an inner line that goes on through the half circle on its top,
    // with a line sticking out and an edge drawn twice: the outline is the rectangle and
    // the half circle, with vertices where the lines meet them.
    Add(Line(drawing, P(0, 0), P(400, 0)));
    Add(Line(drawing, P(400, 0), P(400, 300)));
    Add(Line(drawing, P(400, 300), P(0, 300)));
    Add(Line(drawing, P(0, 300), P(0, 0)));
    Add(Line(drawing, P(0, 0), P(400, 0)));
    Add(Line(drawing, P(200, 0), P(200, 600)));
    Add(Line(drawing, P(400, 150), P(600, 150)));
    Add(drawing.Append(new AcDbArc(P(200, 300), 200, 0, std::numbers::pi)));
    CGeAreaArray areas = Analyse();
    ASSERT_EQ(areas.length(), 1);
    const Seen s = Describe(areas[0]);
    EXPECT_EQ(s.points, (std::vector<AcGePoint3d>{P(0, 0), P(200, 0), P(400, 0), P(400, 150), P(400, 300),
                                                  P(200, 500), P(0, 300)}));
    EXPECT_NEAR(s.bulges[4], std::tan(std::numbers::pi / 8), 1e-9);
    EXPECT_NEAR(s.bulges[5], std::tan(std::numbers::pi / 8), 1e-9);
    EXPECT_NEAR(s.area, 120000 + 20000 * std::numbers::pi, 1e-3);
}

TEST_F(AreaAnalysis, CrossingLinesEncloseTheirMiddleAndSeparateGroupsComeLargestFirst)
{
    // A "#": the ends stick out, the square in the middle is closed.
    Add(Line(drawing, P(0, 10), P(40, 10)));
    Add(Line(drawing, P(0, 30), P(40, 30)));
    Add(Line(drawing, P(10, 0), P(10, 40)));
    Add(Line(drawing, P(30, 0), P(30, 40)));
    // A closed polyline, larger, and a whole circle, smaller.
    auto* pl = new AcDbPolyline;
    for (auto [x, y] : {std::pair{100.0, 0.0}, {200.0, 0.0}, {200.0, 100.0}, {100.0, 100.0}})
        pl->addVertexAt(pl->numVerts(), AcGePoint2d(x, y));
    pl->setClosed(true);
    Add(drawing.Append(pl));
    Add(drawing.Append(new AcDbArc(P(-50, 0), 5, 1, 1)));
    CGeAreaArray areas = Analyse();
    ASSERT_EQ(areas.length(), 3);
    EXPECT_NEAR(areas[0].GetArea(), 10000, 1e-6);
    EXPECT_NEAR(areas[1].GetArea(), 400, 1e-6);
    EXPECT_EQ(Describe(areas[1]).points,
              (std::vector<AcGePoint3d>{P(10, 10), P(30, 10), P(30, 30), P(10, 30)}));
    EXPECT_NEAR(areas[2].GetArea(), 25 * std::numbers::pi, 1e-6);
}

TEST_F(AreaAnalysis, WhatEnclosesNothingGivesNoAreaAndWhatCannotBeReadFails)
{
    Add(Line(drawing, P(0, 0), P(100, 0)));
    Add(Line(drawing, P(100, 0), P(100, 100)));
    EXPECT_EQ(Analyse(1).length(), 0);

    // No curve among them: a component entity only.
    ids.removeAll();
    Add(drawing.Add({ComponentSpec::Entity, 201, 501, L"KZ1", L""}));
    EXPECT_EQ(Analyse(0).length(), 0);

    // A curve that no longer opens.
    ids.removeAll();
    const AcDbObjectId gone = Line(drawing, P(0, 0), P(0, 100));
    AcDbEntity* e = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(e, gone, AcDb::kForWrite), Acad::eOk);
    e->erase();
    e->close();
    Add(Line(drawing, P(0, 0), P(100, 0)));
    Add(gone);
    EXPECT_EQ(Analyse(0).length(), 0);

    // An unknown mode.
    CGeAreaArray areas;
    EXPECT_EQ(CAreaOprFast::AnalyseAreas_Large(ids, areas, 1), 0);
}

// ---- layers ----

class LayerManager : public ::testing::Test
{
protected:
    TempDir dir{"zvlayers"};
    TestDrawing drawing;

    void SetUp() override
    {
        const std::wstring folder = dir.wpath() + L"\\工程";
        ASSERT_EQ(CProjectFolder::CreateProject(folder.c_str(), _T("办公楼")), 1);
        ASSERT_EQ(CProjectFolder::OpenProject(folder.c_str()), 1);
        int first = 1, second = 2;
        CAccessProject_FloorTable().AddFloor(first, L"首层", L"1F.dwg", 1);
        CAccessProject_FloorTable().AddFloor(second, L"2层", L"2F.dwg", 2);
        CSLComponentManager::Instance()->SetCurFloorID(1);
        AddLayer(1, 1001, L"AXIS");
        AddLayer(2, 1001, L"AXIS2");
        AddLayer(1, 201, L"COLUMN");
        AddLayer(1, 1001, L"NOT_DRAWN");
        drawing.Layer(L"AXIS").Layer(L"AXIS2").Layer(L"COLUMN");
    }
    void TearDown() override
    {
        CProjectFolder::CloseProject();
        CSLComponentManager::Release();
        CConnectManager::Release();
    }
    static void AddLayer(int floor, int type, const wchar_t* name)
    {
        CAccessProject_LayerInfoTable::CLayerInfo info;
        info.m_nFloorID = floor;
        info.m_nComType = type;
        info.m_strLayer = name;
        ASSERT_EQ(CAccessProject_LayerInfoTable().AddLayerInfo(info), 1);
    }
    bool IsOff(const wchar_t* name)
    {
        AcDbLayerTable* table = nullptr;
        AcDbLayerTableRecord* record = nullptr;
        EXPECT_EQ(drawing.Db()->getLayerTable(table, AcDb::kForRead), Acad::eOk);
        EXPECT_EQ(table->getAt(name, record, AcDb::kForRead), Acad::eOk);
        const bool off = record->isOff();
        record->close();
        table->close();
        return off;
    }
};

TEST_F(LayerManager, TheLayersOfAKindOnTheCurrentFloorAreHiddenUntilTheManagerEnds)
{
    CUIntArray kinds;
    kinds.Add(1001);
    {
        CZvLayerManager layers(drawing.Db());
        EXPECT_EQ(layers.LayersOperate(kinds, CZvLayerManager::Hide), 1);
        EXPECT_TRUE(IsOff(L"AXIS"));
        EXPECT_FALSE(IsOff(L"AXIS2")); // another floor's
        EXPECT_FALSE(IsOff(L"COLUMN"));
        EXPECT_EQ(layers.LayersOperate(kinds, CZvLayerManager::Hide), 0);
        EXPECT_EQ(layers.LayersOperate(kinds, 7), 0);
        EXPECT_EQ(layers.LayersOperate(kinds, CZvLayerManager::Show), 1);
        EXPECT_FALSE(IsOff(L"AXIS"));
        layers.LayersOperate(kinds, CZvLayerManager::Hide);
    }
    EXPECT_FALSE(IsOff(L"AXIS"));
}
