#pragma once
// CadBase's helpers over the layers of a drawing.
#include "MFC/Afx.h"
#include "ObjectARX/AcDb.h"

namespace ZvLayer
{
// Gives the layer of that name (compared without regard to case) the colour, locked or
// not: 1; 0 without a database, when it has no such layer or the layer does not open.
int SetLayerColor(AcDbDatabase* db, const CString& layer, const AcCmColor& color);
} // namespace ZvLayer
