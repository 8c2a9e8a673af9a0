/*
 * Walks the model space of a database and hands on the entities that can be tied to a component
 * type and its operator. For each id the walk asks for a verdict, which reads the layer name,
 * looks the layer up in the project cache and then consults the operator registered for the type.
 * The two optional callbacks fire during that verdict, so they interleave with the calls to fn in
 * model-space order.
 */
#include "FloorDwg_Control/FloorComEntities.h"

#include "CadBase/CGUtilDb.h"
#include "CustomEntities/CZvAcEntity.h"
#include "LogicKernel/CRegistOpSingle.h"
#include "LogicKernel/SLPubFun.h"
#include "ProjectDataService/CProject_CheckLayerCache.h"

#include <memory>

namespace
{
// Types of the layer table that stand for no component entity of their own.
const int kComTypeNotBound1 = 1001;
const int kComTypeNotBound2 = 301;
} // namespace

int CFloorComEntities::ForEach(AcDbDatabase* db, const std::function<void(const CFloorComEntity&)>& fn)
{
    std::unique_ptr<AcDbBlockTableRecordIterator> pIter(CGUtilDb::GetModelSpaceRecordIterator(db));
    if (!pIter)
        return 0;
    for (; !pIter->done(); pIter->step())
    {
        AcDbObjectId id;
        if (pIter->getEntityId(id) != Acad::eOk || !id.isValid())
            continue;
        CFloorComEntity taken;
        if (Take(id, taken))
            fn(taken);
    }
    return 1;
}

bool CFloorComEntities::ReadLayer(AcDbObjectId id, CString& layer)
{
    try
    {
        AcDbEntity* pEnt = nullptr;
        if (acdbOpenAcDbEntity(pEnt, id, AcDb::kForRead) != Acad::eOk)
            return false;
        // layer() returns a copy that the caller owns, so the name stays valid after the entity is
        // closed.
        std::unique_ptr<ACHAR[]> name(pEnt->layer());
        pEnt->close();
        layer = name ? name.get() : _T("");
        return !layer.IsEmpty();
    }
    catch (...)
    {
        return false;
    }
}

bool CFloorComEntities::Take(AcDbObjectId id, CFloorComEntity& taken)
{
    CString strLayer;
    if (!ReadLayer(id, strLayer))
        return false;
    // Tested ahead of the layer table, so a support is reported even when the table does not know
    // its layer.
    if (strLayer.CompareNoCase(CZvAcLiangZZ::LIANGZZ_NAME) == 0)
    {
        if (m_onSupport)
            m_onSupport(id);
        return false;
    }
    CAccessProject_LayerInfoTable::CLayerInfo info;
    if (!m_cache.GetLayerInfo(strLayer, info))
        return false;
    const int comType = info.m_nComType;
    if (comType == kComTypeNotBound1 || comType == kComTypeNotBound2)
        return false;
    CGjOp* pOp = nullptr;
    // The two excluded types have already left, so they never reach m_onNoOperator.
    if (!CRegistOpSingle::GetMeByComType(comType, pOp))
    {
        if (m_onNoOperator)
            m_onNoOperator(id, comType);
        return false;
    }
    if (!pOp->IsMyObject(id) || SLPubFun::IsSubEnt(id))
        return false;
    // Filled only once every test has passed; a refused entity leaves the caller's struct
    // untouched.
    taken.id = id;
    taken.comType = comType;
    taken.pOp = pOp;
    return true;
}
