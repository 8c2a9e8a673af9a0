#pragma once
// LogicData's user-interface helpers: its message box and the callbacks that other
// modules register with the logic library.
#include "GeometryBase/CZVGePoint2d.h"
#include "MFC/Afx.h"

class NDataModelDataSet;

namespace UIFunction
{
// An empty caption shows the short product name; a type without an icon gets the
// warning icon. Returns the button chosen.
int ZVMessageBox(const CString& text, const CString& caption, UINT type);

// The number of the first row after row start (0: from the first row) whose field holds
// the value as an integer; -1 when there is none, for a null set or an unknown field.
int FindInt_DataSet(const NDataModelDataSet* set, const CString& field, int value, int start);

// The number of the first row whose field holds the text (compared exactly); -1 when
// there is none, for a null set or an unknown field.
int FindString_DataSet(const NDataModelDataSet* set, const CString& field, const CString& value);
// The same among the rows of the component type's own sub-type: a row whose
// "SubComType" is 0 or the type itself (sets without that field: every row).
int FindString_DataSet(const NDataModelDataSet* set, const CString& field, const CString& value, int comType);

// Appends to parts, for each name that begins with prefix, what follows the prefix;
// names that do not begin with it give nothing.
void StringCompositorArray(const CStringArray& names, const CString& prefix, CStringArray& parts);

class ZV_LogicCallBackFun
{
public:
    typedef int (*BuildOwnGanJinVectorFun)(const CArray<CZVGePoint2d*>& points, const CArray<double>& bulges,
                                           int closed, const CStringArray& segmentTexts,
                                           const CStringArray& bendTexts, CMemFile* out);
    // 1 when stored, 0 for a null function; a later registration replaces the earlier one.
    static int RegistBuildOwnGanJinVectorCallBack(BuildOwnGanJinVectorFun fn);
    static int UnRegistBuildOwnGanJinVectorCallBack();
    static BuildOwnGanJinVectorFun GetBuildOwnGanJinVectorCallBack();
    // Draws an own rebar schematic through the registered callback; 0 when none is registered.
    static int BuildOwnGanJinVector(const CArray<CZVGePoint2d*>& points, const CArray<double>& bulges,
                                    int closed, const CStringArray& segmentTexts,
                                    const CStringArray& bendTexts, CMemFile* out);

private:
    static BuildOwnGanJinVectorFun s_pBuildOwnGanJinVector;
};
} // namespace UIFunction
