#pragma once
// The component container of the project data services. A new component is inserted
// with all its parameters through the callback that the user-interface module registers.
#include "MFC/Afx.h"

class CComponentsContainer
{
public:
    typedef int (*InsertGJAllParmCallBack)(int comType, int floorId, CString name, int flag, int& comId);
    // 1 when stored, 0 for a null function; a later registration replaces the earlier one.
    static int RegistInsertGJAllParmCallBack(InsertGJAllParmCallBack fn);
    static int UnRegistInsertGJAllParmCallBack();
    static InsertGJAllParmCallBack GetInsertGJAllParmCallBack();
    // Inserts a component through the registered callback; -1 when none is registered.
    static int InsertGJAllParm(int comType, int floorId, const CString& name, int flag, int& comId);

private:
    static InsertGJAllParmCallBack s_pInsertGJAllParm;
};
