#pragma once
// Access to the components' bill/quota items of a project connection (0 unless given;
// the application's default components are read on connection 1 the same way), on the
// stack for one use. A component's items are its rows of component_qdde_comid (row type
// and place) with their component_qdde_info rows; sets handed out are new
// CProject_QDDE_UITable (LogicData) objects, bound to no connection, that the caller
// deletes.
#include "MFC/Afx.h"
#include "SysDataService/CZvDataBase.h"

class CProject_QDDE_UITable;
class NDataModelDataSet;

class CAccessProject_ComponentQDDETable
{
public:
    class TableInfo
    {
    public:
        static constexpr LPCTSTR m_Project_QDDE_ComIDTableName = _T("component_qdde_comid");
        static constexpr LPCTSTR m_Project_QDDE_InfoTableName = _T("component_qdde_info");
        static constexpr LPCTSTR m_Project_QDDE_XMTZTableName = _T("component_qdde_xmtz");
    };

    explicit CAccessProject_ComponentQDDETable(int dataBase = CZvDataBase::Project) : m_nDataBase(dataBase) {}

    // The component's items in their order: 1 and a new set; 0 and null when the
    // component has none; -1 and null when they cannot be read.
    int GetComID_QDDEDataSet(int comId, CProject_QDDE_UITable*& set);
    // Makes the set's rows, in their order, the component's items in place of those it
    // had, all or nothing. Cells are taken by field name (CProject_QDDE_UITable's fields;
    // others are passed over). 1 stored; 0 for a null set, a component the connection
    // does not have, or a failed write (the items stay as they were).
    int SetComID_NewQDDEDataSet(int comId, NDataModelDataSet* set);
    // Removes every item of the component id, all or nothing, whether or not the table of
    // components still has the component. 1 done (also when it had none); 0 failed.
    int Delete_QDDEDataSet(int comId);

private:
    int m_nDataBase;
};
