#pragma once
// The numbers of the database connections that CConnectManager keeps. Callers pass
// them as plain ints (ConnectDataBase(8, path)); the names are for reading.

class CZvDataBase
{
public:
    enum DataBaseName
    {
        Project = 0,         // the open project: "project.zvdb" in the project folder
        Application = 1,     // the application's system data, connected by the application
        QuotaLibrary = 3,    // the project's quota (DE) library
        BillLibrary = 4,     // the project's bill (QD) library
        Extern = 8,          // an extern project, a project template or the construction-method base
        PublicComponent = 10 // a public-component file
    };
};
