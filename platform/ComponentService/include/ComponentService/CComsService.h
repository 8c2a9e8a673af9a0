#pragma once
// CComsService: the components of the open project as the application's modules work on
// them. A singleton (Instance / Release), UI thread.
#include "MFC/Afx.h"

class CProject_QDDE_UITable;
class NDataModelDataSet;

class CComsService
{
public:
    static CComsService* Instance();
    static void Release();

    // The component's bill/quota item set as a new set that the caller deletes: its items
    // in their order, no rows for a component that has none; null when the project has no
    // such component or its items cannot be read.
    CProject_QDDE_UITable* GetQDDEData(int comId);
    // Makes the set's rows the component's items in place of those it had, all or
    // nothing: 1; 0 for a null set, a component the project does not have, or a failed
    // write.
    int SetQDDEData(int comId, NDataModelDataSet* set);
    // A name for a new component of the type on the floor (FLOOR_ID_NONE: the current
    // one) that no component of the floor bears: the type's numbering name ("KZ"; "GJ"
    // for a type the list does not know) with the lowest number from 1 that is free.
    CString GetNewComponentName(int floorId, int comType);

private:
    CComsService() = default;
    ~CComsService() = default;
    CComsService(const CComsService&) = delete;
    CComsService& operator=(const CComsService&) = delete;
    static CComsService* m_pInstance;
};
