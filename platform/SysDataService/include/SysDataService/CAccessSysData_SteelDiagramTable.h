#pragma once
// The system's library of rebar shape diagrams (table steeldiagram of the system data,
// connection 1 unless given), on the stack for one use.
#include "MFC/Afx.h"
#include "SysDataService/CZvDataBase.h"

class CAccessSysData_SteelDiagramTable
{
public:
    static constexpr LPCTSTR table_name = _T("steeldiagram");

    explicit CAccessSysData_SteelDiagramTable(int dataBase = CZvDataBase::Application) : m_nDataBase(dataBase)
    {
    }

    // The diagram's document image as a new[] array that the caller frees with delete[]:
    // 1; or 0 with image null and length 0 when the library has none.
    int GetSteeldiagram(int id, BYTE*& image, long& length);

private:
    int m_nDataBase;
};
