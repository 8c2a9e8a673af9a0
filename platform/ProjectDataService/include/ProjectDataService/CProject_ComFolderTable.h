#pragma once
// The component-folder table as a data set: one row per record of a folder of the
// component method, the folders forming a tree through their parent ids.
#include "DataSetLib/CZV_StorageDataSet.h"

class CProject_ComFolderTable : public CZV_StorageDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR table_name = _T("comfolder");
        static constexpr LPCTSTR id = _T("id");
        static constexpr LPCTSTR comfolderid = _T("comfolderid"); // the folder's id
        static constexpr LPCTSTR parentid = _T("parentid");       // the folder above; 0 the top
        static constexpr LPCTSTR foldername = _T("foldername");
        static constexpr LPCTSTR allowownercom = _T("allowownercom"); // 1: holds components of its own
    };

    explicit CProject_ComFolderTable(CConnect_sqlite* connect = nullptr)
        : CZV_StorageDataSet(connect, CFieldInfo::table_name)
    {
    }
    void InitFieldStr() override;
};
