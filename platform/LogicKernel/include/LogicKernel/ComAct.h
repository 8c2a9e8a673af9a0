#pragma once
// The kernel's actions over components across drawings.
#include "ProjectDataService/CPrivateComOpr.h"

class AcDbIdMapping;

namespace ComAct
{
// The private attributes that the components of a copied floor take from their sources:
// for each cloned component entity whose ComId differs from its source's, the source
// component's attributes (project database) become records for the clone's component,
// one key per component. Components met again are not read twice. The number of keys
// added.
int CopyFloorPrivateAttr(AcDbIdMapping& mapping, CPrivateComOpr::CPrivateComInfoMap& attributes);
} // namespace ComAct
