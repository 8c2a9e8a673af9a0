#pragma once
// The project code table as a data set: the codes (项目编码) the project gave its bills,
// one row per bill number of the bill library.
#include "DataSetLib/CZV_StorageDataSet.h"

class CProject_ProjectCodeTable : public CZV_StorageDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR table_name = _T("projectcode");
        static constexpr LPCTSTR id = _T("id");
        static constexpr LPCTSTR qdnumber = _T("qdnumber"); // the bill's 9-character number in its library
        static constexpr LPCTSTR code = _T("code");         // the project's code of that bill
    };

    explicit CProject_ProjectCodeTable(CConnect_sqlite* connect = nullptr)
        : CZV_StorageDataSet(connect, CFieldInfo::table_name)
    {
    }
    void InitFieldStr() override;
};
