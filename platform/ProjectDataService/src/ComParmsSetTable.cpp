/*
 * Declares the four columns of this parameter set: the sub-type is a number, the other three are
 * text.
 */
#include "ProjectDataService/CProject_ComParmsSetTable.h"

void CProject_ComParmsSetTable::InitFieldStr()
{
    AddField(CFieldInfo::subcomtype, ftInteger, 0);
    AddField(CFieldInfo::parmname, ftWideString, 0);
    AddField(CFieldInfo::parmvalue, ftWideString, 0);
    AddField(CFieldInfo::invalidmsg, ftWideString, 0);
}
