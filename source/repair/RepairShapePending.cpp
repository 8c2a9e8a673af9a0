// WIP: stands until the catalogue registration lands.
#include "CRepairComId.h"
int CRepairComId::SetVector(int, int, const CGeoTypeParam&) const
{
    return 0;
}
