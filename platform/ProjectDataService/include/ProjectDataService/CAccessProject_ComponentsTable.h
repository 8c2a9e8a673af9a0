#pragma once
// Access to the components table of a project connection (0 unless given; the
// application reads connection 1 the same way), on the stack for one use. Data sets
// handed out are new objects bound to the connection that the caller deletes. Where a
// call takes a floor, FLOOR_ID_NONE stands for the current floor.
#include "MFC/Afx.h"
#include "ProjectDataService/CProject_ComponentsTable.h"
#include "SysDataService/CZvDataBase.h"

#include <functional>

class CProject_VectorParmsTable;
class CZVSQLTableCtrl;

class CAccessProject_ComponentsTable
{
public:
    explicit CAccessProject_ComponentsTable(int dataBase = CZvDataBase::Project) : m_nDataBase(dataBase) {}

    // Every component, in table order (by id).
    CProject_ComponentsTable* GetDataSet();
    // The components of the type on the floor, in id order, as a new set that the caller
    // deletes: 1 and the set; 0 and null when the table cannot be read.
    int GetDataSet_FloorComType(int floorId, int comType, CProject_ComponentsTable*& set);
    // A new cursor, which the caller deletes, over every component in table order (by
    // id), with the fields id, comtype, comname and floorid: 1 and the cursor; 0 and null
    // when the table cannot be read.
    int GetAllRow_TableCtrl(CZVSQLTableCtrl*& cursor);

    // Adds a component of the type and name on the floor (which must exist) with the
    // next free id above COMPONENT_ID_RESERVED: 1 and comId; 0 (comId untouched) failed.
    // Its "showid" puts it last among the floor's components of the type.
    int InsertGJ(int comType, int floorId, const CString& name, int& comId);
    // The same with a given id, for rows the application numbers itself; 0 when taken.
    int InsertGJ_ComID(int comId, int comType, int floorId, const CString& name);
    // The component of that name (compared exactly) and type on the floor, the lowest id
    // when several: nonzero and comId; 0 and comId untouched when there is none.
    int FindComponent_ComName(const CString& name, int comType, int& comId, int floorId);
    // Removes the component with its parameter rows, schematic parameter rows and
    // bill/quota items, all or nothing. 1 removed, 0 no such component or failed.
    int DeleteComponent(int comId);

    // The component's type, floor and name: 1, or 0 (untouched) when there is none.
    int GetComponentInfo(int comId, int& comType, int& floorId, CString& name);
    // The components of the type on the floor as a list string: name + "\" + id + ";" for
    // each, in display order ("showid", then id); "" when there is none.
    CString GetComsListData(int floorId, int comType);
    // The same components' ids and names, in the same order; both arrays are emptied first.
    // 1 done, 0 without the table.
    int GetComsListData(int floorId, int comType, CUIntArray& ids, CStringArray& names);
    // The names of the type's components on the floor, in id order, the array emptied
    // first: 1; 0 (the array empty) when the table cannot be read.
    int GetComNameArr_FloorComType(int floorId, int comType, CStringArray& names);
    // Nonzero when a component of any type on the floor has the name (compared exactly).
    int HasSameName_Floor(int floorId, const CString& name);
    // Nonzero when a component of the type's family (type / 100) on the floor has the
    // name (compared exactly): names are told apart within a family.
    int HasSameName_Floor_ComType(int floorId, int comType, const CString& name);
    // Every component id in id order, the array emptied first.
    int GetAllComIDArr(CUIntArray& comIds);
    // The ids of the components that lie on one of the floors and have one of the types,
    // in display order ("showid", then id), the array emptied first: 1; 0 (the array
    // empty) when the table cannot be read. An empty floor or type list matches nothing.
    int GetComponent_ComIDArr(const CUIntArray& floorIds, const CUIntArray& comTypes, CUIntArray& comIds);
    // The component types the project has components of, ascending, the array emptied
    // first: 1; 0 (the array empty) when the table cannot be read.
    int GetComType(CUIntArray& comTypes);
    // A new cursor, which the caller deletes, over the components of the type on the floor
    // in id order, with the fields id, comtype, comname and floorid: 1 and the cursor; 0 and
    // null when the table cannot be read.
    int GetTableCtrl_FloorComType(int floorId, int comType, CZVSQLTableCtrl*& cursor);
    // The id, type, floor and name of every component, in id order, each handed to row as
    // it is read (no set of all of them is made): 1, or 0 when the table cannot be read.
    int ForEachComponent(
        const std::function<void(int comId, int comType, int floorId, const CString& name)>& row);
    // The rebar note ("bz"): 1 done, 0 no such component.
    int GetComponentBz(int comId, CString& note);
    int SetComponentBz(int comId, const CString& note);

    // The component's schematic parameter set as a new CProject_VectorParmsTable
    // (LogicData), not bound to the connection, that the caller deletes: 1 and the set
    // (without rows for a component that has none yet); 0 and null when there is no such
    // component or the rows cannot be read.
    int GetVectorParmDataSet(int comId, CProject_VectorParmsTable*& set);

private:
    int m_nDataBase;
};
