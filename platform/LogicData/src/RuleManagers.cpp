#include "LogicData/CQDDE_TableManager.h"

#include "DataSetLib/CSQLDataSet.h"
#include "SysDataService/CConnectManager.h"

CQDDE_TableManager::CQDDE_TableManager() : m_pDataSet(std::make_unique<NDataModelDataSet>()) {}

CQDDE_TableManager::~CQDDE_TableManager() = default;

int CQDDE_TableManager::LoadXML(const CString& tableName, const CString& xml)
{
    m_pDataSet->ResetFields();
    if (!xml.IsEmpty())
        return m_pDataSet->LoadDataSetXMLBuf(xml, DATASET_LOAD_REPLACE);
    CConnect_sqlite* connection = CConnectManager::Instance()->GetConnectCtrl(CZvDataBase::Application);
    if (!connection || tableName.IsEmpty() || !connection->TableExists(tableName))
        return 0;
    // Read through a set bound to the connection, then kept as a copy of its own, so that
    // the rules stay readable after the system data is disconnected.
    CSQLDataSet table(connection, tableName);
    if (!table.OpenTable())
        return 0;
    return m_pDataSet->CopyDataSet(&table, DATASET_LOAD_REPLACE);
}
