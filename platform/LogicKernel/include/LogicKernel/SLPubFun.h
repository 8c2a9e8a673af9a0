#pragma once
// The logic kernel's public functions over component entities.
#include "MFC/Afx.h"
#include "ObjectARX/AcDb.h"

class AcDbExtents;
class CGjOp;

namespace SLPubFun
{
// 1 and the ComId when the entity is a component entity that carries one; else 0 and
// comId untouched (not an entity of a component, no ComId, or it does not open).
int GetComIdFromObjId(AcDbObjectId id, int& comId);
// The operator of the entity's component type, when the entity is one of its own: 1 and
// op (owned by the registry); else 0 and op untouched.
int GetGJOpSuitable(AcDbObjectId id, CGjOp*& op);
// The box of a component entity in plan: of its outline when its operator gives one,
// else of the entity's own geometry. 1; 0 (extents untouched) when it is no component
// entity or does not open.
int GetExtent(AcDbObjectId id, AcDbExtents& extents);

// The entities of every block of the database whose class is key or derives from it,
// in the blocks' order; ids is emptied first. 1 done, 0 without a database.
int GetObjsOfKey(AcDbDatabase* db, AcRxClass* key, AcDbObjectIdArray& ids);
// The same for the entities whose class is exactly cls.
int GetObjsOfClass(AcDbDatabase* db, AcRxClass* cls, AcDbObjectIdArray& ids);

// The name the drawing gives a component entity: 1 and name; 0 (name untouched) when the
// entity does not open, is no component entity or has no name.
int GetComName(AcDbObjectId id, CString& name);
// Writes the ComId to a component entity of any database: 1; 0 when it is no component
// entity or does not open for write (it lies on a locked layer, or is open elsewhere).
int SetComIdToObjId(AcDbObjectId id, int comId);
// Locks (locked non-zero) or unlocks the component entities of ids; those that do not
// open for write are left. The number changed.
int SetGJLocked(const AcDbObjectIdArray& ids, int locked);
// 1 when the entity is a part of another component's entity (it has a parent), else 0.
int IsSubEnt(AcDbObjectId id);
// Sorts entities by their component operator: sorted gets one list for each operator of
// ops, at its position, with that operator's entities in the order of ids. Entities of
// no listed operator are left out. The number of entities sorted.
int SortByGjOp(const AcArray<CGjOp*>& ops, const AcDbObjectIdArray& ids, AcArray<AcDbObjectIdArray>& sorted);
// The entities of the current drawing's model space on the layer (its name compared
// without regard to case), in their order; ids is emptied first. 1 done, 0 without a
// current drawing.
int GetCurDWGEntsBy(const CString& layer, AcDbObjectIdArray& ids);

// Shows the component entity highlighted in the editor, or plain again: 1; 0 when it does
// not open.
int HighLightGJ(AcDbObjectId id);
int UnHighLightGJ(AcDbObjectId id);

// Erases the 3D display entities (CustomEntities' CZvAcEnt3D) of every block of the
// database; those that do not open for write stay. The number erased.
int RemoveAllEnt3D(AcDbDatabase* db);

// Redraws the component entities of the working drawing that carry one of the ComIds
// from their components: each takes its component's type and name from the project's
// components table. Mode -1 redraws every entity of the components; no other mode is
// known. The number of entities redrawn.
int UpDateByComId(const AcGeIntArray& comIds, int mode);
// The same on the given drawing database.
int UpDateByComId(AcDbDatabase* db, const AcGeIntArray& comIds, int mode);
// Redraws one component entity of any database from its component (mode 1): 1; 0 when it
// does not open for write, carries no ComId or its component is not in the project.
int UpdateCustomEnt(AcDbObjectId id, int mode);
// 1 and the component type a component entity carries; 0 (comType untouched) when it does
// not open or is no component entity.
int GetComTypeFromObjId(AcDbObjectId id, int& comType);
} // namespace SLPubFun
