#pragma once
// Operations on the component parameters that depend on the project's settings.
#include "MFC/Afx.h"

class CZvComParamsOpr
{
public:
    // The anchorage or lap value (a global parameter) that the floor keeps for the type as
    // the floor settings file it (CAccessProject_FloorGJXXInfoTable::ConvertComType), by
    // the 03G or the 11G edition of the code: nonzero and value; 0 and value untouched
    // when the floor keeps none.
    static int Get03GFloorMGDJValue(int floorId, int comType, const CString& parmName, CString& value);
    static int Get11GFloorMGDJValue(int floorId, int comType, const CString& parmName, CString& value);
};
