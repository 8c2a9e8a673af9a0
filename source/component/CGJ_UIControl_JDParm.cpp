// Node-diagram parameters of the calculation settings.
#include "CGJ_UIControl.h"

// No node-diagram catalogue is read: the XML stays as the caller gave it.
int CGJ_UIControl::GetJD_VectorParm(int, int, CString&)
{
    return 0;
}
