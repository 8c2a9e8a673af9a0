// The logic kernel over the project's drawings: entities by class, redraws from the
// components table, and the databases of floor drawings.
#include "LogicKernel/CKckjCacheCtrl.h"
#include "LogicKernel/CLogicDwg_Control.h"
#include "LogicKernel/SLPubFun.h"
#include "KernelDetail.h"

#include "CustomEntities/CZvAcEntity.h"
#include "ObjectARX/AcAp.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_FloorTable.h"
#include "ProjectDataService/CProjectFolder.h"
#include "SysDataService/CConnectManager.h"
#include "DataSetLib/CConnect_sqlite.h"
#include "DataSetLib/CZVSQLTableCtrl.h"

#include <map>
#include <unordered_map>
#include <memory>
#include <set>

namespace
{
// Appends the entities of every block whose class passes the test.
template <class Test> int CollectEntities(AcDbDatabase* db, AcDbObjectIdArray& ids, Test test)
{
    // The array is emptied before any check, so a failed call never leaves ids of an earlier one
    // behind. The result is 1 once the block table was read, even with nothing found.
    ids.removeAll();
    if (!db)
        return 0;
    AcDbBlockTable* blocks = nullptr;
    if (db->getBlockTable(blocks, AcDb::kForRead) != Acad::eOk)
        return 0;
    // The table's records include the paper space layouts and the block definitions besides model
    // space, so entities inside definitions are collected too.
    const AcDbObjectIdArray records = blocks->recordIds();
    blocks->close();
    for (const AcDbObjectId& recordId : records)
    {
        AcDbBlockTableRecord* record = nullptr;
        if (acdbOpenObject(record, recordId, AcDb::kForRead) != Acad::eOk)
            continue;
        AcDbBlockTableRecordIterator* raw = nullptr;
        Acad::ErrorStatus es = record->newIterator(raw);
        record->close();
        if (es != Acad::eOk)
            continue;
        std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
        for (; !it->done(); it->step())
        {
            AcDbObjectId id;
            // The class is taken from the id, so no entity has to be opened for the test, and one
            // that is open elsewhere is still found.
            if (it->getEntityId(id) == Acad::eOk && test(id.objectClass()))
                ids.append(id);
        }
    }
    return 1;
}

using LogicKernelDetail::ComponentInfo;

// Number of living CKckjCacheCtrl objects. Scopes may nest; the cache is used while this is above
// 0 and emptied when it returns to 0.
int g_cacheDepth = 0;
std::unordered_map<int, ComponentInfo>& Cache()
{
    // Allocated once and never deleted, so a scope that ends late in the program's shutdown still
    // finds a valid map to clear.
    static auto* cache = new std::unordered_map<int, ComponentInfo>;
    return *cache;
}

// Loads all components of a floor with one query. It is best effort: without an open connection
// the cache simply gains nothing. Rows with an unreadable column are left out, and emplace keeps
// entries that are already cached.
void ReadFloorComponents(int floorId)
{
    CConnect_sqlite* connection = CConnectManager::Instance()->GetConnectCtrl(CZvDataBase::Project);
    CZVSQLTableCtrl* raw = nullptr;
    if (!connection || !connection->IsOpen() ||
        !connection->GetSQLTableCtrl(
            _T("SELECT id, comtype, floorid, comname FROM components WHERE floorid = ?1"), {floorId}, raw))
        return;
    std::unique_ptr<CZVSQLTableCtrl> cursor(raw);
    while (cursor->TableNextRow())
    {
        int comId = 0;
        ComponentInfo info;
        info.found = cursor->GetAsInterger(0, comId) && cursor->GetAsInterger(1, info.comType) &&
                     cursor->GetAsInterger(2, info.floorId) && cursor->GetAsString(3, info.name);
        if (info.found)
            Cache().emplace(comId, info);
    }
}
} // namespace

// Without a scope each call goes to the project's table. Within one, the first miss on a floor
// costs a single read plus the floor query, and further components of that floor come from memory.
// A cached row is not read again before the outermost scope ends, so changes made to the table
// meanwhile do not show.
ComponentInfo LogicKernelDetail::ReadComponent(int comId)
{
    if (g_cacheDepth == 0)
    {
        ComponentInfo info;
        info.found = CAccessProject_ComponentsTable().GetComponentInfo(comId, info.comType, info.floorId,
                                                                       info.name) != 0;
        return info;
    }
    auto it = Cache().find(comId);
    if (it != Cache().end())
        return it->second;
    // A run of redraws works on one floor's drawing: the first component read brings in
    // every component of its floor.
    ComponentInfo info;
    info.found =
        CAccessProject_ComponentsTable().GetComponentInfo(comId, info.comType, info.floorId, info.name) != 0;
    if (info.found)
        ReadFloorComponents(info.floorId);
    // A component that was not found is stored as well, so a missing row is looked up only once
    // per scope.
    Cache()[comId] = info;
    return info;
}

namespace
{
// The component entities are redrawn from the project's components, through the cache
// while a run of redraws holds one.
CZvAcEntity::ComponentRecord ReadComponentRecord(int comId)
{
    const ComponentInfo info = LogicKernelDetail::ReadComponent(comId);
    CZvAcEntity::ComponentRecord record;
    record.found = info.found;
    record.comType = info.comType;
    record.name = info.name;
    return record;
}

// The variable exists for its initializer, which installs the reader during static initialization,
// before entities ask for their records.
const bool s_readerSet = []
{
    CZvAcEntity::SetComponentReader(&ReadComponentRecord);
    return true;
}();
} // namespace

CKckjCacheCtrl::CKckjCacheCtrl()
{
    ++g_cacheDepth;
}

// Only the outermost scope clears the cache; an inner one leaves the rows to the scope around it.
CKckjCacheCtrl::~CKckjCacheCtrl()
{
    if (--g_cacheDepth == 0)
        Cache().clear();
}

int CKckjCacheCtrl::IsActive()
{
    return g_cacheDepth > 0 ? 1 : 0;
}

namespace SLPubFun
{
// Accepts the key class and everything derived from it; a null key matches nothing.
int GetObjsOfKey(AcDbDatabase* db, AcRxClass* key, AcDbObjectIdArray& ids)
{
    return CollectEntities(db, ids, [key](AcRxClass* cls) { return cls && key && cls->isDerivedFrom(key); });
}

// Compares for the exact class, so entities of derived classes are not collected.
int GetObjsOfClass(AcDbDatabase* db, AcRxClass* cls, AcDbObjectIdArray& ids)
{
    return CollectEntities(db, ids, [cls](AcRxClass* c) { return c && c == cls; });
}

int UpDateByComId(const AcGeIntArray& comIds, int mode)
{
    return UpDateByComId(acdbHostApplicationServices()->workingDatabase(), comIds, mode);
}

// Redraws the entities whose ComId is in comIds and returns how many succeeded. Only mode -1 is
// served. One component may have several entities, so the count can exceed the number of ComIds.
// Holding a CKckjCacheCtrl around the call saves a table read per entity.
int UpDateByComId(AcDbDatabase* db, const AcGeIntArray& comIds, int mode)
{
    if (mode != -1 || comIds.isEmpty() || !db)
        return 0;
    AcDbObjectIdArray ids;
    if (!GetObjsOfKey(db, CZvAcEntity::desc(), ids))
        return 0;
    const std::set<int> wanted(comIds.begin(), comIds.end());
    int redrawn = 0;
    for (const AcDbObjectId& id : ids)
    {
        CZvAcEntity* ent = nullptr;
        if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk)
            continue;
        int comId = 0;
        if (ent->GetComId(comId) && wanted.count(comId))
        {
            // The order matters: the row is looked up first, so an entity whose component is gone
            // is neither opened for writing nor changed. Entities start out open for read and only
            // the wanted ones are upgraded.
            if (LogicKernelDetail::ReadComponent(comId).found && ent->upgradeOpen() == Acad::eOk &&
                ent->UpdateFromDb(1) == Acad::eOk)
                ++redrawn;
        }
        ent->close();
    }
    return redrawn;
}

// Unlike UpDateByComId, this passes the mode straight on to the entity and does not look up the
// component first.
int UpdateCustomEnt(AcDbObjectId id, int mode)
{
    CZvAcEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForWrite) != Acad::eOk)
        return 0;
    const Acad::ErrorStatus es = ent->UpdateFromDb(mode);
    ent->close();
    return es == Acad::eOk ? 1 : 0;
}

int GetComTypeFromObjId(AcDbObjectId id, int& comType)
{
    CZvAcEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk)
        return 0;
    comType = ent->GetComType();
    ent->close();
    return 1;
}
} // namespace SLPubFun

CLogicDwg_Control* CLogicDwg_Control::m_pInstance = nullptr;

CLogicDwg_Control* CLogicDwg_Control::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CLogicDwg_Control;
    return m_pInstance;
}

void CLogicDwg_Control::Release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

// Finds the floor's drawing among the open documents first and otherwise reads it from the project
// folder. On success sideLoaded tells who owns the result: with 0 it belongs to the open document
// and must not be deleted, with 1 the caller has to delete it. On nullptr sideLoaded is not set.
AcDbDatabase* CLogicDwg_Control::GetDWGFileDataBase_FloorID(int floorId, int& sideLoaded)
{
    CString name;
    if (!CAccessProject_FloorTable().GetFloorDwgName(floorId, name) || !CProjectFolder::IsPlainFileName(name))
        return nullptr;
    // The name is joined to the project directory, which is why anything but a plain file name was
    // refused above.
    CString path = CConnectManager::Instance()->GetFileDir(0) + _T("\\") + name;
    if (acDocManager)
    {
        std::unique_ptr<AcApDocumentIterator> it(acDocManager->newAcApDocumentIterator());
        for (; !it->done(); it->step())
            if (path.CompareNoCase(it->document()->fileName()) == 0)
            {
                sideLoaded = 0;
                return it->document()->database();
            }
    }
    // readDwgFile needs a database built without the default drawing, hence the false.
    auto db = std::make_unique<AcDbDatabase>(false, true);
    if (db->readDwgFile(path, _SH_DENYNO, false, nullptr) != Acad::eOk)
        return nullptr;
    sideLoaded = 1;
    return db.release();
}
