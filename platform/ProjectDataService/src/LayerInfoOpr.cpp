#include "ProjectDataService/CProjectLayerInfoOpr.h"
#include "SysDataService/CZvDataBase.h"
#include "TableAccess.h"

using namespace ProjectDataServiceDetail;

namespace
{
// The statement names its column itself: the colour goes in as a bound value.
int SetTypeColour(LPCTSTR sql, int comType, int color)
{
    CConnect_sqlite* connection = Connection(CZvDataBase::Project);
    return connection && connection->ExecuteSQL(sql, {color, comType}) ? 1 : 0;
}
} // namespace

int CProjectLayerInfoOpr::SetLayerColor(int comType, int color)
{
    return SetTypeColour(_T("UPDATE layerinfo SET color = ?1 WHERE comtype = ?2"), comType, color);
}

int CProjectLayerInfoOpr::SetLayerShowColor(int comType, int color)
{
    return SetTypeColour(_T("UPDATE layerinfo SET showcolor = ?1 WHERE comtype = ?2"), comType, color);
}
