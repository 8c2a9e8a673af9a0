// The axis-grid callback registry and its scoped guard.
#include "CManageAxisControl.h"
#include "CAxisHideCtrl.h"
#include "shell/TZvSingleton.inl"

template class TZvSingleton<CManageAxisControl>;

CManageAxisControl::AxisCallBack CManageAxisControl::s_pCalBackFun = nullptr;
CManageAxisControl::AxisCallBack CManageAxisControl::s_pLoadAmBakFun = nullptr;
CManageAxisControl::AxisCallBack CManageAxisControl::s_pUnLoadAmBakFun = nullptr;

CManageAxisControl::CManageAxisControl() = default;
CManageAxisControl::~CManageAxisControl() = default;

int CManageAxisControl::CheckInstance()
{
    return m_pInstance ? 1 : 0;
}

int CManageAxisControl::RegistReBuildAmCallBack(AxisCallBack fn)
{
    if (!fn || s_pCalBackFun)
        return 0;
    s_pCalBackFun = fn;
    return 1;
}

int CManageAxisControl::RegistLoadAmCallBack(AxisCallBack fn)
{
    if (!fn || s_pLoadAmBakFun)
        return 0;
    s_pLoadAmBakFun = fn;
    return 1;
}

int CManageAxisControl::RegistUnLoadAmCallBack(AxisCallBack fn)
{
    if (!fn)
        return 0;
    if (!s_pUnLoadAmBakFun)
        s_pUnLoadAmBakFun = fn;
    return 1;
}

int CManageAxisControl::UnRegistReBuildAmCallBack()
{
    s_pCalBackFun = nullptr;
    return 1;
}

int CManageAxisControl::UnRegistLoadAmCallBack()
{
    s_pLoadAmBakFun = nullptr;
    return 1;
}

int CManageAxisControl::UnRegistUnLoadAmCallBack()
{
    s_pUnLoadAmBakFun = nullptr;
    return 1;
}

int CManageAxisControl::ReBuildAmCallBack(AxisCallBack& fn)
{
    if (!s_pCalBackFun)
        return 0;
    fn = s_pCalBackFun;
    return 1;
}

int CManageAxisControl::LoadAmCallBack(AxisCallBack& fn)
{
    if (!s_pLoadAmBakFun)
        return 0;
    fn = s_pLoadAmBakFun;
    return 1;
}

int CManageAxisControl::UnLoadAmCallBack(AxisCallBack& fn)
{
    if (!s_pUnLoadAmBakFun)
        return 0;
    fn = s_pUnLoadAmBakFun;
    return 1;
}

void CManageAxisControl::ReBuildAmCallBack()
{
    AxisCallBack fn = nullptr;
    if (ReBuildAmCallBack(fn))
        fn();
}

void CManageAxisControl::LoadAmCallBack()
{
    AxisCallBack fn = nullptr;
    if (LoadAmCallBack(fn))
        fn();
}

void CManageAxisControl::UnLoadAmCallBack()
{
    AxisCallBack fn = nullptr;
    if (UnLoadAmCallBack(fn))
        fn();
}

CAxisHideCtrl::CAxisHideCtrl()
{
    CManageAxisControl::Instance();
    CManageAxisControl::UnLoadAmCallBack();
}

CAxisHideCtrl::~CAxisHideCtrl()
{
    CManageAxisControl::Instance();
    CManageAxisControl::LoadAmCallBack();
}
