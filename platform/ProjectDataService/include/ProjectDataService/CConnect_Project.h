#pragma once
// The connection of an open project (connection 0): a CConnect_sqlite that opens only an
// existing file that holds a project database, so that connecting slot 0 to a missing
// file or to another kind of database fails instead of making or using the wrong file.
//
//   CConnect_Project* connection = new CConnect_Project;
//   if (!CConnectManager::Instance()->ConnectDataBase(0, connection, path))
//       delete connection; // on success the manager owns it
#include "DataSetLib/CConnect_sqlite.h"

class CConnect_Project : public CConnect_sqlite
{
public:
    // create is not honoured: a project database is made by CProjectFolder::CreateProject.
    int OpenDataBase(LPCTSTR path, int create = 0);
};
