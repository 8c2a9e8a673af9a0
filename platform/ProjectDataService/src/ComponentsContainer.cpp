/*
 * Passes requests to insert a component on to one registered callback, shared by the whole
 * process, and sorts component types by number. Registering again replaces the callback.
 */
#include "ProjectDataService/CComponentsContainer.h"

CComponentsContainer::InsertGJAllParmCallBack CComponentsContainer::s_pInsertGJAllParm = nullptr;

int CComponentsContainer::RegistInsertGJAllParmCallBack(InsertGJAllParmCallBack fn)
{
    if (!fn)
        return 0;
    s_pInsertGJAllParm = fn;
    return 1;
}

int CComponentsContainer::UnRegistInsertGJAllParmCallBack()
{
    s_pInsertGJAllParm = nullptr;
    return 1;
}

CComponentsContainer::InsertGJAllParmCallBack CComponentsContainer::GetInsertGJAllParmCallBack()
{
    return s_pInsertGJAllParm;
}

// Without a callback the result is -1 and comId is left alone.
int CComponentsContainer::InsertGJAllParm(int comType, int floorId, const CString& name, int flag, int& comId)
{
    if (!s_pInsertGJAllParm)
        return -1;
    return s_pInsertGJAllParm(comType, floorId, name, flag, comId);
}

// For example 301 passes, 300 fails as a multiple of 100, and 1203 fails because 1203 / 100 is 12.
int CComponentsContainer::CheckComType_CanCalInSL(int comType)
{
    return comType > 0 && comType % 100 != 0 && comType / 100 != 12 ? 1 : 0;
}
