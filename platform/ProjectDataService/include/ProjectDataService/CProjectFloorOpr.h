#pragma once
// Floor queries of the open project, where FLOOR_ID_NONE stands for the current floor.
#include "ProjectDataService/CProject_FloorTable.h"

class CProjectFloorOpr
{
public:
    // The floor's drawing file name as the floor table stores it; FLOOR_ID_NONE: the
    // current floor's. 1 and name; 0 (name untouched) when there is no such floor or name.
    static int GetFloorDwgName(int floorId, CString& name);
    // The floor's height ("cg", mm) and its bottom elevation ("ldmbg", mm); FLOOR_ID_NONE:
    // the current floor's. 0 when there is no such floor.
    static int GetFloorCg(int floorId);
    static double GetFloorLDMBG(int floorId);
    // The floors sorted by "showid"; a new set the caller deletes, null without a project.
    static CProject_FloorTable* GetSortDataSet();
};
