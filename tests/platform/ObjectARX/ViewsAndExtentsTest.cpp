// Geometry, views and the editor's selection. Invariants: transforms compose and invert
// as matrices do; a box bounds all of an entity's geometry, arcs included, and nothing
// more; an inserted drawing arrives whole and a refused insert changes nothing; the
// active viewport's record and the display are copied only when asked, and a drawing
// keeps its views; the pickfirst selection changes only to a set the host accepts.
#include "TempDir.h"
#include "TestDrawings.h"
#include "TestHost.h"

#include "ObjectARX/AcAp.h"
#include "ObjectARX/AcDbBlockReference.h"
#include "ObjectARX/AcDbCurves.h"
#include "ObjectARX/AcDbSymbolTables.h"
#include "ObjectARX/AcEd.h"
#include "ObjectARX/AcedAds.h"
#include "ObjectARX/HostControl.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace zvtest;

namespace
{
constexpr double kPi = std::numbers::pi;

// The tolerance takes up the rounding of sines, cosines and roots in the transformed points.
void ExpectPoint(const AcGePoint3d& p, double x, double y, double z = 0.0)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
    EXPECT_NEAR(p.z, z, 1e-9);
}

// Z is compared with itself, so only X and Y are checked here.
void ExpectBox(const AcDbExtents& box, double x0, double y0, double x1, double y1)
{
    ExpectPoint(box.minPoint(), x0, y0, box.minPoint().z);
    ExpectPoint(box.maxPoint(), x1, y1, box.maxPoint().z);
}
} // namespace

TEST(Matrix3d, TransformsComposeAndInvert)
{
    // A quarter turn about the vertical through (1, 1): the point (2, 1) lies at (1, 0) from the
    // centre, which turns to (0, 1) and gives (1, 2).
    const AcGeMatrix3d turn = AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis, AcGePoint3d(1, 1, 0));
    ExpectPoint(turn * AcGePoint3d(2, 1, 0), 1, 2);
    ExpectPoint(turn * AcGePoint3d(1, 1, 5), 1, 1, 5); // the centre stays
    const AcGeMatrix3d move = AcGeMatrix3d::translation(AcGeVector3d(3, -2, 1));
    // The right-hand matrix acts first: (2, 1, 0) turns to (1, 2, 0) and then moves by (3, -2, 1)
    // to (4, 0, 1).
    ExpectPoint((move * turn) * AcGePoint3d(2, 1, 0), 4, 0, 1); // turn first
    // Here the move comes first and gives (5, -1, 1). That is (4, -2) from the centre, which turns
    // to (2, 4) and gives (3, 5, 1).
    ExpectPoint((turn * move) * AcGePoint3d(2, 1, 0), 3, 5, 1);
    EXPECT_TRUE((turn.inverse() * turn).isEqualTo(AcGeMatrix3d::kIdentity));
    EXPECT_TRUE(((move * turn).inverse() * (move * turn)).isEqualTo(AcGeMatrix3d::kIdentity));
    // Scaling keeps its centre: the offset (1, 2, 0) doubles to (2, 4, 0) and is added to (1, 1,
    // 1) again.
    ExpectPoint(AcGeMatrix3d::scaling(2, AcGePoint3d(1, 1, 1)) * AcGePoint3d(2, 3, 1), 3, 5, 1);

    // A vector leaves the translation out.
    AcGeVector3d v(1, 0, 0);
    // Only the turn acts, so (1, 0, 0) becomes (0, 1, 0). As a point it would end at (5, -1, 1).
    v.transformBy(move * turn);
    EXPECT_TRUE(v.isEqualTo(AcGeVector3d(0, 1, 0)));

    // A singular matrix has no inverse: the identity stands in.
    const AcGeMatrix3d flat = AcGeMatrix3d::scaling(0);
    EXPECT_TRUE(flat.isSingular());
    EXPECT_TRUE(flat.inverse().isEqualTo(AcGeMatrix3d::kIdentity));

    // The plane of a normal by the arbitrary-axis rule.
    EXPECT_TRUE(AcGeMatrix3d::planeToWorld(AcGeVector3d(0, 0, 5)).isEqualTo(AcGeMatrix3d::kIdentity));
    // This normal is close to the world Z axis, so the rule takes the plane's X axis as world Y
    // crossed with the normal: (0, 1, 0) x (0, 0, -1) = (-1, 0, 0). The normal crossed with that
    // gives (0, 1, 0) for Y.
    const AcGeMatrix3d below = AcGeMatrix3d::planeToWorld(AcGeVector3d(0, 0, -1));
    ExpectPoint(below * AcGePoint3d(1, 0, 0), -1, 0, 0);
    ExpectPoint(below * AcGePoint3d(0, 1, 0), 0, 1, 0);
    const AcGeVector3d slant(1, 2, 3);
    ExpectPoint((AcGeMatrix3d::worldToPlane(slant) * AcGeMatrix3d::planeToWorld(slant)) *
                    AcGePoint3d(4, 5, 6),
                4, 5, 6);
    // The normal is the plane's own Z axis, so its tip lands on that axis at its full length, here
    // the root of 14.
    ExpectPoint(AcGeMatrix3d::worldToPlane(slant) * (AcGePoint3d::kOrigin + slant), 0, 0, slant.length());
    // A zero vector gives no direction for a plane, so the identity is the answer here too.
    EXPECT_TRUE(AcGeMatrix3d::planeToWorld(AcGeVector3d()).isEqualTo(AcGeMatrix3d::kIdentity));
}

TEST(Extents, BoxesBoundTheGeometryArcsIncluded)
{
    AcDbExtents empty;
    EXPECT_TRUE(empty.isEmpty());
    AcDbExtents box;
    box.addPoint(AcGePoint3d(3, -1, 0));
    box.addPoint(AcGePoint3d(-2, 4, 1));
    ExpectBox(box, -2, -1, 3, 4);
    // An empty box adds nothing: the bounds must not move towards its unset corners.
    box.addExt(empty);
    ExpectBox(box, -2, -1, 3, 4);
    // The minimum X of 1 lies above the maximum of 0. The refusal must leave the old bounds in
    // place.
    EXPECT_EQ(box.set(AcGePoint3d(1, 1, 1), AcGePoint3d(0, 2, 2)), Acad::eInvalidExtents);
    ExpectBox(box, -2, -1, 3, 4);
    AcDbExtents square(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 2, 0));
    // All the corners have to be turned, not just the two that are stored. (0, 0) and (2, 2) both
    // end at X = 0; the width comes from (2, 0) and (0, 2), which go to X = root 2 and X = -root
    // 2.
    square.transformBy(AcGeMatrix3d::rotation(kPi / 4, AcGeVector3d::kZAxis));
    ExpectBox(square, -std::sqrt(2.0), 0, std::sqrt(2.0), 2 * std::sqrt(2.0));

    struct Case
    {
        const char* what;
        // Made in the case table and deleted at the end of its turn in the loop.
        AcDbEntity* entity;
        Acad::ErrorStatus status;
        double x0, y0, x1, y1;
    };
    // A bulge belongs to the segment that starts at its vertex and is the tangent of a quarter of
    // the arc's angle: 1 is a half circle counter-clockwise, -1 one clockwise. The last vertex's
    // bulge matters only when the polyline is closed.
    auto polyline = [](std::initializer_list<std::pair<AcGePoint2d, double>> vertices, bool closed)
    {
        auto* p = new AcDbPolyline;
        unsigned i = 0;
        for (const auto& [point, bulge] : vertices)
            p->addVertexAt(i++, point, bulge);
        p->setClosed(closed);
        return p;
    };
    // The arc from 135 to 45 degrees passes 180, 270 and 0 degrees, so it reaches -2, -2 and 2,
    // but its top is only at its ends, at root 2. The closing segment from (2, 2) to (0, 0) is a
    // half circle about (1, 1) with radius root 2, running over the upper left. It reaches 1 -
    // root 2 in X and 1 + root 2 in Y.
    const Case cases[] = {
        {"a line", new AcDbLine(AcGePoint3d(4, 1, 0), AcGePoint3d(1, 3, 0)), Acad::eOk, 1, 1, 4, 3},
        {"a quarter arc", new AcDbArc(AcGePoint3d(0, 0, 0), 2, 0, kPi / 2), Acad::eOk, 0, 0, 2, 2},
        {"an arc across the X axis", new AcDbArc(AcGePoint3d(0, 0, 0), 2, 3 * kPi / 4, kPi / 4), Acad::eOk,
         -2, -2, 2, std::sqrt(2.0)},
        {"a counter-clockwise half circle goes below its chord",
         polyline({{AcGePoint2d(0, 0), 1.0}, {AcGePoint2d(2, 0), 0.0}}, false), Acad::eOk, 0, -1, 2, 0},
        {"a clockwise one above", polyline({{AcGePoint2d(0, 0), -1.0}, {AcGePoint2d(2, 0), 0.0}}, false),
         Acad::eOk, 0, 0, 2, 1},
        {"the closing segment counts",
         polyline({{AcGePoint2d(0, 0), 0.0}, {AcGePoint2d(2, 0), 0.0}, {AcGePoint2d(2, 2), 1.0}}, true),
         Acad::eOk, 1 - std::sqrt(2.0), 0, 2, 1 + std::sqrt(2.0)},
        {"a polyline without vertices", new AcDbPolyline, Acad::eInvalidExtents, 0, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        AcDbExtents ext;
        EXPECT_EQ(c.entity->getGeomExtents(ext), c.status);
        // Without geometry there is no box to compare, only the status.
        if (c.status == Acad::eOk)
            ExpectBox(ext, c.x0, c.y0, c.x1, c.y1);
        delete c.entity;
    }
}

TEST(Extents, AnInsertIsBoundedByItsBlockAndTheDrawingByItsModelSpace)
{
    TestHost host;
    TestDrawing d;
    d.Db()->updateExt();
    // A drawing with nothing in it has its extents inverted, the minimum above the maximum.
    EXPECT_GT(d.Db()->extmin().x, d.Db()->extmax().x); // nothing drawn

    AcDbObjectId block = d.Block(L"门");
    AcDbBlockTableRecord* record = nullptr;
    ASSERT_EQ(acdbOpenObject(record, block, AcDb::kForWrite), Acad::eOk);
    auto* inBlock = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 2, 0));
    ASSERT_EQ(record->appendAcDbEntity(inBlock), Acad::eOk);
    // The block record owns the line after the append, so it is closed and not deleted.
    inBlock->close();
    record->close();
    AcDbObjectId insert = d.Insert(block, AcGePoint3d(10, 10, 0));
    d.Append(new AcDbLine(AcGePoint3d(-5, 0, 0), AcGePoint3d(0, 1, 0)));

    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, insert, AcDb::kForRead), Acad::eOk);
    AcDbExtents ext;
    EXPECT_EQ(entity->getGeomExtents(ext), Acad::eOk);
    entity->close();
    // The block's line spans (0, 0) to (1, 2), and the insertion point moves that box by (10, 10).
    ExpectBox(ext, 10, 10, 11, 12);

    EXPECT_EQ(d.Db()->updateExt(true), Acad::eOk);
    // The minimum comes from the loose line and the maximum from the insert, so both have to be
    // counted.
    ExpectPoint(d.Db()->extmin(), -5, 0);
    ExpectPoint(d.Db()->extmax(), 11, 12);

    // An insert of an empty block has no geometry.
    AcDbObjectId emptyInsert = d.Insert(d.Block(L"空"));
    ASSERT_EQ(acdbOpenAcDbEntity(entity, emptyInsert, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(entity->getGeomExtents(ext), Acad::eInvalidExtents);
    entity->close();
}

TEST(Insert, ADrawingArrivesWholeInModelSpaceAndARefusalChangesNothing)
{
    TestHost host;
    TestDrawing source, target;
    source.Add({ComponentSpec::Entity, 201, 501, L"柱", L"KZ"});
    source.AddLine(L"WALL");
    target.Layer(L"kz"); // found by name, whatever the case
    // The layers in table order. The source brings KZ and WALL, and neither may show up here after
    // a refusal.
    const std::vector<std::wstring> before = {L"0", L"kz"};
    ASSERT_EQ(RecordNames(target.Db(), SymbolTable::Layers), before);

    struct Case
    {
        const char* what;
        // Held as a function so that each insert runs in its own turn of the loop, right after
        // anything it has to set up.
        std::function<Acad::ErrorStatus()> insert;
        Acad::ErrorStatus status;
    };
    const AcGeMatrix3d moved = AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0));
    const Case refusals[] = {
        {"a failure asked for",
         [&]
         {
             // Holds for one insert only; the refusals that follow must answer with their own
             // statuses.
             ArxHost::FailNextInsert(Acad::eOutOfMemory);
             return target.Db()->insert(AcGeMatrix3d::kIdentity, source.Db());
         },
         Acad::eOutOfMemory},
        {"another transform", [&] { return target.Db()->insert(moved, source.Db()); },
         Acad::eNotImplementedYet},
        {"no source", [&] { return target.Db()->insert(AcGeMatrix3d::kIdentity, nullptr); },
         Acad::eInvalidInput},
        {"itself", [&] { return target.Db()->insert(AcGeMatrix3d::kIdentity, target.Db()); },
         Acad::eInvalidInput},
    };
    for (const Case& c : refusals)
    {
        SCOPED_TRACE(c.what);
        // After each refusal both the entities and the layers are looked at, since an insert cut
        // short could leave either behind.
        EXPECT_EQ(c.insert(), c.status);
        EXPECT_TRUE(ModelSpace(target.Db()).empty());
        EXPECT_EQ(RecordNames(target.Db(), SymbolTable::Layers), before);
    }

    // The last argument tells the host that the source need not be preserved. It is still expected
    // to keep its two entities.
    ASSERT_EQ(target.Db()->insert(AcGeMatrix3d::kIdentity, source.Db(), false), Acad::eOk);
    const auto arrived = ModelSpace(target.Db());
    ASSERT_EQ(arrived.size(), 2u);
    EXPECT_EQ(arrived[0].comId, 501);
    EXPECT_EQ(arrived[0].layer, L"KZ"); // the target's own "kz"
    EXPECT_EQ(arrived[1].layer, L"WALL");
    // WALL is added, but KZ is not: it matched the existing "kz", so the table has three layers
    // and not four.
    EXPECT_EQ(RecordNames(target.Db(), SymbolTable::Layers),
              (std::vector<std::wstring>{L"0", L"kz", L"WALL"}));
    EXPECT_EQ(ModelSpace(source.Db()).size(), 2u); // left intact

    // An empty drawing inserts nothing.
    TestDrawing blank;
    EXPECT_EQ(target.Db()->insert(AcGeMatrix3d::kIdentity, blank.Db()), Acad::eOk);
    EXPECT_EQ(ModelSpace(target.Db()).size(), 2u);
}

class EditorViews : public ::testing::Test
{
protected:
    TestHost host;
    TempDir dir{"zvviews"};
    AcApDocument* doc = nullptr;
    // The drawing is opened here because it needs the host and the directory to be built first.
    void SetUp() override { doc = OpenBlankDocument(dir.path() / "1F.dwg"); }
    // Returns the record open in the given mode, and the caller must close it. A failure is
    // reported here but does not stop the test, so callers check for null before using it.
    AcDbViewportTableRecord* OpenActive(AcDbDatabase* db, AcDb::OpenMode mode)
    {
        AcDbViewportTable* table = nullptr;
        AcDbViewportTableRecord* active = nullptr;
        EXPECT_EQ(db->getViewportTable(table, AcDb::kForRead), Acad::eOk);
        if (!table)
            return nullptr;
        EXPECT_EQ(table->getAt(L"*ACTIVE", active, mode), Acad::eOk); // any case
        // The table can be closed at once; the record stays open by itself.
        table->close();
        return active;
    }
};

TEST_F(EditorViews, TheActiveRecordAndTheDisplayAreCopiedOnlyWhenAsked)
{
    AcDbDatabase* db = doc->database();
    AcDbViewportTableRecord* active = OpenActive(db, AcDb::kForWrite);
    ASSERT_NE(active, nullptr);
    active->setCenterPoint(AcGePoint2d(5, 6));
    active->setHeight(12);
    active->close();
    // Changing the record alone does not move the display, which still has the height it opened
    // with.
    EXPECT_EQ(ArxHost::DisplayedView(db).height, 100); // not yet shown
    ASSERT_EQ(acedVportTableRecords2Vports(), Acad::eOk);
    EXPECT_EQ(ArxHost::DisplayedView(db).height, 12);
    EXPECT_EQ(ArxHost::DisplayedView(db).center.x, 5);

    // A view made current is shown and recorded; the records stay.
    AcDbViewTableRecord view;
    view.setHeight(30);
    view.setViewDirection(AcDb::kLeftView);
    ASSERT_EQ(view.setUcs(AcGePoint3d(1, 2, 3), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 1, 0)), Acad::eOk);
    // A zero X axis gives no coordinate system. The refused call keeps the axes set just before,
    // as the recorded view shows below.
    EXPECT_EQ(view.setUcs(AcGePoint3d(), AcGeVector3d(), AcGeVector3d(0, 1, 0)), Acad::eInvalidInput);
    EXPECT_EQ(acedSetCurrentView(nullptr, nullptr), Acad::eInvalidInput);
    ASSERT_EQ(acedSetCurrentView(&view, nullptr), Acad::eOk);
    // The refused call with a null view is not recorded, so there is one entry and not two.
    ASSERT_EQ(ArxHost::ViewsMadeCurrent().size(), 1u);
    EXPECT_EQ(ArxHost::ViewsMadeCurrent()[0].ucsXAxis, AcGeVector3d(-1, 0, 0));
    EXPECT_EQ(ArxHost::DisplayedView(db).height, 30);
    EXPECT_EQ(ArxHost::DisplayedView(db).viewDirection, AcGeVector3d(-1, 0, 0));
    active = OpenActive(db, AcDb::kForRead);
    ASSERT_NE(active, nullptr);
    // Making a view current changed the display to 30 but left the record at 12.
    EXPECT_EQ(active->height(), 12);
    active->close();

    // The display goes into the record when asked; an open record refuses both copies.
    ASSERT_EQ(acedVports2VportTableRecords(), Acad::eOk);
    active = OpenActive(db, AcDb::kForWrite);
    ASSERT_NE(active, nullptr);
    // The copy brought the display's height into the record. The record is then kept open for
    // write on purpose, to make both copies below fail.
    EXPECT_EQ(active->height(), 30);
    EXPECT_EQ(acedVports2VportTableRecords(), Acad::eWasOpenForWrite);
    EXPECT_EQ(acedVportTableRecords2Vports(), Acad::eWasOpenForWrite);
    active->close();

    // The application context is set around the closing only. Afterwards no drawing is current, so
    // the calls below have no database to work on.
    ArxHost::SetApplicationContext(true);
    ASSERT_EQ(acDocManager->appContextCloseDocument(doc), Acad::eOk);
    ArxHost::SetApplicationContext(false);
    EXPECT_EQ(acedVports2VportTableRecords(), Acad::eNoDatabase);
    EXPECT_EQ(acedSetCurrentView(&view, nullptr), Acad::eNoDatabase);
}

TEST_F(EditorViews, ADrawingKeepsItsViewsAndOpensShowingItsActiveViewport)
{
    AcDbDatabase* db = doc->database();
    AcDbViewportTableRecord* active = OpenActive(db, AcDb::kForWrite);
    ASSERT_NE(active, nullptr);
    ArxDb::ViewFields v;
    v.center = AcGePoint2d(1, 2);
    v.height = 7;
    v.width = 9;
    v.target = AcGePoint3d(3, 4, 5);
    v.viewDirection = AcGeVector3d(0, -1, 0);
    v.viewTwist = 0.75;
    v.lensLength = 35;
    v.frontClipDistance = 2;
    v.backClipDistance = -3;
    v.frontClipEnabled = true;
    v.backClipEnabled = true;
    // The one flag left false among three that are true, so flags exchanged in the file would
    // show.
    v.frontClipAtEye = false;
    v.perspectiveEnabled = true;
    v.elevation = 1.5;
    v.renderMode = AcDb::kHiddenLine;
    v.ucsOrigin = AcGePoint3d(1, 1, 1);
    v.ucsXAxis = AcGeVector3d(0, 1, 0);
    v.ucsYAxis = AcGeVector3d(-1, 0, 0);
    // Sets the whole view in one call, so that the fields can be compared one by one after the
    // round trip.
    active->setViewFields(v);
    active->close();
    AcDbViewTable* views = nullptr;
    ASSERT_EQ(db->getViewTable(views, AcDb::kForWrite), Acad::eOk);
    auto* named = new AcDbViewTableRecord;
    named->setName(L"平面");
    named->setHeight(44);
    // The table owns the new record from here on, so it is closed and not deleted.
    ASSERT_EQ(views->add(named), Acad::eOk);
    named->close();
    views->close();
    const auto file = dir.path() / "2F.dwg";
    // Saved under a second name, so that it can be opened as another document beside the first.
    ASSERT_EQ(db->saveAs(ModulePathText(file).c_str()), Acad::eOk);

    AcApDocument* again = ArxHost::UserOpenDocument(ModulePathText(file));
    ASSERT_NE(again, nullptr);
    // Taken straight after the opening, with no copy asked for: opening a drawing must itself show
    // its active viewport.
    const ArxDb::ViewFields shown = ArxHost::DisplayedView(again->database());
    active = OpenActive(again->database(), AcDb::kForRead);
    ASSERT_NE(active, nullptr);
    // The record read from the file and the display go through the same checks, so neither can
    // lose a field unnoticed.
    for (const ArxDb::ViewFields& r : {active->viewFields(), shown})
    {
        // Compared exactly, without a tolerance: the values are stored and read back, not
        // calculated.
        EXPECT_EQ(r.center, v.center);
        EXPECT_EQ(r.height, 7);
        EXPECT_EQ(r.width, 9);
        EXPECT_EQ(r.target, v.target);
        EXPECT_EQ(r.viewDirection, v.viewDirection);
        EXPECT_EQ(r.viewTwist, 0.75);
        EXPECT_EQ(r.lensLength, 35);
        EXPECT_EQ(r.frontClipDistance, 2);
        EXPECT_EQ(r.backClipDistance, -3);
        EXPECT_TRUE(r.frontClipEnabled && r.backClipEnabled && r.perspectiveEnabled);
        EXPECT_FALSE(r.frontClipAtEye);
        EXPECT_EQ(r.elevation, 1.5);
        EXPECT_EQ(r.renderMode, AcDb::kHiddenLine);
        EXPECT_EQ(r.ucsOrigin, v.ucsOrigin);
        EXPECT_EQ(r.ucsXAxis, v.ucsXAxis);
        EXPECT_EQ(r.ucsYAxis, v.ucsYAxis);
    }
    active->close();
    AcDbViewTableRecord* read = nullptr;
    // The pointer from the first drawing is used again, now for the table of the reopened one.
    ASSERT_EQ(again->database()->getViewTable(views, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(views->getAt(L"平面", read, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(read->height(), 44);
    read->close();
    views->close();
}

TEST_F(EditorViews, ThePickfirstSelectionTakesOnlyASetTheHostAccepts)
{
    AcDbDatabase* db = doc->database();
    AcDbObjectId a = AppendEntity(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    AcDbObjectId b = AppendEntity(db, new AcDbLine(AcGePoint3d(0, 1, 0), AcGePoint3d(1, 1, 0)));
    ads_name ea, eb, ss, same;
    ASSERT_EQ(acdbGetAdsName(ea, a), Acad::eOk);
    ASSERT_EQ(acdbGetAdsName(eb, b), Acad::eOk);

    // Without an entity and without a set the call makes a new, empty set.
    ASSERT_EQ(acedSSAdd(nullptr, nullptr, ss), RTNORM);
    // Starts at -1, so the 0 expected below must have been written by the call.
    Adesk::Int32 length = -1;
    ASSERT_EQ(acedSSLength(ss, &length), RTNORM);
    EXPECT_EQ(length, 0);
    ASSERT_EQ(acedSSAdd(eb, ss, same), RTNORM);
    // The result names the set that was passed in, not a copy of it.
    EXPECT_EQ(same[0], ss[0]);
    // The set passed in may also be the variable that takes the result.
    ASSERT_EQ(acedSSAdd(ea, ss, ss), RTNORM);
    ASSERT_EQ(acedSSAdd(eb, ss, ss), RTNORM); // once
    ASSERT_EQ(acedSSLength(ss, &length), RTNORM);
    EXPECT_EQ(length, 2);
    ASSERT_EQ(acedSSSetFirst(ss, nullptr), RTNORM);
    AcDbObjectIdArray order;
    // b was added to the set first, so the order is that of adding and not that of creation.
    order.append(b);
    order.append(a);
    EXPECT_EQ(ArxHost::PickfirstSet(), order);
    EXPECT_EQ(acedSSSetFirst(ss, ss), RTERROR); // no grip set is known

    // An erased entity is refused as a member and as a selection.
    ads_name single;
    // With an entity but no set the call makes a new set of one. It is made before the entity is
    // erased, since adding it afterwards is refused.
    ASSERT_EQ(acedSSAdd(ea, nullptr, single), RTNORM);
    SetErased(a);
    EXPECT_EQ(acedSSAdd(ea, single, single), RTERROR);
    // The set was good when it was made, so its members must be looked at again when it is
    // selected.
    EXPECT_EQ(acedSSSetFirst(single, nullptr), RTERROR);
    // The refused call leaves the earlier selection in place, with both its entries.
    EXPECT_EQ(ArxHost::PickfirstSet().length(), 2);
    // A name the host never gave out stands for no set, so nothing can be added to it.
    ads_name unknown = {987654, 0};
    EXPECT_EQ(acedSSAdd(eb, unknown, unknown), RTERROR);

    // An entity of a drawing that is not current is refused.
    TestDrawing other;
    ads_name eo, foreign;
    ASSERT_EQ(acdbGetAdsName(eo, other.AddLine()), Acad::eOk);
    // An entity of another drawing may join a set; it is refused only when the set is to become
    // the selection.
    ASSERT_EQ(acedSSAdd(eo, nullptr, foreign), RTNORM);
    EXPECT_EQ(acedSSSetFirst(foreign, nullptr), RTERROR);
    EXPECT_EQ(ArxHost::PickfirstSet().length(), 2);

    // Two nulls clear the selection, and that counts as a success.
    EXPECT_EQ(acedSSSetFirst(nullptr, nullptr), RTNORM);
    EXPECT_TRUE(ArxHost::PickfirstSet().isEmpty());
    // Three names for three sets: "same" names the set of ss and must not be freed again.
    for (ads_name* set : {&ss, &single, &foreign})
        EXPECT_EQ(acedSSFree(*set), RTNORM);
    // Also shows that the refused additions left no set behind.
    EXPECT_EQ(ArxHost::LiveSelectionSets(), 0u);

    ArxHost::SetApplicationContext(true);
    ASSERT_EQ(acDocManager->appContextCloseDocument(doc), Acad::eOk);
    ArxHost::SetApplicationContext(false);
    // The same call that cleared the selection above now fails, because no document is open.
    EXPECT_EQ(acedSSSetFirst(nullptr, nullptr), RTERROR); // no drawing to select in
}
