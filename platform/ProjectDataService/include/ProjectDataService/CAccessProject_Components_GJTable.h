#pragma once
// Access to the rebar run's components table of a project connection (0 unless given),
// on the stack for one use: the rebar run keeps its components apart from the quantity
// run's, with the fields of CProject_ComponentsTable::CFieldInfo.
#include "MFC/Afx.h"
#include "SysDataService/CZvDataBase.h"

class CZVSQLTableCtrl;

class CAccessProject_Components_GJTable
{
public:
    static constexpr LPCTSTR TableName = _T("components_gj");

    explicit CAccessProject_Components_GJTable(int dataBase = CZvDataBase::Project) : m_nDataBase(dataBase) {}

    // A new cursor, which the caller deletes, over every component in table order (by
    // id), with the fields id, comtype, comname and floorid: 1 and the cursor; 0 and null
    // when the table cannot be read.
    int GetAllRow_TableCtrl(CZVSQLTableCtrl*& cursor);

private:
    int m_nDataBase;
};
