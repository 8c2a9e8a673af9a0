// Component names, parameter write-in and the contents of rooms.
#include "CGJ_UIControl.h"

#include "ComponentService/CGJType_ListArray.h"
#include "ComponentService/CGJ_GJType_ListArray.h"
#include "ComponentService/CZVUI_Context.h"
#include "DataSetLib/NDataModelDataSet.h"
#include "LogicData/CProject_ParmValueTable.h"
#include "LogicData/CSysComParamsSetTable.h"
#include "LogicData/UIFunction.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CProject_ComParmsSetTable.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "UtilityOps/CTiming.h"

#include <memory>

// Takes the largest number already used behind the base name and adds one, so numbers 1 and 3 give
// base4 and the gap at 2 is not refilled. With no numbered names the result is base1.
CString CGJ_UIControl::GetNewComponentName(int floorId, int comType)
{
    CAccessProject_ComponentsTable components;
    CStringArray names;
    components.GetComNameArr_FloorComType(floorId, comType, names);
    CString base;
    if (CZVUI_Context::Instance()->GetSoftRunMode() == 0)
        CGJType_ListArray::Instance()->GetComponentName(comType, base);
    else
        CGJ_GJType_ListArray::Instance()->GetComponentName(comType, base);

    CStringArray parts;
    UIFunction::StringCompositorArray(names, base, parts);
    // Starting from 0 makes a part that is not a number harmless, as _wtoi turns it into 0.
    int largest = 0;
    for (INT_PTR i = 0; i < parts.GetSize(); ++i)
        largest = std::max(largest, _wtoi(parts.GetAt(i)));

    CString name;
    name.Format(_T("%s%d"), (LPCTSTR)base, largest + 1);
    // The names collected above are of one type, but this test covers the floor without the type,
    // so another component can still hold the name. Each clash lengthens it: base4, then base41,
    // then base411.
    while (components.HasSameName_Floor(floorId, name))
        name += _T("1");
    return name;
}

int CGJ_UIControl::SetLiangJZBZ_DataSet(int& comId, int floorId, int comType, CString name,
                                        NDataModelDataSet* parms)
{
    // The insertion runs only when the lookup finds nothing, so an existing component is reused.
    // Either call leaves its id in comId, which the rest of the method works on.
    if (!CAccessProject_ComponentsTable().FindComponent_ComName(name, comType, comId, floorId) &&
        InsertGJ(comType, floorId, name, 1, comId) == 0)
        return 0;
    if (!parms)
        return 0;
    NDataModelDataSet* raw = nullptr;
    if (!CSLComponentManager::Instance()->GetComParmDataSet(comId, raw))
        return 0;
    // The set is this method's to free, on each way out from here.
    std::unique_ptr<NDataModelDataSet> own(raw);

    using Given = CProject_ComParmsSetTable::CFieldInfo;
    using Own = CProject_ParmValueTable::CFieldInfo;
    for (int g = 1; g <= parms->GetRowCount(); ++g)
    {
        const CString parmName = parms->GetAsString(Given::parmname, g);
        const int sub = parms->GetAsInteger(Given::subcomtype, g);
        // A given row needs both the name and the sub type to match, and only the first such row
        // takes it. Given rows without a partner are dropped, since no row is ever added.
        for (int row = 1; row <= own->GetRowCount(); ++row)
        {
            if (own->GetAsString(Own::ParmName, row) != parmName ||
                own->GetAsInteger(Own::SubComType, row) != sub)
                continue;
            own->SetAsString(Own::ParmValue, row, parms->GetAsString(Given::parmvalue, g));
            own->SetAsString(Own::InvalidMsg, row, parms->GetAsString(Given::invalidmsg, g));
            break;
        }
    }
    // The updated set is stored whole, so that every matched value reaches the component.
    CSLComponentManager::Instance()->SetComParmDataSet(comId, own.get());
    return 1;
}

// Found ids are appended, so entries already in the array stay. One set that cannot be read ends
// the search with 0, and the ids found up to then remain.
int CGJ_UIControl::GetZSComID_FangJian(int floorId, CUIntArray& ids)
{
    CTiming timing(_T("CFloorDwg_Control::GetZSComID_FangJian"), true, _T("CFloorDwg_Control"));
    CAccessProject_ComponentsTable components;
    CUIntArray all;
    components.GetAllComIDArr(all);
    for (INT_PTR i = 0; i < all.GetSize(); ++i)
    {
        const int comId = (int)all.GetAt(i);
        int type = 0, floor = 0;
        CString name;
        // GetComponentInfo has to stand before the floor and type tests, because it fills the
        // values they compare.
        if (comId <= 100 || !components.GetComponentInfo(comId, type, floor, name) || floor != floorId ||
            type != 701)
            continue;
        NDataModelDataSet* raw = nullptr;
        if (!CSLComponentManager::Instance()->GetComParmDataSet(comId, raw))
            return 0;
        std::unique_ptr<NDataModelDataSet> set(raw);
        for (int row = 1; row <= set->GetRowCount(); ++row)
            if (set->GetAsInteger(CSysComParamsSetTable::CFieldInfo::DataType, row) == 7)
                ids.Add((UINT)_wtoi(set->GetAsString(CSysComParamsSetTable::CFieldInfo::parmvalue, row)));
    }
    return 1;
}
