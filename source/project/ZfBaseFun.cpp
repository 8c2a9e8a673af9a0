/*
 * Holds the extern connection for the length of one operation, finds the highest component id of a
 * set and logs errors.
 */
#include "project/ZfBaseFun.h"

#include "SL_UIFunction.h"

#include "ProjectDataService/CProject_ComponentsTable.h"
#include "SysDataService/CConnectManager.h"

namespace ZfBaseFun
{
CExternConnectScope::CExternConnectScope(const CString& path)
{
    CConnectManager* manager = CConnectManager::Instance();
    // An empty path counts as a failed connect without an attempt.
    m_bConnected = !path.IsEmpty() && manager->ConnectDataBase(CZvDataBase::Extern, path) ? TRUE : FALSE;
    if (!m_bConnected)
        manager->DisConnectDataBase(CZvDataBase::Extern);
}

CExternConnectScope::~CExternConnectScope()
{
    Disconnect();
}

void CExternConnectScope::Disconnect()
{
    if (m_bConnected)
        CConnectManager::Instance()->DisConnectDataBase(CZvDataBase::Extern);
    // Clearing the flag makes a second call do nothing, such as the destructor's after an explicit
    // Disconnect.
    m_bConnected = FALSE;
}

int SortAndGetMaxId(NDataModelDataSet& components)
{
    components.ResetSortField();
    components.AddSortField(CProject_ComponentsTable::CFieldInfo::id, 1);
    components.Sort();
    const int rows = components.GetRowCount();
    // Rows count from 1, so the last row has the number rows.
    return rows > 0 ? components.GetAsInteger(CProject_ComponentsTable::CFieldInfo::id, rows) : 0;
}

void LogError(const CString& text)
{
    SL_UIFunction::sendErrorMsg(text, 1000);
}
} // namespace ZfBaseFun
