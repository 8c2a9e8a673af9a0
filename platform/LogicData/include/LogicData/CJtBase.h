#pragma once
// A rebar item as the rebar modules describe it to others: the id of its shape diagram and
// the values of the diagram's dimension texts, by text parameter name (compared with
// letter case).
#include "MFC/Afx.h"

#include <map>

class CJtBase
{
public:
    virtual ~CJtBase() = default;
    virtual int GetDiagramID() const = 0;
    virtual std::map<CString, CString> GetTextParmValues() const = 0;
};
