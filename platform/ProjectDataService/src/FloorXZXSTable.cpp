#include "ProjectDataService/CAccessProject_FloorGJXXInfoTable.h"

#include "TableAccess.h"

using namespace ProjectDataServiceDetail;

int CAccessProject_FloorGJXXInfoTable::GetFloorGJXX_XZXS(int floorId, int comType, double& coefficient1,
                                                         double& coefficient2)
{
    std::unique_ptr<CZVSQLTableCtrl> cursor =
        Query(Connection(m_nDataBase),
              _T("SELECT mgxs, djxs FROM floor_xzxs WHERE floorid = ?1 AND comtype IN (?2, ?3) ")
              _T("ORDER BY (comtype = ?2) DESC, id LIMIT 1"),
              {floorId, comType, comType / 100 * 100});
    if (!cursor || !cursor->TableNextRow())
        return 0;
    double mg = 1.0, dj = 1.0;
    cursor->GetAsDouble(_T("mgxs"), mg);
    cursor->GetAsDouble(_T("djxs"), dj);
    coefficient1 = mg;
    coefficient2 = dj;
    return 1;
}
