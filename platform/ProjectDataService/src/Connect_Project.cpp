#include "ProjectDataService/CConnect_Project.h"

#include "ProjectDataService/CProject_ProjectInfoTable.h"

int CConnect_Project::OpenDataBase(LPCTSTR path, int)
{
    if (!CConnect_sqlite::OpenDataBase(path, 0))
        return 0;
    // Every project database has its project information table; reading the schema
    // also tells an SQLite file from any other.
    if (!TableExists(CProject_ProjectInfoTable::CFieldInfo::table_name))
    {
        CloseDataBase();
        return 0;
    }
    return 1;
}
