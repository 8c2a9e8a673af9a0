#pragma once
// CCalProcessManager: the application's link to its calculation process, which runs
// beside the host and takes the calculations that the choosers start. A singleton
// (Instance / Release), UI thread.
//
// The process is ready when its window answers. Headless there is no such process: the
// host (or a test) says whether it is ready, and every question asked is counted.
#include "MFC/Afx.h"

class CCalProcessManager
{
public:
    static CCalProcessManager* Instance();
    static void Release(); // the next Instance() starts with the process not ready

    // 1 when the calculation process is ready to take a calculation, else 0.
    int CheckCalProcessHWndIsOK();

    // What the host sets and reads; not part of the library's interface.
    void SetCalProcessReady(bool ready) { m_bReady = ready; }
    int GetCheckCount() const { return m_nChecks; }

private:
    CCalProcessManager() = default;
    ~CCalProcessManager() = default;
    CCalProcessManager(const CCalProcessManager&) = delete;
    CCalProcessManager& operator=(const CCalProcessManager&) = delete;

    bool m_bReady = false;
    int m_nChecks = 0;
    static CCalProcessManager* m_pInstance;
};
