#include "CGraphChange.h"

CGraphChange* CGraphChange::m_pInstance = nullptr;

CGraphChange::CGraphChange() = default;
CGraphChange::~CGraphChange() = default;

CGraphChange* CGraphChange::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CGraphChange;
    return m_pInstance;
}

void CGraphChange::Release()
{
    if (m_pInstance)
    {
        delete m_pInstance;
        m_pInstance = nullptr;
    }
}
