/*
 * Provides the product names, a message box that uses the short one as its default caption,
 * searches in data sets, and the slot for a drawing callback. The searches share one pattern:
 * resolve the field to a column once, then walk the rows from 1 and return the row number or -1.
 * The callback slot is static, so one registration serves all callers, and drawing requests are
 * passed straight to it.
 */
#include "LogicData/UIFunction.h"
#include "CommonBase/ZvIniFile.h"
#include "CommonBase/ZvMfcFun.h"
#include "DataSetLib/NDataModelDataSet.h"
#include "LogicData/CSoftShowTextInfoOpr.h"

CString CSoftShowTextInfoOpr::GetInfoFilePath()
{
    return ZvMfc::Fun::GetSysDataPath() + _T("\\SoftInfo.ini");
}

CString CSoftShowTextInfoOpr::GetFullSoftName()
{
    // The name comes from the ini file in the system data folder; the literal is the fallback
    // handed to GetValueS.
    return ZvFile::CIniFile(GetInfoFilePath())
        .GetValueS(_T("SoftShowText"), _T("FullSoftName"), _T("筑云建筑工程量计算软件"));
}

CString CSoftShowTextInfoOpr::GetSimSoftName()
{
    return ZvFile::CIniFile(GetInfoFilePath())
        .GetValueS(_T("SoftShowText"), _T("SimSoftName"), _T("筑云算量"));
}

namespace UIFunction
{
int ZVMessageBox(const CString& text, const CString& caption, UINT type)
{
    CString cap = caption.IsEmpty() ? CSoftShowTextInfoOpr::GetSimSoftName() : caption;
    // The stock icons of MessageBox lie in these bits: MB_YESNO alone (4) gains the warning icon,
    // while MB_YESNO | MB_ICONQUESTION (0x24) stays as it is.
    if ((type & 0x70) == 0)
        type |= MB_ICONWARNING;
    // The active window of the calling thread becomes the owner and is blocked while the box is
    // open. If the thread has none, the box has no owner.
    return ::MessageBoxW(::GetActiveWindow(), text, cap, type);
}

int FindInt_DataSet(const NDataModelDataSet* set, const CString& field, int value, int start)
{
    if (!set)
        return -1;
    const int column = set->GetColNum(field);
    if (column < 0)
        return -1;
    // Passing the last hit as start finds the next one: with hits in rows 2 and 5, start 0 gives
    // 2, start 2 gives 5 and start 5 gives -1. A negative start begins at row 1 like 0. Null
    // fields are skipped, so they are not taken for the value 0.
    for (int row = start < 0 ? 1 : start + 1; row <= set->GetRowCount(); ++row)
        if (!set->IsNull(column, row) && set->GetAsInteger(column, row) == value)
            return row;
    return -1;
}

namespace
{
// Serves both overloads: a null comType means no filter by sub-type, which a plain int could not
// express without giving up one of its values.
int FindString(const NDataModelDataSet* set, const CString& field, const CString& value, const int* comType)
{
    if (!set)
        return -1;
    const int column = set->GetColNum(field);
    if (column < 0)
        return -1;
    // Stays negative without a filter or when the set has no such field, and the check in the loop
    // is then skipped.
    const int subColumn = comType ? set->GetColNum(_T("SubComType")) : -1;
    for (int row = 1; row <= set->GetRowCount(); ++row)
    {
        if (set->GetAsString(column, row) != value)
            continue;
        if (subColumn >= 0)
        {
            // A text match of another sub-type does not end the search. The first fitting row
            // wins: for type 5 and equal texts with sub-types 3, 0 and 5, the row with 0 is
            // returned, not the type's own.
            const int sub = set->GetAsInteger(subColumn, row);
            if (sub != 0 && sub != *comType)
                continue;
        }
        return row;
    }
    return -1;
}
} // namespace

int FindString_DataSet(const NDataModelDataSet* set, const CString& field, const CString& value)
{
    return FindString(set, field, value, nullptr);
}

int FindString_DataSet(const NDataModelDataSet* set, const CString& field, const CString& value, int comType)
{
    return FindString(set, field, value, &comType);
}

void StringCompositorArray(const CStringArray& names, const CString& prefix, CStringArray& parts)
{
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
    {
        const CString& name = names.GetAt(i);
        // A name equal to the prefix gives an empty part, and an empty prefix gives each name
        // whole.
        if (name.GetLength() >= prefix.GetLength() && name.Left(prefix.GetLength()) == prefix)
            parts.Add(name.Mid(prefix.GetLength()));
    }
}

ZV_LogicCallBackFun::BuildOwnGanJinVectorFun ZV_LogicCallBackFun::s_pBuildOwnGanJinVector = nullptr;

int ZV_LogicCallBackFun::RegistBuildOwnGanJinVectorCallBack(BuildOwnGanJinVectorFun fn)
{
    // A null function leaves an earlier registration in force; removing it takes
    // UnRegistBuildOwnGanJinVectorCallBack, which returns 1 even when nothing was registered.
    if (!fn)
        return 0;
    s_pBuildOwnGanJinVector = fn;
    return 1;
}

int ZV_LogicCallBackFun::UnRegistBuildOwnGanJinVectorCallBack()
{
    s_pBuildOwnGanJinVector = nullptr;
    return 1;
}

ZV_LogicCallBackFun::BuildOwnGanJinVectorFun ZV_LogicCallBackFun::GetBuildOwnGanJinVectorCallBack()
{
    return s_pBuildOwnGanJinVector;
}

int ZV_LogicCallBackFun::BuildOwnGanJinVector(const CArray<CZVGePoint2d*>& points,
                                              const CArray<double>& bulges, int closed,
                                              const CStringArray& segmentTexts, const CStringArray& bendTexts,
                                              CMemFile* out)
{
    if (!s_pBuildOwnGanJinVector)
        return 0;
    // The callback's result is returned as it is, so a 0 may also come from the callback itself.
    return s_pBuildOwnGanJinVector(points, bulges, closed, segmentTexts, bendTexts, out);
}
} // namespace UIFunction
