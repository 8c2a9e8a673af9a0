/*
 * Recomputes data derived from components and libraries and stores it back in the project: section
 * notes, schematic information and the node ids of bill and quota items. The passes over
 * components share ForEachComponent. The two item passes hold a CPassLibrary while they load a
 * lookup from their library, then let UpdateItemNodeIds write the results in one transaction; they
 * leave the items alone when the library is not ready or its table is empty. Row counts of
 * schematics are cached in the object until UpdateJmDiagram clears them.
 */
#include "CRepareProject.h"
#include "CGJ_UIControl.h"
#include "SL_UIFunction.h"
#include "shell/TZvSingleton.inl"

#include "CommonBase/ZvMfcFun.h"
#include "CommonUiLib/CVectorViewParm_Parms.h"
#include "ComponentService/CZVUI_Context.h"
#include "LogicData/CProject_VectorParmsTable.h"
#include "LogicData/CSysComParamsSetTable.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_ProjectInfoTable.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "ProjectDataService/CProjectFolder.h"
#include "ProjectDataService/CProject_ManageVectorGraph.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "SysDataService/CAccessDEData_RationTable.h"
#include "SysDataService/CAccessQDData_RuleIndex_mTable.h"
#include "SysDataService/CConnectManager.h"
#include "SysDataService/CDEDataFile.h"
#include "SysDataService/CProjectConnectTransaction.h"
#include "SysDataService/CQDDataFile.h"
#include "VectorViewLib/CGraphicDocument.h"

#include <functional>
#include <memory>
#include <string>

// Instantiates the singleton's members in this translation unit, which is why the .inl is included
// above.
template class TZvSingleton<CRepareProject>;

using ParmField = CSysComParamsSetTable::CFieldInfo;

namespace
{
// Ids up to and including this one are skipped; 102 is the first that ForEachComponent can visit.
constexpr int kLastReservedId = 101;

// The inner join supplies the row type from the second table, so an item without a row there is
// not returned and keeps its node id.
const TCHAR kItemsSQL[] =
    _T("select t.* , t1.rowtype from component_qdde_info t , component_qdde_comid t1 where t.id = t1.id ; ");

bool IsLouTiType(int comType)
{
    return comType == 403 || comType == 505 || comType == 508 || comType == 806 || comType == 807;
}

// Types whose components carry no rebar note of their section.
bool IsWithoutSectionNote(int t)
{
    // The gaps between the ranges matter: 310, 311, 1108, 1206 and 1208 are not listed, so
    // UpdateJmDiagram does write a note for them.
    return (t >= 302 && t <= 309) || (t >= 312 && t <= 314) || t == 401 || t == 402 || t == 407 || t == 507 ||
           t == 510 || t == 511 || (t >= 701 && t <= 712) || (t >= 901 && t <= 903) ||
           (t >= 1101 && t <= 1107) || t == 1109 || t == 1110 || (t >= 1201 && t <= 1205) || t == 1207 ||
           t == 1209 || t == 1210;
}

// Every component id above the reserved ones with its type, in id order.
void ForEachComponent(const std::function<void(int comId, int comType)>& visit)
{
    // The ids are gathered in full before the first visit, so a visit may write component rows
    // without disturbing a running read.
    CUIntArray ids;
    CAccessProject_ComponentsTable().GetAllComIDArr(ids);
    for (int i = 0; i < (int)ids.GetSize(); ++i)
    {
        const int comId = (int)ids[i];
        if (comId > kLastReservedId)
            visit(comId, CSLComponentManager::Instance()->GetComType(comId));
    }
}

void Log(const CString& text)
{
    SL_UIFunction::sendErrorMsg(text, 1000);
}

// The library of a pass in its slot for the time of the pass. The slot's library is the
// project's when its file name begins with the project's name for it; otherwise the
// project's library is connected in its place and disconnected when the pass ends. A
// name that is no plain file name, or a library that cannot be connected, leaves the
// slot as it was and the pass without a library.
class CPassLibrary
{
public:
    // The order of the checks counts: the name is proven to be a plain file name before
    // libraryPath turns it into a path. The library already in the slot is tried next, and a new
    // connection comes last. Failures are logged under the name of the pass, and callers must ask
    // IsReady() before reading.
    CPassLibrary(int slot, const CString& name, CString (*libraryPath)(const CString&), const CString& pass)
        : m_slot(slot)
    {
        CConnectManager* connections = CConnectManager::Instance();
        if (!CProjectFolder::IsPlainFileName(name))
        {
            Log(pass + _T(" 库名无效:") + name);
            return;
        }
        const CString path = connections->GetFilePath(slot);
        const int slash = path.ReverseFind(_T('\\'));
        if (path != CConnectManager::NotConnectedPath && slash >= 0 && path.Mid(slash + 1).Find(name) == 0)
        {
            // A slot holding "ABC.db" serves a project that names "ABC". m_connected stays false,
            // so the destructor leaves this connection, which it did not make, in place.
            m_ready = true;
            return;
        }
        const CString library = libraryPath(name);
        if (!ZvMfc::Fun::CheckFile(library) || !connections->ConnectDataBase(slot, library))
        {
            Log(pass + _T(" 库无法连接:") + library);
            return;
        }
        m_ready = m_connected = true;
    }
    ~CPassLibrary()
    {
        if (m_connected)
            CConnectManager::Instance()->DisConnectDataBase(m_slot);
    }
    // A copy would disconnect the same slot a second time when it is destroyed.
    CPassLibrary(const CPassLibrary&) = delete;
    CPassLibrary& operator=(const CPassLibrary&) = delete;

    bool IsReady() const { return m_ready; }

private:
    int m_slot;
    bool m_ready = false;
    bool m_connected = false;
};

// Walks the stored bill and quota items of the project in one transaction, giving each
// item of the row type its new node id.
void UpdateItemNodeIds(int rowType, const std::function<CZVSqlValue(const CString& code)>& nodeId)
{
    // Saving comes before the transaction is opened and before the items are read.
    CSLComponentManager::Instance()->SaveProject();
    CConnect_sqlite* project = CConnectManager::Instance()->GetConnectCtrl(0);
    if (!project)
        return;
    // Declared ahead of the cursor and the update statement, so these are destroyed first and the
    // transaction object last, on the early returns too.
    CProjectConnectTransaction transaction;
    CZVSQLTableCtrl* raw = nullptr;
    if (!project->GetSQLTableCtrl(kItemsSQL, raw) || !raw)
        return;
    std::unique_ptr<CZVSQLTableCtrl> cursor(raw);
    // Prepared once and bound anew for each matching item. It changes nodeid, a column that
    // neither the join nor the row type test uses.
    std::unique_ptr<CZVSQLTableCtrl> update =
        project->Prepare(_T(" update component_qdde_info set nodeid = ?1 where id = ?2 "));
    if (!update)
        return;
    while (cursor->TableNextRow())
    {
        int type = -1;
        // An unreadable row type becomes -1, which matches neither of the types passed in, 4 for
        // quotas and 2 for bills, so the item is skipped.
        if (!cursor->GetAsInterger(_T("rowtype"), type))
            type = -1;
        if (type != rowType)
            continue;
        int id = 0;
        CString code;
        cursor->GetAsInterger(_T("id"), id);
        cursor->GetAsString(_T("deid"), code);
        // The order of the values follows the placeholders: node id for ?1, item id for ?2. The
        // callback decides whether the node id is a number or a text.
        update->BindAll({nodeId(code), id});
        update->Execute();
    }
}
} // namespace

// The view is a raw pointer owned by this object and freed in the destructor; GetVectorCount loads
// schematics into it.
CRepareProject::CRepareProject() : m_pVectorView(new CVectorViewParm_Parms) {}

CRepareProject::~CRepareProject()
{
    delete m_pVectorView;
}

// Refreshes the schematic information of the rows with input mode 6. If the stored schematic id
// gives none, the type's default value replaces it and is tried once more. Returns 0 when the
// component has no set, otherwise 1, even if a retry failed; that case shows in the log.
int CRepareProject::UpdateGJ_JSSZ_JDT(int comType, int comId)
{
    std::unique_ptr<NDataModelDataSet> set(CZVUI_Context::Instance()->GetComponentJSSZ(comId));
    if (!set)
        return 0;
    CGJ_UIControl* control = CGJ_UIControl::Instance();
    std::unique_ptr<NDataModelDataSet> defaults;
    // Kept apart from the pointer so that a type without defaults is asked for them once, not
    // again for every failing row.
    bool defaultsRead = false;
    for (int row = 1; row <= set->GetRowCount(); ++row)
    {
        const int subType = set->GetAsInteger(ParmField::SubComType, row);
        const CString name = set->GetAsString(ParmField::parmname, row);
        CString value = set->GetAsString(ParmField::parmvalue, row);
        CString xml = set->GetAsString(ParmField::InvalidMsg, row);
        if (set->GetAsInteger(ParmField::InputMode, row) != 6)
            continue;
        if (!control->GetJD_VectorParm(comType, _wtoi(value), xml))
        {
            if (!defaultsRead)
            {
                NDataModelDataSet* raw = nullptr;
                CSLComponentManager::Instance()->GetComParmsDataSet_ComType(comType, raw);
                defaults.reset(raw);
                defaultsRead = true;
            }
            CString newValue;
            // Sub type and name must both match, and the first such row wins. Rows count from 1,
            // hence the inclusive end.
            for (int d = 1; defaults && d <= defaults->GetRowCount(); ++d)
                if (defaults->GetAsInteger(ParmField::SubComType, d) == subType &&
                    defaults->GetAsString(ParmField::parmname, d) == name)
                {
                    newValue = defaults->GetAsString(ParmField::parmvalue, d);
                    break;
                }
            CString text;
            text.Format(_T("CRepareProject::UpdateGJ_JSSZ_JDT 修复简图开始 ComID:%d ")
                        _T("ComType:%d,OldValue:%s,NewValue:%s"),
                        comId, comType, value.GetString(), newValue.GetString());
            Log(text);
            // Saved before value is overwritten, because the failure message below still reports
            // the old one.
            const CString oldValue = value;
            value = newValue;
            if (!control->GetJD_VectorParm(comType, _wtoi(value), xml))
            {
                text.Format(_T("CRepareProject::UpdateGJ_JSSZ_JDT 修复简图失败 ComID:%d ")
                            _T("ComType:%d,OldValue:%s,NewValue:%s"),
                            comId, comType, oldValue.GetString(), newValue.GetString());
                Log(text);
            }
        }
        set->SetAsString(ParmField::InvalidMsg, row, xml);
        set->SetAsString(ParmField::parmvalue, row, value);
    }
    // The set goes back once, after the loop, and includes the rows that were passed over.
    CSLComponentManager::Instance()->SetComParmDataSet(comId, set.get());
    return 1;
}

// Recalculates the information of the schematic a component refers to and keeps it in the
// InvalidMsg field of its VectorID row. Other types are left untouched.
void CRepareProject::UpdateLouTi()
{
    ForEachComponent(
        [](int comId, int comType)
        {
            if (!IsLouTiType(comType))
                return;
            CString vectorId, info;
            vectorId.Format(_T("%d"), CComponentsContainer::GetComParms_VectorID(comId));
            CGJ_UIControl::Instance()->ReCalSpecVectorInfo(comId, vectorId, info);
            // Read after the recalculation: a set fetched earlier would be written back below over
            // anything that call had changed on the component.
            NDataModelDataSet* raw = nullptr;
            if (!CSLComponentManager::Instance()->GetComParmDataSet(comId, raw) || !raw)
                return;
            std::unique_ptr<NDataModelDataSet> set(raw);
            // Found where it stands: the rows are stored back in their own order.
            const int row = set->Locate(ParmField::parmname, _T("VectorID"));
            if (row > 0)
                set->SetAsString(ParmField::InvalidMsg, row, info);
            else
            {
                CString text;
                text.Format(_T("构件id:%d , comtype:%d 没有参数 :VectorID "), comId, comType);
                SL_UIFunction::PrintProjectLog(text);
            }
            CSLComponentManager::Instance()->SetComParmDataSet(comId, set.get());
        });
}

// Rebuilds the section notes inside one transaction. An empty result is written too and replaces
// the old note.
void CRepareProject::UpdateJmDiagram()
{
    CProjectConnectTransaction transaction;
    // Counts cached by GetVectorCount may stem from schematics that have changed since, so they
    // are read again on the next request.
    m_mapVectorCount.clear();
    ForEachComponent(
        [](int comId, int comType)
        {
            if (IsWithoutSectionNote(comType))
                return;
            CString note; // each component's own: none takes the note of the one before
            CComponentsContainer::ReSumGJBz_VectorInfo(comId, note);
            CAccessProject_ComponentsTable().SetComponentBz(comId, note);
        });
}

// Gives quota items the id their quota number has in the project's library. With a row "1-2" of id
// 57, an item coded "1-2" gets node 57; if a later row repeats "1-2" with id 90, it gets 90. A
// number not found gives -1.
void CRepareProject::UpdateRationRow()
{
    const CString pass = _T("CRepareProject::UpdateRationRow");
    CString name;
    CAccessProject_ProjectInfoTable().GetProjectDEBaseName(name);
    CPassLibrary library(CZvDataBase::QuotaLibrary, name, &CDEDataFile::GetLibraryPath, pass);
    if (!library.IsReady())
        return;
    std::unique_ptr<CDERationTable> rations(CAccessDEData_RationTable().GetDataSet());
    // Without this return an empty table would set every quota item to -1.
    if (!rations || rations->GetRowCount() == 0)
    {
        Log(pass + _T(" 定额库没有定额:") + name);
        return;
    }
    std::map<std::wstring, int> ids; // quota number -> quota id; a later row wins
    for (int row = 1; row <= rations->GetRowCount(); ++row)
        ids[rations->GetAsString(CDERationTable::CFieldInfo::denumber, row).GetString()] =
            rations->GetAsInteger(CDERationTable::CFieldInfo::id, row);
    // Capturing ids by reference is sound because UpdateItemNodeIds makes its calls before it
    // returns.
    UpdateItemNodeIds(4,
                      [&ids](const CString& code)
                      {
                          const auto found = ids.find(code.GetString());
                          return CZVSqlValue(found == ids.end() ? -1 : found->second);
                      });
}

// Counterpart of UpdateRationRow for bill items, with a text as node id. A project whose bill mode
// is 0 or cannot be read is left as it is.
void CRepareProject::UpdateNodeId()
{
    int mode = 0;
    if (!CAccessProject_ProjectInfoTable().GetProjectQDMode(mode) || mode == 0)
        return;
    const CString pass = _T("CRepareProject::UpdateNodeId");
    CString name;
    CAccessProject_ProjectInfoTable().GetProjectQDBaseName(name);
    CPassLibrary library(CZvDataBase::BillLibrary, name, &CQDDataFile::GetLibraryPath, pass);
    if (!library.IsReady())
        return;
    std::unique_ptr<CQDRuleIndex_mTable> index(CAccessQDData_RuleIndex_mTable().GetDataSet());
    if (!index || index->GetRowCount() == 0)
    {
        Log(pass + _T(" 清单库没有清单指引:") + name);
        return;
    }
    std::map<std::wstring, CString> nodes; // bill code -> its node; a later row wins
    for (int row = 1; row <= index->GetRowCount(); ++row)
    {
        const CString code = index->GetAsString(CQDRuleIndex_mTable::CFieldInfo::qdid, row);
        // Empty codes stay out of the lookup, so an item without a code falls to m_strCusNodeID
        // instead of taking the node of some unnamed row.
        if (!code.IsEmpty())
            nodes[code.GetString()] = index->GetAsString(CQDRuleIndex_mTable::CFieldInfo::nodeid, row);
    }
    UpdateItemNodeIds(2,
                      [&nodes](const CString& code)
                      {
                          const auto found = nodes.find(code.GetString());
                          return CZVSqlValue(found == nodes.end()
                                                 ? CString(CAccessQDData_RuleIndex_mTable::m_strCusNodeID)
                                                 : found->second);
                      });
}

// Loads the schematic into the object's own view and counts the rows of its data set. The result
// is cached even for a schematic without data, so data stored later is not counted until the cache
// is cleared.
int CRepareProject::GetVectorCount(const int& vectorId)
{
    const auto cached = m_mapVectorCount.find(vectorId);
    if (cached != m_mapVectorCount.end())
        return cached->second;
    void* image = nullptr;
    long length = 0;
    CProject_ManageVectorGraph::GetGJVectorData(vectorId, image, length);
    // A schematic without data counts no rows, not those of the one shown before.
    m_pVectorView->GetDocument()->Reset();
    if (length > 0)
        m_pVectorView->LoadFile(image, length);
    // Freed on both paths, with or without data, and before the view is read, so the count depends
    // on what LoadFile took in and not on this buffer.
    delete[] static_cast<BYTE*>(image);
    CProject_VectorParmsTable table;
    table.InitFieldStr();
    m_pVectorView->GetVectorDataSet_GraphSL(&table);
    return m_mapVectorCount[vectorId] = table.GetRowCount();
}
