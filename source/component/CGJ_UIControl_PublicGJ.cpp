// Shared (public) components: one component's data carried to the components of the same
// name and type on the other floors, and components imported into a public-component file.
#include "CGJ_UIControl.h"

#include "SL_UIFunction.h"

#include "CommonUiLib/UIFunction_Dlg.h"
#include "ComponentService/CComsService.h"
#include "ComponentService/CPublicGJManager.h"
#include "DataSetLib/CSQLDataSet.h"
#include "LogicData/CComParmsSet_ParmName.h"
#include "LogicData/CProject_ParmValueTable.h"
#include "LogicData/CProject_QDDE_UITable.h"
#include "LogicData/CProject_VectorParmsTable.h"
#include "LogicData/CSysComParamsSetTable.h"
#include "LogicData/UIFunction.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_FloorTable.h"
#include "ProjectDataService/CAccessPublicGj_ComponentsTable.h"
#include "ProjectDataService/CAccessPublicGj_Component_QDDETable.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "ProjectDataService/CExternComponentsTable.h"
#include "ProjectDataService/CExternSysComponent_QDDETable.h"
#include "ProjectDataService/CExternSysComponentsTable.h"
#include "ProjectDataService/CProject_ManageVectorGraph.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "SysDataService/CConnectManager.h"
#include "SysDataService/CProjectConnectTransaction.h"
#include "SysDataService/CZvSpecialDataSetOpr.h"
#include "SysDataService/GjParam.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace
{
using ParmField = CSysComParamsSetTable::CFieldInfo;
using ComField = CProject_ComponentsTable::CFieldInfo;

bool IsFinish(int comType)
{
    // Integer division makes this the range 700 to 799: 712 / 100 is 7, while 800 / 100 is 8.
    return comType / 100 == 7;
}

// The parameters compared here hold the id of another component as their value, so
// Updata_GJSXParmByComIDArr must translate them for each floor instead of copying them.
bool IsFinishChoice(const CString& parmName)
{
    for (LPCTSTR name : {GjParam::Zs::strTnqm, GjParam::Zs::strZnqm, GjParam::Zs::strQnqm,
                         GjParam::Zs::strLdm, GjParam::Zs::strTp, GjParam::Zs::strQq, GjParam::Zs::strTjx})
        if (parmName == name)
            return true;
    return false;
}

// The id, on the floor, of the component that bears the name and type of the component
// id names; -1 when the floor has none.
int IdOnFloor(int comId, int floorId)
{
    CString name;
    // Stays -1 when the id has no name. It is set to -1 again after a failed search, so whatever
    // the search left in the variable does not reach the caller.
    int found = -1;
    if (CSLComponentManager::Instance()->GetComName(comId, name) &&
        !CAccessProject_ComponentsTable().FindComponent_ComName(
            name, CSLComponentManager::Instance()->GetComType(comId), found, floorId))
        found = -1;
    return found;
}

// A missing component therefore ends up in a parameter as the text "-1".
CString IdText(int id)
{
    CString text;
    text.Format(_T("%d"), id);
    return text;
}

// Closes the public-component file's two connections on every way out of the import.
class CPublicFileSlots
{
public:
    // Runs on failed connects too, because the object is created before the first of them.
    ~CPublicFileSlots()
    {
        CConnectManager::Instance()->DisConnectDataBase(CZvDataBase::PublicComponent);
        CConnectManager::Instance()->DisConnectDataBase(CZvDataBase::Extern);
    }
};
} // namespace

int CGJ_UIControl::Updata_GJSXByComIDArr(int srcComId, CUIntArray& targets)
{
    // The source's type decides for all targets, which is why the targets are expected to share
    // it.
    const int comType = CSLComponentManager::Instance()->GetComType(srcComId);
    NDataModelDataSet* raw = nullptr;
    // The one failure reported: without a source set no target is touched.
    if (!CSLComponentManager::Instance()->GetComParmDataSet(srcComId, raw))
        return 0;
    std::unique_ptr<NDataModelDataSet> parms(raw);
    for (INT_PTR i = 0; i < targets.GetSize(); ++i)
    {
        const int target = (int)targets.GetAt(i);
        if (!IsFinish(comType))
        {
            // Parameters of other types hold nothing that depends on the floor here, so one set
            // serves all targets without copying.
            CSLComponentManager::Instance()->SetComParmDataSet(target, parms.get());
            continue;
        }
        // Each floor's ids come from the source's own rows, so that a finish one floor lacks
        // is missing there only.
        std::unique_ptr<CZV_StorageDataSet> copy(CZvSpecialDataSetOpr::RowsCopy(parms.get()));
        int floorId = 0;
        CSLComponentManager::Instance()->GetFloorId(target, floorId);
        // Rows of data type 7 hold a component id as text. The copy has the same rows as the
        // source, so the same row number reads the original id. If the source says "1203" and the
        // target's floor has that component's namesake under id 1377, the copy gets "1377"; with
        // no namesake it gets "-1".
        for (int row = 1; row <= copy->GetRowCount(); ++row)
            if (copy->GetAsInteger(ParmField::DataType, row) == 7)
                copy->SetAsString(
                    ParmField::parmvalue, row,
                    IdText(IdOnFloor(_wtoi(parms->GetAsString(ParmField::parmvalue, row)), floorId)));
        CSLComponentManager::Instance()->SetComParmDataSet(target, copy.get());
    }
    return 1;
}

int CGJ_UIControl::Updata_QDDEByComIDArr(int srcComId, CUIntArray& targets)
{
    std::unique_ptr<CProject_QDDE_UITable> items(CComsService::Instance()->GetQDDEData(srcComId));
    // Without a set of the source the targets keep theirs.
    if (!items)
        return 1;
    for (INT_PTR i = 0; i < targets.GetSize(); ++i)
    {
        // Every target is given its own copy, so the source's set stays as it was read while the
        // targets are stored.
        std::unique_ptr<CZV_StorageDataSet> copy(CZvSpecialDataSetOpr::RowsCopy(items.get()));
        CComsService::Instance()->SetQDDEData((int)targets.GetAt(i), copy.get());
    }
    return 1;
}

int CGJ_UIControl::Updata_VectorByComIDArr(int srcComId, CUIntArray& targets)
{
    // The result of the call below is not tested. Starting from null lets the check on vectorParms
    // catch a failure together with an empty table.
    CProject_VectorParmsTable* raw = nullptr;
    CAccessProject_ComponentsTable().GetVectorParmDataSet(srcComId, raw);
    std::unique_ptr<CProject_VectorParmsTable> vectorParms(raw);
    if (!vectorParms || vectorParms->GetRowCount() == 0)
        return 0;
    // Taken from the first row, before the loop, because it is the same for every target.
    const CString vectorId = vectorParms->GetAsString(CProject_VectorParmsTable::CFieldInfo::vectorid, 1);
    for (INT_PTR i = 0; i < targets.GetSize(); ++i)
    {
        const int target = (int)targets.GetAt(i);
        std::unique_ptr<CZV_StorageDataSet> copy(CZvSpecialDataSetOpr::RowsCopy(vectorParms.get()));
        CSLComponentManager::Instance()->SetVectorParmDataSet(target, copy.get());
        // The graph id is kept in two places, the vector table and the component's attribute. Both
        // are written for each target so that they agree.
        CComponentsContainer::SetComAttribute(target, CComParmsSet_ParmName::VectorID, vectorId);
    }
    return 1;
}

int CGJ_UIControl::Updata_GJSXParmByComIDArr(int srcComId, CUIntArray& targets, CString parmName,
                                             CString value)
{
    // Translation needs both conditions: a source of a finish type and a parameter that names
    // another component. Any other value is passed on as it stands.
    const bool remap =
        IsFinish(CSLComponentManager::Instance()->GetComType(srcComId)) && IsFinishChoice(parmName);
    for (INT_PTR i = 0; i < targets.GetSize(); ++i)
    {
        const int target = (int)targets.GetAt(i);
        // Starts again from the caller's value for each target, so that an id found on one floor
        // is never used as the starting point for the next.
        CString v = value;
        if (remap)
        {
            int floorId = 0;
            CSLComponentManager::Instance()->GetFloorId(target, floorId);
            v = IdText(IdOnFloor(_wtoi(value), floorId));
        }
        CComponentsContainer::SetComAttribute(target, parmName, v);
    }
    return 1;
}

// Groups the component with its namesakes of the same type on the other floors, records the group,
// then brings all of them to this component's data.
int CGJ_UIControl::SetPublicGJ(int comId)
{
    int comType = 0, floorId = 0;
    CString name;
    CAccessProject_ComponentsTable components;
    components.GetComponentInfo(comId, comType, floorId, name);

    CUIntArray group;
    std::unique_ptr<CProject_FloorTable> floors(CAccessProject_FloorTable().GetDataSet());
    // Without a floor table the loop does not run, and the group consists of the component alone.
    for (int row = 1; floors && row <= floors->GetRowCount(); ++row)
    {
        const int floor = floors->GetAsInteger(_T("id"), row);
        int twin = 0;
        // The component's own floor is left out, since the search there could return the component
        // itself and it is added separately below.
        if (floor != floorId && components.FindComponent_ComName(name, comType, twin, floor))
            group.Add((UINT)twin);
    }
    // The component belongs to the recorded group, so it is also among the targets of the three
    // updates that follow.
    group.Add((UINT)comId);
    CPublicGJManager::Instance()->InsertPublicGJ(comType, name, group);

    // The results of the three updates are not combined: a component without vector rows makes the
    // last one return 0, yet its parameters and items have already been carried over.
    Updata_GJSXByComIDArr(comId, group);
    Updata_QDDEByComIDArr(comId, group);
    Updata_VectorByComIDArr(comId, group);
    return 1;
}

int CGJ_UIControl::Updata_PublicGJ(int comId, UpdataMode mode)
{
    int comType = 0, floorId = 0;
    CString name;
    CAccessProject_ComponentsTable().GetComponentInfo(comId, comType, floorId, name);
    CUIntArray group;
    // A component outside any group has nothing to pass on, and that counts as success.
    if (!CPublicGJManager::Instance()->GetRelation_ComID(comId, comType, name, group))
        return 1;
    // The source is taken out so that its data is not written back onto itself. The loop stops
    // right after the removal, which shifts the later elements.
    for (INT_PTR i = 0; i < group.GetSize(); ++i)
        if ((int)group.GetAt(i) == comId)
        {
            group.RemoveAt(i);
            break;
        }
    int result = 1;
    switch (mode)
    {
    case UpdataMode_GJSX:
        result = Updata_GJSXByComIDArr(comId, group);
        break;
    case UpdataMode_QDDE:
        result = Updata_QDDEByComIDArr(comId, group);
        break;
    case UpdataMode_Vector:
        result = Updata_VectorByComIDArr(comId, group);
        break;
    // An unknown mode updates nothing and leaves the result at 1.
    default:
        break;
    }
    return result ? 1 : 0;
}

// Turns the parameter buffer into a table, replaces the graph ids where needed and serialises it
// again. The output is a new buffer even when no id changed; the caller owns it and frees it with
// delete[] as BYTE.
int CGJ_UIControl::ReSetSysVectorGraphInfo(int, void* parms, long length, void*& out,
                                           unsigned long& outLength)
{
    using Field = CProject_ParmValueTable::CFieldInfo;
    auto table = std::make_unique<CProject_ParmValueTable>();
    table->InitFieldStr();
    table->Buffer2DataSet(static_cast<const BYTE*>(parms), (int)length, 0);
    // 0 means not found, which works because rows count from 1. If a name occurs twice, its last
    // row is used.
    int vectorRow = 0, gjRow = 0;
    for (int row = 1; row <= table->GetRowCount(); ++row)
    {
        const CString name = table->GetAsString(Field::ParmName, row);
        if (name == CComParmsSet_ParmName::VectorID)
            vectorRow = row;
        else if (name == CComParmsSet_ParmName::VectorID_Gj)
            gjRow = row;
    }
    // The bound is exclusive: 9999999 is left alone and 10000000 is processed. Without a VectorID
    // row neither id is touched, even if the second one is present.
    if (vectorRow && _wtoi(table->GetAsString(Field::ParmValue, vectorRow)) > 9999999)
    {
        int vectorId = _wtoi(table->GetAsString(Field::ParmValue, vectorRow));
        int vectorIdGj = gjRow ? _wtoi(table->GetAsString(Field::ParmValue, gjRow)) : 0;
        // The values that the two variables hold after this call are what gets written back, so
        // they must be read from the table before it and stored after it.
        CProject_ManageVectorGraph::OperatePublicComponent(vectorId, vectorIdGj);
        table->SetAsString(Field::ParmValue, vectorRow, IdText(vectorId));
        // The second id is written only where its row exists; no row is added for it.
        if (gjRow)
            table->SetAsString(Field::ParmValue, gjRow, IdText(vectorIdGj));
    }
    BYTE* buffer = nullptr;
    int size = 0;
    table->DataSet2Buffer(buffer, size);
    out = buffer;
    // With no buffer the length is forced to 0, so that the caller never sees a length without
    // data.
    outLength = buffer ? (unsigned long)size : 0;
    return 1;
}

int CGJ_UIControl::InsertPubilcGJDataBase(const CString& path)
{
    CUIntArray types;
    // Cancelling the choice of types ends the import before any connection is opened.
    if (!SL_UIFunction::GetChooseComTypeDlg_ComTypeArray(_T("选择要导入的构件"), types))
        return 0;
    CConnectManager* connections = CConnectManager::Instance();
    // Declared ahead of the data sets and the transaction. Locals are destroyed in reverse order,
    // so those are gone before the connections are closed.
    CPublicFileSlots slots;
    if (!connections->ConnectDataBase(CZvDataBase::PublicComponent, path))
    {
        UIFunction::ZVMessageBox(_T("您选择的公共构件数据库无法打开!"), _T(""), 0);
        return 0;
    }
    if (!connections->ConnectDataBase(CZvDataBase::Extern, path))
        return 0;

    std::unique_ptr<CProject_ComponentsTable> source(CExternSysComponentsTable().GetDataSet());
    CAccessPublicGj_ComponentsTable publicTable;
    std::unique_ptr<CProject_ComponentsTable> target(publicTable.GetDataSet());
    if (!source || !target)
        return 0;
    // New ids continue above every id the table has, whatever its order.
    int next = 1;
    for (int row = 1; row <= target->GetRowCount(); ++row)
        next = std::max(next, target->GetAsInteger(ComField::id, row) + 1);
    std::set<UINT> chosen;
    for (INT_PTR i = 0; i < types.GetSize(); ++i)
        chosen.insert(types.GetAt(i));

    // All of the import or none of it.
    CZvConnectTransaction transaction(CZvDataBase::PublicComponent);
    // Nothing has been written at this point, so a plain return is enough. After it, every failure
    // has to roll back.
    if (!transaction.IsActive())
        return 0;
    // New rows stay in the target data set until DoSqlUpdate, so the names given in this run are
    // remembered here. The type is part of the key: two types may use the same name.
    std::set<std::pair<int, std::wstring>> added; // the names this run gave, by type
    CAccessPublicGj_Component_QDDETable publicItems;
    for (int row = 1; row <= source->GetRowCount(); ++row)
    {
        const int comType = source->GetAsInteger(ComField::comtype, row);
        if (!chosen.count((UINT)comType))
            continue;
        CString name = source->GetAsString(ComField::comname, row);
        bool skipped = false;
        // Both checks are repeated after every entry, because the name typed in may itself be
        // taken.
        while (publicTable.CheckHasSameName(comType, name) ||
               added.count({comType, std::wstring(name.GetString())}))
            if (UIFunction::GetSimTextDlg(name, _T("名称重复，重新指定构件名称")) != IDOK)
            {
                // Cancelling leaves out this component only; the import goes on with the next
                // source row.
                skipped = true;
                break;
            }
        if (skipped)
            continue;

        const int sourceId = source->GetAsInteger(ComField::id, row);
        CString items;
        CExternSysComponent_QDDETable().GetQDDE_ComID(sourceId, items);
        BYTE* parms = nullptr;
        int parmsLength = 0;
        source->GetAsBlob(ComField::comparms, row, parms, parmsLength);
        void* newParms = nullptr;
        unsigned long newLength = 0;
        ReSetSysVectorGraphInfo(sourceId, parms, parmsLength, newParms, newLength);
        // The source bytes are no longer needed once the rewritten buffer exists. Both buffers are
        // released here, this one now and the new one after it is stored.
        delete[] parms;

        // Row 0 asks for a new row at the end, and the returned number addresses it in the calls
        // below.
        const int added_row = target->InsertRow(0);
        // The component gets a new id, whereas its floor id and the remaining columns are taken
        // from the source row.
        target->SetAsInteger(ComField::id, added_row, next);
        target->SetAsInteger(ComField::comtype, added_row, comType);
        target->SetAsString(ComField::comname, added_row, name);
        target->SetAsInteger(ComField::floorid, added_row, source->GetAsInteger(ComField::floorid, row));
        target->SetAsInteger(ComField::volume, added_row, source->GetAsInteger(ComField::volume, row));
        target->SetAsBlob(ComField::comparms, added_row, static_cast<const BYTE*>(newParms), (int)newLength);
        delete[] static_cast<BYTE*>(newParms);
        // These two columns are carried over byte for byte. The buffer is fetched anew for each
        // and released after it has been stored.
        for (LPCTSTR blob : {ComField::qddedata, ComField::vectorparms})
        {
            BYTE* data = nullptr;
            int size = 0;
            source->GetAsBlob(blob, row, data, size);
            target->SetAsBlob(blob, added_row, data, size);
            delete[] data;
        }
        target->SetAsInteger(ComField::showid, added_row, source->GetAsInteger(ComField::showid, row));
        target->SetAsString(ComField::bz, added_row, source->GetAsString(ComField::bz, row));
        target->SetAsInteger(ComField::editmode, added_row, source->GetAsInteger(ComField::editmode, row));

        // The items are inserted straight away under the new id, while the component row itself
        // waits for DoSqlUpdate. The transaction keeps the two together if a later step fails.
        if (!publicItems.InsertCom_QDDE(next, items))
            return transaction.Rollback(), 0;
        // Integer division again: types 200 to 299 also carry an image of their own.
        if (comType / 100 == 2)
        {
            void* image = nullptr;
            long length = 0;
            CExternComponentsTable(_T(":memory:")).GetComponentOwnGanJinVector(sourceId, image, length);
            // Keyed by the new id, which names the component whatever the table's order.
            const int stored = length <= 0 || publicTable.SetComponentOwnGanJinVector(next, image, length);
            delete[] static_cast<BYTE*>(image);
            if (!stored)
                return transaction.Rollback(), 0;
        }
        added.insert({comType, std::wstring(name.GetString())});
        // Counted up only after a component has been added, so skipped rows leave no gaps in the
        // ids.
        ++next;
    }
    // Writes all the rows collected in the target at once; a failure here also takes back the
    // items inserted along the way.
    if (!target->DoSqlUpdate())
        return transaction.Rollback(), 0;
    return transaction.Commit() ? 1 : 0;
}

namespace SL_UIFunction
{
// Maps the plain number onto the mode: 2 selects the items, 3 the vector data, and any other
// value, 0 and 1 included, the parameters.
int Updata_PublicGJ(int comId, int kind)
{
    const CGJ_UIControl::UpdataMode mode = kind == 2   ? CGJ_UIControl::UpdataMode_QDDE
                                           : kind == 3 ? CGJ_UIControl::UpdataMode_Vector
                                                       : CGJ_UIControl::UpdataMode_GJSX;
    return CGJ_UIControl::Instance()->Updata_PublicGJ(comId, mode);
}
} // namespace SL_UIFunction
