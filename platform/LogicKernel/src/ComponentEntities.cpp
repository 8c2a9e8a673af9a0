// The logic kernel's functions over single component entities: names, ComIds, parts and
// their operators.
#include "KernelDetail.h"
#include "LogicKernel/CRegistOpSingle.h"
#include "LogicKernel/SLPubFun.h"

#include "ObjectARX/AcDb.h"

#include <map>
#include <memory>

using LogicKernelDetail::WithComponentEntity;

namespace SLPubFun
{
// An empty name counts as a failure, just like an entity that does not open; in both cases the
// caller's string keeps its old value.
int GetComName(AcDbObjectId id, CString& name)
{
    CString read;
    WithComponentEntity(id, [&](const CZvAcEntity& e) { read = e.GetName(); });
    if (read.IsEmpty())
        return 0;
    name = read;
    return 1;
}

int SetComIdToObjId(AcDbObjectId id, int comId)
{
    return WithComponentEntity(id, AcDb::kForWrite, [&](CZvAcEntity& e) { e.SetComId(comId); }) ? 1 : 0;
}

// 0 means either that the entity has no parent or that the id did not open; the result does not
// tell the two apart.
int IsSubEnt(AcDbObjectId id)
{
    int sub = 0;
    WithComponentEntity(id, [&](const CZvAcEntity& e) { sub = e.GetParentId().isNull() ? 0 : 1; });
    return sub;
}

// Groups ids by operator: sorted[i] receives the ids that belong to ops[i], and ids without an
// operator in ops are dropped and not counted. With operators for types 301 and 602 and ids of
// types 602, 301, 602, the lists hold one and two ids and the result is 3.
int SortByGjOp(const AcArray<CGjOp*>& ops, const AcDbObjectIdArray& ids, AcArray<AcDbObjectIdArray>& sorted)
{
    sorted.removeAll();
    sorted.setLogicalLength(ops.length());
    // The lookup goes by pointer, which works because GetMeByComType hands out one operator object
    // per type. If ops holds an operator twice, emplace keeps the first position and the later
    // list stays empty.
    std::map<const CGjOp*, int> position;
    for (int i = 0; i < ops.length(); ++i)
        position.emplace(ops[i], i);
    int count = 0;
    for (const AcDbObjectId& id : ids)
    {
        WithComponentEntity(id,
                            [&](const CZvAcEntity& e)
                            {
                                CGjOp* op = nullptr;
                                if (!CRegistOpSingle::GetMeByComType(e.GetComType(), op))
                                    return;
                                auto it = position.find(op);
                                if (it == position.end() || !op->IsMyEntity(e))
                                    return;
                                sorted[it->second].append(id);
                                ++count;
                            });
    }
    return count;
}

// Searches model space only and ignores case in the layer name. 1 means the scan ran, even if ids
// stays empty.
int GetCurDWGEntsBy(const CString& layer, AcDbObjectIdArray& ids)
{
    ids.removeAll();
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db)
        return 0;
    AcDbBlockTable* blocks = nullptr;
    if (db->getBlockTable(blocks, AcDb::kForRead) != Acad::eOk)
        return 0;
    AcDbBlockTableRecord* model = nullptr;
    Acad::ErrorStatus es = blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
    blocks->close();
    if (es != Acad::eOk)
        return 0;
    AcDbBlockTableRecordIterator* raw = nullptr;
    es = model->newIterator(raw);
    model->close();
    if (es != Acad::eOk)
        return 0;
    std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
    for (; !it->done(); it->step())
    {
        AcDbEntity* ent = nullptr;
        if (it->getEntity(ent, AcDb::kForRead) != Acad::eOk)
            continue;
        // layer() returns a string the caller must free; it stays valid after the entity is
        // closed.
        std::unique_ptr<ACHAR[]> name(ent->layer());
        ent->close();
        if (layer.CompareNoCase(name.get()) == 0)
        {
            AcDbObjectId id;
            it->getEntityId(id);
            ids.append(id);
        }
    }
    return 1;
}
} // namespace SLPubFun
