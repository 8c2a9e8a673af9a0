#pragma once
// CZVUI_Context: what the application is running now. A singleton (Instance / Release),
// UI thread.
//
// Run mode: 0 the civil-quantity run (SL), in which schematic ids name quantity
// schematics; 1 the rebar run (GJ), in which they name rebar schematics. The application
// sets it when it starts a run; it is 0 until then.
#include "MFC/Afx.h"

class CZVUI_Context
{
public:
    enum SoftRunMode
    {
        RunMode_SL = 0,
        RunMode_GJ = 1
    };

    static CZVUI_Context* Instance();
    static void Release(); // the next Instance() starts in run mode 0

    int GetSoftRunMode() const { return m_nSoftRunMode; }
    // Any value is kept as given: callers treat modes other than 0 and 1 as neither run.
    void SetSoftRunMode(int mode) { m_nSoftRunMode = mode; }

    // The type's display name (CGJType_ListArray); "" for a code that names no type.
    CString GetComTypeName(int comType) const;

private:
    CZVUI_Context() = default;
    ~CZVUI_Context() = default;
    CZVUI_Context(const CZVUI_Context&) = delete;
    CZVUI_Context& operator=(const CZVUI_Context&) = delete;

    int m_nSoftRunMode = RunMode_SL;
    static CZVUI_Context* m_pInstance;
};
