// The project-wide passes that bring stored parameters up to date after the rules behind
// them changed: the node-diagram XML of the types' parameter sets, and the floor values
// and calculation-setting defaults of every component.
#include "CGJ_UIControl.h"

#include "SL_UIFunction.h"

#include "DataSetLib/NDataModelDataSet.h"
#include "LogicData/CComParmsSet_ParmName.h"
#include "LogicData/CSysComParamsSetTable.h"
#include "ProjectDataService/CAccessProject_ComParmSet_BaseTable.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_FloorGJXXInfoTable.h"
#include "ProjectDataService/CComponentInfo.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "ProjectDataService/CZvComParamsOpr.h"
#include "SysDataService/CSysDataComParmSet_ParmValueCache.h"
#include "UtilityOps/CTiming.h"

#include <memory>

using BaseField = CProject_ComParmSet_BaseTable::CFieldInfo;
using ParmField = CSysComParamsSetTable::CFieldInfo;

// Rebuilds the diagram XML in the parameter sets stored per type and drops whatever the field held
// before. Returns 1 in every case; a failed save is reported by message and does not show in the
// result.
int CGJ_UIControl::RefreshJdParm()
{
    std::unique_ptr<CProject_ComParmSet_BaseTable> table(CAccessProject_ComParmSet_BaseTable().GetDataSet());
    if (!table)
        return 1;
    for (int row = 1; row <= table->GetRowCount(); ++row)
    {
        // Calculation settings with input mode 6 are the ones whose InvalidMsg field carries
        // diagram XML. Other rows may keep ordinary text there, which must not be overwritten.
        if (table->GetAsInteger(BaseField::parmtype, row) != CComParmsSet_ParmName::GJ_JSSZ_ParmType ||
            table->GetAsInteger(BaseField::InputMode, row) != 6)
            continue;
        // From an empty text: the diagram's own defaults.
        CString xml;
        // The parameter value is the number of the chosen diagram, stored as text, hence the
        // conversion.
        GetJD_VectorParm(table->GetAsInteger(BaseField::comtype, row),
                         _wtoi(table->GetAsString(BaseField::parmvalue, row)), xml);
        table->SetAsString(BaseField::InvalidMsg, row, xml);
    }
    // One save after the loop covers all changed rows.
    if (!table->DoSqlUpdate())
        SL_UIFunction::sendErrorMsg(_T("CGJ_UIControl::RefreshJdParm 保存失败!") + table->GetLastErrorText(),
                                    1000);
    return 1;
}

// Goes through the components and reloads two kinds of parameters: global ones from the values of
// the component's floor, calculation settings from the defaults for its type. Settings changed by
// hand on a component are replaced wherever a default exists.
int CGJ_UIControl::ReFreshComParm_03G11G()
{
    CSLComponentManager* manager = CSLComponentManager::Instance();
    CUIntArray comIds;
    CAccessProject_ComponentsTable().GetAllComIDArr(comIds);
    // Created once for the whole pass with the project's mode, so that the components share it
    // instead of loading the defaults again.
    CSysDataComParmSet_ParmValueCache cache(manager->GetProjectGangJinMode());
    const int later = manager->IsGreaterThan03G();
    for (INT_PTR i = 0; i < comIds.GetSize(); ++i)
    {
        const int comId = (int)comIds[i];
        // Ids up to 101 are left out; 102 is the first that is refreshed.
        if (comId <= 101)
            continue;
        const CComponentInfo* info = manager->GetComponentInfo_const(comId);
        NDataModelDataSet* rawParms = nullptr;
        // The order of the tests matters: without component info the data set is not requested, so
        // nothing has to be released on this exit.
        if (!info || !manager->GetComParmDataSet(comId, rawParms))
            continue;
        std::unique_ptr<NDataModelDataSet> parms(rawParms);
        const int comType = info->GetComType();
        const int floorId = info->GetFloorID();
        // The floor table groups components by its own type numbers, so the component type is
        // converted before the lookup. It is the same for all rows and is done once per component.
        const int filedType = CAccessProject_FloorGJXXInfoTable::ConvertComType(comType);
        for (int row = 1; row <= parms->GetRowCount(); ++row)
        {
            const int parmType = parms->GetAsInteger(ParmField::parmtype_Index, row);
            const CString parmName = parms->GetAsString(ParmField::parmname_Index, row);
            if (parmType == CComParmsSet_ParmName::Globel_ParmType)
            {
                CString value;
                const int found =
                    later ? CZvComParamsOpr::Get11GFloorMGDJValue(floorId, filedType, parmName, value)
                          : CZvComParamsOpr::Get03GFloorMGDJValue(floorId, filedType, parmName, value);
                // A name the floor table does not know keeps its present value.
                if (found)
                    parms->SetAsString(ParmField::parmvalue_Index, row, value);
            }
            else if (parmType == CComParmsSet_ParmName::GJ_JSSZ_ParmType)
            {
                CTiming timing(_T("CGJ_UIControl::ReFreshComParm_03G11G::ResetParm"), true,
                               _T("CGJ_UIControl"));
                CString value, message;
                // Without a default for this type, subtype and name, the row keeps both its value
                // and its message.
                if (!cache.GetParmValue(comType, parms->GetAsInteger(ParmField::SubComType_Index, row),
                                        parmName, value, message))
                    continue;
                parms->SetAsString(ParmField::parmvalue_Index, row, value);
                parms->SetAsString(ParmField::InvalidMsg_Index, row, message);
                if (parms->GetAsInteger(ParmField::InputMode_Index, row) == 6)
                {
                    // Over the defaults' message: values it gives survive into the XML.
                    CString xml = message;
                    // Uses the value just loaded, not the old one, so the XML belongs to the
                    // diagram the row now names.
                    GetJD_VectorParm(comType, _wtoi(value), xml);
                    // Replaces the plain message written a few lines above; for mode 6 the field
                    // has to hold the XML.
                    parms->SetAsString(ParmField::InvalidMsg_Index, row, xml);
                }
            }
        }
        // Hands the set back once per component, after its last row. The local copy is released
        // when this turn of the loop ends.
        manager->SetComParmDataSet(comId, parms.get());
    }
    return 1;
}
