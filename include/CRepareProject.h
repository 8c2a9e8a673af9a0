#pragma once
// The project repair and upgrade passes.
#include "MFC/Afx.h"

class CRepareProject
{
public:
    static CRepareProject* Instance();
    static void Release();

protected:
    CRepareProject();
    virtual ~CRepareProject();
    CRepareProject(const CRepareProject&) {}
    CRepareProject& operator=(const CRepareProject&) { return *this; }
    static CRepareProject* m_pInstance;
};
