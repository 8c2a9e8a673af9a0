#include "CManageAxisControl.h"

CManageAxisControl* CManageAxisControl::m_pInstance = nullptr;

CManageAxisControl::CManageAxisControl() = default;
CManageAxisControl::~CManageAxisControl() = default;

CManageAxisControl* CManageAxisControl::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CManageAxisControl;
    return m_pInstance;
}

void CManageAxisControl::Release()
{
    if (m_pInstance)
    {
        delete m_pInstance;
        m_pInstance = nullptr;
    }
}

int CManageAxisControl::CheckInstance() { return m_pInstance ? 1 : 0; }
