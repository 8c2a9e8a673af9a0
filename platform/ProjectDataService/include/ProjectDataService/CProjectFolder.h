#pragma once
// The project folder, and creating, opening and closing a project.
//
// A project is a folder holding:
//   project.zvdb   the project database, SQLite (schema: sql/project.sql of this
//                  library); connection 0 while the project is open
//   project.ini    the project ini (CConnectManager::GetIniPath(0)); section "Project",
//                  key "TemplateName": the template the construction-method base is
//                  built from ("" or absent: the project itself)
//   prject.log     the project log (spelled so), written by the module
//   AllFloor.Dwg   the all-floors drawing; it belongs to no row of the floor table
//   <filename>     each floor's drawing, named by the floor table's "filename" field
//   project.zvzf   the construction-method base, a reduced copy of project.zvdb
// The names of files inside the folder come from the tables as data: a caller that
// builds a path from one checks it with IsPlainFileName first.
#include "MFC/Afx.h"

class CProjectFolder
{
public:
    static constexpr LPCTSTR DataBaseFileName = _T("project.zvdb");
    static constexpr LPCTSTR IniFileName = _T("project.ini");
    static constexpr LPCTSTR LogFileName = _T("prject.log");
    static constexpr LPCTSTR AllFloorDwgName = _T("AllFloor.Dwg");
    static constexpr LPCTSTR ZfBaseFileName = _T("project.zvzf");
    static constexpr LPCTSTR IniSection = _T("Project");
    static constexpr LPCTSTR IniKeyTemplateName = _T("TemplateName");
    // The project info row that names the project.
    static constexpr LPCTSTR ProjectNameParm = _T("ProjectName");

    // folder + "\" + name
    static CString GetFilePath(const CString& folder, LPCTSTR name);
    // The open project's folder (CConnectManager::GetFileDir(0)); "" when none is open.
    static CString GetProjectFolder();

    // A new project in folder (created when missing, one level): the database with the
    // schema and the project info row ProjectNameParm, and the project ini. There are no
    // floors yet: floors come with their drawings. 1 done; 0 when the folder holds a
    // project database already or a step failed, and then no database is left behind.
    static int CreateProject(const CString& folder, const CString& projectName);
    // Connects connection 0 to the project in folder and clears the current floor and
    // component. 1 done; 0 when the folder holds no project database (the project open
    // before, if any, stays open then).
    static int OpenProject(const CString& folder);
    // Disconnects connection 0 and clears the current floor and component.
    static void CloseProject();

    // 1 when name can only name a file directly inside the folder: not empty, not "." or
    // "..", no "\" or "/", no drive or stream ":", none of *?"<>| or control characters.
    static int IsPlainFileName(const CString& name);
};
