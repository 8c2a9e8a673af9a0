#pragma once
// Access to the rebar settings (钢筋信息) of the floors (table floor_gjxxinfo) of a project
// connection (0 unless given), on the stack for one use. A floor keeps the values of the
// global parameters of a component type (anchorage and lap lengths: "MG1", "DJ1", ...)
// for each code edition ("03G", "11G") under the type that ConvertComType files it by.
#include "MFC/Afx.h"
#include "SysDataService/CZvDataBase.h"

class CAccessProject_FloorGJXXInfoTable
{
public:
    static constexpr LPCTSTR Edition03G = _T("03G");
    static constexpr LPCTSTR Edition11G = _T("11G");

    explicit CAccessProject_FloorGJXXInfoTable(int dataBase = CZvDataBase::Project) : m_nDataBase(dataBase) {}

    // The type under which the floor settings file a component of the type: the family's
    // heading (type / 100 * 100), whose settings serve every type of the family.
    static int ConvertComType(int comType);

    // The value of the parameter that the floor keeps for the filed type and edition
    // (the name compared exactly, the first row by id): 1 and value; 0 and value untouched
    // when the floor keeps none.
    int GetFloorParmValue(int floorId, int filedComType, const CString& edition, const CString& parmName,
                          CString& value);

    // The correction coefficients (修正系数) of the anchorage (coefficient1) and lap
    // (coefficient2) lengths that the floor gives components of the type (table
    // floor_xzxs; a row of the type's family heading, type / 100 * 100, serves every type
    // of the family): 1 and both; 0 and both untouched when the floor gives none.
    int GetFloorGJXX_XZXS(int floorId, int comType, double& coefficient1, double& coefficient2);

private:
    int m_nDataBase;
};
