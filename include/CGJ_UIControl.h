#pragma once
// The component data service.
#include "MFC/Afx.h"

class CGJ_UIControl
{
public:
    static CGJ_UIControl* Instance();
    static void Release();
    // The component container's callback: inserts a new component with all its parameters.
    static int InsertGJ_Static(int comType, int floorId, CString name, int flag, int& comId);
    int InsertGJ(int comType, int floorId, CString name, int flag, int& comId);

protected:
    CGJ_UIControl();
    virtual ~CGJ_UIControl();
    CGJ_UIControl(const CGJ_UIControl&) {}
    CGJ_UIControl& operator=(const CGJ_UIControl&) { return *this; }
    static CGJ_UIControl* m_pInstance;
};
