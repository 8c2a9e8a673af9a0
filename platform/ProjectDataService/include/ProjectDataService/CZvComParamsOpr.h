#pragma once
// Operations on the component parameters that depend on the system defaults and on the
// project's settings.
//
// The settings that the parameter grids need beside a parameter row, its pick list and its
// check rule, are kept with the system defaults of the parameter (table "comparamsset" of
// the system data, connection 1), found by the component type, the parameter's name and
// its sub-type; the row of the project's rebar mode is taken when there is one, else the
// first row of any mode.
#include "MFC/Afx.h"

class NDataModelDataSet;

class CZvComParamsOpr
{
public:
    // The list string ("display\value" pairs separated by ";"); "" when the parameter has
    // none, is unknown, or the system data is not connected.
    static CString GetListData(int comType, const CString& parmName, const CString& subComType);
    // The check rule (a notation sample or a regular expression); "" as above.
    static CString GetCheckReg(int comType, const CString& parmName, const CString& subComType);

    // The project's floor defaults: the list string ("display\value" pairs separated by
    // ";") that the floor grid offers for a floor field, kept by the project (table
    // floor_defaultlist, connection 0); "" when the project keeps none for the field.
    static CString Getlcxz();
    static CString GetCG();
    static CString GetTQD();
    static CString GetZDJ();
    static CString GetSJDJ();
    static CString Getbhc();
    static CString Getbfl();
    static CString GetKZDJ();
    static CString GetGJLX();
    static CString GetJDFF();

    // The anchorage or lap value (a global parameter) that the floor keeps for the type as
    // the floor settings file it (CAccessProject_FloorGJXXInfoTable::ConvertComType), by
    // the 03G or the 11G edition of the code: nonzero and value; 0 and value untouched
    // when the floor keeps none.
    static int Get03GFloorMGDJValue(int floorId, int comType, const CString& parmName, CString& value);
    static int Get11GFloorMGDJValue(int floorId, int comType, const CString& parmName, CString& value);
    // Every row of the set whose parameter the floor keeps for the filed type (by the
    // project's code edition, as RefreshMGDJ reads it) takes the floor's value; other rows
    // keep theirs. 1; 0 for a null set. The last int is not read.
    static int SetDefaultComParmValue(int filedComType, int floorId, NDataModelDataSet* set, int);
};
