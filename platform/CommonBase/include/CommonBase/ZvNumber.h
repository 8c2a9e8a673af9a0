#pragma once
// CommonBase's comparisons of measured numbers.
namespace zvcommon
{
// The tolerance within which two lengths of a drawing count as the same.
constexpr double kDblTolerance = 1e-6;
// -1 when a is below b by more than the tolerance, 1 when above by more, else 0.
int CompareDbl(double a, double b, double tolerance = kDblTolerance);
double GetAbs(double value);
// The value rounded to digits decimals (0 to 15; a half goes away from zero); a value too
// large to have decimals, or not finite, is returned as it is.
double GetNear(double value, int digits);
} // namespace zvcommon
