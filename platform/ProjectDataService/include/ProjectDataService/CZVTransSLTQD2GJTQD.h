#pragma once
// The concrete strengths that the civil-quantity and the rebar runs share.
#include "MFC/Afx.h"

class CZVTransSLTQD2GJTQD
{
public:
    // 1 when the text is a strength grade that the rebar run knows: "C" (or "c") followed
    // by 15, 20, ... 80 (steps of 5), nothing else; 0 otherwise.
    static int CheckTQDIsOk(const CString& text);
};
