#pragma once
// The schematic exchange service.
#include "MFC/Afx.h"

class CGraphChange
{
public:
    static CGraphChange* Instance();
    static void Release();

protected:
    CGraphChange();
    virtual ~CGraphChange();
    CGraphChange(const CGraphChange&) {}
    CGraphChange& operator=(const CGraphChange&) { return *this; }
    static CGraphChange* m_pInstance;
};
