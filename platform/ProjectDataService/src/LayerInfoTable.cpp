#include "ProjectDataService/CAccessProject_LayerInfoTable.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "TableAccess.h"

using namespace ProjectDataServiceDetail;
using Field = CProject_LayerInfoTable::CFieldInfo;

int CAccessProject_LayerInfoTable::GetLayerInfo(const CString& layer, CLayerInfo& info)
{
    const int current = CSLComponentManager::Instance()->GetCurFloorID();
    std::unique_ptr<CZVSQLTableCtrl> cursor = Query(
        Connection(m_nDataBase),
        _T("SELECT floorid, comtype, layer, color, showcolor FROM layerinfo WHERE layer = ?1 COLLATE NOCASE ")
        _T("ORDER BY floorid <> ?2, id LIMIT 1"),
        {layer, current});
    if (!cursor || !cursor->TableNextRow())
        return 0;
    CLayerInfo read;
    cursor->GetAsInterger(Field::floorid, read.m_nFloorID);
    cursor->GetAsInterger(Field::comtype, read.m_nComType);
    cursor->GetAsString(Field::layer, read.m_strLayer);
    cursor->GetAsInterger(Field::color, read.m_nColor);
    cursor->GetAsInterger(Field::showcolor, read.m_nShowColor);
    info = read;
    return 1;
}

CProject_LayerInfoTable* CAccessProject_LayerInfoTable::GetFloorID_DataSet(int floorId)
{
    if (floorId == FLOOR_ID_NONE)
        floorId = CSLComponentManager::Instance()->GetCurFloorID();
    return OpenSet<CProject_LayerInfoTable>(m_nDataBase, _T("floorid = ?1 ORDER BY id"), {floorId});
}

int CAccessProject_LayerInfoTable::AddLayerInfo(const CLayerInfo& info)
{
    CConnect_sqlite* connection = Connection(m_nDataBase);
    int floorId =
        info.m_nFloorID == FLOOR_ID_NONE ? CSLComponentManager::Instance()->GetCurFloorID() : info.m_nFloorID;
    if (!connection || floorId == FLOOR_ID_NONE)
        return 0;
    return connection->ExecuteSQL(
        _T("INSERT INTO layerinfo (floorid, comtype, layer, color, showcolor) VALUES (?1, ?2, ?3, ?4, ?5)"),
        {floorId, info.m_nComType, info.m_strLayer, info.m_nColor, info.m_nShowColor});
}
