#pragma once
// A quota (DE) library database: an SQLite file in the system-data folder's "定额库" folder,
// which the application connects as connection 3 (CZvDataBase::QuotaLibrary) for the
// open project. Its schema is sql/delib.sql of this library, compiled in.
#include "MFC/Afx.h"

class CDEDataFile
{
public:
    static constexpr LPCTSTR FolderName = _T("定额库");

    static constexpr LPCTSTR Extension = _T(".zvdb");

    // ZvMfc::Fun::GetSysDataPath() + "\" + FolderName.
    static CString GetFolder();
    // The library of that name (a plain file name, without extension): GetFolder() + "\"
    // + name + Extension.
    static CString GetLibraryPath(const CString& name);
    static CString GetSchemaSQL();
    // A new quota library at path with the schema; 0 when a file is there already.
    static int Create(const CString& path);
    // Connects connection 3 to the library at path.
    static int Connect(const CString& path);
};
