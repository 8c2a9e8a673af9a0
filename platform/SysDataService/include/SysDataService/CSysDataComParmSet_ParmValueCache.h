#pragma once
// The system defaults of the component parameters (table comparamsset of the system data)
// for one rebar mode, read once per component type and kept for the life of the object:
// a pass over every component of a project asks it for each row without reading the
// system data again. Build one on the stack for the pass.
#include "MFC/Afx.h"
#include "SysDataService/CZvDataBase.h"

#include <map>
#include <vector>

class CSysDataComParmSet_ParmValueCache
{
public:
    explicit CSysDataComParmSet_ParmValueCache(int gangjinMode = 0, int dataBase = CZvDataBase::Application)
        : m_nGangJinMode(gangjinMode), m_nDataBase(dataBase)
    {
    }

    // The default of the type's parameter of that sub-type and name (compared exactly;
    // the first row by id when several): 1 with its parmvalue and its InvalidMsg as
    // message; 0 and both untouched when the system data has none (or cannot be read).
    int GetParmValue(int comType, int subComType, const CString& parmName, CString& value, CString& message);

private:
    struct CDefault
    {
        int subComType;
        CString name;
        CString value;
        CString message;
    };
    const std::vector<CDefault>& TypeDefaults(int comType);

    int m_nGangJinMode;
    int m_nDataBase;
    std::map<int, std::vector<CDefault>> m_types;
};
