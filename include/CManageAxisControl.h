#pragma once
// The registry of the axis-grid callbacks that another module of the application sets.
#include "Win32/WinDef.h"

class CManageAxisControl
{
public:
    static CManageAxisControl* Instance();
    static void Release();
    static int CheckInstance();

protected:
    CManageAxisControl();
    virtual ~CManageAxisControl();
    CManageAxisControl(const CManageAxisControl&) {}
    CManageAxisControl& operator=(const CManageAxisControl&) { return *this; }
    static CManageAxisControl* m_pInstance;
};
