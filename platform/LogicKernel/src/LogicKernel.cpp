/*
 * Holds the operators of component types and the reactors that follow databases. An operator
 * decides by entity class and component type whether an entity is its own, and its other methods
 * work only on such entities. The registry creates operators on demand and keeps them, so callers
 * share one object per type. CCmdLogic owns one reactor per watched database and drops it on
 * request, when the database goes, or at its own end.
 */
#include "LogicKernel/CCmdLogic.h"
#include "LogicKernel/CGjOp.h"
#include "LogicKernel/CRegistOpSingle.h"
#include "LogicKernel/CRegisterForCmd.h"
#include "LogicKernel/SLPubFun.h"
#include "KernelDetail.h"

#include "CustomEntities/CZvAcEntity.h"

#include <map>
#include <memory>

using LogicKernelDetail::WithComponentEntity;

// The hundreds of the type choose the class: 312 / 100 is 3 and gives CZvAcLiang. Families without
// a case of their own fall back to the base class, which leaves the decision to the type
// comparison in IsMyEntity.
AcRxClass* CGjOp::GetEntityClass() const
{
    switch (m_nComType / 100)
    {
    case 3:
        return CZvAcLiang::desc();
    case 6:
        return CZvAcDwhEnt::desc();
    default:
        return CZvAcEntity::desc();
    }
}

bool CGjOp::IsMyEntity(const CZvAcEntity& e) const
{
    return e.isKindOf(GetEntityClass()) && e.GetComType() == m_nComType;
}

int CGjOp::IsMyObject(AcDbObjectId id) const
{
    int mine = 0;
    WithComponentEntity(id, [&](const CZvAcEntity& e) { mine = IsMyEntity(e) ? 1 : 0; });
    return mine;
}

// 0 also covers an id that does not open and an entity that belongs to another operator.
int CGjOp::GetComId(AcDbObjectId id, int& comId) const
{
    int done = 0;
    WithComponentEntity(id,
                        [&](const CZvAcEntity& e)
                        {
                            if (IsMyEntity(e))
                                done = e.GetComId(comId);
                        });
    return done;
}

// Copies type and name from the project's row to this operator's entities and returns how many
// were updated; any other mode does nothing. Entities without a ComId or without a row stay as
// they are.
int CGjOp::UpDateFromDb(const AcDbObjectIdArray& ids, int mode)
{
    if (mode != kUpdateNameAndType)
        return 0;
    int updated = 0;
    for (const AcDbObjectId& id : ids)
    {
        WithComponentEntity(id, AcDb::kForWrite,
                            [&](CZvAcEntity& e)
                            {
                                int comId = 0;
                                if (!IsMyEntity(e) || !e.GetComId(comId))
                                    return;
                                LogicKernelDetail::ComponentInfo info =
                                    LogicKernelDetail::ReadComponent(comId);
                                if (!info.found)
                                    return;
                                // If the row has a new type, the entity no longer matches this
                                // operator afterwards, and a second call skips it.
                                e.SetComType(info.comType);
                                e.SetName(info.name);
                                ++updated;
                            });
    }
    return updated;
}

// Valid types run from 101 to 1399 without the full hundreds: 1300 gives family 13 but number 0
// and is refused.
int CRegistOpSingle::IsComType(int comType)
{
    int family = comType / 100;
    int number = comType % 100;
    return comType > 0 && family >= 1 && family <= 13 && number >= 1 ? 1 : 0;
}

// The static map owns the operators, so the pointers stay valid between calls and can be compared,
// as SortByGjOp does. For an invalid type op is left unchanged.
int CRegistOpSingle::GetMeByComType(int comType, CGjOp*& op)
{
    static std::map<int, std::unique_ptr<CGjOp>> operators;
    if (!IsComType(comType))
        return 0;
    auto& slot = operators[comType];
    if (!slot)
        slot = std::make_unique<CGjOp>(comType);
    op = slot.get();
    return 1;
}

// Lists 13 * 99 = 1287 operators in ascending order of type, creating those not requested before.
// The array only borrows them.
int CRegisterForCmd::GetAllSingleForCmd(AcArray<CGjOp*>& ops)
{
    ops.removeAll();
    for (int family = 1; family <= 13; ++family)
        for (int number = 1; number <= 99; ++number)
        {
            CGjOp* op = nullptr;
            if (CRegistOpSingle::GetMeByComType(family * 100 + number, op))
                ops.append(op);
        }
    return 1;
}

namespace SLPubFun
{
int GetComIdFromObjId(AcDbObjectId id, int& comId)
{
    int done = 0;
    WithComponentEntity(id, [&](const CZvAcEntity& e) { done = e.GetComId(comId); });
    return done;
}
} // namespace SLPubFun

// The kernel's reactor; it only has to notice that its database goes.
class CCmdLogic::CDbReactor : public AcDbDatabaseReactor
{
public:
    explicit CDbReactor(CCmdLogic* owner) : m_pOwner(owner) {}
    // Lost destroys this reactor, so nothing may use its members after the call.
    void goodbye(const AcDbDatabase* db) override { m_pOwner->Lost(db); }

private:
    CCmdLogic* m_pOwner;
};

CCmdLogic* CCmdLogic::m_pInstance = nullptr;

CCmdLogic::CCmdLogic() = default;

// Databases that are gone were already taken out by Lost, so the remaining entries can still be
// told to drop their reactors.
CCmdLogic::~CCmdLogic()
{
    for (auto& [db, reactor] : m_reactors)
        db->removeReactor(reactor.get());
}

CCmdLogic* CCmdLogic::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CCmdLogic;
    return m_pInstance;
}

void CCmdLogic::Release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

// Adding a database twice keeps the existing reactor and still returns 1.
int CCmdLogic::AddDbReact(AcDbDatabase* db)
{
    if (!db)
        return 0;
    auto& slot = m_reactors[db];
    if (!slot)
    {
        slot = std::make_unique<CDbReactor>(this);
        db->addReactor(slot.get());
    }
    return 1;
}

int CCmdLogic::RemoveDbReact(AcDbDatabase* db)
{
    auto it = m_reactors.find(db);
    if (it == m_reactors.end())
        return 0;
    // The database has to let go of the reactor before erase destroys it.
    db->removeReactor(it->second.get());
    m_reactors.erase(it);
    return 1;
}

int CCmdLogic::HasDbReact(const AcDbDatabase* db) const
{
    return m_reactors.count(db) ? 1 : 0;
}

void CCmdLogic::Lost(const AcDbDatabase* db)
{
    ++m_nLostDb;
    m_reactors.erase(db); // the database forgets its reactors itself
}
