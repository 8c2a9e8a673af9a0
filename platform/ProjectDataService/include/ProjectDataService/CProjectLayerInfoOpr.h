#pragma once
// The colours of the component types in the project's layer information (connection 0).
// A type's colour is the project's: it is written into the type's rows of every floor.
#include "MFC/Afx.h"

class CProjectLayerInfoOpr
{
public:
    // The 2D ("color") or 3D ("showcolor") colour of every row of the type, a 32-bit
    // AutoCAD colour value stored bit for bit: 1 done (also when the type has no row);
    // 0 without the project or when the table cannot be written.
    static int SetLayerColor(int comType, int color);
    static int SetLayerShowColor(int comType, int color);
};
