// Node-diagram parameters of the calculation settings.
#include "CGJ_UIControl.h"

// The node-diagram catalogue is not read yet: the XML stays as the caller gave it.
int CGJ_UIControl::GetJD_VectorParm(int, int, CString&)
{
    return 0;
}
