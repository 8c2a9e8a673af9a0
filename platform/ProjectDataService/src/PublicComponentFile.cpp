// The tables of a public-component file: a project database whose components are the
// public ones, which also offers system components (with their bill/quota items as text
// and their own rebar schematics) to be imported into them. The file is reached as
// connection 10 (its public components) and as connection 8 (what it offers).
#include "ProjectDataService/CAccessPublicGj_ComponentsTable.h"
#include "ProjectDataService/CAccessPublicGj_Component_QDDETable.h"
#include "ProjectDataService/CExternComponentsTable.h"
#include "ProjectDataService/CExternSysComponent_QDDETable.h"
#include "ProjectDataService/CExternSysComponentsTable.h"
#include "ProjectDataService/CAccessProject_OwnGangjinVectorTable.h"
#include "TableAccess.h"

using namespace ProjectDataServiceDetail;

namespace
{
// The offered components: the fields of the components table, in a table of their own.
class CSysComponentsSet : public CProject_ComponentsTable
{
public:
    explicit CSysComponentsSet(CConnect_sqlite* connect)
        : CProject_ComponentsTable(connect, CExternSysComponentsTable::TableName)
    {
    }
};

int ReadImage(int dataBase, LPCTSTR sql, int comId, void*& image, long& length)
{
    image = nullptr;
    length = 0;
    std::unique_ptr<CZVSQLTableCtrl> cursor = Query(Connection(dataBase), sql, {comId});
    if (!cursor || !cursor->TableNextRow())
        return 0;
    BYTE* data = nullptr;
    int size = 0;
    if (!cursor->GetAsBlob(_T("image"), data, size) || !data || size <= 0)
    {
        delete[] data;
        return 0;
    }
    image = data;
    length = size;
    return 1;
}
} // namespace

CProject_ComponentsTable* CExternSysComponentsTable::GetDataSet()
{
    return OpenSet<CSysComponentsSet>(CZvDataBase::Extern);
}

int CExternSysComponent_QDDETable::GetQDDE_ComID(int comId, CString& text)
{
    return QueryValue(Connection(CZvDataBase::Extern),
                      _T("SELECT qddetext FROM sys_component_qdde WHERE comid = ?1"), {comId}, _T("qddetext"),
                      text);
}

int CExternComponentsTable::GetComponentOwnGanJinVector(int comId, void*& image, long& length)
{
    return ReadImage(CZvDataBase::Extern, _T("SELECT image FROM sys_owngangjinvector WHERE comid = ?1"),
                     comId, image, length);
}

int CAccessPublicGj_ComponentsTable::CheckHasSameName(int comType, const CString& name)
{
    int id = 0;
    return QueryValue(Connection(CZvDataBase::PublicComponent),
                      _T("SELECT id FROM components WHERE comtype = ?1 AND comname = ?2 LIMIT 1"),
                      {comType, name}, _T("id"), id);
}

int CAccessPublicGj_ComponentsTable::SetComponentOwnGanJinVector(int comId, const void* image, long length)
{
    return CAccessProject_OwnGangjinVectorTable(CZvDataBase::PublicComponent)
        .SetOwnGangJinVector(comId, image, length);
}

int CAccessPublicGj_Component_QDDETable::InsertCom_QDDE(int comId, const CString& text)
{
    CConnect_sqlite* connection = Connection(CZvDataBase::PublicComponent);
    return connection &&
                   connection->ExecuteSQL(
                       _T("INSERT OR REPLACE INTO public_component_qdde (comid, qddetext) VALUES (?1, ?2)"),
                       {comId, text})
               ? 1
               : 0;
}
