#include "ProjectDataService/CSLComponentManager.h"

#include "LogicData/CComParmsSet_ParmName.h"
#include "LogicData/CZVVectorEntityInfo.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_FloorTable.h"
#include "ProjectDataService/CAccessProject_ProjectInfoTable.h"
#include "ProjectDataService/CComponentInfo.h"
#include "ProjectDataService/CProject_ManageVectorGraph.h"
#include "SysDataService/CAccessSysData_VectorGraphTable.h"
#include "SysDataService/CConnectManager.h"
#include "TableAccess.h"

using namespace ProjectDataServiceDetail;

CSLComponentManager* CSLComponentManager::m_pInstance = nullptr;

CSLComponentManager::CSLComponentManager() = default;
CSLComponentManager::~CSLComponentManager() = default;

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

const CComponentInfo* CSLComponentManager::GetComponentInfo_const(int comId)
{
    int type = 0, floor = 0;
    CString name;
    if (!CAccessProject_ComponentsTable().GetComponentInfo(comId, type, floor, name))
        return nullptr;
    std::unique_ptr<CComponentInfo>& info = m_infos[comId];
    if (!info)
        info = std::make_unique<CComponentInfo>();
    info->m_nComID = comId;
    info->m_nComType = type;
    info->m_nFloorID = floor;
    info->m_strComName = name;
    return info.get();
}

namespace
{
// The quantity schematic whose description the component takes: 1 and its id, else 0.
int ComponentVectorID(int comId, int& vectorId)
{
    CConnect_sqlite* connection = Connection(CZvDataBase::Project);
    CString text;
    // The insertion reads the parameter rows in order, a later "VectorID" row over an
    // earlier, and never takes a node-diagram row for one.
    if (QueryValue(connection,
                   _T("SELECT parmvalue FROM comparmsset_comid WHERE comid = ?1 AND parmname = ?2 AND ")
                   _T("InputMode <> 6 ORDER BY id DESC LIMIT 1"),
                   {comId, CComParmsSet_ParmName::VectorID}, _T("parmvalue"), text))
    {
        vectorId = _wtoi(text);
        return vectorId > 0 ? 1 : 0;
    }
    int id = 0;
    if (!QueryValue(connection,
                    _T("SELECT vectorid FROM vectorparms_comid WHERE comid = ?1 ORDER BY id LIMIT 1"),
                    {comId}, _T("vectorid"), id) ||
        id <= 0)
        return 0;
    // The rows may belong to the rebar twin, which has no description of its own.
    vectorId = CProject_ManageVectorGraph::GJVectorID2SLVectorID(id);
    return 1;
}
} // namespace

CZVVectorEntityInfo* CSLComponentManager::GetVectorEntityInfo(int comId)
{
    int vectorId = 0;
    if (!ComponentVectorID(comId, vectorId))
        return nullptr;
    void* bytes = nullptr;
    long length = 0;
    if (vectorId >= OWN_VECTOR_ID_BASE)
    {
        std::unique_ptr<CZVSQLTableCtrl> cursor =
            Query(Connection(CZvDataBase::Project),
                  _T("SELECT vectorinfo FROM vectorgraph WHERE vectorid = ?1"), {vectorId});
        BYTE* data = nullptr;
        int size = 0;
        if (cursor && cursor->TableNextRow() && cursor->GetAsBlob(_T("vectorinfo"), data, size))
        {
            bytes = data;
            length = size;
        }
        else
            delete[] data;
    }
    else
        CAccessSysData_VectorGraphTable().GetVectorInfo_VectorID(vectorId, bytes, length);
    std::unique_ptr<CZVVectorEntityInfo>& info = m_vectorInfos[comId];
    if (!info)
        info = std::make_unique<CZVVectorEntityInfo>();
    const int read = info->ReadFromBuffer(static_cast<const unsigned char*>(bytes), length);
    delete[] static_cast<BYTE*>(bytes);
    return read ? info.get() : nullptr;
}

int CSLComponentManager::IsGreaterThan03G()
{
    CString edition;
    if (!CAccessProject_ProjectInfoTable().GetProjectInfo_ParmValue(ProjectCodeEditionParm, edition))
        return 0;
    // Editions are named by their year: "03G", "11G", "16G".
    return _wtoi(edition) > 3 ? 1 : 0;
}
