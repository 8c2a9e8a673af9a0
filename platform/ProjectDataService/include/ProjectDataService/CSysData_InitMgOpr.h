#pragma once
// The anchorage and lap lengths of rebar (锚固, 搭接) from the system data's table
// (initmg, connection 1).
#include "MFC/Afx.h"

class CSysData_InitMgOpr
{
public:
    // The lengths of rebar kind k (one of the entries "1" to "7") for the seismic grade,
    // rebar type, concrete strength and component type: the table's basic anchorage la
    // (a multiple of the diameter) of the row of those keys, a row of the component type
    // before a row of type 0 (every type; a type of -1 takes that row only). anchorage =
    // la * coefficient1; lap = la * coefficient2 * the factor of the lapped percentage
    // bfl (up to 25: 1.2, up to 50: 1.4, above: 1.6). With flag "1" each is written as a
    // multiple of d ("35*d"), otherwise as the bare number ("35"). Both "" when the table
    // has no such row.
    static void GetMgDj(const CString& kzdj, const CString& gjlx, const CString& k, const CString& concrete,
                        const CString& bfl, const CString& flag, double coefficient1, double coefficient2,
                        CString& anchorage, CString& lap, int comType);
};
