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

    // The names of the project's quota-rule and bill-rule files (setting CalRuleOfDEParm,
    // CalRuleOfQDParm), as stored: 1 and the name; 0 and name untouched when the project
    // names none.
    int GetProjectDERuleFileName(CString& name);
    int GetProjectQDRuleFileName(CString& name);
    // The project's bill mode (setting QDModeParm): nonzero bill mode, 0 quota mode. 1 and
    // mode; 0 and mode untouched when the project does not set it.
    int GetProjectQDMode(int& mode);
    // The names of the project's quota and bill libraries (settings DENameParm,
    // QDNameParm), as stored: the library's file name without its extension. 1 and the
    // name; 0 and name untouched when the project names none.
    int GetProjectDEBaseName(CString& name);
    int GetProjectQDBaseName(CString& name);

    // The axis grid's colour (setting ColorOfAxisParm): the decimal text of a 32-bit AutoCAD
    // colour value, read back as an int; index 7 when the project sets none.
    int GetColorOfAxis();
    // Writes the text as it is given. 1 done.
    int SetColorOfAxis(const CString& text);

    static constexpr LPCTSTR ColorOfAxisParm = _T("ColorOfAxis");
    static constexpr LPCTSTR CalRuleOfDEParm = _T("CalRuleOfDE");
    static constexpr LPCTSTR CalRuleOfQDParm = _T("CalRuleOfQD");
    static constexpr LPCTSTR QDModeParm = _T("QDMode");
    static constexpr LPCTSTR DENameParm = _T("DEName");
    static constexpr LPCTSTR QDNameParm = _T("QDName");

private:
    int Get(LPCTSTR field, const CString& name, CString& text);
    int Set(LPCTSTR field, const CString& name, const CString& text);
    int GetNonEmpty(LPCTSTR name, CString& value);
    int m_nDataBase;
};
