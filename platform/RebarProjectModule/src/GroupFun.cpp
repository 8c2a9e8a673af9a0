#include "RebarProjectModule/GroupFun.h"

#include "ObjectARX/AcDbGroup.h"

namespace GroupFun
{
int GetGroup(AcDbObjectId id, AcDbObjectId& groupId)
{
    AcDbObjectIdArray groups;
    if (acdbGetEntityGroups(id, groups) != Acad::eOk || groups.isEmpty())
        return 0;
    groupId = groups.first();
    return 1;
}

int GetGroup(AcDbObjectId id, AcDbObjectId& groupId, AcDbObjectIdArray& members)
{
    AcDbObjectId found;
    if (!GetGroup(id, found))
        return 0;
    AcDbGroup* group = nullptr;
    if (acdbOpenObject(group, found, AcDb::kForRead) != Acad::eOk)
        return 0;
    group->allEntityIds(members);
    group->close();
    groupId = found;
    return 1;
}
} // namespace GroupFun
