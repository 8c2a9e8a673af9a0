// The user's tools at the command line: the outline drawing tool, the point-offset box
// and selection sets, and erasing entities.
#include "CadBase/ArxDbgSelSet.h"
#include "CadBase/CDrawZx.h"
#include "CadBase/CManagePtOffset.h"
#include "CadBase/ZvFunEnt.h"

#include "ObjectARX/AcAp.h"
#include "ObjectARX/AcedAds.h"

#include <vector>

// ---- erasing ----
namespace ZvFun
{
namespace ent
{
// Erases the entity, or brings it back when erasing is false. An entity already in the wanted
// state is left alone and gives eOk.
Acad::ErrorStatus Erase(AcDbObjectId id, bool erasing)
{
    AcDbEntity* entity = nullptr;
    // The last argument opens erased entities too; without it an erased one could not be opened to
    // be brought back.
    Acad::ErrorStatus es = acdbOpenAcDbEntity(entity, id, AcDb::kForWrite, true);
    if (es != Acad::eOk)
        return es;
    if (entity->isErased() != erasing)
        es = entity->erase(erasing);
    entity->close();
    return es;
}

bool IsObjectValid(AcDbObjectId id)
{
    return id.isValid() && !id.isErased();
}

// Gives the number of entities highlighted; those that cannot be opened are passed over, so it may
// be less than the length of ids.
int HighLight(const AcDbObjectIdArray& ids)
{
    int shown = 0;
    for (int i = 0; i < ids.length(); ++i)
    {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, ids[i], AcDb::kForRead) != Acad::eOk)
            continue;
        if (entity->highlight() == Acad::eOk)
            ++shown;
        entity->close();
    }
    return shown;
}

bool IsKindOf(AcDbObjectId id, AcRxClass* cls)
{
    // The class is read from the id, without opening the entity; a null id or class gives false.
    AcRxClass* own = id.isValid() ? id.objectClass() : nullptr;
    return own && cls && own->isDerivedFrom(cls);
}
} // namespace ent
} // namespace ZvFun

// ---- the drawing tool ----
namespace
{
// Adds a line to the model space of the current document. The id stays null when there is no
// document or a step fails, which is what DoLxDraw tests.
AcDbObjectId AppendLine(const AcGePoint3d& from, const AcGePoint3d& to)
{
    AcApDocument* doc = acDocManager->curDocument();
    AcDbBlockTable* table = nullptr;
    AcDbBlockTableRecord* space = nullptr;
    AcDbObjectId id;
    if (!doc || doc->database()->getBlockTable(table, AcDb::kForRead) != Acad::eOk)
        return id;
    if (table->getAt(ACDB_MODEL_SPACE, space, AcDb::kForWrite) == Acad::eOk)
    {
        auto* line = new AcDbLine(from, to);
        // Once appended, the line belongs to the database and must be closed, not deleted; a line
        // that was refused is still owned here and must be deleted.
        if (space->appendAcDbEntity(id, line) == Acad::eOk)
            line->close();
        else
            delete line;
        space->close();
    }
    table->close();
    return id;
}

AcGePoint3d Point(const ads_point p)
{
    return AcGePoint3d(p[0], p[1], p[2]);
}
} // namespace

// Draws connected lines until the user closes the outline, presses Enter or cancels. While the
// loop runs, points holds one more element than m_ids, and points.back() is where the next line
// starts. On 1 the lines stay in m_ids for getZxIdArr or GetZxGeo; on 0 they are erased.
int CDrawZx::DoLxDraw()
{
    AcAxDocLock lock;
    m_ids.removeAll();
    ads_point first, last, next;
    if (acedGetPoint(nullptr, _T("\n指定第一点: "), first) != RTNORM)
        return 0;
    std::vector<AcGePoint3d> points{Point(first)};
    last[0] = first[0], last[1] = first[1], last[2] = first[2];
    int rc = RTNORM;
    while (true)
    {
        // The keywords hold for the next input call alone, so they are set again on each turn.
        acedInitGet(0, _T("C U"));
        rc = acedGetPoint(last, _T("\n指定下一点或 [闭合(C)/放弃(U)]: "), next);
        ACHAR keyword[32] = _T("");
        if (rc == RTKWORD)
            acedGetInput(keyword, 32);
        if (rc == RTNORM)
        {
            const AcDbObjectId id = AppendLine(points.back(), Point(next));
            // Both lists grow together or not at all: after a failed append the next line starts
            // from the same point as before.
            if (!id.isNull())
                m_ids.append(id), points.push_back(Point(next));
        }
        else if (rc == RTKWORD && keyword[0] == L'U' && !m_ids.isEmpty())
        {
            // With points A, B, C and lines AB, BC, a U erases BC and drops C, so drawing goes on
            // from B. With no line left, U falls through the chain and the prompt comes again.
            ZvFun::ent::Erase(m_ids.last());
            m_ids.removeAt(m_ids.length() - 1);
            points.pop_back();
        }
        else if (rc == RTKWORD && keyword[0] == L'C' && m_ids.length() >= 2)
        {
            // Closing needs two lines, since with one it would run back over the same line. The
            // loop ends with rc still RTKWORD, which counts as finished below.
            const AcDbObjectId id = AppendLine(points.back(), points.front());
            if (!id.isNull())
                m_ids.append(id);
            break;
        }
        else if (rc != RTKWORD)
            break;
        // The base point of the next prompt is taken from the list, so it is also right after an
        // undo or a failed append.
        const AcGePoint3d& p = points.back();
        last[0] = p.x, last[1] = p.y, last[2] = p.z;
    }
    // Enter gives RTNONE and closing gives RTKWORD; both keep the lines. Other results, such as a
    // cancel, erase what was drawn.
    if ((rc == RTNONE || rc == RTKWORD) && !m_ids.isEmpty())
        return 1;
    for (const AcDbObjectId& id : m_ids)
        ZvFun::ent::Erase(id);
    m_ids.removeAll();
    return 0;
}

void CDrawZx::getZxIdArr(AcDbObjectIdArray& ids) const
{
    ids = m_ids;
}

// Turns the drawn lines into vertices and erases them. Each line gives its start point and a bulge
// of 0 (a straight segment), so the closed outline A-B-C-A gives A, B, C. The ids are dropped at
// the end, so a second call gives 0 and empty arrays.
int CDrawZx::GetZxGeo(AcGePoint3dArray& points, AcGeDoubleArray& bulges)
{
    points.removeAll();
    bulges.removeAll();
    for (const AcDbObjectId& id : m_ids)
    {
        AcDbLine* line = nullptr;
        if (acdbOpenObject(line, id, AcDb::kForWrite) != Acad::eOk)
            continue;
        points.append(line->startPoint());
        bulges.append(0.0);
        line->erase();
        line->close();
    }
    m_ids.removeAll();
    return points.isEmpty() ? 0 : 1;
}

// ---- the point-offset box ----
CManagePtOffset* CManagePtOffset::m_pInstance = nullptr;

CManagePtOffset* CManagePtOffset::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CManagePtOffset;
    return m_pInstance;
}

void CManagePtOffset::Release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

void CManagePtOffset::ClearUseCallBack()
{
    // Does nothing without an instance, rather than creating one just to reset it.
    if (!m_pInstance)
        return;
    m_pInstance->m_dx = m_pInstance->m_dy = 0.0;
    m_pInstance->m_nVisible = 0;
}

// ---- selection sets ----
namespace ZvFun
{
namespace cad
{
ArxDbgSelSet::~ArxDbgSelSet()
{
    Free();
}

void ArxDbgSelSet::Free()
{
    // The flag tells whether m_ss names a set to free; clearing it makes a second call, such as
    // the destructor's, harmless.
    if (m_bHasSet)
        acedSSFree(m_ss);
    m_bHasSet = false;
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::userSelect(const resbuf* filter)
{
    // The earlier set is freed first, because acedSSGet overwrites m_ss and its name would be
    // lost. When the selection fails, no set is held and length() gives 0.
    Free();
    const int rc = acedSSGet(nullptr, nullptr, nullptr, filter, m_ss);
    if (rc == RTNORM)
        m_bHasSet = true, m_status = kSelected;
    else if (rc == RTCAN)
        m_status = kCanceled;
    else if (rc == RTREJ)
        m_status = kRejected;
    else
        m_status = kNone;
    return m_status;
}

int ArxDbgSelSet::length() const
{
    Adesk::Int32 n = 0;
    return m_bHasSet && acedSSLength(m_ss, &n) == RTNORM ? (int)n : 0;
}

void ArxDbgSelSet::asArray(AcDbObjectIdArray& ids) const
{
    ids.removeAll();
    const int n = length();
    for (int i = 0; i < n; ++i)
    {
        ads_name entity;
        AcDbObjectId id;
        // An entry whose name or id cannot be had is skipped, so ids may hold fewer elements than
        // length() reports.
        if (acedSSName(m_ss, i, entity) == RTNORM && acdbGetObjectId(id, entity) == Acad::eOk)
            ids.append(id);
    }
}
} // namespace cad
} // namespace ZvFun
