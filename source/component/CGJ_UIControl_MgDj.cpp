// Anchorage and lap lengths of components from their grade, concrete, rebar kind and
// the floor's coefficients, and the component defaults written back through the manager.
#include "CGJ_UIControl.h"

#include "DataSetLib/NDataModelDataSet.h"
#include "LogicData/CComParmsSet_ParmName.h"
#include "LogicData/CSysComParamsSetTable.h"
#include "LogicData/UIFunction.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_FloorGJXXInfoTable.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "ProjectDataService/CConnect_Project.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "ProjectDataService/CSysData_InitMgOpr.h"
#include "SysDataService/CAccessSysData_InitMgTable.h"
#include "SysDataService/CConnectManager.h"

#include <memory>

namespace
{
using Name = CComParmsSet_ParmName;
using ParmField = CSysComParamsSetTable::CFieldInfo;

// One row of the table below pairs an anchorage parameter with its lap counterpart, so both passes
// of RunPass can share the same lookup arguments and differ just in the name they search for.
struct CMgDjEntry
{
    LPCTSTR anchorage;
    LPCTSTR lap;
    LPCTSTR k;
    LPCTSTR flag;
};

// RunPass walks the rows in this order, and names and values are appended in the same order. The
// MGB4 row is recognised there by its anchorage name, so renaming or splitting that row changes
// which component type is passed to the lookup.
const CMgDjEntry kEntries[] = {
    {Name::MG1, Name::DJ1, _T("1"), _T("1")}, {Name::MGB1, Name::DJB1, _T("1"), _T("0")},
    {Name::MG2, Name::DJ2, _T("2"), _T("1")}, {Name::MGB2, Name::DJB2, _T("2"), _T("0")},
    {Name::MG3, Name::DJ3, _T("3"), _T("1")}, {Name::MGB3, Name::DJB3, _T("3"), _T("0")},
    {Name::MG4, Name::DJ4, _T("4"), _T("1")}, {Name::MGB4, Name::DJB4, _T("4"), _T("0")},
    {Name::MG5, Name::DJ5, _T("5"), _T("1")}, {Name::MG6, Name::DJ6, _T("6"), _T("1")},
    {Name::MG7, Name::DJ7, _T("7"), _T("1")},
};

// The inputs of the lookup for one component.
struct CMgDjInputs
{
    CString kzdj, concrete, bfl, gjlx;
    // Both start at 1.0, so a lookup that leaves its output arguments untouched gives neutral
    // factors.
    double coefficient1 = 1.0, coefficient2 = 1.0;
    int comType = 0;

    explicit CMgDjInputs(int comId)
    {
        CComponentsContainer::GetComAttribute(comId, Name::KZDJ, kzdj);
        CComponentsContainer::GetComAttribute(comId, Name::TQD, concrete);
        // A grade without C is no concrete strength: the foundation's is taken instead.
        if (concrete.Find(L'C') < 0)
            CComponentsContainer::GetComAttribute(comId, Name::JCTQD, concrete);
        CComponentsContainer::GetComAttribute(comId, Name::bfl, bfl);
        CComponentsContainer::GetComAttribute(comId, Name::GJLX, gjlx);
        // The type and the floor have to be known before the coefficients, because the floor table
        // is queried with both.
        comType = CSLComponentManager::Instance()->GetComType(comId);
        int floorId = 0;
        CSLComponentManager::Instance()->GetFloorId(comId, floorId);
        CAccessProject_FloorGJXXInfoTable().GetFloorGJXX_XZXS(floorId, comType, coefficient1, coefficient2);
    }
};

// One pass: the anchorage (lap false) or the lap lengths of the entries the set has.
void RunPass(bool lap, int comId, NDataModelDataSet* parms, CStringArray& names, CStringArray& values,
             CUIntArray& subComTypes)
{
    CAccessSysData_InitMgTable table; // held open for the pass
    // Read once per pass, since none of these inputs depends on the entry.
    const CMgDjInputs in(comId);
    for (const CMgDjEntry& entry : kEntries)
    {
        const CString name = lap ? entry.lap : entry.anchorage;
        // Tested on the anchorage name in the lap pass too, so DJB4 is treated like its partner
        // MGB4.
        const bool b4 = CString(entry.anchorage) == Name::MGB4;
        const int row = b4 ? UIFunction::FindString_DataSet(parms, ParmField::parmname, name, in.comType)
                           : UIFunction::FindString_DataSet(parms, ParmField::parmname, name);
        // Rows count from 1, so a result of 0 or less means that the set lacks the parameter.
        // Nothing is then appended to the arrays either.
        if (row <= 0)
            continue;
        CString anchorage, lapLength;
        // One call yields both lengths, and the pass keeps the one it was asked for. The MGB4
        // entry hands over -1 in place of the component type.
        CSysData_InitMgOpr::GetMgDj(in.kzdj, in.gjlx, entry.k, in.concrete, in.bfl, entry.flag,
                                    in.coefficient1, in.coefficient2, anchorage, lapLength,
                                    b4 ? -1 : in.comType);
        const CString& length = lap ? lapLength : anchorage;
        parms->SetAsString(ParmField::parmvalue, row, length);
        // The three arrays grow together: index j in each describes the same result, and
        // Update_ComParmsMgDjComid relies on that.
        names.Add(name);
        values.Add(length);
        subComTypes.Add(0);
    }
}

// The folder of a path without its final separators, for comparing folders.
CString FolderKey(CString folder)
{
    // Slashes are unified before trimming, because TrimRight removes backslashes only:
    // "D:/jobs/a/" becomes "D:\jobs\a\" and then "D:\jobs\a". Letter case is left to the caller's
    // comparison.
    folder.Replace(L'/', L'\\');
    folder.TrimRight(L'\\');
    return folder;
}
} // namespace

int CGJ_UIControl::RefreshMGDJ()
{
    CUIntArray comIds;
    CAccessProject_ComponentsTable().GetAllComIDArr(comIds);
    return RefreshMGDJ(comIds);
}

int CGJ_UIControl::RefreshMGDJ(CUIntArray& comIds)
{
    const ProjectInfoMacro::GangJinMode mode =
        (ProjectInfoMacro::GangJinMode)CSLComponentManager::Instance()->GetProjectGangJinMode();
    for (INT_PTR i = 0; i < comIds.GetSize(); ++i)
    {
        const int comId = (int)comIds.GetAt(i);
        // Ids up to and including 100 are passed over; 101 is the first one handled.
        if (comId <= 100)
            continue;
        NDataModelDataSet* raw = nullptr;
        if (!CSLComponentManager::Instance()->GetComParmDataSet(comId, raw))
            continue;
        // Takes ownership at once, so that the early continue below releases the set as well.
        std::unique_ptr<NDataModelDataSet> parms(raw);
        CStringArray names, values;
        CUIntArray subComTypes;
        // The two switches are independent, and each counts as on only when its text is exactly
        // "1".
        const bool mg = CComponentsContainer::GetParmValue(parms.get(), _T("ZDCMG")) == _T("1");
        const bool dj = CComponentsContainer::GetParmValue(parms.get(), _T("ZDCDJ")) == _T("1");
        // Both passes append to the same arrays, so a component with both switches on still needs
        // a single update and a single write-back.
        if (mg)
            SetMgz(mode, comId, parms.get(), names, values, subComTypes);
        if (dj)
            SetDjz(mode, comId, parms.get(), names, values, subComTypes);
        // With both switches off the set is unchanged and is not written back.
        if (!mg && !dj)
            continue;
        // RunPass writes the one row it found for a name. This step carries the value to every row
        // with that name and sub-type 0, the sub-type RunPass records.
        Update_ComParmsMgDjComid(comId, names, values, subComTypes, parms.get());
        CSLComponentManager::Instance()->SetComParmDataSet(comId, parms.get());
    }
    // Also returned when components were skipped, so the result does not tell how many were
    // refreshed.
    return 1;
}

void CGJ_UIControl::SetMgz(ProjectInfoMacro::GangJinMode, int comId, NDataModelDataSet* parms,
                           CStringArray& names, CStringArray& values, CUIntArray& subComTypes)
{
    RunPass(false, comId, parms, names, values, subComTypes);
}

void CGJ_UIControl::SetDjz(ProjectInfoMacro::GangJinMode, int comId, NDataModelDataSet* parms,
                           CStringArray& names, CStringArray& values, CUIntArray& subComTypes)
{
    RunPass(true, comId, parms, names, values, subComTypes);
}

int CGJ_UIControl::Update_ComParmsMgDjComid(int, CStringArray& names, CStringArray& values,
                                            const CUIntArray& subComTypes, NDataModelDataSet* parms)
{
    for (int row = 1; row <= parms->GetRowCount(); ++row)
    {
        const CString name = parms->GetAsString(ParmField::parmname, row);
        const UINT sub = (UINT)parms->GetAsInteger(ParmField::SubComType, row);
        // The search does not stop at a match, so if a name and sub-type occurred twice in the
        // arrays, the later value would stand.
        for (INT_PTR j = 0; j < names.GetSize(); ++j)
            if (names.GetAt(j) == name && subComTypes.GetAt(j) == sub)
                parms->SetAsString(ParmField::parmvalue, row, values.GetAt(j));
    }
    return 1;
}

// Returns 0 when another project is open, when the connection fails or when saving fails.
int CGJ_UIControl::Updatecomponents_DefaultInfo(CString folder)
{
    CConnectManager* connections = CConnectManager::Instance();
    // Never another project than the one open: its own folder is served on the open
    // connection, any other folder waits until no project is open.
    if (connections->IsConnected(CZvDataBase::Project))
    {
        // Both paths go through FolderKey and are compared without regard to case, so a different
        // slash style or a trailing separator does not make the open project look like another
        // one.
        if (FolderKey(connections->GetFileDir(CZvDataBase::Project)).CompareNoCase(FolderKey(folder)) != 0)
            return 0;
    }
    else
    {
        auto* connection = new CConnect_Project;
        if (!connections->ConnectDataBase(CZvDataBase::Project, connection,
                                          folder + _T("\\") + _T("project.zvdb")))
        {
            // After a failed connect the object still belongs to this method; after a successful
            // one it is left to the connection manager.
            delete connection;
            return 0;
        }
    }
    CUIntArray comIds;
    CAccessProject_ComponentsTable().GetAllComIDArr(comIds);
    for (INT_PTR i = 0; i < comIds.GetSize(); ++i)
    {
        NDataModelDataSet* raw = nullptr;
        if (!CSLComponentManager::Instance()->GetComParmDataSet((int)comIds.GetAt(i), raw))
            continue;
        std::unique_ptr<NDataModelDataSet> parms(raw);
        // The set goes back exactly as it was read, so any change to it comes from the manager's
        // own get and set.
        CSLComponentManager::Instance()->SetComParmDataSet((int)comIds.GetAt(i), parms.get());
    }
    return CSLComponentManager::Instance()->SaveProject() ? 1 : 0;
}
