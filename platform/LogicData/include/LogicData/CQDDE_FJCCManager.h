#pragma once
// The manager of the attachment sizes ("QDDE_FJCC", "Swl_QDDE_FJCC": id, comtype, parmdisplayname,
// parmvalue).
#include "LogicData/CQDDE_TableManager.h"

class CQDDE_FJCCManager : public CQDDE_TableManager
{
};
