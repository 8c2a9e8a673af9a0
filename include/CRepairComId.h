#pragma once
// The check and repair of the component ids that floor-drawing entities carry.
#include "MFC/Afx.h"

class CDlgRepairResult;

class CRepairComId
{
public:
    // Asks the result dialog to close, destroys its window when it is still there and
    // deletes it.
    static void ReleaseDlg();
    static CDlgRepairResult* m_pDlgRepairResult;
};
