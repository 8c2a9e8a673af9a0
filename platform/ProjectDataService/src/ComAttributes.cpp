// Single parameters of components: read and written one row at a time, the elevations
// of a parameter set recomputed from the component's floor or an entered elevation, and a
// component deleted with all it has.
#include "CommonBase/zvcommon.h"
#include "DataSetLib/NDataModelDataSet.h"
#include "LogicData/CSysComParamsSetTable.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_FloorBGModeTable.h"
#include "ProjectDataService/CAccessProject_FloorTable.h"
#include "ProjectDataService/CAccessProject_OwnGangjinVectorTable.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "TableAccess.h"

using namespace ProjectDataServiceDetail;
using ParmField = CSysComParamsSetTable::CFieldInfo;

// Takes the first row of that name. The result is "" for a null set, a missing row and a blank
// value alike, so a caller that must tell these apart has to look for the row itself.
CString CComponentsContainer::GetParmValue(NDataModelDataSet* set, const CString& name)
{
    if (!set)
        return CString();
    for (int row = 1; row <= set->GetRowCount(); ++row)
        if (set->GetAsString(ParmField::parmname, row) == name)
            return set->GetAsString(ParmField::parmvalue, row);
    return CString();
}

// A name can occur in several rows of one component, and the row with the lowest id decides.
// SetComAttribute without a type picks its row the same way, so both work on the same one.
int CComponentsContainer::GetComAttribute(int comId, const CString& name, CString& value)
{
    return QueryValue(Connection(CZvDataBase::Project),
                      _T("SELECT parmvalue FROM comparmsset_comid WHERE comid = ?1 AND parmname = ?2 ")
                      _T("ORDER BY id LIMIT 1"),
                      {comId, name}, ParmField::parmvalue, value);
}

// The parameter type is a preference, not a filter: the comparison yields 1 for a matching row,
// and the descending order puts that row first. With rows id 5 of type 1 and id 9 of type 2, type
// 2 reads row 9, while type 3 matches neither and reads row 5.
int CComponentsContainer::GetComAttribute(int comId, int parmType, const CString& name, CString& value)
{
    return QueryValue(Connection(CZvDataBase::Project),
                      _T("SELECT parmvalue FROM comparmsset_comid WHERE comid = ?1 AND parmname = ?2 ")
                      _T("ORDER BY (parmtype = ?3) DESC, id LIMIT 1"),
                      {comId, name, parmType}, ParmField::parmvalue, value);
}

// Changes one existing row, even when the name occurs several times, and does not add a parameter
// that the component lacks.
int CComponentsContainer::SetComAttribute(int comId, const CString& name, const CString& value)
{
    CConnect_sqlite* connection = Connection(CZvDataBase::Project);
    if (!connection || !connection->ExecuteSQL(
                           _T("UPDATE comparmsset_comid SET parmvalue = ?3 WHERE id = (SELECT id FROM ")
                           _T("comparmsset_comid WHERE comid = ?1 AND parmname = ?2 ORDER BY id LIMIT 1)"),
                           {comId, name, value}))
        return 0;
    // An UPDATE that matches no row still succeeds, so the number of changes tells whether the
    // parameter was there.
    return connection->GetChanges() > 0 ? 1 : 0;
}

// Chooses the row in the same order as the typed GetComAttribute, including the fallback to
// another type. The two orders must stay alike, or a value would be written to one row and read
// back from another.
int CComponentsContainer::SetComAttribute(int comId, int parmType, const CString& name, const CString& value)
{
    CConnect_sqlite* connection = Connection(CZvDataBase::Project);
    if (!connection ||
        !connection->ExecuteSQL(_T("UPDATE comparmsset_comid SET parmvalue = ?4 WHERE id = (SELECT id FROM ")
                                _T("comparmsset_comid WHERE comid = ?1 AND parmname = ?2 ")
                                _T("ORDER BY (parmtype = ?3) DESC, id LIMIT 1)"),
                                {comId, name, parmType, value}))
        return 0;
    return connection->GetChanges() > 0 ? 1 : 0;
}

// Of several rows with the name, the first stored is read, which is the one
// CSLComponentManager::SetVectorParm updates.
int CComponentsContainer::GetVectorParm_ParmValue(int comId, const CString& name, CString& value)
{
    return QueryValue(Connection(CZvDataBase::Project),
                      _T("SELECT parmvalue FROM vectorparms_comid WHERE comid = ?1 AND parmname = ?2 ")
                      _T("ORDER BY id LIMIT 1"),
                      {comId, name}, _T("parmvalue"), value);
}

// Works in mode 2 only and changes just the set passed in; storing it is left to the caller.
int CComponentsContainer::ReCalComponentBG(int comId, int mode, int comType, NDataModelDataSet* parms)
{
    int floorId = 0;
    if (!parms || mode != 2 || !CSLComponentManager::Instance()->GetFloorId(comId, floorId))
        return 0;
    // The type's elevation mode chooses what its top elevation is: the floor's top (1) or
    // its height (0).
    int bgMode = 0;
    CAccessProject_FloorBGModeTable().GetFloor_ComTypeBGMode(floorId, comType, bgMode);
    CAccessProject_FloorTable floors;
    double top = 0, floorTop = 0, height = 0;
    // All three figures are read before a row is touched, so a floor that lacks one leaves the set
    // as it was.
    if (!floors.GetFloorDingBg(floorId, bgMode, top) || !floors.GetFloorDingBg(floorId, 1, floorTop) ||
        !floors.GetFloorDingBg(floorId, 0, height))
        return 0;
    // The bottom comes from the floor's top and height whatever the type's mode is: a top of 7.2
    // and a height of 3 give 4.2.
    const double bottom = floorTop - height;
    for (int row = 1; row <= parms->GetRowCount(); ++row)
    {
        // Only blank cells are filled, so an elevation that already has a value is kept.
        if (!parms->GetAsString(ParmField::parmvalue, row).IsEmpty())
            continue;
        const CString name = parms->GetAsString(ParmField::parmname, row);
        if (name == TopBGParm)
            parms->SetAsString(ParmField::parmvalue, row, zvcommon::SimpleStr(top, 3));
        else if (name == BottomBGParm)
            parms->SetAsString(ParmField::parmvalue, row, zvcommon::SimpleStr(bottom, 3));
    }
    return 1;
}

// Carries an elevation entered under one of four names over to the general top or bottom parameter
// of the same set. Three names feed the top and "jdibg" the bottom; another name returns 0 and
// changes nothing.
int CComponentsContainer::ReCalComponentDbg_Dibg(int comId, const CString& parmName, NDataModelDataSet* parms)
{
    if (!parms || CSLComponentManager::Instance()->GetComType(comId) <= 0)
        return 0;
    LPCTSTR target = nullptr;
    if (parmName == _T("lddbg") || parmName == _T("jdbg") || parmName == _T("jcdbg"))
        target = TopBGParm;
    else if (parmName == _T("jdibg"))
        target = BottomBGParm;
    else
        return 0;
    // A blank source blanks the target too, and ReCalComponentBG fills blank elevations from the
    // floor. The value is taken from the first row of the source name but goes into every row of
    // the target name.
    const CString value = GetParmValue(parms, parmName);
    for (int row = 1; row <= parms->GetRowCount(); ++row)
        if (parms->GetAsString(ParmField::parmname, row) == target)
            parms->SetAsString(ParmField::parmvalue, row, value);
    return 1;
}

// The component goes first: when that fails, its own rebar schematics are kept. The result reports
// the deletion of the component only.
int CComponentsContainer::DelComponent_IDNew(int comId)
{
    if (!CAccessProject_ComponentsTable().DeleteComponent(comId))
        return 0;
    CAccessProject_OwnGangjinVectorTable().RemoveOwnGangJinVector(comId);
    return 1;
}
