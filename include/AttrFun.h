#pragma once
// Attribute texts that the application derives from a component's other attributes.
#include "MFC/Afx.h"

namespace AttrFun
{
// The tie bars that hold a beam's side-face bars, in rebar notation, from the beam's
// stirrup, a rule text and the beam width B; the empty text when none can be made.
//
// The rule text is a list of "condition$result" entries separated by ";", tried in order;
// the first whose condition holds for the width gives the result. A condition compares B
// with numbers: "B>=350", "350>=B>200" (both must hold); the operators are >=, <=, > and <,
// written right beside B. A result is "直径同箍筋" (the stirrup's diameter), a diameter,
// a grade and diameter, or a whole notation with "@"; the spacing added is twice the
// stirrup's second spacing. An empty rule text is "B<10000$直径同箍筋"; "d$" followed by a
// diameter fixes the diameter whatever the width.
CString CreateLiangCMLJ(CString stirrup, CString rule, CString width);
} // namespace AttrFun
