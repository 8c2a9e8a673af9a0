#pragma once
// The logic kernel's public functions over component entities.
#include "MFC/Afx.h"
#include "ObjectARX/AcDb.h"

namespace SLPubFun
{
// 1 and the ComId when the entity is a component entity that carries one; else 0 and
// comId untouched (not an entity of a component, no ComId, or it does not open).
int GetComIdFromObjId(AcDbObjectId id, int& comId);

// The entities of every block of the database whose class is key or derives from it,
// in the blocks' order; ids is emptied first. 1 done, 0 without a database.
int GetObjsOfKey(AcDbDatabase* db, AcRxClass* key, AcDbObjectIdArray& ids);
// The same for the entities whose class is exactly cls.
int GetObjsOfClass(AcDbDatabase* db, AcRxClass* cls, AcDbObjectIdArray& ids);

// Redraws the component entities of the working drawing that carry one of the ComIds
// from their components: each takes its component's type and name from the project's
// components table. Mode -1 redraws every entity of the components; no other mode is
// known. The number of entities redrawn.
int UpDateByComId(const AcGeIntArray& comIds, int mode);
} // namespace SLPubFun
