// The kernel's picks of component entities, and the plan geometry of components.
#include "KernelDetail.h"
#include "LogicKernel/CGjSelBase.h"
#include "LogicKernel/CRegistOpSingle.h"
#include "LogicKernel/CRegisterForCmd.h"
#include "LogicKernel/SLPubFun.h"

#include "ObjectARX/AcDbCurves.h"
#include "ObjectARX/AcedAds.h"

using LogicKernelDetail::WithComponentEntity;

// The checks run over the full list of operators, which stay owned by the registry.
int CRegisterForCmd::ViewCheckOpArr(AcArray<CGjOp*>& ops)
{
    return GetAllSingleForCmd(ops);
}

// Only two classes supply an outline, CZvAcDotPolyEnt and CZvAcLiang; for an entity of another
// class the result is 0 even if it belongs to this operator.
int CGjOp::GetBoundary(AcDbObjectId id, AcDbPolyline& outline) const
{
    if (!IsMyObject(id))
        return 0;
    int done = 0;
    WithComponentEntity(id,
                        [&](const CZvAcEntity& e)
                        {
                            if (auto* poly = CZvAcDotPolyEnt::cast(&e))
                                done = poly->GetOutline(outline) ? 1 : 0;
                            else if (auto* beam = CZvAcLiang::cast(&e))
                                done = beam->GetOutline(outline) ? 1 : 0;
                        });
    return done;
}

namespace SLPubFun
{
// Looks up the operator by the entity's type, then lets it confirm the class too. op is written
// only on success.
int GetGJOpSuitable(AcDbObjectId id, CGjOp*& op)
{
    int comType = 0;
    if (!WithComponentEntity(id, [&](const CZvAcEntity& e) { comType = e.GetComType(); }))
        return 0;
    CGjOp* found = nullptr;
    if (!CRegistOpSingle::GetMeByComType(comType, found) || !found->IsMyObject(id))
        return 0;
    op = found;
    return 1;
}

// Prefers the box of the component's outline and falls back to the entity's own extents if there
// is no operator or no outline. An outline without extents is a failure and does not lead to the
// fallback. extents is set only on success.
int GetExtent(AcDbObjectId id, AcDbExtents& extents)
{
    CGjOp* op = nullptr;
    AcDbPolyline outline;
    AcDbExtents box;
    if (GetGJOpSuitable(id, op) && op->GetBoundary(id, outline))
    {
        if (outline.getGeomExtents(box) != Acad::eOk)
            return 0;
    }
    else
    {
        Acad::ErrorStatus es = Acad::eInvalidExtents;
        if (!WithComponentEntity(id, [&](const CZvAcEntity& e) { es = e.getGeomExtents(box); }) ||
            es != Acad::eOk)
            return 0;
    }
    extents = box;
    return 1;
}
} // namespace SLPubFun

// Lets the user select and keeps the entities that at least one operator in m_ops accepts. If the
// selection is cancelled or fails, its status is returned and the previous pick stays in place.
// RTNORM only says that the selection went through; the filter may have left nothing.
int CGjSelBase::Pick()
{
    ads_name ss = {0, 0};
    const int status = acedSSGet(nullptr, nullptr, nullptr, nullptr, ss);
    if (status != RTNORM)
        return status;
    Adesk::Int32 length = 0;
    acedSSLength(ss, &length);
    m_picked.removeAll();
    int firstComId = 0;
    bool haveFirst = false;
    for (Adesk::Int32 i = 0; i < length; ++i)
    {
        ads_name entity;
        AcDbObjectId id;
        if (acedSSName(ss, i, entity) != RTNORM || acdbGetObjectId(id, entity) != Acad::eOk)
            continue;
        bool mine = false;
        for (CGjOp* op : m_ops)
            if (op && op->IsMyObject(id))
            {
                mine = true;
                break;
            }
        if (!mine)
            continue;
        // The first accepted entity fixes the ComId for the rest: with ComIds 7, 7, 9 the two
        // entities of 7 are kept. Later entities that carry no ComId are dropped.
        if (m_bOnlyForOne)
        {
            int comId = 0;
            const bool carries = SLPubFun::GetComIdFromObjId(id, comId) != 0;
            if (!haveFirst)
            {
                haveFirst = true;
                firstComId = carries ? comId : 0;
            }
            else if (!carries || comId != firstComId)
                continue;
        }
        m_picked.append(id);
    }
    // Selection sets are a limited resource of the host, so the set is freed once the ids have
    // been copied.
    acedSSFree(ss);
    m_bPicked = true;
    return RTNORM;
}

// A mode other than 0 is refused before the user is prompted, and an earlier pick remains.
int CGjSelBase::DoUserSingleSel(int mode)
{
    if (mode != 0)
        return RTERROR;
    return Pick();
}

int CGjSelBase::DoUserMultiSel()
{
    return Pick();
}

// 0 means that no selection has been completed yet; a completed one that kept nothing returns 1
// and an empty array.
int CGjSelBase::GetSelIdArr(AcDbObjectIdArray& ids) const
{
    if (!m_bPicked)
        return 0;
    ids = m_picked;
    return 1;
}
