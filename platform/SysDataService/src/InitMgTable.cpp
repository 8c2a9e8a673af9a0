/*
 * Looks up la in the initmg table of the application database. The rows are read once, when the
 * first object is constructed, and shared through s_pRows until the last object is destroyed. The
 * application database must therefore be connected before the first object exists, or the shared
 * list stays empty for as long as any holder lives.
 */
#include "SysDataService/CAccessSysData_InitMgTable.h"

#include "DataSetLib/CZVSQLTableCtrl.h"
#include "SysDataService/CConnectManager.h"

#include <memory>

int CAccessSysData_InitMgTable::s_nHolders = 0;
std::vector<CAccessSysData_InitMgTable::Row>* CAccessSysData_InitMgTable::s_pRows = nullptr;

CAccessSysData_InitMgTable::CAccessSysData_InitMgTable()
{
    if (s_nHolders++ == 0)
        s_pRows = new std::vector<Row>(ReadRows());
}

CAccessSysData_InitMgTable::~CAccessSysData_InitMgTable()
{
    // The next object constructed after this reads the table afresh, which is how changed rows
    // come into view.
    if (--s_nHolders == 0)
    {
        delete s_pRows;
        s_pRows = nullptr;
    }
}

std::vector<CAccessSysData_InitMgTable::Row> CAccessSysData_InitMgTable::ReadRows()
{
    std::vector<Row> rows;
    CConnect_sqlite* connection = CConnectManager::Instance()->GetConnectCtrl(CZvDataBase::Application);
    CZVSQLTableCtrl* raw = nullptr;
    if (!connection || !connection->GetSQLTableCtrl(
                           _T("SELECT kzdj, gjlx, k, tqd, comtype, la FROM initmg ORDER BY id"), {}, raw))
        return rows;
    std::unique_ptr<CZVSQLTableCtrl> cursor(raw);
    while (cursor->TableNextRow())
    {
        Row row;
        cursor->GetAsString(_T("kzdj"), row.kzdj);
        cursor->GetAsString(_T("gjlx"), row.gjlx);
        cursor->GetAsString(_T("k"), row.k);
        cursor->GetAsString(_T("tqd"), row.tqd);
        cursor->GetAsInterger(_T("comtype"), row.comType);
        cursor->GetAsDouble(_T("la"), row.la);
        rows.push_back(row);
    }
    return rows;
}

int CAccessSysData_InitMgTable::GetLa(const CString& kzdj, const CString& gjlx, const CString& k,
                                      const CString& tqd, int comType, double& la)
{
    // Without a shared list the table is read for this call alone; read keeps those rows alive
    // while the reference below points at them.
    const std::vector<Row> read = s_pRows ? std::vector<Row>() : ReadRows();
    const std::vector<Row>& rows = s_pRows ? *s_pRows : read;
    const Row* general = nullptr;
    for (const Row& row : rows)
    {
        if (row.kzdj != kzdj || row.gjlx != gjlx || row.k != k || row.tqd != tqd)
            continue;
        // A row of the exact type wins wherever it stands. With rows of type 0 and then 302, type
        // 302 gets the second row's la and type 303 falls back to the first. A comType of 0 or
        // less can only get the general row.
        if (comType > 0 && row.comType == comType)
        {
            la = row.la;
            return 1;
        }
        if (row.comType == 0 && !general)
            general = &row;
    }
    // la is left as the caller set it when neither kind of row matches.
    if (!general)
        return 0;
    la = general->la;
    return 1;
}
