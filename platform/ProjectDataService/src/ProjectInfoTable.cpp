/*
 * Reads and writes a project's named settings: rows of projectinfo keyed by parmname, with the
 * text columns parmvalue and listdata. The public methods pick a column and a name and end in Get
 * or Set, which build the SQL and run it on the connection numbered m_nDataBase. The getters for
 * settings with a fixed name go through GetNonEmpty, where an empty value counts the same as a
 * missing row.
 */
#include "ProjectDataService/CAccessProject_ProjectInfoTable.h"
#include "TableAccess.h"

using namespace ProjectDataServiceDetail;
using Field = CProject_ProjectInfoTable::CFieldInfo;

CProject_ProjectInfoTable* CAccessProject_ProjectInfoTable::GetDataSet()
{
    return OpenSet<CProject_ProjectInfoTable>(m_nDataBase);
}

int CAccessProject_ProjectInfoTable::GetProjectInfo_ParmValue(const CString& name, CString& value)
{
    return Get(Field::parmvalue, name, value);
}

int CAccessProject_ProjectInfoTable::GetProjectInfo_ListData(const CString& name, CString& listData)
{
    return Get(Field::listdata, name, listData);
}

int CAccessProject_ProjectInfoTable::SetProjectInfo_ParmValue(const CString& name, const CString& value)
{
    return Set(Field::parmvalue, name, value);
}

int CAccessProject_ProjectInfoTable::SetProjectInfo_ListData(const CString& name, const CString& listData)
{
    return Set(Field::listdata, name, listData);
}

int CAccessProject_ProjectInfoTable::Get(LPCTSTR field, const CString& name, CString& text)
{
    // Emptied first because QueryValue leaves its output alone when there is no row; a failed read
    // thus gives 0 and an empty text.
    text.Empty();
    CString sql;
    sql.Format(_T("SELECT %s FROM projectinfo WHERE parmname = ?1"), field); // field: one of ours
    return QueryValue(Connection(m_nDataBase), sql, {name}, field, text);
}

int CAccessProject_ProjectInfoTable::Set(LPCTSTR field, const CString& name, const CString& text)
{
    CConnect_sqlite* connection = Connection(m_nDataBase);
    if (!connection || name.IsEmpty())
        return 0;
    CString sql;
    // A column name cannot be a bound parameter, so it is formatted in. The conflict branch
    // updates that one column, so storing listdata for a name keeps its parmvalue, and the
    // reverse.
    sql.Format(_T("INSERT INTO projectinfo (parmname, %s) VALUES (?1, ?2) ")
               _T("ON CONFLICT (parmname) DO UPDATE SET %s = excluded.%s"),
               field, field, field);
    return connection->ExecuteSQL(sql, {name, text});
}

int CAccessProject_ProjectInfoTable::GetNonEmpty(LPCTSTR name, CString& value)
{
    // Get empties its output, so it reads into a local; a default that the caller put in value
    // survives a return of 0.
    CString read;
    if (!Get(Field::parmvalue, name, read) || read.IsEmpty())
        return 0;
    value = read;
    return 1;
}

int CAccessProject_ProjectInfoTable::GetProjectDERuleFileName(CString& name)
{
    return GetNonEmpty(CalRuleOfDEParm, name);
}

int CAccessProject_ProjectInfoTable::GetProjectQDRuleFileName(CString& name)
{
    return GetNonEmpty(CalRuleOfQDParm, name);
}

int CAccessProject_ProjectInfoTable::GetProjectDEBaseName(CString& name)
{
    return GetNonEmpty(DENameParm, name);
}

int CAccessProject_ProjectInfoTable::GetProjectQDBaseName(CString& name)
{
    return GetNonEmpty(QDNameParm, name);
}

int CAccessProject_ProjectInfoTable::GetColorOfAxis()
{
    CString text;
    // index 7, in the host's form of an index colour
    if (!GetNonEmpty(ColorOfAxisParm, text))
        return (int)0xC3000007u;
    return _wtoi(text);
}

int CAccessProject_ProjectInfoTable::SetColorOfAxis(const CString& text)
{
    return SetProjectInfo_ParmValue(ColorOfAxisParm, text);
}

int CAccessProject_ProjectInfoTable::GetProjectQDMode(int& mode)
{
    CString value;
    if (!GetNonEmpty(QDModeParm, value))
        return 0;
    // A stored "0" returns 1 with mode 0, so the return value, not the mode, tells whether the
    // setting exists.
    mode = _wtoi(value);
    return 1;
}
