#pragma once
// The product's names as the application shows them, read from the system data
// ("SoftInfo.ini" of the system-data folder, section "SoftShowText").
#include "MFC/Afx.h"

class CSoftShowTextInfoOpr
{
public:
    static CString GetFullSoftName(); // key "FullSoftName"
    static CString GetSimSoftName();  // key "SimSoftName"
    static CString GetInfoFilePath();
};
