#pragma once
// The registry of component operators, one per component type. A type has an operator
// when its family (type / 100) is 1 to 13 and its number within it (type % 100) is 1
// to 99; other numbers name no component type.
#include "LogicKernel/CGjOp.h"

class CRegistOpSingle
{
public:
    // 1 and the type's operator (owned by the registry); 0 and op untouched for a type
    // without one.
    static int GetMeByComType(int comType, CGjOp*& op);
    // The operator of an entity kind of the kernel's own numbering (5, 12, 20, 25, 27, 82
    // and -3 have one): 1 and op (owned by the registry); 0 and op untouched otherwise.
    // Each look-up is written to the kernel's trace.
    static int GetMe(int kind, CGjOp*& op);
    static int IsComType(int comType);
};
