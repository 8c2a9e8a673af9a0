#pragma once
// The manager of the per-floor drawing documents.
#include "MFC/Afx.h"

class CFloorDwg_Control
{
public:
    static CFloorDwg_Control* Instance();
    static void Release();

private:
    CFloorDwg_Control();
    ~CFloorDwg_Control();
    CFloorDwg_Control(const CFloorDwg_Control&) = delete;
    CFloorDwg_Control& operator=(const CFloorDwg_Control&) = delete;
    static CFloorDwg_Control* m_pInstance;
};
