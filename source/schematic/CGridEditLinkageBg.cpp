// The insertion-point elevation linkage of the parameter grids.
#include "CGridEditLinkageBg.h"

#include "CommonBase/ZvMfcFun.h"
#include "CommonBase/zvcommon.h"
#include "GridControlLib/CGridCtrlForDataSet.h"
#include "LogicData/CProject_VectorParmsTable.h"
#include "LogicData/CSysComParamsSetTable.h"
#include "ProjectDataService/CAccessProject_FloorBGModeTable.h"
#include "ProjectDataService/CComponentInfo.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "ProjectDataService/CProjectFloorOpr.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "UtilityOps/CTiming.h"

#include <memory>

namespace
{
using VectorField = CProject_VectorParmsTable::CFieldInfo;
const LPCTSTR kInsertPtBg = _T("Insert_Pt_Bg");

// The component's stored schematic parameter set, or null.
std::unique_ptr<CProject_VectorParmsTable> ReadVectorParms(int comId)
{
    CProject_VectorParmsTable* set = nullptr;
    if (!CSLComponentManager::Instance()->GetVectorParmDataSet(comId, set))
        return nullptr;
    return std::unique_ptr<CProject_VectorParmsTable>(set);
}

bool InList(const CStringArray& names, const CString& name)
{
    for (const CString& n : names)
        if (n == name)
            return true;
    return false;
}
} // namespace

void CGridEditLinkageBg::ModifyVectorInsertPtBg(int comId, CGridCtrlForDataSet* grid, int, int row,
                                                CString& newValue)
{
    CTiming timing(_T("CGridEditLinkageBg::ModifyVectorInsertPtBg"), true, _T("CGridEditLinkageBg"), false);
    const CComponentInfo* info = CSLComponentManager::Instance()->GetComponentInfo_const(comId);
    const int comType = info ? info->GetComType() : 0;
    NDataModelDataSet* set = grid ? grid->GetDataSet(0) : nullptr;
    if (!set || row < 0 || row >= set->GetRowCount())
        return;
    const CString parmName = set->GetAsString(CSysComParamsSetTable::CFieldInfo::parmname, row + 1);
    CheckDbg_Dibg(comId, comType, parmName, newValue);
}

void CGridEditLinkageBg::CheckDbg_Dibg(int comId, int comType, const CString& parmName,
                                       const CString& newValue)
{
    switch (comType)
    {
    case 101:
    case 102:
    case 105:
    case 608:
    case 811:
    case 813:
        if (parmName == _T("dbg"))
            SetTop2InsertPtBg(comId, newValue);
        break;
    case 104:
    case 107:
    case 113:
    case 501:
    case 805:
        if (parmName == _T("jdbg"))
            SetBottom2InsertPtBg(comId, newValue);
        else if (parmName == _T("jcdbg"))
            SetTop2BotInsertPtBg(comId, newValue);
        break;
    case 106:
        if (parmName == _T("dbg"))
            SetBottom2InsertPtBg(comId, newValue);
        break;
    case 502:
        if (parmName == _T("jdbg"))
            SetTop2InsertPtBg(comId, newValue);
        else if (parmName == _T("jdibg"))
            SetBot2TopInsertPtBg(comId, newValue);
        break;
    case 601:
    case 602:
    case 603:
    case 814:
        if (parmName == _T("dibg"))
            SetBottom2InsertPtBg(comId, newValue);
        break;
    default:
        break;
    }
}

void CGridEditLinkageBg::GetMsgInfo(int comId, CStringArray& parts, CString& message)
{
    parts.RemoveAll();
    std::unique_ptr<CProject_VectorParmsTable> set = ReadVectorParms(comId);
    if (!set)
        return;
    for (int row = 1; row <= set->GetRowCount(); ++row)
        if (set->GetAsString(VectorField::parmname, row) == kInsertPtBg)
            message = set->GetAsString(VectorField::msgInfo, row);
    ZvMfc::Fun::SplitCString(message, _T("#"), parts);
}

void CGridEditLinkageBg::GetHInfoValue(int comId, const CStringArray& names, double& sum)
{
    std::unique_ptr<CProject_VectorParmsTable> set = ReadVectorParms(comId);
    if (!set)
        return;
    for (int row = 1; row <= set->GetRowCount(); ++row)
    {
        const CString name = set->GetAsString(VectorField::parmname, row);
        for (const CString& listed : names)
            if (listed == name)
                sum += _wtof(set->GetAsString(VectorField::parmvalue, row));
    }
}

int CGridEditLinkageBg::GetHeightVal(int comId, double& total)
{
    CStringArray parts;
    CString message;
    GetMsgInfo(comId, parts, message);
    if (parts.GetSize() != 3)
        return 0;
    CStringArray above, below;
    ZvMfc::Fun::SplitCString(parts[0], _T(";"), above);
    ZvMfc::Fun::SplitCString(parts[1], _T(";"), below);
    std::unique_ptr<CProject_VectorParmsTable> set = ReadVectorParms(comId);
    if (set)
        for (int row = 1; row <= set->GetRowCount(); ++row)
        {
            const CString name = set->GetAsString(VectorField::parmname, row);
            if (name.Find(_T('H')) >= 0 && (InList(above, name) || InList(below, name)))
                total += _wtof(set->GetAsString(VectorField::parmvalue, row));
        }
    return 1;
}

void CGridEditLinkageBg::CheckTopOfInserPt(const CString& position, double& height)
{
    if (position != _T("Top"))
        height = -height;
}

void CGridEditLinkageBg::CheckBotOfInserPt(const CString& position, double& height)
{
    if (position == _T("Bottom"))
        height = -height;
}

void CGridEditLinkageBg::SetTop2InsertPtBg(int comId, const CString& value)
{
    CStringArray parts;
    CString message;
    GetMsgInfo(comId, parts, message);
    if (parts.GetSize() != 3)
        return;
    CStringArray names;
    ZvMfc::Fun::SplitCString(parts[0], _T(";"), names);
    double height = 0.0;
    GetHInfoValue(comId, names, height);
    CheckTopOfInserPt(parts[2], height);
    SetInsertPtBg(comId, height, value);
}

void CGridEditLinkageBg::SetBottom2InsertPtBg(int comId, const CString& value)
{
    CStringArray parts;
    CString message;
    GetMsgInfo(comId, parts, message);
    if (parts.GetSize() != 3)
        return;
    CStringArray names;
    ZvMfc::Fun::SplitCString(parts[1], _T(";"), names);
    double height = 0.0;
    GetHInfoValue(comId, names, height);
    CheckBotOfInserPt(parts[2], height);
    SetInsertPtBg(comId, height, value);
}

void CGridEditLinkageBg::SetTop2BotInsertPtBg(int comId, const CString& value)
{
    double total = 0.0;
    if (!GetHeightVal(comId, total))
        return;
    CString bottom;
    bottom.Format(_T("%f"), _wtof(value) - total);
    SetBottom2InsertPtBg(comId, bottom);
}

void CGridEditLinkageBg::SetBot2TopInsertPtBg(int comId, const CString& value)
{
    double total = 0.0;
    if (!GetHeightVal(comId, total))
        return;
    CString top;
    top.Format(_T("%f"), total + _wtof(value));
    SetTop2InsertPtBg(comId, top);
}

void CGridEditLinkageBg::SetInsertPtBg(int comId, double offset, const CString& value)
{
    std::unique_ptr<CProject_VectorParmsTable> set = ReadVectorParms(comId);
    if (!set)
        return;
    CSLComponentManager* manager = CSLComponentManager::Instance();
    const int comType = manager->GetComType(comId);
    bool written = false;
    for (int row = 1; row <= set->GetRowCount(); ++row)
    {
        if (set->GetAsString(VectorField::parmname, row) != kInsertPtBg)
            continue;
        const CString translated = CComponentsContainer::TransComParms_ParmValue(comId, value);
        int floorId = 0;
        manager->GetFloorId(comId, floorId);
        const int floorHeight = CProjectFloorOpr::GetFloorCg(floorId);
        const double floorBottom = CProjectFloorOpr::GetFloorLDMBG(floorId);
        int mode = 0;
        CAccessProject_FloorBGModeTable().GetFloor_ComTypeBGMode(floorId, comType, mode);
        double elevation = CComponentsContainer::CalCgExp(translated, floorHeight);
        if (mode == 1)
            elevation += floorBottom;
        const double result = offset + elevation;
        // Only a zero is written "0": 0.5 and -0.3 keep their text.
        const CString text = result == 0.0 ? CString(_T("0")) : zvcommon::CStr(result);
        set->SetAsString(VectorField::parmvalue, row, text);
        written = true;
    }
    if (written)
        manager->SetVectorParmDataSet(comId, set.get());
}
