#pragma once
// The rebar module's functions over the groups of a drawing: a beam and its supports are
// one group of the drawing that holds them.
#include "ObjectARX/AcDb.h"

namespace GroupFun
{
// The first group (the oldest) that holds the entity: 1 and its id; 0 (groupId
// untouched) when no group holds it.
int GetGroup(AcDbObjectId id, AcDbObjectId& groupId);
// The same, with every entity of that group, the entity itself included, in the group's
// order (members emptied first; left as it was when no group holds it).
int GetGroup(AcDbObjectId id, AcDbObjectId& groupId, AcDbObjectIdArray& members);
// The entities of the group, in its order (members emptied first): 1; 0 (members left as
// they were) when the group does not open.
int GetObjsInGroup(AcDbObjectId groupId, AcDbObjectIdArray& members);
} // namespace GroupFun
