/*
 * Lists the component folders without repeats: among rows that share a comfolderid, the one with
 * the lowest id stands for all.
 */
#include "ProjectDataService/CAccessProject_ComFolderTable.h"
#include "TableAccess.h"

using namespace ProjectDataServiceDetail;

CProject_ComFolderTable* CAccessProject_ComFolderTable::GetNotNepeatDataSet()
{
    return OpenSet<CProject_ComFolderTable>(
        m_nDataBase, _T("id IN (SELECT MIN(id) FROM comfolder GROUP BY comfolderid) ORDER BY id"));
}
