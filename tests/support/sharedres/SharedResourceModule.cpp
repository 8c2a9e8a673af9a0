// A stand-in of the host module whose resources hold dialog 2000, the floor and
// graphic-type chooser's template: it is loaded in the host as an application and does
// nothing but carry its resource script.
#include "ObjectARX/AcRx.h"

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode, void*)
{
    return AcRx::kRetOK;
}
