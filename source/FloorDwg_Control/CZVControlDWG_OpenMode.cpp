// The scoped switch of the floor drawings' open mode.
#include "CZVControlDWG_OpenMode.h"
#include "CFloorDwg_Control.h"
#include "FloorDwg_Control/FloorDocFunctions.h"

// SDI is read in the initializer, before the body overwrites it. SDI 0 records 1 and any other
// value records 0.
CZVControlDWG_OpenMode::CZVControlDWG_OpenMode(int mode) : m_bWasMDI(GetHostIntVar(_T("SDI")) == 0 ? 1 : 0)
{
    if (mode == 1)
    {
        CFloorDwg_Control::Instance()->SetIsOpenForMDI(0);
        SetHostIntVar(_T("SDI"), 1);
    }
    else
    {
        CFloorDwg_Control::Instance()->SetIsOpenForMDI(1);
        SetHostIntVar(_T("SDI"), 0);
    }
}

CZVControlDWG_OpenMode::~CZVControlDWG_OpenMode()
{
    // The way back depends only on the recorded state, not on the mode the scope asked for.
    if (m_bWasMDI)
    {
        CFloorDwg_Control::Instance()->SetIsOpenForMDI(1);
        SetHostIntVar(_T("SDI"), 0);
    }
    else
    {
        CFloorDwg_Control::Instance()->SetIsOpenForMDI(0);
        SetHostIntVar(_T("SDI"), 1);
    }
}
