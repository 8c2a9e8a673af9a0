#pragma once
// The rebar notation of the application: how bars, numbers and sizes are written, and
// the check of a text against a sample of a notation.
//
// A sample is a regular expression in which a part between two "$" stands for a notation:
//   - a stored name: $shishu$ a real number, $zhengshu$ a whole number with or without a
//     sign, $zhengzs$ a positive whole number;
//   - a written example, of upper-case letters, digits and the signs . @ * / + - ~: it
//     stands for every text written the same way. A grade letter (A to F) stands for any
//     grade letter, a number for any number (with decimals when the example's number has
//     a point), everything else for itself: "$A6.5@100$" passes "C8@200" and "A6.5@150",
//     "$500*500$" passes "400*600".
// A "$" that opens no such part is the regular expression's own (an end anchor). Samples
// combine as expressions do: "($A6.5@100$)|($5A6.5$)". A few samples are stored whole:
// "A8-500+2B20" (the rebar of slab-like components: bars with a spacing or a count,
// joined by "+"), also when written between "$". The whole text must match.
#include "MFC/Afx.h"

class CZvRegOpr
{
public:
    // 1 when the text is written in the notation that the sample stands for; 0 when it is
    // not, and for a sample that is not a valid expression.
    static int CheckValue_Face(const CString& sample, const CString& text);
    // The same check for a pattern of the same kind: "$500*500$" passes the size "600*400".
    static int CheckValue(const CString& pattern, const CString& text);
    // 1 when the text is a value of the data type: 2 a positive whole number ($zhengzs$);
    // any other type has no rule here and passes. 0 when it is not.
    static int CheckValue(const CString& text, int dataType);
};
