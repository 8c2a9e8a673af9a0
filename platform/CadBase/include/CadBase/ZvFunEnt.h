#pragma once
// CadBase's helpers over single entities.
#include "MFC/Afx.h"
#include "ObjectARX/AcDb.h"

namespace ZvFun
{
namespace ent
{
// Erases the entity (or, with false, brings it back). The status of the open or of the
// erase; erasing an entity that is erased already is eOk.
Acad::ErrorStatus Erase(AcDbObjectId id, bool erasing = true);
// Breaks the line or arc at every point where it meets one of the others (lines, arcs,
// circles, polylines; other kinds, and the entity itself, are passed over). The pieces
// replace it in its block, with its layer and colour, and it is erased; when it meets
// none it stays and is its own one piece. The pieces' ids are appended to pieces, in order
// along the entity. 1 done; 0 when it is no line or arc or cannot be opened for write, or
// a piece cannot be added (then nothing changed).
int BreakLineOrArcByOther(AcDbObjectId id, const AcDbObjectIdArray& others, AcDbObjectIdArray& pieces);
// true when the id names a live object: not null, its database alive, not erased.
bool IsObjectValid(AcDbObjectId id);
// Shows the entities highlighted in the editor; those that do not open are passed over.
// The number highlighted.
int HighLight(const AcDbObjectIdArray& ids);
// true when the object's class is cls or derives from it; false for a null id or class.
bool IsKindOf(AcDbObjectId id, AcRxClass* cls);
} // namespace ent
} // namespace ZvFun
