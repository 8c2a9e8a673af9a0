#pragma once
// The manager of the calculation rules ("SysDefRule": id, parmid, parmname, initype, defvalue, listdata).
#include "LogicData/CQDDE_TableManager.h"

class CQDDE_JSGZManager : public CQDDE_TableManager
{
};
