#pragma once
// Node-diagram parameter XML as the tests write and read it: rows of parmname, parmvalue
// and datatype.
#include "SqliteProbe.h"

#include "LogicData/CProject_VectorParmsTable.h"
#include "Win32/ZvText.h"

#include <string>

namespace zvtest
{
std::string Utf8(const CString& text); // the scripted user's

inline CString Wide(const std::string& text)
{
    const std::wstring wide = Win32::FromUtf8(text);
    return CString(wide.c_str(), (int)wide.size());
}

inline CString ParmXml(const Rows& rows)
{
    CProject_VectorParmsTable set;
    set.InitFieldStr();
    for (const auto& r : rows)
    {
        const int row = set.InsertRow(0);
        set.SetAsString(_T("parmname"), row, Wide(r[0]));
        set.SetAsString(_T("parmvalue"), row, Wide(r[1]));
        set.SetAsString(_T("datatype"), row, Wide(r[2]));
    }
    CString xml;
    set.SaveDataSetXMLBuf(xml);
    return xml;
}

// The rows of the XML; one row "<not XML>" with the text when it is none.
inline Rows ParmXmlRows(const CString& xml)
{
    CProject_VectorParmsTable set;
    set.InitFieldStr();
    if (!set.LoadDataSetXMLBuf(xml, 1))
        return {{"<not XML>", Utf8(xml)}};
    Rows rows;
    for (int r = 1; r <= set.GetRowCount(); ++r)
        rows.push_back({Utf8(set.GetAsString(_T("parmname"), r)), Utf8(set.GetAsString(_T("parmvalue"), r)),
                        Utf8(set.GetAsString(_T("datatype"), r))});
    return rows;
}
} // namespace zvtest
