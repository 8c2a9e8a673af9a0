// The members of TZvSingleton, for the module's explicit instantiation of each service's:
//     template class TZvSingleton<CService>;
#pragma once
#include "TZvSingleton.h"

template <class T> T* TZvSingleton<T>::m_pInstance = nullptr;

template <class T> T* TZvSingleton<T>::Instance()
{
    if (!m_pInstance)
        m_pInstance = new T;
    return m_pInstance;
}

template <class T> void TZvSingleton<T>::Release()
{
    if (m_pInstance)
    {
        delete m_pInstance;
        m_pInstance = nullptr;
    }
}
