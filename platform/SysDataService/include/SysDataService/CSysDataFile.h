#pragma once
// The application's system-data database, connection 1 (CZvDataBase::Application):
// "sysdata.zvdb" in the system-data folder. Its schema is sql/sysdata.sql of this
// library, compiled in.
#include "MFC/Afx.h"

class CSysDataFile
{
public:
    static constexpr LPCTSTR FileName = _T("sysdata.zvdb");

    // ZvMfc::Fun::GetSysDataPath() + "\" + FileName.
    static CString GetDefaultPath();
    static CString GetSchemaSQL();
    // A new system-data database at path with the schema; 0 when a file is there already.
    static int Create(const CString& path);
    // Connects connection 1 to the database at path.
    static int Connect(const CString& path);
};
