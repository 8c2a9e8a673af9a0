/*
 * Compares doubles within a tolerance, takes their magnitude and rounds them to decimal places.
 */
#include "CommonBase/ZvNumber.h"

#include <algorithm>
#include <cmath>

namespace zvcommon
{
int CompareDbl(double a, double b, double tolerance)
{
    // A difference equal to the tolerance, or a NaN operand, ends as 0.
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

double GetNear(double value, int digits)
{
    // Negative digits count as 0; with 2, 1.237 scales to 123.7, rounds to 124 and returns 1.24.
    const double scale = std::pow(10.0, std::clamp(digits, 0, 15));
    const double scaled = value * scale;
    // Beyond 2^52 a double has no fraction left to round.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0)
        return value;
    return std::round(scaled) / scale;
}
} // namespace zvcommon
