#include "CZfBaseOpr.h"
#include "CZvAutoSetQdde.h"
#include "project/ZfBaseFun.h"

#include "CommonBase/ZvMfcFun.h"
#include "DataSetLib/NDataField.h"
#include "ProjectDataService/CAccessProject_ComponentQDDETable.h"
#include "ProjectDataService/CAccessProject_ProjectInfoTable.h"
#include "ProjectDataService/CExternComponentQDDETable.h"
#include "ProjectDataService/CExternComponentsTable.h"
#include "ProjectDataService/CExternConnectTransaction.h"
#include "ProjectDataService/CExternProjectInfoTable.h"
#include "ProjectDataService/CProjectFolder.h"
#include "ProjectDataService/CProject_ComponentsTable.h"
#include "ProjectDataService/CProject_ProjectCodeTable.h"
#include "ProjectDataService/CProject_ProjectInfoTable.h"
#include "ProjectDataService/CProject_QDDE_ComIdTable.h"
#include "SysDataService/CConnectManager.h"
#include "SysDataService/CProjectConnectTransaction.h"

#include <memory>
#include <set>
#include <vector>

using namespace ZfBaseFun;
using ComField = CProject_ComponentsTable::CFieldInfo;
using InfoField = CProject_ProjectInfoTable::CFieldInfo;

namespace
{
// The bill and quota settings of a project, by their names in the project information.
const LPCTSTR kQddeSettings[] = {_T("QDMode"),      _T("QDName"),      _T("DEName"),
                                 _T("CalRuleOfQD"), _T("CalRuleOfDE"), _T("CalRuleOfSWL")};

int SettingIndex(const CString& name)
{
    for (int i = 0; i < (int)std::size(kQddeSettings); ++i)
        if (name == kQddeSettings[i])
            return i;
    return -1;
}

// The tables a base keeps: what the assignment reads, and the project's own identity.
bool IsKeptTable(const CString& name)
{
    const LPCTSTR kept[] = {
        CProject_ProjectCodeTable::CFieldInfo::table_name,
        CProject_ProjectInfoTable::CFieldInfo::table_name,
        CProject_ComponentsTable::CFieldInfo::table_name,
        CAccessProject_ComponentQDDETable::TableInfo::m_Project_QDDE_ComIDTableName,
        CAccessProject_ComponentQDDETable::TableInfo::m_Project_QDDE_InfoTableName,
        CAccessProject_ComponentQDDETable::TableInfo::m_Project_QDDE_XMTZTableName,
    };
    for (LPCTSTR table : kept)
        if (name == table)
            return true;
    return false;
}

CConnect_sqlite* Base()
{
    return CConnectManager::Instance()->GetConnectCtrl(CZvDataBase::Extern);
}

// One reduction step's unit of work on the base: kept when the step did its work, undone
// when it did not.
int EndStep(CExternConnectTransaction& transaction, int done, LPCTSTR step)
{
    if (done && transaction.Commit())
        return 1;
    transaction.Rollback();
    CConnect_sqlite* base = Base();
    LogError(CString(_T("做法库整理失败:")) + step + _T(",") + (base ? base->GetLastErrorText() : CString()));
    return 0;
}

} // namespace

CZfBaseOpr::CZfBaseOpr() = default;
CZfBaseOpr::~CZfBaseOpr() = default;

CZfBaseOpr& CZfBaseOpr::operator=(const CZfBaseOpr&)
{
    return *this;
}

int CZfBaseOpr::BuildZfBase(const CString& templateName)
{
    if (!CreateZfBaseFile(templateName))
        return 0;
    if (ClearUpZfBase())
        return 1;
    // A copy that is not reduced is no base: it goes, so that CheckZfBase builds again.
    ::DeleteFileW(CZvAutoSetQdde::GetZfBasePath());
    return 0;
}

int CZfBaseOpr::CheckZfBase()
{
    CFileFind find;
    if (find.FindFile(CZvAutoSetQdde::GetZfBasePath()))
        return 1;
    return BuildZfBase(GetTemplateName());
}

int CZfBaseOpr::CreateZfBaseFile(const CString& templateName)
{
    CConnectManager* manager = CConnectManager::Instance();
    if (manager->GetFileDir(CZvDataBase::Project).IsEmpty())
    {
        LogError(_T("做法库生成失败:没有打开的工程"));
        return 0;
    }
    // The name comes from the project ini: only a file directly in the template folder.
    if (!templateName.IsEmpty() && !CProjectFolder::IsPlainFileName(templateName))
    {
        LogError(_T("工程模板名不合法:") + templateName);
        return 0;
    }
    const CString templatePath = ZvMfc::Fun::GetAppPath_v2() + _T("\\工程模板库") + _T("\\") + templateName;
    const CString source = !templateName.IsEmpty() && ZvMfc::Fun::CheckFile(templatePath)
                               ? templatePath
                               : manager->GetFilePath(CZvDataBase::Project);
    const CString target = CZvAutoSetQdde::GetZfBasePath();
    if (!ZvMfc::Fun::CopySimFile(source, target, 0))
    {
        LogError(_T("做法库文件复制失败:") + source + _T("->") + target);
        return 0;
    }
    return 1;
}

int CZfBaseOpr::ClearUpZfBase()
{
    const CString path = CZvAutoSetQdde::GetZfBasePath();
    CExternConnectScope base(path);
    if (!base.IsConnected())
    {
        LogError(_T("做法库连接失败:") + path);
        return 0;
    }
    return DelNoNeedTable() && DelNoNeedComponents() && DelInvalidQdde() && InsertYxComponent() ? 1 : 0;
}

int CZfBaseOpr::GetTableName(CStringArray& names)
{
    names.RemoveAll();
    CConnect_sqlite* base = Base();
    CZVSQLTableCtrl* raw = nullptr;
    if (!base || !base->GetSQLTableCtrl(_T("select name from sqlite_master where type = 'table'; "), raw) ||
        !raw)
        return 0;
    std::unique_ptr<CZVSQLTableCtrl> cursor(raw);
    while (cursor->TableNextRow())
    {
        CString name;
        cursor->GetAsString(_T("name"), name);
        names.Add(name);
    }
    return cursor->HasError() ? 0 : 1;
}

int CZfBaseOpr::DelNoNeedTable()
{
    CExternConnectTransaction transaction;
    CStringArray names;
    int done = GetTableName(names);
    for (int i = 0; done && i < names.GetSize(); ++i)
    {
        const CString& name = names.GetAt(i);
        // SQLite's own tables cannot be dropped and go with the tables they serve.
        if (IsKeptTable(name) || name.Left(7).CompareNoCase(_T("sqlite_")) == 0)
            continue;
        // The name is read from the file: it reaches the statement only as one identifier.
        done = Base()->ExecuteSQL(_T("drop table ") + CConnect_sqlite::QuoteIdentifier(name), {});
    }
    return EndStep(transaction, done, _T("DelNoNeedTable"));
}

int CZfBaseOpr::DelNoNeedComponents()
{
    CExternConnectTransaction transaction;
    CConnect_sqlite* base = Base();
    const int done = base && base->ExecuteSQL(_T("delete from components where floorid != 1 ")) &&
                     base->ExecuteSQL(_T("delete from components where rowid not in ( select min(rowid) ")
                                      _T("from components group by comtype) "));
    return EndStep(transaction, done, _T("DelNoNeedComponents"));
}

int CZfBaseOpr::DelInvalidQdde()
{
    CExternConnectTransaction transaction;
    CConnect_sqlite* base = Base();
    std::vector<int> comIds;
    CZVSQLTableCtrl* raw = nullptr;
    int done =
        base &&
        base->GetSQLTableCtrl(
            _T(" select comid from component_qdde_comid where comid not in ( select id from components ) "),
            raw) &&
        raw;
    if (done)
    {
        std::unique_ptr<CZVSQLTableCtrl> cursor(raw);
        while (cursor->TableNextRow())
        {
            int comId = 0;
            cursor->GetAsInterger(CProject_QDDE_ComIdTable::CFieldInfo::comid, comId);
            comIds.push_back(comId);
        }
        done = !cursor->HasError();
    }
    // One row is read for each item: a component's items go at its first.
    std::set<int> deleted;
    CExternComponentQDDETable items;
    for (int comId : comIds)
        if (done && deleted.insert(comId).second)
            done = items.Delete_QDDEDataSet(comId);
    return EndStep(transaction, done, _T("DelInvalidQdde"));
}

int CZfBaseOpr::InsertYxComponent()
{
    CExternConnectTransaction transaction;
    CExternComponentsTable table(_T(":memory:"));
    std::unique_ptr<CProject_ComponentsTable> components(table.GetDataSet());
    std::unique_ptr<CProject_ComponentsTable> added(table.GetEmptyDataSet());
    int done = components && added;
    if (done)
    {
        int maxId = SortAndGetMaxId(*components);
        for (int row = 1; row <= components->GetRowCount(); ++row)
        {
            const int comType = components->GetAsInteger(ComField::comtype, row);
            if (!HasYxVariant(comType))
                continue;
            const int newRow = added->InsertRow(0);
            for (int column = 0; column < components->GetFieldCount(); ++column)
                if (!components->GetField(column)->IsUpdateAsBlobFiled())
                    added->SetAsString(column, newRow, components->GetAsString(column, row));
            added->SetAsInteger(ComField::comtype, newRow, comType * YxTypeFactor);
            added->SetAsInteger(ComField::id, newRow, ++maxId);
        }
        done = added->DoSqlUpdate();
    }
    return EndStep(transaction, done, _T("InsertYxComponent"));
}

int CZfBaseOpr::CheckProjectInfo(const CString& path)
{
    CExternConnectScope file(path);
    if (!file.IsConnected())
    {
        LogError(_T("工程文件连接失败:") + path);
        return 0;
    }
    CString values[std::size(kQddeSettings)];
    CAccessProject_ProjectInfoTable project;
    for (int i = 0; i < (int)std::size(kQddeSettings); ++i)
        project.GetProjectInfo_ParmValue(kQddeSettings[i], values[i]);

    std::unique_ptr<CProject_ProjectInfoTable> rows(CExternProjectInfoTable().GetDataSet());
    for (int row = 1; rows && row <= rows->GetRowCount(); ++row)
    {
        const int i = SettingIndex(rows->GetAsString(InfoField::parmname, row));
        if (i >= 0 && rows->GetAsString(InfoField::parmvalue, row) != values[i])
            return 0;
    }
    return 1;
}

int CZfBaseOpr::ModifyProjectInfo()
{
    const CString path = CZvAutoSetQdde::GetZfBasePath();
    CExternConnectScope base(path);
    if (!base.IsConnected())
    {
        LogError(_T("做法库连接失败:") + path);
        return 0;
    }
    // The settings change together or not at all.
    CProjectConnectTransaction transaction;
    if (!transaction.IsActive())
    {
        LogError(_T("工程设置写入失败:没有打开的工程"));
        return 0;
    }
    std::unique_ptr<CProject_ProjectInfoTable> rows(CExternProjectInfoTable().GetDataSet());
    CAccessProject_ProjectInfoTable project;
    for (int row = 1; rows && row <= rows->GetRowCount(); ++row)
    {
        const CString name = rows->GetAsString(InfoField::parmname, row);
        if (SettingIndex(name) < 0)
            continue;
        if (!project.SetProjectInfo_ParmValue(name, rows->GetAsString(InfoField::parmvalue, row)) ||
            !project.SetProjectInfo_ListData(name, rows->GetAsString(InfoField::listdata, row)))
        {
            transaction.Rollback();
            LogError(_T("工程设置写入失败:") + name);
            return 0;
        }
    }
    return transaction.Commit();
}

CString CZfBaseOpr::GetTemplateName()
{
    CString name;
    ZvMfc::Fun::ReadIniFileInfo(CProjectFolder::IniSection, CProjectFolder::IniKeyTemplateName, name,
                                CConnectManager::Instance()->GetIniPath(CZvDataBase::Project));
    return name;
}

int CZfBaseOpr::SetTemplateName(const CString& name)
{
    return ZvMfc::Fun::WriteIniFileInfo(CProjectFolder::IniSection, CProjectFolder::IniKeyTemplateName, name,
                                        CConnectManager::Instance()->GetIniPath(CZvDataBase::Project));
}
