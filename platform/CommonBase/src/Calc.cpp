// muparser defines _T for its narrow texts unless it is defined already, and the Win32
// headers define it for wide ones: muparser comes first, and its _T goes again.
#include <muParser.h>
#undef _T

#include "CommonBase/ZvCalc.h"

#include <cmath>
#include <string>

namespace zvcommon
{
namespace
{
// muparser reads narrow text; an expression is plain ASCII, so anything beyond it fails.
bool ToAscii(const wchar_t* text, std::string& out)
{
    out.clear();
    for (const wchar_t* p = text; *p; ++p)
    {
        if (*p <= 0 || *p > 0x7E)
            return false;
        out.push_back((char)*p);
    }
    return true;
}

bool Evaluate(const wchar_t* text, double& value)
{
    std::string expression;
    if (!text || !ToAscii(text, expression))
        return false;
    try
    {
        // One parser per call: it holds no variables, so nothing survives from one
        // expression to the next.
        mu::Parser parser;
        parser.SetExpr(expression);
        int results = 0;
        const double* values = parser.Eval(results);
        // "1,2" is two expressions, not one number.
        if (results != 1 || !std::isfinite(values[0]))
            return false;
        value = values[0];
        return true;
    }
    catch (const mu::Parser::exception_type&)
    {
        return false;
    }
}
} // namespace

double Calc(const wchar_t* text)
{
    double value = 0;
    return Evaluate(text, value) ? value : 0.0;
}

int CalcString(const CString& text, double& result)
{
    double value = 0;
    if (!Evaluate(text.GetString(), value))
        return 0;
    result = value;
    return 1;
}
} // namespace zvcommon
