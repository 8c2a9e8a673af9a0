#pragma once
// The Win32 stand-in: everything the module and the other stand-ins call of Win32.
#include "WinDef.h"
#include "WinBase.h"
#include "WinUser.h"
#include "WinGdi.h"
#include "WinNT.h"
#include "WinVer.h"
