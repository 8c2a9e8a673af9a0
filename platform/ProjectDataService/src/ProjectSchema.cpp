/*
 * Decodes the embedded project SQL from UTF-8 and hands it to ZvDataBaseFile to be applied to the
 * caller's connection.
 */
#include "ProjectDataService/CProjectSchema.h"

#include "SysDataService/ZvDataBaseFile.h"
#include "Win32/Platform.h"

extern const char zv_project_sql[]; // sql/project.sql, embedded at build time

CString CProjectSchema::GetSQL()
{
    return CString(Win32::FromUtf8(zv_project_sql));
}

int CProjectSchema::Apply(CConnect_sqlite& connection)
{
    return ZvDataBaseFile::ApplySchema(connection, GetSQL());
}
