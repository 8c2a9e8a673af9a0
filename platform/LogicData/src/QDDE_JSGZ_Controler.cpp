/*
 * Lists the calculation rules of an item from the SysDefRule table and lays the item's own
 * settings over their default values. The rows go into a data set of the caller, which needs the
 * fields that CQDDE_JSGZ_Com::InitFieldStr creates. The settings arrive as text and are matched to
 * the rows by parmid.
 */
#include "LogicData/CQDDE_JSGZ_Controler.h"

#include "CommonBase/ZvMfcFun.h"
#include "DataSetLib/CConnect_sqlite.h"
#include "DataSetLib/CZVSQLTableCtrl.h"
#include "DataSetLib/NDataModelDataSet.h"
#include "SysDataService/CConnectManager.h"
#include "SysDataService/CZvDataBase.h"

#include <map>

namespace
{
// Used both to create the columns and to copy them. A name added here must also be added to the
// SELECT in GetJSGZInfo.
const LPCTSTR kTextFields[] = {_T("parmid"), _T("parmname"), _T("initype"), _T("defvalue"), _T("listdata")};
}

CQDDE_JSGZ_Com::CQDDE_JSGZ_Com() : m_pDataSet(std::make_unique<NDataModelDataSet>()) {}
CQDDE_JSGZ_Com::~CQDDE_JSGZ_Com() = default;

void CQDDE_JSGZ_Com::InitFieldStr()
{
    // A new set instead of more fields on the old one, so a second call does not add the columns
    // twice. Rows held before are lost.
    m_pDataSet = std::make_unique<NDataModelDataSet>();
    m_pDataSet->AddField(_T("id"), ftInteger, 0);
    for (LPCTSTR field : kTextFields)
        m_pDataSet->AddField(field, ftWideString, 0);
}

CQDDE_JSGZ_Controler* CQDDE_JSGZ_Controler::Instance()
{
    static CQDDE_JSGZ_Controler instance;
    return &instance;
}

int CQDDE_JSGZ_Controler::GetJSGZInfo(int itemCode, const CString& ruleText, NDataModelDataSet* set)
{
    if (!set)
        return 0;
    // Removes the rows from the last to the first and leaves the fields in place, since the rows
    // below are written by field name.
    while (set->GetRowCount() > 0)
        set->DeleteRow(set->GetRowCount());
    CConnect_sqlite* connection = CConnectManager::Instance()->GetConnectCtrl(CZvDataBase::Application);
    if (!connection || !connection->IsOpen() || !connection->TableExists(_T("SysDefRule")))
        return 0;
    CString key;
    key.Format(_T("%d"), itemCode);
    std::map<CString, CString> rules;
    CStringArray entries;
    ZvMfc::Fun::SplitCString(ruleText, _T(";"), entries);
    for (const CString& entry : entries)
    {
        const int slash = entry.Find(_T('\\'));
        // Splits at the first backslash: "P1\5\6" gives name P1 and value "5\6". Entries with no
        // backslash or with nothing before it are skipped. emplace keeps the first value when a
        // name occurs twice.
        if (slash > 0)
            rules.emplace(entry.Left(slash), entry.Mid(slash + 1));
    }
    CZVSQLTableCtrl* raw = nullptr;
    // Compares the beginning of parmid with the item code as decimal digits: code 12 finds each
    // parmid that starts with "12".
    if (!connection->GetSQLTableCtrl(
            _T("SELECT id, parmid, parmname, initype, defvalue, listdata FROM SysDefRule ")
            _T("WHERE substr(parmid, 1, length(?1)) = ?1 ORDER BY id"),
            {key}, raw))
        return 0;
    std::unique_ptr<CZVSQLTableCtrl> cursor(raw);
    while (cursor->TableNextRow())
    {
        const int row = set->InsertRow(0);
        CString text;
        cursor->GetAsString(_T("id"), text);
        set->SetAsString(_T("id"), row, text);
        for (LPCTSTR field : kTextFields)
        {
            text.Empty();
            cursor->GetAsString(field, text);
            set->SetAsString(field, row, text);
        }
        // The setting replaces the default only in the set, not in the database. "P1\" clears the
        // default of P1, and a setting whose name matches no row read has no effect.
        const auto rule = rules.find(set->GetAsString(_T("parmid"), row));
        if (rule != rules.end())
            set->SetAsString(_T("defvalue"), row, rule->second);
    }
    // Tells a failed read from the normal end of the rows; a partly filled set is not handed out.
    if (cursor->HasError())
    {
        while (set->GetRowCount() > 0)
            set->DeleteRow(set->GetRowCount());
        return 0;
    }
    return 1;
}
