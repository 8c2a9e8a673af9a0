#pragma once
// The catalogue's composite diagrams (table csfvectordiagram of the system data,
// connection 1 unless given), on the stack for one use.
#include "MFC/Afx.h"
#include "SysDataService/CZvDataBase.h"

class CAccessSysData_CsfvectordiagramTable
{
public:
    static constexpr LPCTSTR table_name = _T("csfvectordiagram");

    explicit CAccessSysData_CsfvectordiagramTable(int dataBase = CZvDataBase::Application)
        : m_nDataBase(dataBase)
    {
    }

    // The image of the sub-graph that stands for vectorId in the composition of a type:
    // the first row (by id) of that comtype, valuevectorid and kind (vectortype: "1" for
    // the quantity run, "3" for the rebar run). A new[] array that the caller frees with
    // delete[]: 1; or 0 with image null and length 0 when there is none.
    int GetVectorGraph(int comType, int vectorId, const CString& kind, void*& image, long& length);

private:
    int m_nDataBase;
};
