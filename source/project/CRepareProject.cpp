#include "CRepareProject.h"

CRepareProject* CRepareProject::m_pInstance = nullptr;

CRepareProject::CRepareProject() = default;
CRepareProject::~CRepareProject() = default;

CRepareProject* CRepareProject::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CRepareProject;
    return m_pInstance;
}

void CRepareProject::Release()
{
    if (m_pInstance)
    {
        delete m_pInstance;
        m_pInstance = nullptr;
    }
}
