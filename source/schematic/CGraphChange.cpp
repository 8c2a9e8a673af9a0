// The schematic exchange: a component's schematic parameter rows rebuilt from another
// schematic with the values entered before carried over, and the merges of such rows.
#include "CGraphChange.h"

#include "CGJ_UIControl.h"
#include "CVectorViewParm_SLParms.h"
#include "SL_UIFunction.h"
#include "component/VectorImages.h"

#include "ComponentService/CZVUI_Context.h"
#include "DataSetLib/NDataModelDataSet.h"
#include "LogicData/CComParmsSet_ParmName.h"
#include "LogicData/CProject_VectorParmsTable.h"
#include "LogicData/CSysComParamsSetTable.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CProject_ManageVectorGraph.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "shell/TZvSingleton.inl"

#include <memory>

// The member definitions come from TZvSingleton.inl; this instantiation puts the singleton's code
// for CGraphChange into this unit.
template class TZvSingleton<CGraphChange>;

using VectorField = CProject_VectorParmsTable::CFieldInfo;

namespace
{
// The rebar schematic that is drawn from the component's own parameters.
const int kParametricVector = 31708;

CString IdText(int id)
{
    CString text;
    text.Format(_T("%d"), id);
    return text;
}

// The caller owns the table. The pointer is empty when the component yields no table, so callers
// have to allow for that.
std::unique_ptr<CProject_VectorParmsTable> ComponentRows(int comId)
{
    CProject_VectorParmsTable* table = nullptr;
    CAccessProject_ComponentsTable().GetVectorParmDataSet(comId, table);
    return std::unique_ptr<CProject_VectorParmsTable>(table);
}

// The id row of the component's parameter set set to the id; a set without the row is
// written back as it was, a component without a set is left alone.
void WriteIdRow(int comId, LPCTSTR rowName, int vectorId)
{
    NDataModelDataSet* raw = nullptr;
    CSLComponentManager* manager = CSLComponentManager::Instance();
    if (!manager->GetComParmDataSet(comId, raw) || !raw)
        return;
    // The set is owned from here on and freed on return, after it has been written back.
    std::unique_ptr<NDataModelDataSet> set(raw);
    for (int row = 1; row <= set->GetRowCount(); ++row)
        if (set->GetAsString(CSysComParamsSetTable::CFieldInfo::parmname, row) == rowName)
        {
            set->SetAsString(CSysComParamsSetTable::CFieldInfo::parmvalue, row, IdText(vectorId));
            break;
        }
    manager->SetComParmDataSet(comId, set.get());
}

// The first of the rows 1..count of the table with the name (and the datatype, when one
// is asked for); 0 for none.
int FindRow(NDataModelDataSet* table, int count, const CString& name, const int* dataType)
{
    // Rows count from 1, which leaves 0 free to mean not found; with duplicate names the lowest
    // row wins.
    for (int row = 1; row <= count; ++row)
        if (table->GetAsString(VectorField::parmname, row) == name &&
            (!dataType || table->GetAsInteger(VectorField::datatype, row) == *dataType))
            return row;
    return 0;
}

void CopyValue(NDataModelDataSet* to, int toRow, NDataModelDataSet* from, int fromRow, bool withMessage)
{
    to->SetAsString(VectorField::parmvalue, toRow, from->GetAsString(VectorField::parmvalue, fromRow));
    if (withMessage)
        to->SetAsString(VectorField::msgInfo, toRow, from->GetAsString(VectorField::msgInfo, fromRow));
}
} // namespace

CGraphChange::CGraphChange() : m_pVectorView(new CVectorViewParm_SLParms) {}

CGraphChange::~CGraphChange()
{
    delete m_pVectorView;
}

// Takes over the image: the buffer must come from new BYTE[] and is freed here whether it loads or
// not, so callers must not touch it afterwards. A null or empty image leaves the view cleared and
// returns 0.
int CGraphChange::ShowImage(void* image, long length, int vectorId)
{
    // A schematic shown before never stays in the view for this one.
    m_pVectorView->GetDocument()->Reset();
    const int loaded = image && length > 0 ? m_pVectorView->LoadFile(image, length) : 0;
    delete[] static_cast<BYTE*>(image);
    if (loaded)
        m_pVectorView->SetValue(IdText(vectorId));
    return loaded;
}

// The order matters: the table is first refilled from the schematic in the view, then takes over
// matching old values, then is stored. sharedOnly limits the takeover to rows of datatype 2.
void CGraphChange::RebuildAndStore(int comId, CProject_VectorParmsTable* table, NDataModelDataSet* oldRows,
                                   bool sharedOnly)
{
    if (!table)
        return;
    m_pVectorView->GetVectorDataSet_GraphSL(table);
    if (sharedOnly)
        UniteParms(comId, table, oldRows);
    else
        UniteGrahpcisParms(comId, table, oldRows);
    CSLComponentManager::Instance()->SetVectorParmDataSet(comId, table);
}

int CGraphChange::ChangeGraph(int comId, int vectorId, NDataModelDataSet* oldRows)
{
    std::unique_ptr<CProject_VectorParmsTable> table = ComponentRows(comId);
    void* image = nullptr;
    long length = 0;
    int twin = 0;
    VectorImages::ReadByRunMode(vectorId, image, length, twin);
    // The twin's id is recorded before the image is tried, so this step does not depend on the
    // image loading.
    if (twin)
        SetGraphicsVectorID(comId, twin);
    // The view names the schematic asked for, also when its twin was read.
    if (ShowImage(image, length, vectorId))
        RebuildAndStore(comId, table.get(), oldRows, true);
    return 1;
}

int CGraphChange::ChangeGraphicsGraph(int comId, int, int newVectorId, NDataModelDataSet* oldRows)
{
    return ChangeGraphicsGraph1(comId, newVectorId, oldRows);
}

int CGraphChange::ChangeGraphicsGraph1(int comId, int vectorId, NDataModelDataSet* oldRows)
{
    std::unique_ptr<CProject_VectorParmsTable> table = ComponentRows(comId);
    // Called also without a table, since it still sets the id and the view. When it succeeds it
    // has filled the table itself, so only the merge and the store remain.
    if (GetVectorDraw_GJParm(comId, vectorId, table.get()) && table)
    {
        UniteGrahpcisParms(comId, table.get(), oldRows);
        CSLComponentManager::Instance()->SetVectorParmDataSet(comId, table.get());
    }
    return 1;
}

// Shows the schematic in the view, writes its converted id to the component and fills the table
// when one is given. The result tells whether something is shown; a null table means show only.
int CGraphChange::GetVectorDraw_GJParm(int comId, int vectorId, NDataModelDataSet* table)
{
    int shown = 0;
    if (vectorId == kParametricVector)
    {
        // The id is written before the parameter set is read, so the set passed to the drawing is
        // read after the change.
        SetVectorID(comId, CProject_ManageVectorGraph::GJVectorID2SLVectorID(vectorId));
        CSLComponentManager* manager = CSLComponentManager::Instance();
        NDataModelDataSet* parms = nullptr;
        manager->GetComParmDataSet(comId, parms);
        CArray<CDrawable*> drawables;
        CGJ_UIControl::Instance()->GetVector_Drawables(parms, manager->GetComType(comId), comId, vectorId,
                                                       drawables);
        delete parms;
        m_pVectorView->GetDocument()->Reset();
        for (CDrawable* d : drawables)
            m_pVectorView->GetDocument()->AddDrawable(d);
        m_pVectorView->SetValue(IdText(vectorId));
        // A drawing of nothing is no schematic to take rows from.
        shown = drawables.IsEmpty() ? 0 : 1;
    }
    else
    {
        void* image = nullptr;
        long length = 0;
        CProject_ManageVectorGraph::GetGJVectorData(vectorId, image, length);
        // Written whether or not the image then loads.
        SetVectorID(comId, CProject_ManageVectorGraph::GJVectorID2SLVectorID(vectorId));
        shown = ShowImage(image, length, vectorId);
    }
    if (shown && table)
        m_pVectorView->GetVectorDataSet_GraphSL(table);
    return shown;
}

int CGraphChange::ChangeGraphicsGraph2(int comId, int vectorId, NDataModelDataSet* oldRows)
{
    std::unique_ptr<CProject_VectorParmsTable> table = ComponentRows(comId);
    int shown = 0;
    // In other run modes no image is read and no id or row is stored; the view is merely cleared.
    if (CZVUI_Context::Instance()->GetSoftRunMode() == 1)
    {
        void* image = nullptr;
        long length = 0;
        CProject_ManageVectorGraph::GetGJVectorData(vectorId, image, length);
        SetVectorID(comId, CProject_ManageVectorGraph::GJVectorID2SLVectorID(vectorId));
        shown = ShowImage(image, length, vectorId);
    }
    else
        m_pVectorView->GetDocument()->Reset(); // nothing loaded: nothing shown before counts
    if (shown)
        RebuildAndStore(comId, table.get(), oldRows, false);
    return 1;
}

int CGraphChange::ChangeGraphParams(int, NDataModelDataSet*)
{
    return 1;
}

// Says for which component types the merges carry msgInfo along with the value; for other types
// the matched row keeps its own.
int CGraphChange::CheckNeedSaveMsgInfo(int comId)
{
    switch (CSLComponentManager::Instance()->GetComType(comId))
    {
    case 205:
    case 503:
    case 504:
    case 506:
    case 512:
        return 1;
    default:
        return 0;
    }
}

// Old values are carried over by name, and only between rows that both have datatype 2. If the old
// B is 500 with datatype 2, a new B of datatype 2 becomes 500; with another datatype on either
// side the new row keeps its value.
int CGraphChange::UniteParms(int comId, NDataModelDataSet* newRows, NDataModelDataSet* oldRows)
{
    if (!newRows || !oldRows)
        return 1;
    const bool withMessage = CheckNeedSaveMsgInfo(comId) != 0;
    const int shared = 2;
    const int newCount = newRows->GetRowCount();
    const int oldCount = oldRows->GetRowCount();
    for (int row = 1; row <= newCount; ++row)
    {
        if (newRows->GetAsInteger(VectorField::datatype, row) != shared)
            continue;
        if (const int from =
                FindRow(oldRows, oldCount, newRows->GetAsString(VectorField::parmname, row), &shared))
            CopyValue(newRows, row, oldRows, from, withMessage);
    }
    return 1;
}

// Matches by name alone, so here a value moves even between rows of different datatypes, which
// UniteParms would not allow. Rows are neither added nor removed: an old name the new schematic
// lacks is dropped.
int CGraphChange::UniteGrahpcisParms(int comId, NDataModelDataSet* newRows, NDataModelDataSet* oldRows)
{
    if (!newRows || !oldRows)
        return 1;
    const bool withMessage = CheckNeedSaveMsgInfo(comId) != 0;
    const int newCount = newRows->GetRowCount();
    const int oldCount = oldRows->GetRowCount();
    for (int row = 1; row <= newCount; ++row)
        if (const int from =
                FindRow(oldRows, oldCount, newRows->GetAsString(VectorField::parmname, row), nullptr))
            CopyValue(newRows, row, oldRows, from, withMessage);
    return 1;
}

// Source values overwrite the target row with the same name and datatype, and source rows without
// such a partner are inserted. An empty target stays empty.
int CGraphChange::ChangeGraph(int comId, NDataModelDataSet* target, NDataModelDataSet* source)
{
    if (!target || !source || target->GetRowCount() == 0)
        return 1;
    const bool withMessage = CheckNeedSaveMsgInfo(comId) != 0;
    // Taken before any row is inserted, so the search range does not grow with the rows added in
    // the loop.
    const int targetCount = target->GetRowCount();
    for (int row = 1; row <= source->GetRowCount(); ++row)
    {
        const CString name = source->GetAsString(VectorField::parmname, row);
        const int dataType = source->GetAsInteger(VectorField::datatype, row);
        if (const int to = FindRow(target, targetCount, name, &dataType))
        {
            CopyValue(target, to, source, row, withMessage);
            continue;
        }
        // A datatype 2 row without a partner raises an error message and is still inserted; other
        // rows are inserted silently.
        if (dataType == 2)
        {
            CString message;
            message.Format(_T("参数%s没有对应!"), (LPCTSTR)name);
            SL_UIFunction::sendErrorMsg(message, 1);
        }
        const int added = target->InsertRow(0);
        target->SetAsString(VectorField::parmid, added, source->GetAsString(VectorField::parmid, row));
        target->SetAsString(VectorField::vectorid, added, source->GetAsString(VectorField::vectorid, row));
        target->SetAsString(VectorField::parmmode, added, source->GetAsString(VectorField::parmmode, row));
        target->SetAsInteger(VectorField::datatype, added, dataType);
        target->SetAsString(VectorField::parmname, added, name);
        target->SetAsString(VectorField::parmvalue, added, source->GetAsString(VectorField::parmvalue, row));
        // An inserted row takes msgInfo whatever the component type; the type matters only when a
        // value is copied onto an existing row.
        target->SetAsString(VectorField::msgInfo, added, source->GetAsString(VectorField::msgInfo, row));
    }
    return 1;
}

// Changes the VectorID row only; SetGraphicsVectorID does the same for VectorID_Gj. Returns 1 even
// when the component has no parameter set or no such row.
int CGraphChange::SetVectorID(int comId, int vectorId)
{
    WriteIdRow(comId, CComParmsSet_ParmName::VectorID, vectorId);
    return 1;
}

int CGraphChange::SetGraphicsVectorID(int comId, int vectorId)
{
    WriteIdRow(comId, CComParmsSet_ParmName::VectorID_Gj, vectorId);
    return 1;
}
