/*
 * Answers lookups of default parameter values from memory. GetParmValue asks TypeDefaults for the
 * list of the component type, which is read from the database on the first request and kept in
 * m_types. Later changes to the stored defaults are not seen for a type already read.
 */
#include "SysDataService/CSysDataComParmSet_ParmValueCache.h"

#include "DataSetLib/NDataModelDataSet.h"
#include "SysDataService/CAccessSysData_ComParamsSetTable.h"

const std::vector<CSysDataComParmSet_ParmValueCache::CDefault>&
CSysDataComParmSet_ParmValueCache::TypeDefaults(int comType)
{
    auto found = m_types.find(comType);
    if (found != m_types.end())
        return found->second;
    NDataModelDataSet rows;
    // The order of these fields matters: the cells are read below by index, 0 to 3, and fill
    // CDefault in the same order.
    rows.AddField(_T("SubComType"), ftInteger, 0);
    rows.AddField(_T("parmname"), ftWideString, 0);
    rows.AddField(_T("parmvalue"), ftWideString, 0);
    rows.AddField(_T("InvalidMsg"), ftWideString, 0);
    std::vector<CDefault> defaults;
    // A type without defaults is kept too (empty), so that the pass reads it only once.
    if (CAccessSysData_ComParamsSetTable(m_nDataBase).GetComTypeParms(comType, m_nGangJinMode, &rows))
        for (int row = 1; row <= rows.GetRowCount(); ++row)
            defaults.push_back({rows.GetAsInteger(0, row), rows.GetAsString(1, row), rows.GetAsString(2, row),
                                rows.GetAsString(3, row)});
    return m_types.emplace(comType, std::move(defaults)).first->second;
}

int CSysDataComParmSet_ParmValueCache::GetParmValue(int comType, int subComType, const CString& parmName,
                                                    CString& value, CString& message)
{
    // Both the subtype and the name must match, and the first such row wins. With no match value
    // and message stay unchanged.
    for (const CDefault& d : TypeDefaults(comType))
        if (d.subComType == subComType && d.name == parmName)
        {
            value = d.value;
            message = d.message;
            return 1;
        }
    return 0;
}
