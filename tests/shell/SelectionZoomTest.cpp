// Selection, zoom and view twist of the current drawing. Invariants: a selection takes
// whole groups and never an entity that cannot be changed, and a refused one leaves the
// previous selection; a zoom shows the box asked for at the viewport's own aspect ratio,
// around the box's centre, and an empty box or nothing readable leaves the view as it
// was; the twist is read as the record holds it and set on a top view.
#include "HostSession.h"
#include "SL_UIFunction.h"
#include "TempDir.h"
#include "TestDrawings.h"

#include "CustomEntities/CZvAcEntity.h"
#include "ObjectARX/AcAp.h"
#include "ObjectARX/AcDbCurves.h"
#include "ObjectARX/AcDbSymbolTables.h"
#include "ObjectARX/AcEd.h"
#include "ObjectARX/HostControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>

using namespace zvtest;

class SelectionZoom : public ::testing::Test
{
protected:
    HostSession host;
    TempDir dir{"zvzoom"};
    AcApDocument* doc = nullptr;
    // In model-space order.
    enum Index
    {
        Beam,       // axis (0,0)-(10,0), 2 wide: outline (0,-1)-(10,1)
        Square,     // outline (20,20)-(24,24)
        Line,       // (30,0)-(40,4), no component
        Plain,      // a column without outline, at (50,50)
        LockedLine, // (-100,-100)-(-90,-90) on a locked layer
        GroupA,     // two lines grouped
        GroupB,
        Count
    };
    AcDbObjectIdArray ids;

    void SetUp() override
    {
        TestDrawing d;
        auto* beam = new CZvAcLiang(301, L"KL1");
        beam->SetComId(502);
        beam->SetAxis(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
        beam->SetSection(2, 0.5);
        d.Append(beam);
        auto* square = new CZvAcDotPolyEnt(201, L"KZ1");
        square->SetComId(501);
        AcGePoint3dArray points;
        for (const auto& p :
             {AcGePoint3d(20, 20, 0), AcGePoint3d(24, 20, 0), AcGePoint3d(24, 24, 0), AcGePoint3d(20, 24, 0)})
            points.append(p);
        AcGeDoubleArray bulges;
        for (int i = 0; i < 4; ++i)
            bulges.append(0.0);
        square->SetOutline(points, bulges);
        d.Append(square);
        d.Append(new AcDbLine(AcGePoint3d(30, 0, 0), AcGePoint3d(40, 4, 0)));
        auto* plain = new CZvAcEntity(201, L"KZ2");
        plain->SetComId(503);
        plain->SetBasePoint(AcGePoint3d(50, 50, 0));
        d.Append(plain);
        auto* locked = new AcDbLine(AcGePoint3d(-100, -100, 0), AcGePoint3d(-90, -90, 0));
        d.Layer(L"锁定");
        locked->setLayer(L"锁定");
        d.Append(locked);
        AcDbObjectId a = d.Append(new AcDbLine(AcGePoint3d(60, 0, 0), AcGePoint3d(61, 0, 0)));
        AcDbObjectId b = d.Append(new AcDbLine(AcGePoint3d(62, 0, 0), AcGePoint3d(63, 0, 0)));
        d.Group({a, b});
        d.LockLayer(L"锁定");
        d.Save(dir.path() / "1F.dwg");
        doc = ArxHost::UserOpenDocument(ModulePathText(dir.path() / "1F.dwg"));
        ASSERT_NE(doc, nullptr);
        for (const DrawnEntity& e : ModelSpace(doc->database()))
        {
            AcDbObjectId id;
            doc->database()->getAcDbObjectId(id, false, e.handle);
            ids.append(id);
        }
        ASSERT_EQ(ids.length(), Count);
    }
    AcArray<AcDbObjectId> Of(std::initializer_list<int> which) const
    {
        AcArray<AcDbObjectId> out;
        for (int i : which)
            out.append(i < 0 ? AcDbObjectId() : ids[i]);
        return out;
    }
    // Puts the active viewport back to a new one's view, twisted by twist, and shows it.
    void ResetView(double twist = 0.0)
    {
        AcDbViewportTableRecord* active = OpenActive();
        ASSERT_NE(active, nullptr);
        ArxDb::ViewFields fresh;
        fresh.viewTwist = twist;
        active->setViewFields(fresh);
        active->close();
        ASSERT_EQ(acedVportTableRecords2Vports(), Acad::eOk);
    }
    AcDbViewportTableRecord* OpenActive(AcDb::OpenMode mode = AcDb::kForWrite)
    {
        AcDbViewportTable* table = nullptr;
        AcDbViewportTableRecord* active = nullptr;
        if (doc->database()->getViewportTable(table, AcDb::kForRead) != Acad::eOk)
            return nullptr;
        table->getAt(L"*Active", active, mode);
        table->close();
        return active;
    }
    ArxDb::ViewFields Shown() const { return ArxHost::DisplayedView(doc->database()); }
};

TEST_F(SelectionZoom, TheZoomsShowTheirBoxAtTheViewportsAspectRatio)
{
    using namespace SL_UIFunction;
    const ArxDb::ViewFields fresh; // 160 x 100 about (0, 0)
    struct Case
    {
        const char* what;
        std::function<int()> zoom;
        int result;
        bool changes;
        double cx = 0, cy = 0, height = 0, width = 0; // the view shown, when it changes
        double twist = 0.0;                           // of the view before the zoom
    };
    const Case cases[] = {
        {"two equal points", [] { return CADZoom_Extents(AcGePoint3d(3, 3, 0), AcGePoint3d(3, 3, 0)); }, 1,
         false},
        {"corners closer than 1e-4",
         [] { return CADZoom_Extents(AcDbExtents(AcGePoint3d(3, 3, 0), AcGePoint3d(3.00005, 3, 0))); }, 1,
         false},
        {"a box of the viewport's shape",
         [] { return CADZoom_Extents(AcGePoint3d(16, 10, 0), AcGePoint3d(0, 0, 0)); }, 1, true, 8, 5, 10, 16},
        {"a tall box",
         [] { return CADZoom_Extents(AcDbExtents(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 20, 0))); }, 1, true,
         5, 10, 20, 32},
        {"a box 10 x 4 grown by half on each side",
         [] { return CADZoom_ExtendExtents(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 4, 0), 0.5); }, 1, true, 5,
         2, 12.5, 20},
        {"a wide box in a view twisted by a quarter turn",
         [] { return CADZoom_Extents(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 4, 0)); }, 1, true, -2, 5, 10, 16,
         std::numbers::pi / 2},
        {"a line's extents grown by half", [&] { return CADZoom_ExtendExtents(Of({Line}), 0.5); }, 1, true,
         35, 2, 12.5, 20},
        {"no ids to grow", [] { return CADZoom_ExtendExtents(AcArray<AcDbObjectId>(), 0.5); }, 0, false},
        {"ids that name nothing", [&] { return CADZoom_ExtendExtents(Of({-1}), 0.5); }, 0, false},
        {"the outlines of a beam and a column",
         [&]
         {
             AcArray<AcDbObjectId> some = Of({Beam, Square});
             return CADZoom_Extents(some);
         },
         1, true, 12, 11.5, 25, 40},
        {"the same scaled by 2",
         [&]
         {
             AcArray<AcDbObjectId> some = Of({Beam, Square});
             return CADZoom_Extents(some, 2.0);
         },
         1, true, 12, 11.5, 50, 80},
        {"an unreadable id first",
         [&]
         {
             AcArray<AcDbObjectId> some = Of({-1, Square});
             return CADZoom_Extents(some);
         },
         1, true, 22, 22, 4, 6.4},
        {"an entity on a locked layer",
         [&]
         {
             AcArray<AcDbObjectId> some = Of({LockedLine, Square});
             return CADZoom_Extents(some);
         },
         1, true, 22, 22, 4, 6.4},
        {"a component without an outline",
         [&]
         {
             AcArray<AcDbObjectId> some = Of({Plain});
             return CADZoom_Extents(some);
         },
         1, false},
        {"one entity without a component operator", [&] { return CADZoom_Extents(ids[Line]); }, 1, true, 35,
         2, 6.25, 10},
        {"one component scaled by 3", [&] { return CADZoom_Extents(ids[Square], 3.0); }, 1, true, 22, 22, 12,
         19.2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ResetView(c.twist);
        EXPECT_EQ(c.zoom(), c.result);
        const ArxDb::ViewFields shown = Shown();
        const double cx = c.changes ? c.cx : fresh.center.x, cy = c.changes ? c.cy : fresh.center.y;
        EXPECT_NEAR(shown.center.x, cx, 1e-9);
        EXPECT_NEAR(shown.center.y, cy, 1e-9);
        EXPECT_NEAR(shown.height, c.changes ? c.height : fresh.height, 1e-9);
        EXPECT_NEAR(shown.width, c.changes ? c.width : fresh.width, 1e-9);
        EXPECT_NEAR(shown.viewTwist, c.twist, 1e-12);
    }
}

TEST_F(SelectionZoom, ZoomsNeedADrawingAndAnActiveViewportThatOpens)
{
    using namespace SL_UIFunction;
    AcArray<AcDbObjectId> some = Of({Square});
    double twist = -1;
    AcDbViewportTable* table = nullptr;
    ASSERT_EQ(doc->database()->getViewportTable(table, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(CADZoom_Extents(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0)), 0);
    EXPECT_EQ(CADZoom_Extents(some), 0);
    EXPECT_EQ(GetCurDWG_ViewTwist(twist), 0);
    EXPECT_EQ(SetCurDWG_ViewTwist(1.0), 0);
    table->close();
    EXPECT_EQ(twist, -1);

    ArxHost::SetApplicationContext(true);
    ASSERT_EQ(acDocManager->appContextCloseDocument(doc), Acad::eOk);
    ArxHost::SetApplicationContext(false);
    EXPECT_EQ(CADZoom_Extents(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0)), 0);
    EXPECT_EQ(CADZoom_Extents(some), 0);
    EXPECT_EQ(GetCurDWG_ViewTwist(twist), 0);
    EXPECT_EQ(SetCurDWG_ViewTwist(1.0), 0);
}

TEST_F(SelectionZoom, TheWindowZoomIsSentAsACommandLine)
{
    using namespace SL_UIFunction;
    struct Case
    {
        const char* what;
        AcArray<AcDbObjectId> ids;
        double k;
        const wchar_t* sent; // nullptr: nothing sent
    };
    const Case cases[] = {
        {"k 1: the union itself", Of({Beam, Square}), 1.0,
         L"Zoom w 0.000000,-1.000000,0.000000 24.000000,24.000000,0.000000\n"},
        {"k below 1", Of({Beam, Square}), 0.5,
         L"Zoom w 0.000000,-1.000000,0.000000 24.000000,24.000000,0.000000\n"},
        {"k 1.2: a tenth more on each side", Of({Beam, Square}), 1.2,
         L"Zoom w -2.400000,-3.500000,0.000000 26.400000,26.500000,0.000000\n"},
        {"a component without outline by its own box", Of({-1, Plain}), 1.0,
         L"Zoom w 50.000000,50.000000,0.000000 50.000000,50.000000,0.000000\n"},
        {"no ids", Of({}), 1.2, nullptr},
        {"nothing readable", Of({-1, Line}), 1.2, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ArxHost::ClearCommandLine();
        ZoomZvEnt(c.ids, c.k);
        const auto& log = ArxHost::CommandLine();
        if (!c.sent)
        {
            EXPECT_TRUE(log.empty());
            continue;
        }
        ASSERT_EQ(log.size(), 3u); // two Escapes first
        EXPECT_EQ(log[0].text, L"\x1b");
        EXPECT_EQ(log[1].text, L"\x1b");
        EXPECT_EQ(log[2].kind, ArxHost::CommandLineRecord::Sent);
        EXPECT_EQ(log[2].text, c.sent);
    }
}

TEST_F(SelectionZoom, TheTwistIsReadAsTheRecordHoldsItAndSetOnATopView)
{
    using namespace SL_UIFunction;
    {
        AcDbViewportTableRecord* active = OpenActive();
        ASSERT_NE(active, nullptr);
        active->setViewDirection(AcGeVector3d(1, 1, 1));
        active->setViewTwist(0.25);
        active->close();
    }
    double twist = 0;
    ASSERT_EQ(GetCurDWG_ViewTwist(twist), 1);
    EXPECT_EQ(twist, 0.25); // not yet shown, read all the same
    for (double set : {0.7, -1.2, 0.0})
    {
        SCOPED_TRACE(set);
        ASSERT_EQ(SetCurDWG_ViewTwist(set), 1);
        ASSERT_EQ(GetCurDWG_ViewTwist(twist), 1);
        EXPECT_EQ(twist, set);
        EXPECT_EQ(Shown().viewTwist, set);
        EXPECT_EQ(Shown().viewDirection, AcGeVector3d(0, 0, 1));
    }
    // The drawing keeps it.
    AcDbViewportTableRecord* active = OpenActive();
    ASSERT_NE(active, nullptr);
    active->setViewTwist(0.5);
    active->close();
    ASSERT_EQ(doc->database()->saveAs(ModulePathText(dir.path() / "2F.dwg").c_str()), Acad::eOk);
    AcApDocument* again = ArxHost::UserOpenDocument(ModulePathText(dir.path() / "2F.dwg"));
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(GetCurDWG_ViewTwist(twist), 1);
    EXPECT_EQ(twist, 0.5);
    EXPECT_EQ(ArxHost::DisplayedView(again->database()).viewTwist, 0.5);
}

TEST_F(SelectionZoom, SelectingTakesWholeGroupsAndLeavesOutWhatCannotChange)
{
    using namespace SL_UIFunction;
    struct Case
    {
        const char* what;
        AcArray<AcDbObjectId> ids;
        std::vector<int> selected;
    };
    const Case cases[] = {
        {"one member of a group", Of({GroupB}), {GroupB, GroupA}},
        {"entities in order", Of({Square, Beam}), {Square, Beam}},
        {"an entity on a locked layer and an id of nothing", Of({LockedLine, -1, Line}), {Line}},
        {"nothing left", Of({LockedLine}), {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        AcArray<AcDbObjectId> in = c.ids;
        EXPECT_EQ(CADSelect_DbEntity(in), 1);
        AcDbObjectIdArray expected;
        for (int i : c.selected)
            expected.append(ids[i]);
        const AcDbObjectIdArray first = ArxHost::PickfirstSet();
        // A group's members come in the group's order, the others in the order given.
        if (c.what == cases[0].what)
        {
            ASSERT_EQ(first.length(), 2);
            EXPECT_TRUE(first.contains(ids[GroupA]) && first.contains(ids[GroupB]));
        }
        else
            EXPECT_EQ(first, expected);
        EXPECT_EQ(ArxHost::LiveSelectionSets(), 0u);
    }

    EXPECT_EQ(CADSelect_DbEntity(ids[Beam]), 1);
    EXPECT_EQ(ArxHost::PickfirstSet(), Of({Beam}));

    // Entities of a drawing that is not the current one are refused, and the selection stays.
    TestDrawing other;
    AcArray<AcDbObjectId> foreign;
    foreign.append(other.AddLine());
    EXPECT_EQ(CADSelect_DbEntity(foreign), 0);
    EXPECT_EQ(ArxHost::PickfirstSet(), Of({Beam}));
    EXPECT_EQ(ArxHost::LiveSelectionSets(), 0u);

    EXPECT_EQ(CADCancelSelect_DbEntity(), 1);
    EXPECT_TRUE(ArxHost::PickfirstSet().isEmpty());
    EXPECT_EQ(ArxHost::LiveSelectionSets(), 0u);
}
