#pragma once
// The pattern of the module's long-lived services: one instance, made with new by
// Instance() on first use and destroyed by Release(), after which Instance() makes a
// fresh one; Release() without an instance does nothing. No lock: the host's UI thread
// only. A service derives from TZvSingleton<itself> and befriends it (its constructor and
// destructor stay its own); the module instantiates it once for each service, so that
// every caller shares the one instance pointer.
template <class T> class TZvSingleton
{
public:
    static T* Instance();
    static void Release();

protected:
    static T* m_pInstance; // null until Instance() and after Release()
};
