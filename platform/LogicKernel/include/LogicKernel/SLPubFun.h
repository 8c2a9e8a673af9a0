#pragma once
// The logic kernel's public functions over component entities.
#include "MFC/Afx.h"
#include "ObjectARX/AcDb.h"

namespace SLPubFun
{
// 1 and the ComId when the entity is a component entity that carries one; else 0 and
// comId untouched (not an entity of a component, no ComId, or it does not open).
int GetComIdFromObjId(AcDbObjectId id, int& comId);
} // namespace SLPubFun
