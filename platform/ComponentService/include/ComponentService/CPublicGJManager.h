#pragma once
// CPublicGJManager: the groups of shared (public) components of the open project, each
// the components that stand under one name and type on several floors and carry the same
// data. Kept in the project (table public_gj). A singleton (Instance / Release), UI thread.
#include "MFC/Afx.h"

class CPublicGJManager
{
public:
    static CPublicGJManager* Instance();
    static void Release();

    // Records comIds, in their order, as the group of the type and name, in place of the
    // group the type and name had. 1 stored; 0 without a project or a failed write.
    int InsertPublicGJ(int comType, CString name, CUIntArray& comIds);
    // The group of the type and name when comId belongs to it: nonzero and comIds (emptied
    // first) the group in its order, the component itself included; 0 and comIds empty
    // when it belongs to none.
    int GetRelation_ComID(int comId, int comType, CString name, CUIntArray& comIds);

private:
    CPublicGJManager() = default;
    ~CPublicGJManager() = default;
    CPublicGJManager(const CPublicGJManager&) = delete;
    CPublicGJManager& operator=(const CPublicGJManager&) = delete;
    static CPublicGJManager* m_pInstance;
};
