#include "ComponentRows.h"
#include "SL_UIFunction.h"

#include "ProjectDataService/CProject_ComponentsTable.h"

namespace ComponentRows
{
namespace
{
void LogUnread(LPCTSTR who, LPCTSTR table, const CString& why)
{
    CString text = CString(who) + _T(" 构件表") + table + _T("读取失败");
    if (!why.IsEmpty())
        text += _T(":") + why;
    SL_UIFunction::sendErrorMsg(text, 1000);
}
} // namespace

std::unique_ptr<CZVSQLTableCtrl> Take(int result, CZVSQLTableCtrl* cursor, LPCTSTR who, LPCTSTR table)
{
    std::unique_ptr<CZVSQLTableCtrl> owned(cursor);
    if (!result || !owned)
    {
        LogUnread(who, table, CString());
        return nullptr;
    }
    return owned;
}

bool Next(CZVSQLTableCtrl& cursor, Row& row, LPCTSTR who, LPCTSTR table)
{
    using Field = CProject_ComponentsTable::CFieldInfo;
    if (!cursor.TableNextRow())
    {
        if (cursor.HasError())
            LogUnread(who, table, cursor.GetLastErrorText());
        return false;
    }
    row = Row();
    cursor.GetAsInterger(Field::id, row.id);
    cursor.GetAsInterger(Field::comtype, row.comType);
    cursor.GetAsString(Field::comname, row.name);
    cursor.GetAsInterger(Field::floorid, row.floorId);
    return true;
}
} // namespace ComponentRows
