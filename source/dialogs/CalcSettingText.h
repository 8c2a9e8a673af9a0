#pragma once
// The text forms of the calculation-setting tables that other modules keep as one text
// each: rows at ';', cells at '$', the first row of a definition the column names, the
// first cell of every other row its key. A row holding "&&" is a check-box row where the
// form has one. The table the dialogs show has one text field per column name, the
// first the primary key, and the name "DATASet".
#include "MFC/Afx.h"

class NDbDataSet;

namespace CalcSettingText
{
void Rows(const CString& text, CStringArray& rows);
void Cells(const CString& row, CStringArray& cells);
bool IsCheckRow(const CString& row);

// The table of a definition already cut into rows: its fields from row 0, then one table
// row per later row with as many of its cells as there are columns (missing cells stay
// empty). With checkRows, a row holding "&&" is no table row; wantsCheck tells whether
// there was one. 0, and nothing built, for a definition of one row or none.
int BuildTable(const CStringArray& defRows, bool checkRows, CStringArray& colNames, NDbDataSet& table,
               bool& wantsCheck);

// The key of the k-th values row (from 0) that is no check-box row; fallback when there
// are not so many.
CString ValuesKey(const CStringArray& valueRows, int k, const CString& fallback);

// Plain values over the table: of the first rowCount values rows, a check-box row gives
// the caption (its first cell without "&&") and the state (its second cell "1"); every
// other row in turn writes its cells after the key into the next table row. True when a
// check-box row was read.
bool ReadValues(const CStringArray& valueRows, int rowCount, const CStringArray& colNames, NDbDataSet& table,
                CString& caption, bool& checked);
// Their written form: with a check-box part, "&&" + caption + "$1;" or "$0;" first; then
// the table rows joined by ';', each its key (ValuesKey, the table's key as fallback)
// and '$' before each further cell.
CString WriteValues(const CStringArray& valueRows, const CStringArray& colNames, const NDbDataSet& table,
                    bool checkPart, const CString& caption, bool checked);

// A code list: pairs at ';', each a display text and its code joined by "\". 1 when every
// pair has exactly those two parts and there is one at least; else 0, arrays empty.
int ParseCodePairs(const CString& list, CStringArray& display, CStringArray& code);
// The display text of the first pair of the code, else the code as it stands.
CString CodeToDisplay(const CString& code, const CStringArray& display, const CStringArray& codes);
// The code of the first pair of the display text, else the text as it stands.
CString DisplayToCode(const CString& text, const CStringArray& display, const CStringArray& codes);

// Coded values over the table: values row k gives the display texts of its codes to the
// cells after the key of table row k + 1; rows beyond the table are passed over.
void ReadCodes(const CStringArray& valueRows, const CStringArray& colNames, NDbDataSet& table,
               const CStringArray& display, const CStringArray& codes);
// Their written form: every table row as its key and '$' before the code of each further
// cell, with ';' after every row.
CString WriteCodes(const CStringArray& colNames, const NDbDataSet& table, const CStringArray& display,
                   const CStringArray& codes);

// The texts a pick list offers: the display texts of a list string, or, when it gives
// none, its items at ';'.
void PickListTexts(const CString& pickList, CStringArray& texts);
} // namespace CalcSettingText
