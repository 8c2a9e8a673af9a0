#pragma once
// Arithmetic expressions as users type them ("(300+200)*2", "max(15*12,200)", "1.5e3"):
// numbers, + - * / ^, parentheses, the comparison and ?: operators, and the functions
// and constants of a pocket calculator (sin, sqrt, abs, min, max, sum, avg, _pi, _e, ...).
// Nothing else: no variables, no assignment, no text, so that an expression cannot do
// anything but give a number.
#include "MFC/Afx.h"

namespace zvcommon
{
// The value of the expression; 0 when the text is not one expression of that kind or its
// value is not a finite number (a division by zero).
double Calc(const wchar_t* text);
// 1 and result set to the value; 0 and result untouched when Calc would give 0 for failing.
int CalcString(const CString& text, double& result);
} // namespace zvcommon
