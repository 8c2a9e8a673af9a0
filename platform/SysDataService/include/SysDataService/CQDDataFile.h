#pragma once
// A bill (QD) library database: an SQLite file in the system-data folder's "清单库" folder,
// which the application connects as connection 4 (CZvDataBase::BillLibrary) for the open
// project. Its schema is sql/qdlib.sql of this library, compiled in.
#include "MFC/Afx.h"

class CQDDataFile
{
public:
    static constexpr LPCTSTR FolderName = _T("清单库");

    static constexpr LPCTSTR Extension = _T(".zvdb");

    // ZvMfc::Fun::GetSysDataPath() + "\" + FolderName.
    static CString GetFolder();
    // The library of that name (a plain file name, without extension): GetFolder() + "\"
    // + name + Extension.
    static CString GetLibraryPath(const CString& name);
    static CString GetSchemaSQL();
    // A new bill library at path with the schema; 0 when a file is there already.
    static int Create(const CString& path);
    // Connects connection 4 to the library at path.
    static int Connect(const CString& path);
};
