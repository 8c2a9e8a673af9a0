/*
 * Gives the project's components the bill and quota items that a separate base file keeps as
 * templates per component type. A run connects the base, opens a project transaction and maps
 * types to template ids; it then walks types and floors, and the innermost SetQdde hands the items
 * to the single components. InsertComponent works in the other direction and adds to the base the
 * component rows of listed types it lacks. The readers of the base share one extern connection,
 * which has to be open before they are called; only the SetQdde overload with the two lists opens
 * it itself.
 */
#include "CZvAutoSetQdde.h"
#include "project/ZfBaseFun.h"

#include "CommonBase/ZvMfcFun.h"
#include "ComponentService/CGJType_ListArray.h"
#include "DataSetLib/CZVSQLTableCtrl.h"
#include "LogicData/CProject_QDDE_UITable.h"
#include "ProjectDataService/CAccessProject_ComponentQDDETable.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_FloorTable.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "ProjectDataService/CExternComponentQDDETable.h"
#include "ProjectDataService/CExternComponentsTable.h"
#include "ProjectDataService/CExternConnectTransaction.h"
#include "ProjectDataService/CProjectFolder.h"
#include "SysDataService/CConnectManager.h"
#include "SysDataService/CProjectConnectTransaction.h"

#include <memory>

using namespace ZfBaseFun;
using ComField = CProject_ComponentsTable::CFieldInfo;

CZvAutoSetQdde::CZvAutoSetQdde() = default;
CZvAutoSetQdde::CZvAutoSetQdde(const CZvAutoSetQdde& other) = default;
CZvAutoSetQdde& CZvAutoSetQdde::operator=(const CZvAutoSetQdde& other) = default;
CZvAutoSetQdde::~CZvAutoSetQdde() = default;

CString CZvAutoSetQdde::GetZfBasePath()
{
    return CConnectManager::Instance()->GetFileDir(CZvDataBase::Project) + _T("\\") +
           CProjectFolder::ZfBaseFileName;
}

// If several rows hold the same type, the id of the last one stays in the map. A null set adds
// nothing.
void CZvAutoSetQdde::GetComTypeComIdMap(std::map<int, int>& comTypeComId)
{
    std::unique_ptr<CProject_ComponentsTable> components(CExternComponentsTable(_T(":memory:")).GetDataSet());
    for (int row = 1; components && row <= components->GetRowCount(); ++row)
        comTypeComId[components->GetAsInteger(ComField::comtype, row)] =
            components->GetAsInteger(ComField::id, row);
}

int CZvAutoSetQdde::SetQdde(int noConnect)
{
    CUIntArray floorIds, comTypes;
    GetFloorComType(floorIds, comTypes);
    return SetQdde(floorIds, comTypes, noConnect);
}

int CZvAutoSetQdde::SetQdde(const CUIntArray& floorIds, const CUIntArray& comTypes, int noConnect)
{
    // Declared first, so that the base goes only after the project's transaction ended.
    std::unique_ptr<CExternConnectScope> base;
    // A caller that passes a nonzero noConnect must already hold the base connection, since the
    // map and the templates are read through it below.
    if (!noConnect)
    {
        const CString path = GetZfBasePath();
        base = std::make_unique<CExternConnectScope>(path);
        if (!base->IsConnected())
        {
            LogError(_T("做法库连接失败:") + path);
            return 0;
        }
    }
    // The run is one unit: a step that fails leaves every component as it was.
    CProjectConnectTransaction transaction;
    if (!transaction.IsActive())
    {
        LogError(_T("清单定额套用失败:工程未打开或不能写入"));
        return 0;
    }
    InitMap();
    int done = 1;
    // The first failing step clears done and so ends both loops. A type without a template is
    // passed over and does not count as a failure.
    for (int t = 0; done && t < comTypes.GetSize(); ++t)
    {
        const int comType = (int)comTypes.GetAt(t);
        if (m_mapComTypeComId.find(comType) == m_mapComTypeComId.end())
            continue;
        for (int f = 0; done && f < floorIds.GetSize(); ++f)
            done = SetQdde((int)floorIds.GetAt(f), comType);
    }
    if (done && transaction.Commit())
        return 1;
    // The error text is fetched before the rollback, so that it is still the one the failed step
    // left.
    const CString error =
        CConnectManager::Instance()->GetConnectCtrl(CZvDataBase::Project)->GetLastErrorText();
    transaction.Rollback();
    LogError(_T("清单定额套用失败,已撤销:") + error);
    return 0;
}

// Returns 1 also when there is nothing to assign. A 0 can come after some components were already
// rewritten, so the caller has to hold a transaction and roll it back.
int CZvAutoSetQdde::SetQdde(int floorId, int comType)
{
    auto found = m_mapComTypeComId.find(comType);
    if (found == m_mapComTypeComId.end())
        return 1;
    // For type 101 the special-shaped template is looked up under 101 x 1000 = 101000.
    auto variant = m_mapComTypeComId.find(comType * YxTypeFactor);
    CExternComponentQDDETable base;
    CProject_QDDE_UITable* raw = nullptr;
    // A set that cannot be read (-1) is a failure; a component without items gives none (0).
    if (base.GetComID_QDDEDataSet(found->second, raw) < 0)
        return 0;
    std::unique_ptr<CProject_QDDE_UITable> templateItems(raw);
    // templateItems owns the first set now. Without this reset a type that has no variant would
    // hand the same pointer to variantItems, and the set would be deleted twice.
    raw = nullptr;
    if (variant != m_mapComTypeComId.end() && base.GetComID_QDDEDataSet(variant->second, raw) < 0)
        return 0;
    std::unique_ptr<CProject_QDDE_UITable> variantItems(raw);

    // A set without bill or quota items would take from the components the items they
    // have and give them none.
    NDataModelDataSet* forTemplate = HasQddeInfo(templateItems.get()) ? templateItems.get() : nullptr;
    NDataModelDataSet* forVariant = HasQddeInfo(variantItems.get()) ? variantItems.get() : nullptr;
    if (!forTemplate && !forVariant)
        return 1;

    CZVSQLTableCtrl* rows = nullptr;
    if (!CAccessProject_ComponentsTable().GetTableCtrl_FloorComType(floorId, comType, rows) || !rows)
        return 0;
    std::unique_ptr<CZVSQLTableCtrl> cursor(rows);
    CAccessProject_ComponentQDDETable project;
    while (cursor->TableNextRow())
    {
        int comId = 0, type = 0;
        cursor->GetAsInterger(ComField::id, comId);
        cursor->GetAsInterger(ComField::comtype, type);
        // Not special-shaped unless the section says so: one that cannot be told keeps
        // to the template.
        int mode = 1;
        if (forVariant && HasYxVariant(type))
            CComponentsContainer::CheckVectorMode(comId, mode);
        // Mode 0 with a usable variant takes the variant, everything else the template. If only
        // the variant has items, an ordinary component gets a null here and keeps what it has.
        NDataModelDataSet* items = mode == 0 && forVariant ? forVariant : forTemplate;
        if (items && !project.SetComID_NewQDDEDataSet(comId, items))
            return 0;
    }
    // The loop ends on the last row as well as on a read error, so the cursor is asked which of
    // the two it was.
    return cursor->HasError() ? 0 : 1;
}

// Rows count from 1. A null set counts as one without items, which lets the caller pass a variant
// that was not found.
int CZvAutoSetQdde::HasQddeInfo(NDataModelDataSet* set)
{
    for (int row = 1; set && row <= set->GetRowCount(); ++row)
    {
        const int rowType = set->GetAsInteger(CProject_QDDE_UITable::CFieldInfo::RowType, row);
        if (rowType == QddeRowType_DE || rowType == QddeRowType_QD)
            return 1;
    }
    return 0;
}

void CZvAutoSetQdde::InitMap()
{
    GetComTypeComIdMap(m_mapComTypeComId);
}

void CZvAutoSetQdde::GetFloorComType(CUIntArray& floorIds, CUIntArray& comTypes)
{
    CAccessProject_FloorTable().GetFloorIdAry(floorIds);
    CAccessProject_ComponentsTable().GetComType(comTypes);
}

// Works on a base that is already connected, and returns before any transaction starts when no
// type is missing.
int CZvAutoSetQdde::InsertComponent()
{
    CUIntArray missing;
    GetNotInComType(missing);
    if (missing.GetSize() == 0)
        return 1;

    CExternConnectTransaction transaction;
    CExternComponentsTable table(_T(":memory:"));
    std::unique_ptr<CProject_ComponentsTable> components(table.GetDataSet());
    // The new rows are collected in an empty set of the same table, apart from the existing ones.
    std::unique_ptr<CProject_ComponentsTable> added(table.GetEmptyDataSet());
    if (!components || !added)
    {
        LogError(_T("做法库没有构件表"));
        return 0;
    }
    // New ids go on from the highest in the base: with 12 there and types 101 and 305 missing, 101
    // gets 13, its variant 101000 gets 14 and 305 gets 15.
    int maxId = SortAndGetMaxId(*components);
    auto addRow = [&](int comType)
    {
        const int row = added->InsertRow(0);
        added->SetAsInteger(ComField::comtype, row, comType);
        added->SetAsInteger(ComField::id, row, ++maxId);
    };
    for (int i = 0; i < missing.GetSize(); ++i)
    {
        const int comType = (int)missing.GetAt(i);
        addRow(comType);
        if (HasYxVariant(comType))
            addRow(comType * YxTypeFactor);
    }
    if (added->DoSqlUpdate() && transaction.Commit())
        return 1;
    transaction.Rollback();
    LogError(_T("做法库构件写入失败:") + added->GetLastErrorText());
    return 0;
}

void CZvAutoSetQdde::GetNotInComType(CUIntArray& comTypes)
{
    comTypes.RemoveAll();
    std::set<int> present;
    GetExternComType(present);
    CUIntArray listed;
    GetProjectComType(listed);
    for (int i = 0; i < listed.GetSize(); ++i)
        if (present.find((int)listed.GetAt(i)) == present.end())
            comTypes.Add(listed.GetAt(i));
}

// A null set leaves the result empty, so the listed types all look missing; InsertComponent then
// stops at its own check of the table.
void CZvAutoSetQdde::GetExternComType(std::set<int>& comTypes)
{
    std::unique_ptr<CProject_ComponentsTable> components(CExternComponentsTable(_T(":memory:")).GetDataSet());
    for (int row = 1; components && row <= components->GetRowCount(); ++row)
        comTypes.insert(components->GetAsInteger(ComField::comtype, row));
}

void CZvAutoSetQdde::GetProjectComType(CUIntArray& comTypes)
{
    CStringArray entries;
    CGJType_ListArray::Instance()->GetAllComTypeArray(entries);
    for (int i = 0; i < entries.GetSize(); ++i)
    {
        CStringArray parts;
        ZvMfc::Fun::SplitCString(entries.GetAt(i), _T("|"), parts);
        if (parts.GetSize() != 2)
            continue;
        const int code = _wtoi(parts.GetAt(0));
        // Multiples of 100 are left out: 101 is kept, 200 is not. A first part that is no number
        // reads as 0 and drops out the same way.
        if (code % 100 != 0)
            comTypes.Add((UINT)code);
    }
}
