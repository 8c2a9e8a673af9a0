#pragma once
// The component operators the logic kernel's commands work with.
#include "LogicKernel/CGjOp.h"

class CRegisterForCmd
{
public:
    // Empties ops and appends the operator of every component type, in type order (the
    // registry owns them). 1.
    static int GetAllSingleForCmd(AcArray<CGjOp*>& ops);
    // Empties ops and appends the operators whose entities the drawing view checks and
    // lets the user pick: those of every component type, as GetAllSingleForCmd. 1.
    static int ViewCheckOpArr(AcArray<CGjOp*>& ops);
};
