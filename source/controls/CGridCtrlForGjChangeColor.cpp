/*
 * Paints the colour cells by walking the bound table, turning each stored integer into a COLORREF
 * and setting it as the cell's background.
 */
#include "controls/CGridCtrlForGjChangeColor.h"

#include "DataSetLib/NDataModelDataSet.h"
#include "ObjectARX/AcCmColor.h"
#include "ProjectDataService/CProject_LayerInfoTable.h"

CGridCtrlForGjChangeColor::CGridCtrlForGjChangeColor() : CTreeGridCtrlForDataSet(0, 0, 0, 0) {}

CGridCtrlForGjChangeColor::~CGridCtrlForGjChangeColor() = default;

COLORREF CGridCtrlForGjChangeColor::ScreenColour(int value)
{
    // Unsigned, so that the shift brings in no sign bits: 0xC2FF8000 gives RGB(255, 128, 0),
    // 0xC3000001 the index 1.
    const DWORD bits = (DWORD)value;
    if ((bits >> 24) == 0xC2)
        return RGB((bits >> 16) & 0xFF, (bits >> 8) & 0xFF, bits & 0xFF);
    return acedGetRGB((int)(bits & 0xFF));
}

int CGridCtrlForGjChangeColor::ReSetInputMode(int mode)
{
    NDataModelDataSet* set = m_pDataSet;
    if (!set || (mode != 0 && mode != 1))
        return 1;
    for (int i = 1; i <= set->GetRowCount(); ++i)
    {
        // A type code divisible by 100 marks a group: 300 is skipped, 302 is painted.
        if (set->GetAsInteger(CProject_LayerInfoTable::CFieldInfo::comtype, i) % 100 == 0)
            continue; // a group row
        CGridCellBase* cell = GetCell(i, 1);
        if (!cell)
            continue;
        const int value = set->GetAsInteger(mode == 0 ? _T("color") : _T("showcolor"), i);
        cell->SetBackClr(ScreenColour(value));
    }
    return 1;
}
