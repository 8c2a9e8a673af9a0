#pragma once
// The bill/quota items of the public components, one text per component (table
// public_component_qdde), on the public-component connection (10).
#include "MFC/Afx.h"

class CAccessPublicGj_Component_QDDETable
{
public:
    // Stores the text as the component's items, in place of what it had: 1, or 0 without
    // the connection or a failed write.
    int InsertCom_QDDE(int comId, const CString& text);
};
