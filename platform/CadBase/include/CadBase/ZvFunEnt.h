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
} // namespace ent
} // namespace ZvFun
