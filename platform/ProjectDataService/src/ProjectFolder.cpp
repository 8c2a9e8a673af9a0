#include "ProjectDataService/CProjectFolder.h"

#include "CommonBase/ZvMfcFun.h"
#include "ProjectDataService/CConnect_Project.h"
#include "ProjectDataService/CProjectSchema.h"
#include "ProjectDataService/CProject_ProjectInfoTable.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "SysDataService/CConnectManager.h"
#include "SysDataService/ZvDataBaseFile.h"

#include <memory>

CString CProjectFolder::GetFilePath(const CString& folder, LPCTSTR name)
{
    CString path = folder;
    path.TrimRight(_T("\\/"));
    return path + _T("\\") + name;
}

CString CProjectFolder::GetProjectFolder()
{
    return CConnectManager::Instance()->GetFileDir(CZvDataBase::Project);
}

int CProjectFolder::CreateProject(const CString& folder, const CString& projectName)
{
    if (folder.IsEmpty())
        return 0;
    if (!ZvMfc::Fun::CheckFolder(folder) && !::CreateDirectoryW(folder, nullptr))
        return 0;
    const CString dataBase = GetFilePath(folder, DataBaseFileName);
    auto fill = [&](CConnect_sqlite& connection)
    {
        CString sql;
        sql.Format(
            _T("INSERT INTO %s (%s, %s) VALUES (?1, ?2)"),
            CConnect_sqlite::QuoteIdentifier(CProject_ProjectInfoTable::CFieldInfo::table_name).GetString(),
            CProject_ProjectInfoTable::CFieldInfo::parmname,
            CProject_ProjectInfoTable::CFieldInfo::parmvalue);
        return connection.ExecuteSQL(sql, {CZVSqlValue(ProjectNameParm), CZVSqlValue(projectName)});
    };
    if (!ZvDataBaseFile::Create(dataBase, CProjectSchema::GetSQL(), fill))
        return 0;
    // The project ini names no template yet: the construction-method base comes from the
    // project itself until one is chosen.
    const CString ini = GetFilePath(folder, IniFileName);
    if (::GetFileAttributesW(ini) == INVALID_FILE_ATTRIBUTES)
        ::WritePrivateProfileStringW(IniSection, IniKeyTemplateName, _T(""), ini);
    return 1;
}

int CProjectFolder::OpenProject(const CString& folder)
{
    if (folder.IsEmpty())
        return 0;
    auto connection = std::make_unique<CConnect_Project>();
    if (!CConnectManager::Instance()->ConnectDataBase(CZvDataBase::Project, connection.get(),
                                                      GetFilePath(folder, DataBaseFileName)))
        return 0;
    connection.release(); // the manager owns it now
    CSLComponentManager::Instance()->SetCurFloorID(FLOOR_ID_NONE);
    CSLComponentManager::Instance()->SetCurComID(0);
    return 1;
}

void CProjectFolder::CloseProject()
{
    CConnectManager::Instance()->DisConnectDataBase(CZvDataBase::Project);
    CSLComponentManager::Instance()->SetCurFloorID(FLOOR_ID_NONE);
    CSLComponentManager::Instance()->SetCurComID(0);
}

int CProjectFolder::IsPlainFileName(const CString& name)
{
    if (name.IsEmpty() || name == _T(".") || name == _T(".."))
        return 0;
    for (int i = 0; i < name.GetLength(); ++i)
        if (name[i] < 0x20)
            return 0;
    // Separators, drives and streams, and what Windows allows in no file name.
    return name.FindOneOf(_T("\\/:*?\"<>|")) < 0 ? 1 : 0;
}
