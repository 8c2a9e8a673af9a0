// The default bill and quota items of a new component.
#include "CGJ_UIControl.h"

// No items are copied.
int CGJ_UIControl::OnSetDefaultQD(int, int, int, int, CString)
{
    return 0;
}
