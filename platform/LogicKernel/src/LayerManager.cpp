// Layers switched for the length of an operation.
#include "LogicKernel/CZvLayerManager.h"

#include "ProjectDataService/CAccessProject_LayerInfoTable.h"

#include <memory>

namespace
{
// Rows are numbered from 1. A layer is listed once per matching row and kind, so it can appear
// repeatedly; LayersOperate then finds it already switched and does not count it again.
CStringArray LayersOfKinds(const CUIntArray& kinds)
{
    CStringArray layers;
    std::unique_ptr<CProject_LayerInfoTable> rows(
        CAccessProject_LayerInfoTable().GetFloorID_DataSet(FLOOR_ID_NONE));
    if (!rows)
        return layers;
    using Field = CProject_LayerInfoTable::CFieldInfo;
    for (int row = 1; row <= rows->GetRowCount(); ++row)
        for (UINT kind : kinds)
            if ((UINT)rows->GetAsInteger(Field::comtype, row) == kind)
                layers.Add(rows->GetAsString(Field::layer, row));
    return layers;
}
} // namespace

CZvLayerManager::CZvLayerManager(AcDbDatabase* db) : m_pDb(db) {}

// Puts back the states saved by LayersOperate. The layers are opened by id, so the database they
// belong to must still exist at this point.
CZvLayerManager::~CZvLayerManager()
{
    for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it)
    {
        AcDbLayerTableRecord* record = nullptr;
        if (acdbOpenObject(record, it->layer, AcDb::kForWrite) != Acad::eOk)
            continue;
        record->setIsOff(it->off);
        record->close();
    }
}

// Returns the number of layers switched; those already in the wanted state are neither counted nor
// saved. Without a database of its own the manager works on the one that is current at the time of
// the call.
int CZvLayerManager::LayersOperate(const CUIntArray& kinds, int operation)
{
    if (operation != Hide && operation != Show)
        return 0;
    AcDbDatabase* db = m_pDb ? m_pDb : acdbHostApplicationServices()->workingDatabase();
    AcDbLayerTable* table = nullptr;
    if (!db || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk)
        return 0;
    int changed = 0;
    const CStringArray layers = LayersOfKinds(kinds);
    for (const CString& name : layers)
    {
        AcDbObjectId id;
        AcDbLayerTableRecord* record = nullptr;
        if (table->getAt(name, id) != Acad::eOk || acdbOpenObject(record, id, AcDb::kForWrite) != Acad::eOk)
            continue;
        const bool off = operation == Hide;
        if (record->isOff() != off)
        {
            // Only the state before the first change is saved. For a layer that was on, Hide saves
            // "on", and a later Show adds no second entry, so the destructor still restores "on".
            bool known = false;
            for (const Saved& s : m_saved)
                known = known || s.layer == id;
            if (!known)
                m_saved.push_back({id, record->isOff()});
            record->setIsOff(off);
            ++changed;
        }
        record->close();
    }
    table->close();
    return changed;
}
