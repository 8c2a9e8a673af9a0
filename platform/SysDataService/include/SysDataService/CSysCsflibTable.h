#pragma once
// The schematic libraries (table csflib of sql/sysdata.sql) as a data set: the groups
// that a schematic family's gallery is shown under.
#include "DataSetLib/CZV_StorageDataSet.h"

class CSysCsflibTable : public CZV_StorageDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR table_name = _T("csflib");
        static constexpr LPCTSTR id = _T("id");
        static constexpr LPCTSTR comtype = _T("comtype");   // the type the library belongs to
        static constexpr LPCTSTR parmName = _T("parmName"); // the key name of the family
        static constexpr LPCTSTR libcode =
            _T("libcode");                        // its code; a code's parent has a leading part of it
        static constexpr LPCTSTR des = _T("des"); // display text
    };

    explicit CSysCsflibTable(CConnect_sqlite* connect = nullptr)
        : CZV_StorageDataSet(connect, CFieldInfo::table_name)
    {
    }
    void InitFieldStr() override;
};
