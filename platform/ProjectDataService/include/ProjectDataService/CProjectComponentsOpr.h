#pragma once
// Lookups of one component's parameters in the open project (connection 0).
#include "MFC/Afx.h"

class CProjectComponentsOpr
{
public:
    // The component's quantity schematic id (its parameter "VectorID"); 0 when the
    // component or the parameter is missing or holds no number.
    static int GetVectorID(int comId);
};
