// The registration service: components, rooms and parameter values entered by other
// modules in batches, and the callbacks those modules hand it.
#include "CRegGJ_GJInfo.h"
#include "CGJ_UIControl.h"
#include "component/FoldComType.h"
#include "shell/TZvSingleton.inl"

#include "CommonBase/ZvMfcFun.h"
#include "CommonUiLib/CVectorViewParm_Parms.h"
#include "ComponentService/CComsService.h"
#include "ComponentService/CZVUI_Context.h"
#include "DataSetLib/CZVSQLTableCtrl.h"
#include "DataSetLib/NDataModelDataSet.h"
#include "LogicData/CComParmsSet_ParmName.h"
#include "LogicData/CProject_QDDE_UITable.h"
#include "LogicData/CProject_VectorParmsTable.h"
#include "LogicData/CSysComParamsSetTable.h"
#include "LogicData/UIFunction.h"
#include "ObjectARX/AcEd.h"
#include "ProjectDataService/CAccessProject_ComponentQDDETable.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_OwnGangjinVectorTable.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "ProjectDataService/CProjectFloorOpr.h"
#include "ProjectDataService/CProject_ComponentsTable.h"
#include "ProjectDataService/CProject_ManageVectorGraph.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "ProjectDataService/ProjectDataServiceDef.h"
#include "SysDataService/GjParam.h"

#include <memory>
#include <vector>

// Emits the singleton's members for this class here, from the definitions in the .inl.
template class TZvSingleton<CRegGJ_GJInfo>;

using ParmField = CSysComParamsSetTable::CFieldInfo;
using VectorField = CProject_VectorParmsTable::CFieldInfo;

// One slot for each callback, shared by the whole process; null means that nobody is registered.
void (*CRegGJ_GJInfo::s_pCalBackFun)() = nullptr;
int (*CRegGJ_GJInfo::s_pHasCmdWaiting)() = nullptr;

CRegGJ_GJInfo::CRegGJ_GJInfo()
{
    m_pParmView = new CVectorViewParm_Parms;
}

CRegGJ_GJInfo::~CRegGJ_GJInfo()
{
    delete m_pParmView;
}

// The first registration wins: a null callback or an occupied slot gives 0 and changes nothing, so
// a replacement has to unregister the old one first.
int CRegGJ_GJInfo::RegistReFreshComType2CallBack(void (*callback)())
{
    if (!callback || s_pCalBackFun)
        return 0;
    s_pCalBackFun = callback;
    return 1;
}

// Clears the slot whoever filled it, and gives 1 even when it was already empty.
int CRegGJ_GJInfo::UnRegistReFreshComType2CallBack()
{
    s_pCalBackFun = nullptr;
    return 1;
}

int CRegGJ_GJInfo::RegHasCmdWaiting(int (*callback)())
{
    if (!callback || s_pHasCmdWaiting)
        return 0;
    s_pHasCmdWaiting = callback;
    return 1;
}

int CRegGJ_GJInfo::UnRegHasCmdWaiting()
{
    s_pHasCmdWaiting = nullptr;
    return 1;
}

// Without a registered callback the answer is 0, the same as a callback that reports 0.
int CRegGJ_GJInfo::HasCmdWating()
{
    return s_pHasCmdWaiting ? s_pHasCmdWaiting() : 0;
}

// FinishReg deletes the view, so a later batch needs a new one. The outline form of RegGJ_GJInfo
// uses m_pParmView directly and relies on having called this at its start.
CVectorViewParm_Parms* CRegGJ_GJInfo::ParmView()
{
    if (!m_pParmView)
        m_pParmView = new CVectorViewParm_Parms;
    return m_pParmView;
}

namespace
{
// Each row takes the first pair of its name still in parms, which then leaves parms.
// Rows marked in skip take none. written, when given, hears each name written.
void WritePairs(NDataModelDataSet* set, LPCTSTR nameField, LPCTSTR valueField,
                CArray<CRegGJ_GJInfo::ParmInfo>& parms, const std::vector<bool>* skip = nullptr,
                CString* lastElevation = nullptr)
{
    // Rows count from 1 and skip from 0, hence row - 1; skip needs an entry for each row. The loop
    // ends early once parms is used up. lastElevation ends as the last of the four names tested
    // below to be written, in row order, not in the order of parms.
    for (int row = 1; row <= set->GetRowCount() && parms.GetSize() > 0; ++row)
    {
        if (skip && (*skip)[row - 1])
            continue;
        const CString name = set->GetAsString(nameField, row);
        for (INT_PTR i = 0; i < parms.GetSize(); ++i)
        {
            if (parms[i].strParmName != name)
                continue;
            set->SetAsString(valueField, row, parms[i].strParmValue);
            if (lastElevation &&
                (name == _T("lddbg") || name == _T("jdbg") || name == _T("jcdbg") || name == _T("jdibg")))
                *lastElevation = name;
            // A used pair is gone, so repeated names feed successive rows: with (a,1) and (a,2)
            // the first row named a takes 1 and the second takes 2. What remains in parms
            // afterwards found no row. The break is needed because the removal shifts the later
            // indexes.
            parms.RemoveAt(i);
            break;
        }
    }
}

// Appends "_zv" to the name while it clashes on the floor in the type's family.
CString FreeName(int floorId, int comType, CString name)
{
    // The suffix piles up: with W1 and W1_zv both taken, the result is W1_zv_zv.
    CAccessProject_ComponentsTable components;
    while (components.HasSameName_Floor_ComType(floorId, comType, name))
        name += _T("_zv");
    return name;
}

// The manager hands out a raw pointer; wrapping it at once frees the set on every way out of the
// caller. An empty result means there is no set to work on.
std::unique_ptr<NDataModelDataSet> ComParms(int comId)
{
    NDataModelDataSet* set = nullptr;
    CSLComponentManager::Instance()->GetComParmDataSet(comId, set);
    return std::unique_ptr<NDataModelDataSet>(set);
}

// Owned by the caller like the set of ComParms. The two RegGJ_GJInfo forms take an empty result as
// nothing to fill and carry on, while SetYTYP_BianInfo fails on it.
std::unique_ptr<CProject_VectorParmsTable> VectorParms(int comId)
{
    CProject_VectorParmsTable* set = nullptr;
    CAccessProject_ComponentsTable().GetVectorParmDataSet(comId, set);
    return std::unique_ptr<CProject_VectorParmsTable>(set);
}

// Whether the component has bill/quota items of its own (also when they cannot be read:
// then nothing may be written over them).
bool HasQDDEItems(int comId)
{
    CProject_QDDE_UITable* items = nullptr;
    const int read = CAccessProject_ComponentQDDETable().GetComID_QDDEDataSet(comId, items);
    // Taken over before the first return, so the set is freed whatever the read gave. A read of 0
    // means no items; a negative read, or a positive one without a set, counts as having some.
    std::unique_ptr<CProject_QDDE_UITable> own(items);
    if (read == 0)
        return false;
    return read < 0 || !own || own->GetRowCount() > 0;
}
} // namespace

// One name may be cached for several types, so a hit of another type does not end the search. The
// floor plays no part: a component registered on one floor is still found after the current floor
// changes, until FinishReg empties the cache. comId is written only on a hit.
int CRegGJ_GJInfo::FindInCache(const CString& name, int comType, int& comId)
{
    for (INT_PTR i = 0; i < m_arrRegName.GetSize(); ++i)
    {
        if (m_arrRegName[i] != name)
            continue;
        const int cached = (int)m_arrRegComID[i];
        if (CSLComponentManager::Instance()->GetComType(cached) == comType)
        {
            comId = cached;
            return 1;
        }
    }
    return 0;
}

// The two arrays run in parallel, entry i of one belonging to entry i of the other, so they must
// grow and be emptied together. Repeated names are allowed; FindInCache takes the first whose type
// fits.
void CRegGJ_GJInfo::AddToCache(const CString& name, int comId)
{
    m_arrRegName.Add(name);
    m_arrRegComID.Add((UINT)comId);
}

// Works from the id alone, so callers save their edited sets before they call it; otherwise the
// note would be summed from the former values.
void CRegGJ_GJInfo::ReSumNote(int comId)
{
    CString note;
    CComponentsContainer::ReSumGJBz_VectorInfo(comId, note);
    CAccessProject_ComponentsTable().SetComponentBz(comId, note);
}

// Registers a component by name and fills its parameters from name/value pairs. A component
// already registered in this batch returns 1 at once, its parameters and the caller's pairs
// untouched; use RegGJ_SetGJParm to change it. Otherwise the pairs that found a row are removed
// from the caller's array.
int CRegGJ_GJInfo::RegGJ_GJInfo(CString name, int comType, int nPassOn, CArray<ParmInfo>& parms, int& comId)
{
    ParmView();
    // Folded before the lookup, so that the cache, the search in the project and the insertion all
    // work with the same type.
    comType = FoldComType(comType);
    if (FindInCache(name, comType, comId))
        return 1;

    const int floorId = CSLComponentManager::Instance()->GetCurFloorID();
    // The generated name is the one that goes into the cache, not the empty one that was asked
    // for.
    if (name.IsEmpty())
        name = CComsService::Instance()->GetNewComponentName(floorId, comType);
    // InsertGJ runs only when the search finds nothing; comId comes from whichever of the two
    // succeeded.
    if (!CAccessProject_ComponentsTable().FindComponent_ComName(name, comType, comId, floorId) &&
        CGJ_UIControl::Instance()->InsertGJ(comType, floorId, name, nPassOn, comId) < 1)
        return 0;
    AddToCache(name, comId);

    std::unique_ptr<NDataModelDataSet> set = ComParms(comId);
    if (!set)
        return 0;
    WritePairs(set.get(), ParmField::parmname, ParmField::parmvalue, parms);
    CSLComponentManager::Instance()->SetComParmDataSet(comId, set.get());
    set.reset();

    // Only pairs that the component's own rows left over get here: a name present in both sets,
    // given once, goes to the component row alone.
    if (std::unique_ptr<CProject_VectorParmsTable> vector = VectorParms(comId))
    {
        WritePairs(vector.get(), VectorField::parmname, VectorField::parmvalue, parms);
        CSLComponentManager::Instance()->SetVectorParmDataSet(comId, vector.get());
    }
    ReSumNote(comId);
    return 1;
}

// Registers a component together with its outline. Unlike the form with pairs it does not consult
// the cache, so a repeated call for the same name gives the existing component the new outline.
int CRegGJ_GJInfo::RegGJ_GJInfo(CString name, int comType, int nPassOn, AcArray<AcGePoint3d>& points,
                                AcArray<double>& bulges, int nPassOn2, int& comId, int floorId)
{
    ParmView();
    comType = FoldComType(comType);
    if (floorId == FLOOR_ID_NONE)
        floorId = CSLComponentManager::Instance()->GetCurFloorID();
    else
    {
        // Only the success of the lookup matters, the name itself is not used: a floor without a
        // drawing name is refused before anything is inserted.
        CString dwg;
        if (!CProjectFloorOpr::GetFloorDwgName(floorId, dwg))
            return 0;
    }

    // Remembers whether this call made the component, which decides if a failed outline may delete
    // it again.
    bool inserted = false;
    if (!CAccessProject_ComponentsTable().FindComponent_ComName(name, comType, comId, floorId))
    {
        // The search above asked for this type; the name may still clash with another type of its
        // family, so the component can end up with a longer name than the caller gave.
        name = FreeName(floorId, comType, name);
        if (CGJ_UIControl::Instance()->InsertGJ(comType, floorId, name, nPassOn, comId, 0) < 1)
            return 0;
        inserted = true;
    }
    AddToCache(name, comId);

    int vectorId = 0;
    if (!RegVector(name, comType, points, bulges, nPassOn2, vectorId))
    {
        // A component found by name keeps what it had: only one made for this outline goes.
        if (inserted)
            CComponentsContainer::DelComponent_IDNew(comId);
        return 0;
    }

    // Both ids start as the one just registered and one of them is then translated. With id 7 in
    // run mode 0, VectorID stays 7 and VectorID_Gj is derived from it; in the other modes
    // VectorID_Gj stays 7 and VectorID is derived.
    int slVectorId = vectorId, gjVectorId = vectorId;
    if (CZVUI_Context::Instance()->GetSoftRunMode() == 0)
        CProject_ManageVectorGraph::GetGraphicsVector(vectorId, gjVectorId);
    else
        slVectorId = CProject_ManageVectorGraph::GJVectorID2SLVectorID(vectorId);

    std::unique_ptr<NDataModelDataSet> set = ComParms(comId);
    if (!set)
        return 0;
    CString text;
    int written = 0;
    // Looks for two rows, one for each id, in whichever order they stand, and stops when both are
    // written.
    for (int row = 1; row <= set->GetRowCount() && written < 2; ++row)
    {
        const CString parmName = set->GetAsString(ParmField::parmname, row);
        if (parmName == CComParmsSet_ParmName::VectorID)
            text.Format(_T("%d"), slVectorId);
        else if (parmName == CComParmsSet_ParmName::VectorID_Gj)
            text.Format(_T("%d"), gjVectorId);
        else
            continue;
        set->SetAsString(ParmField::parmvalue, row, text);
        ++written;
    }
    CSLComponentManager::Instance()->SetComParmDataSet(comId, set.get());
    set.reset();

    if (std::unique_ptr<CProject_VectorParmsTable> vector = VectorParms(comId))
    {
        // The view holds the drawing of the id that RegVector gave: its rows bear that id.
        text.Format(_T("%d"), vectorId);
        // text still held an id from the row loop, possibly the translated one, hence the fresh
        // format above. The view has to be given the id before it fills the set.
        m_pParmView->SetValue(text);
        m_pParmView->GetVectorDataSet_GraphSL(vector.get());
        CSLComponentManager::Instance()->SetVectorParmDataSet(comId, vector.get());
    }

    ReSumNote(comId);
    CAccessProject_OwnGangjinVectorTable().RemoveOwnGangJinVector(comId);
    // The hook is optional. It is called last, when both sets and the note are stored, so that the
    // listener finds the finished component.
    if (CGJ_UIControl::m_pCalBack)
        CGJ_UIControl::m_pCalBack(comId);
    return 1;
}

// Writes pairs into a component that exists already, and only into its own parameter rows, not
// into the schematic ones. Pairs that found no row stay in parms.
int CRegGJ_GJInfo::RegGJ_SetGJParm(int comId, CArray<ParmInfo>& parms)
{
    ParmView();
    const int comType = CSLComponentManager::Instance()->GetComType(comId);
    if (comType <= 0)
        return 0;
    const int floorId = CSLComponentManager::Instance()->GetCurFloorID();
    std::unique_ptr<NDataModelDataSet> set = ComParms(comId);
    if (!set)
        return 0;

    // A slab's or its opening's kind keeps values off the rows of the sub-types it lacks.
    std::vector<bool> skip((size_t)set->GetRowCount(), false);
    if (comType == 101 || comType == 111)
    {
        // Two passes, because the kind row may stand after rows it rules out. Kind 114 skips rows
        // with a negative SubComType, such as -3; kind 162 skips those with 161. The stored kind
        // decides: a new kind arriving in parms is written only afterwards.
        bool negative = false, of161 = false;
        for (int row = 1; row <= set->GetRowCount(); ++row)
        {
            if (set->GetAsString(ParmField::parmname, row) != CComParmsSet_ParmName::componenttype)
                continue;
            const CString kind = set->GetAsString(ParmField::parmvalue, row);
            negative |= kind == _T("114");
            of161 |= kind == _T("162");
        }
        for (int row = 1; row <= set->GetRowCount(); ++row)
        {
            // Text that is not a number reads as 0 and so never causes a skip.
            const int sub = _wtoi(set->GetAsString(ParmField::SubComType, row));
            skip[(size_t)row - 1] = (negative && sub < 0) || (of161 && sub == 161);
        }
    }
    CString elevation;
    // A skipped row does not use up its pair, which can still go to a later row of the same name.
    WritePairs(set.get(), ParmField::parmname, ParmField::parmvalue, parms, &skip, &elevation);
    // The recalculation is given the set still in memory, after the new values are in and before
    // the save, so that one save stores both. Only the last elevation name written is passed on.
    if (!elevation.IsEmpty())
        CComponentsContainer::ReCalComponentDbg_Dibg(comId, elevation, set.get());
    CSLComponentManager::Instance()->SetComParmDataSet(comId, set.get());
    set.reset();
    ReSumNote(comId);
    // Items the component has (entered or edited) are kept: defaults only fill an empty set.
    if (!HasQDDEItems(comId))
        CGJ_UIControl::Instance()->OnSetDefaultQD(comId, comType, floorId, 1, _T(""));
    return 1;
}

// Registers a room and its finishes. A room already registered in this batch returns 1 with its
// finishes unchanged, whatever values are passed.
int CRegGJ_GJInfo::RegGJ_FJ(CString name, int tnqm, int znqm, int qnqm, int ldm, int tp, int qq, int tjx,
                            int& comId)
{
    const int roomType = CComponentsContainer::RoomComType;
    if (FindInCache(name, roomType, comId))
        return 1;
    const int floorId = CSLComponentManager::Instance()->GetCurFloorID();
    if (!CAccessProject_ComponentsTable().FindComponent_ComName(name, roomType, comId, floorId))
    {
        name = FreeName(floorId, roomType, name);
        if (CGJ_UIControl::Instance()->InsertGJ(roomType, floorId, name, 1, comId) < 1)
            return 0;
    }
    AddToCache(name, comId);

    std::unique_ptr<NDataModelDataSet> set = ComParms(comId);
    if (!set)
        return 0;
    const struct
    {
        LPCTSTR name;
        int value;
    } finishes[] = {{GjParam::Zs::strTnqm, tnqm}, {GjParam::Zs::strZnqm, znqm}, {GjParam::Zs::strQnqm, qnqm},
                    {GjParam::Zs::strLdm, ldm},   {GjParam::Zs::strTp, tp},     {GjParam::Zs::strQq, qq},
                    {GjParam::Zs::strTjx, tjx}};
    // No early stop: a finish whose name stands on several rows is written on each. A value of 0
    // means not given and leaves the row as it was.
    for (int row = 1; row <= set->GetRowCount(); ++row)
    {
        const CString parmName = set->GetAsString(ParmField::parmname, row);
        for (const auto& finish : finishes)
        {
            if (parmName != finish.name || finish.value == 0)
                continue;
            CString text;
            text.Format(_T("%d"), finish.value);
            set->SetAsString(ParmField::parmvalue, row, text);
        }
    }
    CSLComponentManager::Instance()->SetComParmDataSet(comId, set.get());
    return 1;
}

// The second argument is ignored, and nqm serves for three finishes: 12 is passed on as tnqm, znqm
// and qnqm alike.
int CRegGJ_GJInfo::RegGJ_FJ(CString name, int, int nqm, int ldm, int tp, int qq, int tjx, int& comId)
{
    return RegGJ_FJ(name, nqm, nqm, nqm, ldm, tp, qq, tjx, comId);
}

// Renumbers the edges of a component's outline in row order. Surplus numbers are ignored, and with
// too few the remaining edges keep theirs; neither is a failure.
int CRegGJ_GJInfo::SetYTYP_BianInfo(int comId, CUIntArray& numbers)
{
    const int comType = CSLComponentManager::Instance()->GetComType(comId);
    if (comType < 801 || comType > 802)
        return 0;
    std::unique_ptr<CProject_VectorParmsTable> set = VectorParms(comId);
    if (!set)
        return 0;
    INT_PTR k = 0;
    for (int row = 1; row <= set->GetRowCount() && k < numbers.GetSize(); ++row)
    {
        const CString mode = set->GetAsString(VectorField::parmmode, row);
        if (mode != _T("PLine") && mode != _T("Line") && mode != _T("Arc") && mode != _T("Circle"))
            continue;
        const CString value = set->GetAsString(VectorField::parmvalue, row);
        // Only a value with exactly one bar is renumbered: with the number 5, "2|abc" becomes
        // "5|abc". Other values are passed over without using up a number, so the next edge gets
        // it.
        const int bar = value.Find(_T('|'));
        if (bar < 0 || value.Find(_T('|'), bar + 1) >= 0)
            continue;
        CString text;
        text.Format(_T("%d|%s"), (int)numbers[k], (LPCTSTR)value.Mid(bar + 1));
        set->SetAsString(VectorField::parmvalue, row, text);
        ++k;
    }
    CSLComponentManager::Instance()->SetVectorParmDataSet(comId, set.get());
    return 1;
}

// Lists the components of five types on the current floor, grouped in the order of the types
// below.
int CRegGJ_GJInfo::GetMCInfoArray(CArray<GJInfo>& out)
{
    out.RemoveAll();
    const int floorId = CSLComponentManager::Instance()->GetCurFloorID();
    for (int comType : {601, 602, 604, 605, 606})
    {
        CZVSQLTableCtrl* raw = nullptr;
        // A type that gives no cursor is passed over, and the other types are still listed.
        if (!CAccessProject_ComponentsTable().GetTableCtrl_FloorComType(floorId, comType, raw) || !raw)
            continue;
        std::unique_ptr<CZVSQLTableCtrl> cursor(raw);
        while (cursor->TableNextRow())
        {
            GJInfo info;
            cursor->GetAsInterger(CProject_ComponentsTable::CFieldInfo::id, info.nComID);
            cursor->GetAsInterger(CProject_ComponentsTable::CFieldInfo::comtype, info.nComType);
            cursor->GetAsString(CProject_ComponentsTable::CFieldInfo::comname, info.strComName);
            // Both sizes must be readable: one failure ends the whole listing with 0, and out then
            // holds just the entries gathered so far.
            CString length, width;
            if (!CComponentsContainer::GetComAttribute(info.nComID, CComParmsSet_ParmName::SL_ParmType,
                                                       CComParmsSet_ParmName::Length, length) ||
                !CComponentsContainer::GetComAttribute(info.nComID, CComParmsSet_ParmName::SL_ParmType,
                                                       CComParmsSet_ParmName::Width, width))
            {
                UIFunction::ZVMessageBox(_T("table ctrl don't delete !"), _T(""), 0);
                return 0;
            }
            // Text that does not start with a number gives 0 here, not a failure.
            info.dLength = _wtof(length);
            info.dWidth = _wtof(width);
            out.Add(info);
        }
    }
    return 1;
}

// Ends a batch: names are looked up in the project again from here on, and the next registration
// makes a new view.
void CRegGJ_GJInfo::FinishReg()
{
    delete m_pParmView;
    // Needed because ParmView tests this pointer and the destructor deletes it again.
    m_pParmView = nullptr;
    m_arrRegName.RemoveAll();
    m_arrRegComID.RemoveAll();
    if (s_pCalBackFun)
    {
        acutPrintf(_T("界面刷新\n"));
        // Called after the batch state is cleared, so a registration made from the callback starts
        // a new batch. The callback stays registered for the next one.
        s_pCalBackFun();
    }
}
