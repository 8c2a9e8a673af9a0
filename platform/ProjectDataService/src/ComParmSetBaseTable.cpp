// The project's parameter sets of the component types, and the floors' rebar settings.
#include "ProjectDataService/CAccessProject_ComParmSet_BaseTable.h"
#include "ProjectDataService/CAccessProject_FloorGJXXInfoTable.h"
#include "ProjectDataService/CProjectComParmsOpr.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "ProjectDataService/CZvComParamsOpr.h"
#include "TableAccess.h"

using namespace ProjectDataServiceDetail;

// The rows are read and written by these field names, with id as the primary key.
// CZvComParamsOpr::SetDefaultComParmValue relies on parmname and parmvalue being among them.
void CProject_ComParmSet_BaseTable::InitFieldStr()
{
    SetFieldPK(AddField(CFieldInfo::id, ftInteger, 0), 1);
    AddField(CFieldInfo::comtype, ftInteger, 0);
    AddField(CFieldInfo::SubComType, ftInteger, 0);
    AddField(CFieldInfo::ParmID, ftInteger, 0);
    AddField(CFieldInfo::parmname, ftWideString, 0);
    AddField(CFieldInfo::parmvalue, ftWideString, 0);
    AddField(CFieldInfo::parmtype, ftInteger, 0);
    AddField(CFieldInfo::InputMode, ftInteger, 0);
    AddField(CFieldInfo::DataType, ftInteger, 0);
    AddField(CFieldInfo::InvalidMsg, ftWideString, 0);
    AddField(CFieldInfo::ListData, ftWideString, 0);
    AddField(CFieldInfo::Hide, ftInteger, 0);
    AddField(CFieldInfo::gangjin_mode, ftInteger, 0);
    AddField(CFieldInfo::TreeNode, ftWideString, 0);
}

// The text is the condition of the query, so "1 = 1" lets every row through and gives ORDER BY
// something to follow.
CProject_ComParmSet_BaseTable* CAccessProject_ComParmSet_BaseTable::GetDataSet()
{
    return OpenSet<CProject_ComParmSet_BaseTable>(m_nDataBase, _T("1 = 1 ORDER BY id"));
}

// Integer division drops the last two digits, so the types of one hundred share the floor's
// settings: 1203 and 1200 both give 1200, and 57 gives 0.
int CAccessProject_FloorGJXXInfoTable::ConvertComType(int comType)
{
    return comType / 100 * 100;
}

// The type is looked up as given, so the caller passes it through ConvertComType first; 1203 would
// not find rows filed under 1200. The edition is part of the key, so one floor can keep a value
// for each edition.
int CAccessProject_FloorGJXXInfoTable::GetFloorParmValue(int floorId, int filedComType,
                                                         const CString& edition, const CString& parmName,
                                                         CString& value)
{
    return QueryValue(Connection(m_nDataBase),
                      _T("SELECT parmvalue FROM floor_gjxxinfo WHERE floorid = ?1 AND comtype = ?2 AND ")
                      _T("edition = ?3 AND parmname = ?4 ORDER BY id LIMIT 1"),
                      {floorId, filedComType, edition, parmName}, _T("parmvalue"), value);
}

// The caller chooses the connection by number, and the rows of exactly this type come in id order.
NDataModelDataSet* CProjectComParmsOpr::GetComParmsSetComType(int comType, int dataBase)
{
    return OpenSet<CProject_ComParmSet_BaseTable>(dataBase, _T("comtype = ?1 ORDER BY id"), {comType});
}

// The edition is settled once, before the loop, so all rows of a set are filled from the same one.
// Rows are matched by parameter name alone; their sub-type plays no part.
int CZvComParamsOpr::SetDefaultComParmValue(int filedComType, int floorId, NDataModelDataSet* set, int)
{
    if (!set)
        return 0;
    const CString edition = CSLComponentManager::Instance()->IsGreaterThan03G()
                                ? CAccessProject_FloorGJXXInfoTable::Edition11G
                                : CAccessProject_FloorGJXXInfoTable::Edition03G;
    CAccessProject_FloorGJXXInfoTable floors;
    for (int row = 1; row <= set->GetRowCount(); ++row)
    {
        CString value;
        // A parameter that the floor does not keep is skipped, so its row holds on to the value it
        // came with.
        if (floors.GetFloorParmValue(
                floorId, filedComType, edition,
                set->GetAsString(CProject_ComParmSet_BaseTable::CFieldInfo::parmname, row), value))
            set->SetAsString(CProject_ComParmSet_BaseTable::CFieldInfo::parmvalue, row, value);
    }
    return 1;
}

// The edition is fixed by the function here, whereas SetDefaultComParmValue goes by the project's
// setting.
int CZvComParamsOpr::Get03GFloorMGDJValue(int floorId, int comType, const CString& parmName, CString& value)
{
    return CAccessProject_FloorGJXXInfoTable().GetFloorParmValue(
        floorId, comType, CAccessProject_FloorGJXXInfoTable::Edition03G, parmName, value);
}

// Differs from Get03GFloorMGDJValue in the edition only; the type is likewise expected in its
// converted form.
int CZvComParamsOpr::Get11GFloorMGDJValue(int floorId, int comType, const CString& parmName, CString& value)
{
    return CAccessProject_FloorGJXXInfoTable().GetFloorParmValue(
        floorId, comType, CAccessProject_FloorGJXXInfoTable::Edition11G, parmName, value);
}
