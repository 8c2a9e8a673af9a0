/*
 * Erases the 3D entities of a drawing and switches the highlighting of single entities. Removal
 * first collects the ids through GetObjsOfKey and then opens them one by one, so no block is being
 * iterated while its entities are erased.
 */
#include "LogicKernel/SLPubFun.h"

#include "CustomEntities/CZvAcEnt3D.h"

namespace SLPubFun
{
// Counts only successful erasures; 0 can also mean that the ids could not be collected.
int RemoveAllEnt3D(AcDbDatabase* db)
{
    AcDbObjectIdArray ids;
    if (!GetObjsOfKey(db, CZvAcEnt3D::desc(), ids))
        return 0;
    int removed = 0;
    for (int i = 0; i < ids.length(); ++i)
    {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, ids[i], AcDb::kForWrite) != Acad::eOk)
            continue; // on a locked layer, or open elsewhere
        if (entity->erase() == Acad::eOk)
            ++removed;
        entity->close();
    }
    return removed;
}
} // namespace SLPubFun

namespace SLPubFun
{
namespace
{
// Opening for read is enough, since highlighting changes the display and not the drawing's data.
int Highlight(AcDbObjectId id, bool on)
{
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
        return 0;
    const Acad::ErrorStatus es = on ? entity->highlight() : entity->unhighlight();
    entity->close();
    return es == Acad::eOk ? 1 : 0;
}
} // namespace

int HighLightGJ(AcDbObjectId id)
{
    return Highlight(id, true);
}

int UnHighLightGJ(AcDbObjectId id)
{
    return Highlight(id, false);
}
} // namespace SLPubFun
