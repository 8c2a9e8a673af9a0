#include "CommonBase/ZvNumber.h"

namespace zvcommon
{
int CompareDbl(double a, double b, double tolerance)
{
    if (a - b > tolerance)
        return 1;
    if (b - a > tolerance)
        return -1;
    return 0;
}

double GetAbs(double value)
{
    return value < 0 ? -value : value;
}
} // namespace zvcommon
