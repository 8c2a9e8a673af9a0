// The geometry of single entities: arcs measured, lines and arcs broken at others, and
// entities added to model space.
#include "CadBase/CGUtilDb.h"
#include "CadBase/ZvFunEnt.h"
#include "CadBase/ZvFunGeo.h"

#include "GeometryBase/CGeArea.h"
#include "ObjectARX/AcDbCurves.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
// Measures arcs, breaks a line or arc where other entities cross it, and appends new entities to
// model space. Breaking turns each entity into borders (start, end, bulge), intersects them,
// orders the meeting points along the entity and builds one piece between each pair of neighbours.
// Arc angles are in radians and run counter-clockwise, and both the measuring and the breaking
// take the included angle from Sweep.
constexpr double kTwoPi = 2 * std::numbers::pi;
// Points of two entities this near are where they meet.
constexpr double kMeetTolerance = 1e-6;

// The included angle of an arc, in (0, 2 pi].
double Sweep(const AcDbArc& arc)
{
    // The remainder keeps the sign of the difference, so an arc across angle 0 comes out negative
    // and gets a full turn added: from 270 to 90 degrees gives -180, then 180. Equal angles give 0
    // and so count as a full turn.
    double sweep = std::fmod(arc.endAngle() - arc.startAngle(), kTwoPi);
    if (sweep <= 0)
        sweep += kTwoPi;
    return sweep;
}

double Angle(const AcGePoint3d& center, const AcGePoint3d& p)
{
    double a = std::atan2(p.y - center.y, p.x - center.x);
    // atan2 gives -pi to pi; the lower half is moved up, so -pi/2 becomes 3 pi/2.
    return a < 0 ? a + kTwoPi : a;
}

CGeBorder ArcBorder(const AcDbArc& arc)
{
    AcGePoint3d start, end;
    arc.getStartPoint(start);
    arc.getEndPoint(end);
    return CGeBorder(start, end, std::tan(Sweep(arc) / 4));
}

// The borders of an entity that others can be broken at.
std::vector<CGeBorder> BordersOf(const AcDbEntity* entity)
{
    std::vector<CGeBorder> out;
    if (const AcDbLine* line = AcDbLine::cast(entity))
        out.emplace_back(line->startPoint(), line->endPoint(), 0.0);
    else if (const AcDbArc* arc = AcDbArc::cast(entity))
        out.push_back(ArcBorder(*arc));
    else if (const AcDbCircle* circle = AcDbCircle::cast(entity))
    {
        const AcGePoint3d c = circle->center();
        const AcGeVector3d r(circle->radius(), 0, 0);
        // One border cannot stand for a closed circle, as its start and end would coincide. Two
        // counter-clockwise halves do, each of bulge tan(180 / 4 degrees) = 1.
        out.emplace_back(c - r, c + r, 1.0);
        out.emplace_back(c + r, c - r, 1.0);
    }
    else if (const AcDbPolyline* polyline = AcDbPolyline::cast(entity))
    {
        CGeArea area;
        area.ResignFrom(polyline);
        // Copied by value, as the area ends with this block.
        for (int i = 0; i < area.GetBorderCount(); ++i)
            out.push_back(*area.GetBorder(i));
    }
    return out;
}

// The piece of the entity between two of its points, with its layer and colour.
AcDbEntity* Piece(const AcDbEntity* entity, const AcGePoint3d& from, const AcGePoint3d& to)
{
    AcDbEntity* piece = nullptr;
    if (AcDbLine::cast(entity))
        piece = new AcDbLine(from, to);
    else if (const AcDbArc* arc = AcDbArc::cast(entity))
        piece =
            new AcDbArc(arc->center(), arc->radius(), Angle(arc->center(), from), Angle(arc->center(), to));
    if (!piece)
        return nullptr;
    // The host hands out a fresh copy of the layer name, which has to be freed here.
    std::unique_ptr<ACHAR[]> layer(entity->layer());
    piece->setLayer(layer.get());
    piece->setColorIndex(entity->colorIndex());
    return piece;
}
} // namespace

Acad::ErrorStatus CGUtilDb::append(AcDbEntity* entity, AcDbObjectId& newId, AcDbDatabase* db)
{
    if (!entity || entity->isDatabaseResident())
        return Acad::eInvalidInput;
    if (!db)
        db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTable* blocks = nullptr;
    if (!db || db->getBlockTable(blocks, AcDb::kForRead) != Acad::eOk)
        return Acad::eNoDatabase;
    AcDbBlockTableRecord* model = nullptr;
    Acad::ErrorStatus es = blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    blocks->close();
    if (es != Acad::eOk)
        return es;
    AcDbObjectId id;
    es = model->appendAcDbEntity(id, entity);
    model->close();
    if (es != Acad::eOk)
        return es;
    // Closed only after a successful append; on the earlier returns the entity is still the
    // caller's to delete.
    entity->close();
    newId = id;
    return Acad::eOk;
}

namespace ZvFun
{
namespace geo
{
int GetArcBugle(AcDbObjectId id, double& bulge)
{
    AcDbArc* arc = nullptr;
    if (acdbOpenObject(arc, id, AcDb::kForRead) != Acad::eOk)
        return 0;
    bulge = std::tan(Sweep(*arc) / 4);
    arc->close();
    return 1;
}

int GetMidPtOfArc(AcDbObjectId id, AcGePoint3d& point)
{
    AcDbArc* arc = nullptr;
    if (acdbOpenObject(arc, id, AcDb::kForRead) != Acad::eOk)
        return 0;
    // Half the sweep is added to the start, as the average of both angles fails across 0: from 270
    // to 90 degrees this gives 360, the average 180, on the opposite side.
    const double a = arc->startAngle() + Sweep(*arc) / 2;
    const AcGePoint3d c = arc->center();
    point = AcGePoint3d(c.x + arc->radius() * std::cos(a), c.y + arc->radius() * std::sin(a), c.z);
    arc->close();
    return 1;
}
} // namespace geo

namespace ent
{
int BreakLineOrArcByOther(AcDbObjectId id, const AcDbObjectIdArray& others, AcDbObjectIdArray& pieces)
{
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForWrite) != Acad::eOk)
        return 0;
    const std::vector<CGeBorder> own = BordersOf(entity);
    // The count alone is not enough: a polyline with a single segment also yields one border.
    if (own.size() != 1 || (!AcDbLine::cast(entity) && !AcDbArc::cast(entity)))
    {
        entity->close();
        return 0;
    }
    const CGeBorder& border = own.front();

    // Where the others meet it, by the parameter along it, its own ends left out.
    std::vector<double> cuts;
    for (const AcDbObjectId& otherId : others)
    {
        AcDbEntity* other = nullptr;
        if (otherId == id || acdbOpenAcDbEntity(other, otherId, AcDb::kForRead) != Acad::eOk)
            continue;
        for (const CGeBorder& b : BordersOf(other))
        {
            int count = 0;
            AcGePoint3dArray meets;
            border.IntersectWith(b, count, meets, kMeetTolerance);
            // A meeting point at an own end would cut off a piece of no length.
            for (const AcGePoint3d& p : meets)
                if (p.distanceTo(border.GetStartPoint()) > kMeetTolerance &&
                    p.distanceTo(border.GetEndPoint()) > kMeetTolerance)
                    cuts.push_back(border.GetParamOf(p));
        }
        other->close();
    }
    std::sort(cuts.begin(), cuts.end());
    std::vector<AcGePoint3d> at{border.GetStartPoint()};
    for (double t : cuts)
    {
        const AcGePoint3d p = border.GetPointAt(t);
        // Several others may meet the entity at one point, and a circle's halves share their ends.
        // After sorting such points are neighbours, so comparing with the last kept one drops the
        // repeats: on a line of length 10, cuts at 4, 4 and 7 leave 0, 4 and 7, and with the end
        // added below, three pieces.
        if (p.distanceTo(at.back()) > kMeetTolerance)
            at.push_back(p);
    }
    // Only the start is in the list, so nothing cut the entity.
    if (at.size() == 1)
    {
        entity->close();
        pieces.append(id);
        return 1;
    }
    at.push_back(border.GetEndPoint());

    AcDbBlockTableRecord* block = nullptr;
    // The owner block may be a layout or a block definition, so the pieces go there and not
    // through CGUtilDb::append, which knows only model space.
    if (acdbOpenObject(block, entity->ownerId(), AcDb::kForWrite) != Acad::eOk)
    {
        entity->close();
        return 0;
    }
    AcDbObjectIdArray made;
    bool ok = true;
    for (size_t i = 0; ok && i + 1 < at.size(); ++i)
    {
        AcDbEntity* piece = Piece(entity, at[i], at[i + 1]);
        AcDbObjectId pieceId;
        ok = piece && block->appendAcDbEntity(pieceId, piece) == Acad::eOk;
        // Once appended, a piece belongs to the database and is closed; a refused one is still
        // ours and is deleted.
        if (ok)
            piece->close(), made.append(pieceId);
        else
            delete piece;
    }
    block->close();
    if (!ok)
    {
        // Takes back the pieces added before the failure. They are closed by now, so Erase can
        // open them by id.
        for (const AcDbObjectId& m : made)
            Erase(m);
        entity->close();
        return 0;
    }
    // The original goes last, when every piece is in the block, so a failure above leaves it in
    // place and the caller's array unchanged.
    entity->erase();
    entity->close();
    pieces.append(made);
    return 1;
}
} // namespace ent
} // namespace ZvFun
