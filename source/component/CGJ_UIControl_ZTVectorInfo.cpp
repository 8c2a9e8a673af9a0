// The special-schematic text of the types 403, 505, 508, 806 and 807.
#include "CGJ_UIControl.h"

// No text is computed: info stays as the caller gave it.
int CGJ_UIControl::ReSetSpecVectorInfo(int, CString, CString&)
{
    return 0;
}
