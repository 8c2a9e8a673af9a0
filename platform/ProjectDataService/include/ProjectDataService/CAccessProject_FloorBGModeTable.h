#pragma once
// Access to the elevation modes of a project connection (0 unless given): how the
// floor-height term of a component type's parameters is taken on a floor. Mode 0 (the
// default, without a row) takes the floor's height; mode 1 the floor's top elevation.
// On the stack for one use; without the connection every call fails (0).
#include "MFC/Afx.h"
#include "SysDataService/CZvDataBase.h"

class CAccessProject_FloorBGModeTable
{
public:
    explicit CAccessProject_FloorBGModeTable(int dataBase = CZvDataBase::Project) : m_nDataBase(dataBase) {}

    // The mode stored for the floor (FLOOR_ID_NONE: the current floor) and the type: 1 and
    // mode; 0 and mode untouched when none is stored.
    int GetFloor_ComTypeBGMode(int floorId, int comType, int& mode);

private:
    int m_nDataBase;
};
