#pragma once
// The component choosers read component rows through a cursor that a table hands out;
// the cursor is theirs to delete however they leave.
#include "DataSetLib/CZVSQLTableCtrl.h"

#include "MFC/Afx.h"

#include <memory>

namespace ComponentRows
{
struct Row
{
    int id = 0;
    int comType = 0;
    CString name;
    int floorId = 0;
};

// Takes the cursor that the table's call handed out (1 and a cursor, else 0): null when
// there is none, and the table is then logged as not read.
std::unique_ptr<CZVSQLTableCtrl> Take(int result, CZVSQLTableCtrl* cursor, LPCTSTR who, LPCTSTR table);
// The next row's fields: false at the end; a step that fails is logged.
bool Next(CZVSQLTableCtrl& cursor, Row& row, LPCTSTR who, LPCTSTR table);
} // namespace ComponentRows
