// The special-schematic text of the types 403, 505, 508, 806 and 807: quantities whose
// values are small tables computed from the schematic's parameters.
//
// Template and text: items joined by "|", each "display&name&value&grid"; a grid is
// "caption\name\formula;...$value;..." with one value per column, "-1000" standing for
// "compute it from the column's formula". The text is the template with every such cell
// computed and, for every item whose grid has a row, the value the row's sum.
#include "CGJ_UIControl.h"

#include "CVectorViewParm_SLParms.h"
#include "SL_UIFunction.h"

#include "CommonBase/ZvCalc.h"
#include "CommonBase/ZvMfcFun.h"
#include "DataSetLib/NDataModelDataSet.h"
#include "LogicData/CProject_VectorParmsTable.h"
#include "LogicData/CZVVectorEntityInfo.h"
#include "LogicData/UIFunction.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "UtilityOps/CTiming.h"

#include <memory>
#include <stdexcept>

namespace
{
void Message(const CString& text)
{
    UIFunction::ZVMessageBox(text, _T(""), 0);
}

bool IsNameChar(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9');
}

// A run of digits is a number of the formula ("L*2", "0.5"), never a parameter's name.
bool IsNumber(const CString& name)
{
    if (name.IsEmpty())
        return false;
    for (int i = 0; i < name.GetLength(); ++i)
        if (name[i] < L'0' || name[i] > L'9')
            return false;
    return true;
}

CString Join(const CStringArray& parts, LPCTSTR separator)
{
    CString text;
    for (INT_PTR i = 0; i < parts.GetSize(); ++i)
        text += (i ? separator : _T("")) + parts[i];
    return text;
}
} // namespace

int CGJ_UIControl::ReCalSpecVectorInfo(int comId, CString vectorId, CString& info)
{
    LoadVectorByRunMode(_wtoi(vectorId), vectorId);
    CProject_VectorParmsTable* rawVectorParms = nullptr;
    CAccessProject_ComponentsTable().GetVectorParmDataSet(comId, rawVectorParms);
    std::unique_ptr<CProject_VectorParmsTable> vectorParms(rawVectorParms);
    if (vectorParms)
        m_pVectorView->SetParmValue_DataSet_GraphSL(vectorParms.get());
    return ReSetSpecVectorInfo(comId, vectorId, info);
}

int CGJ_UIControl::GetVectorParmInfo(int comId, int, CString& specInfo)
{
    const CZVVectorEntityInfo* entity = CSLComponentManager::Instance()->GetVectorEntityInfo(comId);
    if (!entity)
        return 0;
    specInfo = entity->GetVectorSpecInfo();
    return 1;
}

int CGJ_UIControl::ReSetSpecVectorInfo(int comId, CString vectorId, CString& info)
{
    CTiming timing(_T("CGJ_UIControl::ReSetSpecVectorInfo"), true, _T("CGJ_UIControl"));
    CString specInfo;
    if (!GetVectorParmInfo(comId, _wtoi(vectorId), specInfo) || specInfo.GetLength() < 10)
        return 0;
    CStringArray items, computed;
    ZvMfc::Fun::SplitCString(specInfo, _T("|"), items);
    for (const CString& item : items)
    {
        CStringArray parts;
        ZvMfc::Fun::SplitCString(item, _T("&"), parts);
        if (parts.GetSize() != 4)
        {
            Message(item + _T("&个数不对格式出错."));
            return 0;
        }
        NDataModelDataSet table;
        SpecVector_CalChildTable(parts[3], &table);
        CString value = parts[2];
        if (table.GetRowCount() > 0)
        {
            // Summed in single precision, as the stored texts always were.
            float sum = 0;
            for (int c = 0; c < table.GetFieldCount(); ++c)
                sum += (float)_wtof(table.GetAsString(c, 1));
            value.Format(_T("%.3f"), (double)sum);
        }
        SL_UIFunction::TraceDataSet(&table);
        CString grid;
        SpecVector_SaveChildTable(parts[3], &table, grid);
        computed.Add(parts[0] + _T("&") + parts[1] + _T("&") + value + _T("&") + grid);
    }
    info = Join(computed, _T("|"));
    return 1;
}

int CGJ_UIControl::SpecVector_CalChildTable(CString gridText, NDataModelDataSet* table)
{
    int step = 0;
    try
    {
        CStringArray parts;
        ZvMfc::Fun::SplitCString(gridText, _T("$"), parts);
        if (parts.GetSize() != 2)
        {
            Message(_T("Grid格式出错，$个数不对") + gridText);
            return 0;
        }
        CStringArray columns, names, formulas;
        ZvMfc::Fun::SplitCString(parts[0], _T(";"), columns);
        for (const CString& column : columns)
        {
            CStringArray fields;
            ZvMfc::Fun::SplitCString(column, _T("\\"), fields);
            if (fields.GetSize() != 3)
            {
                Message(_T("Grid格式出错，\\个数不对") + gridText);
                return 0;
            }
            names.Add(fields[1]);
            formulas.Add(fields[2]);
        }
        step = 1;
        for (const CString& name : names)
            table->AddField(name, 15, 0);
        if (names.IsEmpty())
            throw std::out_of_range("a grid without columns has no key");
        table->SetFieldPK(table->GetColNum(names[0]), 1);
        step = 2;
        const int row = table->InsertRow(0);
        CStringArray values;
        ZvMfc::Fun::SplitCString(parts[1], _T(";"), values);
        for (INT_PTR i = 0; i < values.GetSize(); ++i)
        {
            // A value beyond the columns (or beyond the fields, when two columns share a
            // name) has no cell: what fits stays.
            if (i >= formulas.GetSize() || (int)i >= table->GetFieldCount())
                throw std::out_of_range("more values than columns");
            CString cell = values[i];
            if (cell == _T("-1000"))
                SpecVector_CalVectorParms(formulas[i], cell);
            table->SetAsString((int)i, row, cell);
        }
    }
    catch (...)
    {
        CString text;
        text.Format(_T("Grid2出错，%d"), step);
        Message(text);
    }
    return 1;
}

int CGJ_UIControl::SpecVector_CalVectorParms(CString formula, CString& value)
{
    CString expression;
    while (!formula.IsEmpty())
    {
        int i = 0;
        while (i < formula.GetLength() && IsNameChar(formula[i]))
            ++i;
        CString name, op;
        if (i < formula.GetLength())
        {
            name = formula.Left(i);
            op = formula.Mid(i, 1);
            formula = formula.Mid(i + 1);
        }
        else
        {
            name = formula;
            formula.Empty();
        }
        CString text;
        if (IsNumber(name))
            text = name;
        else
        {
            text = m_pVectorView->GetParmValue(name);
            if (!name.IsEmpty() && text.IsEmpty())
                text = _T("0");
        }
        expression += text + op;
    }
    double x = zvcommon::Calc(expression);
    if (x < 0.0001)
        x = 0;
    value = ZvMfc::Fun::DoubleToString(x, 3);
    return 1;
}

int CGJ_UIControl::SpecVector_SaveChildTable(CString gridText, NDataModelDataSet* table, CString& out)
{
    int step = 0;
    try
    {
        CStringArray parts;
        ZvMfc::Fun::SplitCString(gridText, _T("$"), parts);
        if (parts.GetSize() != 2)
        {
            Message(_T("Grid格式出错，$个数不对") + gridText);
            return 0;
        }
        out = parts[0];
        if (!table)
        {
            Message(_T("Parm2Data为空"));
            return 0;
        }
        if (table->GetRowCount() == 0)
            return 0;
        step = 1;
        CString values;
        for (int c = 0; c < table->GetFieldCount(); ++c)
            values += table->GetAsString(c, 1) + _T(";");
        out = out + _T("$") + values;
        return 1;
    }
    catch (...)
    {
        CString text;
        text.Format(_T("Grid2Save出错，%d"), step);
        Message(text);
    }
    return 1;
}
