#include "ProjectDataService/CAccessProject_FloorDJXSTable.h"
#include "TableAccess.h"

using namespace ProjectDataServiceDetail;
using Field = CProject_FloorDJXSTable::CFieldInfo;

void CProject_FloorDJXSTable::InitFieldStr()
{
    SetFieldPK(AddField(CFieldInfo::id, ftInteger, 0), 1);
    AddField(CFieldInfo::floorid, ftInteger, 0);
    AddField(CFieldInfo::comtype, ftInteger, 0);
    AddField(CFieldInfo::zjmin, ftInteger, 0);
    AddField(CFieldInfo::zjmax, ftInteger, 0);
    AddField(CFieldInfo::djxs, ftWideString, 0);
}

int CAccessProject_FloorDJXSTable::GetDJXS_Str(int comType, int floorId, CString& xml)
{
    std::unique_ptr<CProject_FloorDJXSTable> set(OpenSet<CProject_FloorDJXSTable>(
        m_nDataBase, _T("floorid = ?1 AND comtype = ?2 ORDER BY id"), {floorId, comType}));
    if (!set || set->GetRowCount() == 0)
        return 0;
    return set->SaveDataSetXMLBuf(xml);
}

CZV_StorageDataSet* CAccessProject_FloorDJXSTable::GetMiniDataSet()
{
    auto* set = new CProject_FloorDJXSTable();
    set->InitFieldStr();
    return set;
}
