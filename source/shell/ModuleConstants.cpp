// The module's constants and its small text and folder helpers.
#include "ModuleConstants.h"
#include "SL_UIFunction.h"

#include "ModuleGlobals.h"

#include "CommonBase/ZvMfcFun.h"

const CString QDDE_UNIT_LIST(
    _T("m\\m2\\m3\\mm\\mm*mm\\吨\\千克\\个\\根\\座\\榀\\块\\套\\只\\樘\\副\\项\\台次\\把\\扇"));

const CString GJCOLOR_GRID_HEADER(
    _T("<GridSet>   <GridHeaderFace>    <Section Alignment=\"left\" Fix=\"FALSE\" Caption=\"构件类型\" ")
    _T("Width=\"202\" ColumnName=\"comtypename\" DisEnable=\"TRUE\"/>   <Section Alignment=\"center\" ")
    _T("Fix=\"FALSE\" Caption=\"二维颜色\" HeaderAlignment=\"center\" Width=\"396\" ")
    _T("ColumnName=\"colorshow\" ")
    _T("DisEnable=\"TRUE\" />   </GridHeaderFace>    </GridSet>   "));

const CString INSERT_PT_BG_PARMNAME(_T("Insert_Pt_Bg"));

CString SysDataFilePath(const CString& name)
{
    static const CString folderName(_T("\\SysData"));
    CString relative = name;
    if (relative.Left(folderName.GetLength()).CompareNoCase(folderName) == 0 &&
        (relative.GetLength() == folderName.GetLength() || relative[folderName.GetLength()] == _T('\\')))
        relative = relative.Mid(folderName.GetLength());
    if (!relative.IsEmpty() && relative[0] != _T('\\'))
        relative = _T("\\") + relative;
    return ZvMfc::Fun::GetSysDataPath(g_hInstance) + relative;
}

int IsStringInArray(CString text, const CStringArray& list)
{
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (list.GetAt(i) == text)
            return 1;
    return 0;
}

namespace SL_UIFunction
{
int SplitCString(const CString& text, CStringArray& keys, CStringArray& values)
{
    CStringArray items;
    ZvMfc::Fun::SplitCString(text, _T(";"), items);
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
    {
        const CString& item = items.GetAt(i);
        CStringArray parts;
        ZvMfc::Fun::SplitCString(item, _T("$"), parts);
        // Exactly one "$" with a value after it: "a$b$" splits into two parts as well.
        if (parts.GetSize() != 2 || item.Find(_T('$')) != item.ReverseFind(_T('$')))
            return 0;
        keys.Add(parts.GetAt(0));
        values.Add(parts.GetAt(1));
    }
    return 1;
}

void GetDirFiles(const CString& folder, const CString& extension, CStringArray& result)
{
    WIN32_FIND_DATAW found;
    HANDLE search = ::FindFirstFileW(folder + _T("\\*.") + extension, &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do
        result.Add(folder + _T("\\") + found.cFileName);
    while (::FindNextFileW(search, &found));
    ::FindClose(search);
}
} // namespace SL_UIFunction
