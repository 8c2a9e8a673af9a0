#include "CGJ_UIControl.h"

CGJ_UIControl* CGJ_UIControl::m_pInstance = nullptr;

CGJ_UIControl::CGJ_UIControl() = default;
CGJ_UIControl::~CGJ_UIControl() = default;

CGJ_UIControl* CGJ_UIControl::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CGJ_UIControl;
    return m_pInstance;
}

void CGJ_UIControl::Release()
{
    if (m_pInstance)
    {
        delete m_pInstance;
        m_pInstance = nullptr;
    }
}

int CGJ_UIControl::InsertGJ_Static(int comType, int floorId, CString name, int flag, int& comId)
{
    return Instance()->InsertGJ(comType, floorId, name, flag, comId);
}

int CGJ_UIControl::InsertGJ(int, int, CString, int, int&)
{
    return -1; // the component data service is not part of this build yet
}
