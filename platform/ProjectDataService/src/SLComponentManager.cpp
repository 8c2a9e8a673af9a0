#include "ProjectDataService/CSLComponentManager.h"

#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_FloorTable.h"
#include "SysDataService/CConnectManager.h"

CSLComponentManager* CSLComponentManager::m_pInstance = nullptr;

CSLComponentManager* CSLComponentManager::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CSLComponentManager;
    return m_pInstance;
}

void CSLComponentManager::Release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

void CSLComponentManager::ForgetStale()
{
    if (CConnectManager::Instance()->GetConnectSerial(CZvDataBase::Project) != m_nConnectSerial)
    {
        m_nCurFloorID = FLOOR_ID_NONE;
        m_nCurComID = 0;
    }
}

int CSLComponentManager::GetCurFloorID()
{
    ForgetStale();
    return m_nCurFloorID;
}

int CSLComponentManager::SetCurFloorID(int floorId)
{
    ForgetStale();
    if (floorId != FLOOR_ID_NONE && !CAccessProject_FloorTable().HasFloor(floorId))
        return 0;
    m_nCurFloorID = floorId;
    m_nConnectSerial = CConnectManager::Instance()->GetConnectSerial(CZvDataBase::Project);
    return 1;
}

int CSLComponentManager::GetCurComID()
{
    ForgetStale();
    return m_nCurComID;
}

int CSLComponentManager::SetCurComID(int comId)
{
    ForgetStale();
    if (comId != 0 && GetComType(comId) <= 0)
        return 0;
    m_nCurComID = comId;
    m_nConnectSerial = CConnectManager::Instance()->GetConnectSerial(CZvDataBase::Project);
    return 1;
}

int CSLComponentManager::GetComType(int comId)
{
    int type = 0, floor = 0;
    CString name;
    return CAccessProject_ComponentsTable().GetComponentInfo(comId, type, floor, name) ? type : 0;
}

int CSLComponentManager::GetFloorId(int comId, int& floorId)
{
    int type = 0, floor = 0;
    CString name;
    if (!CAccessProject_ComponentsTable().GetComponentInfo(comId, type, floor, name))
        return 0;
    floorId = floor;
    return 1;
}

int CSLComponentManager::GetComName(int comId, CString& name)
{
    int type = 0, floor = 0;
    CString read;
    if (!CAccessProject_ComponentsTable().GetComponentInfo(comId, type, floor, read))
        return 0;
    name = read;
    return 1;
}

CString CSLComponentManager::GetComName(int comId)
{
    CString name;
    GetComName(comId, name);
    return name;
}
