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
// true when the id names a live object: not null, its database alive, not erased.
bool IsObjectValid(AcDbObjectId id);
} // namespace ent
} // namespace ZvFun
