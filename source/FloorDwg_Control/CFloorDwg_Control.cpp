#include "CFloorDwg_Control.h"

CFloorDwg_Control* CFloorDwg_Control::m_pInstance = nullptr;

CFloorDwg_Control::CFloorDwg_Control() = default;
CFloorDwg_Control::~CFloorDwg_Control() = default;

CFloorDwg_Control* CFloorDwg_Control::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CFloorDwg_Control;
    return m_pInstance;
}

void CFloorDwg_Control::Release()
{
    if (m_pInstance)
    {
        delete m_pInstance;
        m_pInstance = nullptr;
    }
}
