/*
 * Finds the groups an entity belongs to and reads a group's members, holding the group open only
 * while its ids are copied.
 */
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
    // The id goes into a local first, so groupId stays untouched when the group is found but does
    // not open.
    if (!GetGroup(id, found) || !GetObjsInGroup(found, members))
        return 0;
    groupId = found;
    return 1;
}

int GetObjsInGroup(AcDbObjectId groupId, AcDbObjectIdArray& members)
{
    AcDbGroup* group = nullptr;
    if (acdbOpenObject(group, groupId, AcDb::kForRead) != Acad::eOk)
        return 0;
    group->allEntityIds(members);
    group->close();
    return 1;
}
} // namespace GroupFun
