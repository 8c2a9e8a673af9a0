#include "CalcSettingText.h"

#include "CommonBase/ZvMfcFun.h"
#include "CommonBase/zvcommon.h"
#include "DataSetLib/FieldType.h"
#include "DataSetLib/NDbDataSet.h"

namespace CalcSettingText
{
void Rows(const CString& text, CStringArray& rows)
{
    rows.RemoveAll();
    ZvMfc::Fun::SplitCString(text, _T(";"), rows);
}

void Cells(const CString& row, CStringArray& cells)
{
    cells.RemoveAll();
    ZvMfc::Fun::SplitCString(row, _T("$"), cells);
}

bool IsCheckRow(const CString& row)
{
    return row.Find(_T("&&")) >= 0;
}

int BuildTable(const CStringArray& defRows, bool checkRows, CStringArray& colNames, NDbDataSet& table,
               bool& wantsCheck)
{
    wantsCheck = false;
    if (defRows.GetSize() <= 1)
        return 0;
    Cells(defRows[0], colNames);
    for (INT_PTR c = 0; c < colNames.GetSize(); ++c)
    {
        const int column = table.AddField(colNames[c], ftWideString, 0);
        if (c == 0 && column >= 0)
            table.SetFieldPK(column, 1);
    }
    table.SetTableName(_T("DATASet"));
    for (INT_PTR i = 1; i < defRows.GetSize(); ++i)
    {
        if (checkRows && IsCheckRow(defRows[i]))
        {
            wantsCheck = true;
            continue;
        }
        CStringArray cells;
        Cells(defRows[i], cells);
        const int row = table.InsertRow(0);
        for (INT_PTR c = 0; c < colNames.GetSize() && c < cells.GetSize(); ++c)
            table.SetAsString(colNames[c], row, cells[c]);
    }
    return 1;
}

CString ValuesKey(const CStringArray& valueRows, int k, const CString& fallback)
{
    int seen = 0;
    for (INT_PTR i = 0; i < valueRows.GetSize(); ++i)
    {
        if (IsCheckRow(valueRows[i]))
            continue;
        if (seen++ == k)
        {
            CStringArray cells;
            Cells(valueRows[i], cells);
            return cells.IsEmpty() ? CString() : cells[0];
        }
    }
    return fallback;
}

bool ReadValues(const CStringArray& valueRows, int rowCount, const CStringArray& colNames, NDbDataSet& table,
                CString& caption, bool& checked)
{
    bool read = false;
    int k = 0;
    for (int i = 0; i < rowCount && i < valueRows.GetSize(); ++i)
    {
        CStringArray cells;
        Cells(valueRows[i], cells);
        if (IsCheckRow(valueRows[i]))
        {
            caption = cells.IsEmpty() ? CString() : cells[0];
            caption.Replace(_T("&&"), _T(""));
            checked = cells.GetSize() > 1 && cells[1] == _T("1");
            read = true;
            continue;
        }
        if (++k > table.GetRowCount())
            continue;
        for (INT_PTR c = 1; c < colNames.GetSize() && c < cells.GetSize(); ++c)
            table.SetAsString(colNames[c], k, cells[c]);
    }
    return read;
}

CString WriteValues(const CStringArray& valueRows, const CStringArray& colNames, const NDbDataSet& table,
                    bool checkPart, const CString& caption, bool checked)
{
    CString text;
    if (checkPart)
        text = _T("&&") + caption + _T("$") + (checked ? _T("1;") : _T("0;"));
    for (int row = 1; row <= table.GetRowCount(); ++row)
    {
        if (row > 1)
            text += _T(";");
        const CString key = colNames.IsEmpty() ? CString() : table.GetAsString(colNames[0], row);
        text += ValuesKey(valueRows, row - 1, key);
        for (INT_PTR c = 1; c < colNames.GetSize(); ++c)
            text += _T("$") + table.GetAsString(colNames[c], row);
    }
    return text;
}

void ReadCodes(const CStringArray& valueRows, const CStringArray& colNames, NDbDataSet& table,
               const CStringArray& display, const CStringArray& codes)
{
    for (int k = 0; k < valueRows.GetSize() && k < table.GetRowCount(); ++k)
    {
        CStringArray cells;
        Cells(valueRows[k], cells);
        for (INT_PTR c = 1; c < colNames.GetSize() && c < cells.GetSize(); ++c)
            table.SetAsString(colNames[c], k + 1, CodeToDisplay(cells[c], display, codes));
    }
}

CString WriteCodes(const CStringArray& colNames, const NDbDataSet& table, const CStringArray& display,
                   const CStringArray& codes)
{
    CString text;
    for (int row = 1; row <= table.GetRowCount(); ++row)
    {
        text += colNames.IsEmpty() ? CString() : table.GetAsString(colNames[0], row);
        for (INT_PTR c = 1; c < colNames.GetSize(); ++c)
            text += _T("$") + DisplayToCode(table.GetAsString(colNames[c], row), display, codes);
        text += _T(";");
    }
    return text;
}

int ParseCodePairs(const CString& list, CStringArray& display, CStringArray& code)
{
    display.RemoveAll();
    code.RemoveAll();
    CStringArray pairs;
    ZvMfc::Fun::SplitCString(list, _T(";"), pairs);
    for (INT_PTR i = 0; i < pairs.GetSize(); ++i)
    {
        CStringArray parts;
        ZvMfc::Fun::SplitCString(pairs[i], _T("\\"), parts);
        if (parts.GetSize() != 2)
        {
            display.RemoveAll();
            code.RemoveAll();
            return 0;
        }
        display.Add(parts[0]);
        code.Add(parts[1]);
    }
    return display.IsEmpty() ? 0 : 1;
}

CString CodeToDisplay(const CString& code, const CStringArray& display, const CStringArray& codes)
{
    for (INT_PTR i = 0; i < codes.GetSize() && i < display.GetSize(); ++i)
        if (codes[i] == code)
            return display[i];
    return code;
}

CString DisplayToCode(const CString& text, const CStringArray& display, const CStringArray& codes)
{
    for (INT_PTR i = 0; i < display.GetSize() && i < codes.GetSize(); ++i)
        if (display[i] == text)
            return codes[i];
    return text;
}

void PickListTexts(const CString& pickList, CStringArray& texts)
{
    CStringArray values;
    zvcommon::Split(pickList, _T(";"), _T("\\"), texts, values);
    if (texts.IsEmpty())
        ZvMfc::Fun::SplitCString(pickList, _T(";"), texts);
}
} // namespace CalcSettingText
