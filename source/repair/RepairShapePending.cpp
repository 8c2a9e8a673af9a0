// WIP: stands until the section outline of a component and the catalogue registration land.
#include "CRepairComId.h"
int CRepairComId::IsShapeSamePole(AcDbObjectId, int) const
{
    return 0;
}
int CRepairComId::SetVector(int, int, const CGeoTypeParam&) const
{
    return 0;
}
