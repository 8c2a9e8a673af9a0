#pragma once
// The manager of the physical-quantity rules ("Swl_SysDefRule", the fields of "SysDefRule").
#include "LogicData/CQDDE_TableManager.h"

class CQDDE_SWLManager : public CQDDE_TableManager
{
};
