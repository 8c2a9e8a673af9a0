// The stirrup tables of the system data: the limb types of a side and the pictures of
// whole stirrup sets.
#include "SysDataService/CAccessSysData_GJSetupVectorDiagramTable.h"
#include "SysDataService/CAccessSysData_GjzsTypeTable.h"
#include "SysDataService/CSysGjzsTypeTable.h"
#include "SysTableAccess.h"

using namespace SysDataServiceDetail;

void CSysGjzsTypeTable::InitFieldStr()
{
    using F = CFieldInfo;
    SetFieldPK(AddField(F::id, ftInteger, 0), 1);
    // Side, kind and count are filtered on as the texts a list shows.
    AddField(F::gjtype, ftWideString, 0);
    AddField(F::sidetype, ftWideString, 0);
    AddField(F::zs, ftWideString, 0);
    AddField(F::zstype, ftInteger, 0);
    AddField(F::vectordiagramid, ftInteger, 0);
}

NDataModelDataSet* CAccessSysData_GjzsTypeTable::Get_GJZSType_DataSet()
{
    return ReadCopy<CSysGjzsTypeTable>(m_nDataBase, _T("1 = 1 ORDER BY id"));
}

int CAccessSysData_GJSetupVectorDiagramTable::Get_GJGBVectorDiagramID(const CString& limbs,
                                                                      const CString& types)
{
    CZVSQLTableCtrl* raw = nullptr;
    CConnect_sqlite* connection = Connection(m_nDataBase);
    if (!connection || !connection->GetSQLTableCtrl(_T("SELECT vectordiagramid FROM gjsetupvectordiagram ")
                                                    _T("WHERE zs = ?1 AND zstype = ?2 ORDER BY id LIMIT 1"),
                                                    {limbs, types}, raw))
        return 0;
    std::unique_ptr<CZVSQLTableCtrl> cursor(raw);
    int id = 0;
    if (!cursor->TableNextRow() || !cursor->GetAsInterger(_T("vectordiagramid"), id))
        return 0;
    return id;
}
