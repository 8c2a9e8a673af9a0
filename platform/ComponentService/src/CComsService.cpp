/*
 * Hands out and replaces a component's item set through the project's tables, and finds free names
 * for new components by asking the components table.
 */
#include "ComponentService/CComsService.h"

#include "ComponentService/CGJType_ListArray.h"
#include "LogicData/CProject_QDDE_UITable.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_ComponentQDDETable.h"
#include "ProjectDataService/CSLComponentManager.h"

CComsService* CComsService::m_pInstance = nullptr;

CComsService* CComsService::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CComsService;
    return m_pInstance;
}

void CComsService::Release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

CProject_QDDE_UITable* CComsService::GetQDDEData(int comId)
{
    // Separates an unknown component, which gives null, from a known one without items, which
    // gives an empty set below.
    if (CSLComponentManager::Instance()->GetComType(comId) <= 0)
        return nullptr;
    CProject_QDDE_UITable* items = nullptr;
    const int read = CAccessProject_ComponentQDDETable().GetComID_QDDEDataSet(comId, items);
    // A result of 0 means that no items are stored; the caller then gets a new set with its fields
    // initialised and no rows.
    if (read != 0)
        return items; // the items, or null when they cannot be read
    items = new CProject_QDDE_UITable;
    items->InitFieldStr();
    return items;
}

int CComsService::SetQDDEData(int comId, NDataModelDataSet* set)
{
    return CAccessProject_ComponentQDDETable().SetComID_NewQDDEDataSet(comId, set);
}

CString CComsService::GetNewComponentName(int floorId, int comType)
{
    CString base;
    if (!CGJType_ListArray::Instance()->GetComponentName(comType, base))
        base = _T("GJ");
    CAccessProject_ComponentsTable components;
    CString name;
    // Gaps are filled: with KZ1 and KZ3 on the floor the result is KZ2.
    for (int n = 1;; ++n)
    {
        name.Format(_T("%s%d"), (LPCTSTR)base, n);
        if (!components.HasSameName_Floor(floorId, name))
            return name;
    }
}
