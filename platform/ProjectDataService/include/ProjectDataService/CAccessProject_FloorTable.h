#pragma once
// Access to the floor table of a project connection (0 unless given), on the stack for
// one use. Data sets handed out are new objects that the caller deletes; they are bound
// to the connection, so that changes reach the table through DoSqlUpdate. Without the
// connection every call fails (0 or null).
#include "MFC/Afx.h"
#include "ProjectDataService/CProject_FloorTable.h"
#include "SysDataService/CZvDataBase.h"

class CAccessProject_FloorTable
{
public:
    explicit CAccessProject_FloorTable(int dataBase = CZvDataBase::Project) : m_nDataBase(dataBase) {}

    // Every floor, in table order (by id).
    CProject_FloorTable* GetDataSet();
    // Every floor sorted by "showid" (then id); the set keeps "showid" as its sort field.
    CProject_FloorTable* GetSortDataSet();

    // 1 when the floor exists (name: its "lcmc").
    int HasFloor(int floorId);
    // The floor's drawing file name, as stored: 1 and name; 0 (name untouched) when the
    // floor does not exist or has no drawing name.
    int GetFloorDwgName(int floorId, CString& name);
    // The ids and names ("lcmc") of every floor in "showid" order; both arrays are
    // emptied first. 1 done, 0 without the table.
    int GetFloorInfo_FloorID_LCMC(CUIntArray& ids, CStringArray& names);
    // The ids of every floor in "showid" order, the array emptied first.
    int GetFloorIdAry(CUIntArray& ids);
    // 1 when the floor (FLOOR_ID_NONE: the current floor) lies under the base floor, the
    // floor at the building's ±0.000 level: its floor-bottom elevation ("ldmbg") is below
    // 0. 0 for any other floor, a floor the table lacks, or no current floor.
    int IsUnderBaseFloor(int floorId);
    // 1 when the file, a name or a path, is the project's all-floors drawing
    // "AllFloor.Dwg" (its name compared without regard to case).
    static int CheckIsAllFloorDWG(const CString& fileName);
    // The floor whose drawing is the file (a name or a path; the name compared without
    // regard to case, the first floor by id when several share it): 1 and floorId, or 0
    // and floorId untouched. The all-floors drawing belongs to no floor.
    int GetFloorIdByFloorDwg(int& floorId, const CString& fileName);
    // What the floor-height term stands for on the floor (FLOOR_ID_NONE: the current
    // floor) in an elevation mode (CAccessProject_FloorBGModeTable): mode 1 the floor's
    // top elevation ("ldmbg" + "cg"), any other its height ("cg"), mm. 1 and value; 0
    // (value untouched) without the floor.
    int GetFloorDingBg(int floorId, int mode, double& value);

    // Adds a floor. floorId FLOOR_ID_NONE asks for a new id (the highest + 1, at least 1),
    // handed back; any other id is used as given and must be free. 1 done, 0 failed.
    int AddFloor(int& floorId, const CString& name, const CString& fileName, int showId);

private:
    int m_nDataBase;
};
