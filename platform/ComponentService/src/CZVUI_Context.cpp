#include "ComponentService/CZVUI_Context.h"

#include "ComponentService/CGJType_ListArray.h"

CZVUI_Context* CZVUI_Context::m_pInstance = nullptr;

CZVUI_Context* CZVUI_Context::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CZVUI_Context;
    return m_pInstance;
}

void CZVUI_Context::Release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

CString CZVUI_Context::GetComTypeName(int comType) const
{
    CString name;
    CGJType_ListArray::Instance()->GetComTypeName(comType, name);
    return name;
}
