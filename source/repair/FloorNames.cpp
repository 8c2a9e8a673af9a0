/*
 * Rebuilds the caller's floor map from two parallel arrays, pairing ids with names up to the
 * shorter one's end.
 */
#include "repair/FloorNames.h"

#include "ProjectDataService/CAccessProject_FloorTable.h"

void ReadFloorNames(std::map<int, CString>& names)
{
    names.clear();
    CUIntArray arrId;
    CStringArray arrName;
    CAccessProject_FloorTable().GetFloorInfo_FloorID_LCMC(arrId, arrName);
    for (INT_PTR i = 0; i < arrId.GetSize() && i < arrName.GetSize(); ++i)
        names[(int)arrId[i]] = arrName[i];
}
