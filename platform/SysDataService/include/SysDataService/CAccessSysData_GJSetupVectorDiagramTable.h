#pragma once
// The pictures of whole rectangular stirrup sets in the system data (connection 1 unless
// given), on the stack for one use.
#include "MFC/Afx.h"
#include "SysDataService/CZvDataBase.h"

class CAccessSysData_GJSetupVectorDiagramTable
{
public:
    static constexpr LPCTSTR table_name = _T("gjsetupvectordiagram");

    explicit CAccessSysData_GJSetupVectorDiagramTable(int dataBase = CZvDataBase::Application)
        : m_nDataBase(dataBase)
    {
    }

    // The catalogue row (csfvectordiagram id) of the picture of the set with the limb
    // counts and layout types, both "B*H" and compared as written: that of the first such
    // row by id; 0 when there is none or no system data.
    int Get_GJGBVectorDiagramID(const CString& limbs, const CString& types);

private:
    int m_nDataBase;
};
