/*
 * Holds the readiness flag and the question count in one object made on first use, so Release
 * discards both together.
 */
#include "CalcProcessLib/CCalProcessManager.h"

CCalProcessManager* CCalProcessManager::m_pInstance = nullptr;

CCalProcessManager* CCalProcessManager::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CCalProcessManager;
    return m_pInstance;
}

void CCalProcessManager::Release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

int CCalProcessManager::CheckCalProcessHWndIsOK()
{
    ++m_nChecks;
    return m_bReady ? 1 : 0;
}
