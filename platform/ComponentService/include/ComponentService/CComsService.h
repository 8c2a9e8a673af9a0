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

private:
    CComsService() = default;
    ~CComsService() = default;
    CComsService(const CComsService&) = delete;
    CComsService& operator=(const CComsService&) = delete;
    static CComsService* m_pInstance;
};
