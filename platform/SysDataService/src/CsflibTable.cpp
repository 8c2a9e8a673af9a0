#include "SysDataService/CAccessSysData_CsflibTable.h"
#include "SysDataService/CSysCsflibTable.h"
#include "SysTableAccess.h"

using namespace SysDataServiceDetail;

void CSysCsflibTable::InitFieldStr()
{
    SetFieldPK(AddField(CFieldInfo::id, ftInteger, 0), 1);
    AddField(CFieldInfo::comtype, ftInteger, 0);
    AddField(CFieldInfo::parmName, ftWideString, 0);
    AddField(CFieldInfo::libcode, ftWideString, 0);
    AddField(CFieldInfo::des, ftWideString, 0);
}

CSysCsflibTable* CAccessSysData_CsflibTable::GetLibDataSet(int comType, const CString& name)
{
    CConnect_sqlite* connection = Connection(m_nDataBase);
    if (!connection)
        return nullptr;
    // Read through a bound set and handed out as a copy of its own, so that what the
    // caller changes never reaches the system data.
    CSysCsflibTable table(connection);
    table.InitFieldStr();
    if (!table.OpenTable(_T("comtype = ?1 AND parmName = ?2 ORDER BY libcode, id"), {comType, name}))
        return nullptr;
    auto copy = std::make_unique<CSysCsflibTable>();
    copy->InitFieldStr();
    if (!copy->CopyDataSet(&table, DATASET_LOAD_REPLACE))
        return nullptr;
    return copy.release();
}
