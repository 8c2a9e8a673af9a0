#pragma once
// The bill/quota items of the offered system components, one text per component (table
// sys_component_qdde), on the extern connection (8).
#include "MFC/Afx.h"

class CExternSysComponent_QDDETable
{
public:
    // 1 and the component's items as one text; 0 and text untouched when it has none.
    int GetQDDE_ComID(int comId, CString& text);
};
