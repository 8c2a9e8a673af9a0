#pragma once
// A scoped guard that unloads the axis grid through the registered callbacks and loads
// it again when it ends.
#include "Win32/WinDef.h"

class CAxisHideCtrl
{
public:
    CAxisHideCtrl();
    ~CAxisHideCtrl();
    CAxisHideCtrl& operator=(const CAxisHideCtrl&) { return *this; }
};
