#pragma once
// The registry of the three axis-grid callbacks that another module of the application
// sets (rebuild, load and unload of the axis grid's display), so that this module can
// unload the grid before a run over floor drawings and load it again afterwards.
#include "TZvSingleton.h"
#include "Win32/WinDef.h"

class CManageAxisControl : public TZvSingleton<CManageAxisControl>
{
    friend class TZvSingleton<CManageAxisControl>;

public:
    typedef void (*AxisCallBack)(void);

    // 1 when the instance exists, 0 when not; it makes none. The callbacks below are
    // class-wide and stay registered across a release.
    static int CheckInstance();

    // 0 for a null function or when one is stored already (the stored one stays); else 1.
    static int RegistReBuildAmCallBack(AxisCallBack fn);
    static int RegistLoadAmCallBack(AxisCallBack fn);
    // 0 for a null function; else 1, the function stored only when none is stored yet.
    static int RegistUnLoadAmCallBack(AxisCallBack fn);
    // Clear the stored function; always 1.
    static int UnRegistReBuildAmCallBack();
    static int UnRegistLoadAmCallBack();
    static int UnRegistUnLoadAmCallBack();
    // Call the stored function when there is one.
    static void ReBuildAmCallBack();
    static void LoadAmCallBack();
    static void UnLoadAmCallBack();

protected:
    CManageAxisControl();
    virtual ~CManageAxisControl();
    CManageAxisControl(const CManageAxisControl&) {}
    CManageAxisControl& operator=(const CManageAxisControl&) { return *this; }

    // 1 and the stored function, or 0 when none is stored.
    static int ReBuildAmCallBack(AxisCallBack& fn);
    static int LoadAmCallBack(AxisCallBack& fn);
    static int UnLoadAmCallBack(AxisCallBack& fn);

    static AxisCallBack s_pCalBackFun;
    static AxisCallBack s_pLoadAmBakFun;
    static AxisCallBack s_pUnLoadAmBakFun;
};
