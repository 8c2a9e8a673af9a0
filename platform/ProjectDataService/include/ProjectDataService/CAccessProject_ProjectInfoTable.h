#pragma once
// Access to the project information of a project connection (0 unless given), on the
// stack for one use: settings by name ("parmname"), each with a value and a pick list.
#include "MFC/Afx.h"
#include "ProjectDataService/CProject_ProjectInfoTable.h"
#include "SysDataService/CZvDataBase.h"

class CAccessProject_ProjectInfoTable
{
public:
    explicit CAccessProject_ProjectInfoTable(int dataBase = CZvDataBase::Project) : m_nDataBase(dataBase) {}

    // Every setting, in table order; a new set bound to the connection, caller deletes.
    CProject_ProjectInfoTable* GetDataSet();

    // 1 and the value when the setting exists; 0 and "" when it does not.
    int GetProjectInfo_ParmValue(const CString& name, CString& value);
    int GetProjectInfo_ListData(const CString& name, CString& listData);
    // Writes the value (or pick list), adding the setting when it is missing. 1 done.
    int SetProjectInfo_ParmValue(const CString& name, const CString& value);
    int SetProjectInfo_ListData(const CString& name, const CString& listData);

private:
    int Get(LPCTSTR field, const CString& name, CString& text);
    int Set(LPCTSTR field, const CString& name, const CString& text);
    int m_nDataBase;
};
