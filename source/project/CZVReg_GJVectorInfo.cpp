#include "CZVReg_GJVectorInfo.h"
#include "CGJ_UIControl.h"

#include "ComponentService/CZVUI_Context.h"
#include "LogicData/CComParmsSet_ParmName.h"
#include "LogicData/CProject_VectorParmsTable.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_OwnGangjinVectorTable.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "ProjectDataService/CProjectFloorOpr.h"
#include "ProjectDataService/CProject_ManageVectorGraph.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "ProjectDataService/ProjectDataServiceDef.h"

#include <memory>
#include <utility>

const CString CZVReg_GJVectorInfo::CZhu_JX::m_strH = _T("H");
const CString CZVReg_GJVectorInfo::CZhu_JX::m_strB = _T("B");
const CString CZVReg_GJVectorInfo::CZhu_SZ::m_strH1 = _T("H1");
const CString CZVReg_GJVectorInfo::CZhu_SZ::m_strH2 = _T("H2");
const CString CZVReg_GJVectorInfo::CZhu_SZ::m_strH3 = _T("H3");
const CString CZVReg_GJVectorInfo::CZhu_SZ::m_strB1 = _T("B1");
const CString CZVReg_GJVectorInfo::CZhu_SZ::m_strB2 = _T("B2");
const CString CZVReg_GJVectorInfo::CZhu_SZ::m_strB3 = _T("B3");
const CString CZVReg_GJVectorInfo::CZhu_F::m_strH1 = _T("h1");
const CString CZVReg_GJVectorInfo::CZhu_F::m_strH2 = _T("h2");
const CString CZVReg_GJVectorInfo::CZhu_F::m_strH3 = _T("h3");
const CString CZVReg_GJVectorInfo::CZhu_F::m_strH4 = _T("h4");
const CString CZVReg_GJVectorInfo::CZhu_F::m_strB1 = _T("b1");
const CString CZVReg_GJVectorInfo::CZhu_F::m_strB2 = _T("b2");
const CString CZVReg_GJVectorInfo::CZhu_F::m_strB3 = _T("b3");
const CString CZVReg_GJVectorInfo::CZhu_L::m_strH1 = _T("H1");
const CString CZVReg_GJVectorInfo::CZhu_L::m_strH2 = _T("H2");
const CString CZVReg_GJVectorInfo::CZhu_L::m_strB1 = _T("B1");
const CString CZVReg_GJVectorInfo::CZhu_L::m_strB2 = _T("B2");
const CString CZVReg_GJVectorInfo::CZhu_T::m_strH1 = _T("H1");
const CString CZVReg_GJVectorInfo::CZhu_T::m_strH2 = _T("H2");
const CString CZVReg_GJVectorInfo::CZhu_T::m_strB1 = _T("B1");
const CString CZVReg_GJVectorInfo::CZhu_T::m_strB = _T("B");
const CString CZVReg_GJVectorInfo::CZhu_T::m_strB2 = _T("B2");
const CString CZVReg_GJVectorInfo::CZhu_Z::m_strH1 = _T("H1");
const CString CZVReg_GJVectorInfo::CZhu_Z::m_strH2 = _T("H2");
const CString CZVReg_GJVectorInfo::CZhu_Z::m_strH3 = _T("H3");
const CString CZVReg_GJVectorInfo::CZhu_Z::m_strB1 = _T("B1");
const CString CZVReg_GJVectorInfo::CZhu_Z::m_strB2 = _T("B2");
const CString CZVReg_GJVectorInfo::CZhu_Z::m_strB3 = _T("B3");
const CString CZVReg_GJVectorInfo::CZhu_Yuan::m_strD = _T("D");
const CString CZVReg_GJVectorInfo::CZhu_YH::m_strD1 = _T("D1");
const CString CZVReg_GJVectorInfo::CZhu_YH::m_strD2 = _T("D2");
const CString CZVReg_GJVectorInfo::CZhu_TX::m_strH = _T("H");
const CString CZVReg_GJVectorInfo::CZhu_TX::m_strB1 = _T("B");
const CString CZVReg_GJVectorInfo::CZhu_TX::m_strB2 = _T("B1");
const CString CZVReg_GJVectorInfo::CZhu_ZLBianX::m_strB = _T("B");
const CString CZVReg_GJVectorInfo::CZhu_ZZX1::m_strH1 = _T("H1");
const CString CZVReg_GJVectorInfo::CZhu_ZZX1::m_strH2 = _T("H2");
const CString CZVReg_GJVectorInfo::CZhu_ZZX1::m_strH3 = _T("H3");
const CString CZVReg_GJVectorInfo::CZhu_ZZX1::m_strB1 = _T("B1");
const CString CZVReg_GJVectorInfo::CZhu_ZZX1::m_strB2 = _T("B2");
const CString CZVReg_GJVectorInfo::CZhu_ZZX1::m_strB3 = _T("B3");
const CString CZVReg_GJVectorInfo::CZhu_ZZX2::m_strH1 = _T("H1");
const CString CZVReg_GJVectorInfo::CZhu_ZZX2::m_strH2 = _T("H2");
const CString CZVReg_GJVectorInfo::CZhu_ZZX2::m_strH3 = _T("H3");
const CString CZVReg_GJVectorInfo::CZhu_ZZX2::m_strH4 = _T("H4");
const CString CZVReg_GJVectorInfo::CZhu_ZZX2::m_strH5 = _T("H5");
const CString CZVReg_GJVectorInfo::CZhu_ZZX2::m_strB1 = _T("B1");
const CString CZVReg_GJVectorInfo::CZhu_ZZX2::m_strB2 = _T("B2");
const CString CZVReg_GJVectorInfo::CZhu_ZZX2::m_strB3 = _T("B3");
const CString CZVReg_GJVectorInfo::CZhu_BanYuan::m_strH = _T("H");
const CString CZVReg_GJVectorInfo::CZhu_BanYuan::m_strB = _T("B");
const CString CZVReg_GJVectorInfo::CZhu_ZBBianX::m_strB = _T("B");
const CString CZVReg_GJVectorInfo::CCT_JX::m_strB = _T("A");
const CString CZVReg_GJVectorInfo::CCT_JX::m_strH = _T("B");
const CString CZVReg_GJVectorInfo::CCT_Yuan::m_strR = _T("R");
const CString CZVReg_GJVectorInfo::CCT_ZWBianX::m_strB = _T("B");
const CString CZVReg_GJVectorInfo::CCT_ZLBianX::m_strB = _T("B1");
const CString CZVReg_GJVectorInfo::CCT_ZDC_SZ::m_strB1 = _T("A1");
const CString CZVReg_GJVectorInfo::CCT_ZDC_SZ::m_strB2 = _T("A2");
const CString CZVReg_GJVectorInfo::CCT_ZDC_SZ::m_strB3 = _T("A3");
const CString CZVReg_GJVectorInfo::CCT_ZDC_SZ::m_strH1 = _T("B1");
const CString CZVReg_GJVectorInfo::CCT_ZDC_SZ::m_strH2 = _T("B2");
const CString CZVReg_GJVectorInfo::CCT_ZBBianX::m_strB = _T("B");
const CString CZVReg_GJVectorInfo::CCT_BDB_WBianX::m_strB1 = _T("B3");
const CString CZVReg_GJVectorInfo::CCT_BDB_WBianX::m_strB2 = _T("B5");
const CString CZVReg_GJVectorInfo::CCT_BDB_WBianX::m_strB3 = _T("B4");
const CString CZVReg_GJVectorInfo::CCT_BDB_WBianX::m_strH1 = _T("B1");
const CString CZVReg_GJVectorInfo::CCT_BDB_WBianX::m_strH2 = _T("B2");
const CString CZVReg_GJVectorInfo::CCT_BDB_LBianX::m_strB1 = _T("B1");
const CString CZVReg_GJVectorInfo::CCT_BDB_LBianX::m_strB2 = _T("B2");
const CString CZVReg_GJVectorInfo::CCT_BDB_LBianX::m_strB3 = _T("B3");
const CString CZVReg_GJVectorInfo::CCT_BDB_LBianX::m_strH1 = _T("B4");
const CString CZVReg_GJVectorInfo::CCT_BDB_LBianX::m_strH2 = _T("B5");
const CString CZVReg_GJVectorInfo::CCT_DC_LBianX::m_strB = _T("B1");
const CString CZVReg_GJVectorInfo::CCT_DC_LBianX::m_strH = _T("B2");
const CString CZVReg_GJVectorInfo::CCT_DC_LBianX::m_strJD = _T("jd");
const CString CZVReg_GJVectorInfo::CCT_ZJB_SZX::m_strB1 = _T("bc3");
const CString CZVReg_GJVectorInfo::CCT_ZJB_SZX::m_strB2 = _T("bc1");
const CString CZVReg_GJVectorInfo::CCT_ZJB_SZX::m_strH1 = _T("bc2");
const CString CZVReg_GJVectorInfo::CCT_ZJB_SZX::m_strH2 = _T("bc4");
const CString CZVReg_GJVectorInfo::CDLJC_JX::m_strB = _T("A");
const CString CZVReg_GJVectorInfo::CDLJC_JX::m_strH = _T("B");
const CString CZVReg_GJVectorInfo::CQTZ_JX::m_strB = _T("B1");
const CString CZVReg_GJVectorInfo::CQTZ_JX::m_strH = _T("B2");
const CString CZVReg_GJVectorInfo::CRGWKZ_YX::m_zj = _T("zj");
const CString CZVReg_GJVectorInfo::CQTZ_YX::m_zj = _T("ZJ");
const CString CZVReg_GJVectorInfo::CZD_JX::m_strH2 = _T("H2");
const CString CZVReg_GJVectorInfo::CZD_JX::m_strB2 = _T("B2");
const CString CZVReg_GJVectorInfo::CZD_JX::m_strH = _T("H");
const CString CZVReg_GJVectorInfo::CZD_JX::m_strB = _T("B");
const CString CZVReg_GJVectorInfo::CGZH_YX::m_zj = _T("ZJ");

namespace
{
struct ModeId
{
    int mode;
    int comType;
    int vectorId;
};

// The catalogue schematic of each shape for the types that have it.
const ModeId kModeIds[] = {
    {1, 201, 20101},  {1, 202, 20202},  {1, 203, 20307},  {1, 204, 20401},  {2, 201, 20106},
    {2, 202, 20203},  {2, 203, 20306},  {2, 204, 20406},  {3, 201, 20114},  {3, 203, 20302},
    {4, 201, 20108},  {4, 202, 20205},  {4, 203, 20303},  {4, 204, 20408},  {5, 201, 20105},
    {5, 203, 20304},  {5, 204, 20405},  {6, 201, 20107},  {6, 202, 20204},  {6, 203, 20305},
    {6, 204, 20407},  {7, 201, 20102},  {7, 204, 20402},  {8, 201, 20104},  {8, 204, 20404},
    {9, 201, 20109},  {9, 202, 20206},  {9, 204, 20409},  {10, 201, 20110}, {10, 204, 20410},
    {11, 201, 20112}, {11, 202, 20207}, {11, 204, 20412}, {12, 201, 20113}, {12, 202, 20208},
    {12, 204, 20413}, {13, 201, 20103}, {13, 204, 20403}, {14, 201, 20111}, {14, 204, 20411},
    {15, 504, 50401}, {16, 504, 50402}, {17, 504, 50403}, {18, 504, 50404}, {19, 504, 50405},
    {20, 504, 50406}, {21, 504, 50413}, {22, 504, 50414}, {23, 504, 50415}, {24, 504, 50416},
    {25, 503, 50316}, {26, 506, 50601}, {27, 505, 50501}, {28, 506, 50602}, {29, 512, 51210},
    {30, 513, 51301},
};

// The column section kind of each rebar schematic.
const std::pair<int, int> kKinds[] = {
    {20101, 1},  {20201, 1},  {20202, 1},  {20315, 1},  {20102, 2},  {20103, 3},  {20104, 4},  {20105, 5},
    {20304, 5},  {20106, 6},  {20203, 6},  {20306, 6},  {20107, 7},  {20204, 7},  {20305, 7},  {20108, 8},
    {20205, 8},  {20303, 8},  {20109, 9},  {20206, 9},  {20110, 10}, {20111, 11}, {20112, 12}, {20207, 12},
    {20113, 13}, {20208, 13}, {20114, 14}, {20209, 14}, {20309, 14}, {20115, 15}, {20210, 15}, {20310, 15},
    {20116, 16}, {20311, 16}, {20119, 17}, {20312, 17}, {20117, 18}, {20211, 18}, {20313, 18}, {20118, 19},
    {20212, 19}, {20314, 19}, {20302, 20}, {20308, 21},
};
} // namespace

int CZVReg_GJVectorInfo::GetVectorMode_VectorID(int comType, int mode, int& vectorId)
{
    for (const ModeId& m : kModeIds)
        if (m.mode == mode && m.comType == comType)
        {
            vectorId = m.vectorId;
            return 1;
        }
    vectorId = 0;
    return 0;
}

int CZVReg_GJVectorInfo::GetZhu_VectorType_GJ(int rebarVectorId, ZhuJMType& kind)
{
    for (const auto& [id, k] : kKinds)
        if (id == rebarVectorId)
        {
            kind = static_cast<ZhuJMType>(k);
            return 1;
        }
    return 0;
}

int CZVReg_GJVectorInfo::GetZhu_VectorGJMode(int comId, ZhuJMType& kind)
{
    CString value;
    if (!CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::GJ_ParmType,
                                               CComParmsSet_ParmName::VectorID_Gj, value))
        return 0;
    return GetZhu_VectorType_GJ(_wtoi(value), kind);
}

int CZVReg_GJVectorInfo::Reg_GJVectorInfo(int comType, CString name, int mode, int& comId,
                                          CStringArray& names, CStringArray& values, int floorId)
{
    int floor = floorId;
    if (floorId == FLOOR_ID_NONE)
        floor = CSLComponentManager::Instance()->GetCurFloorID();
    else
    {
        CString dwgName;
        if (!CProjectFloorOpr::GetFloorDwgName(floorId, dwgName))
            return 0;
    }
    if (!CAccessProject_ComponentsTable().FindComponent_ComName(name, comType, comId, floor) &&
        CGJ_UIControl::Instance()->InsertGJ(comType, floor, name, 1, comId) < 1)
        return 0;
    int vectorId = 0;
    return Reg_GJVectorInfo(comId, mode, vectorId, names, values);
}

int CZVReg_GJVectorInfo::Reg_GJVectorInfo(int comId, int mode, int& vectorId, CStringArray& names,
                                          CStringArray& values)
{
    if (names.GetSize() != values.GetSize())
        return 0;
    const int comType = CSLComponentManager::Instance()->GetComType(comId);
    if (comType <= 0)
        return 0;
    int catalogueId = 0;
    if (!GetVectorMode_VectorID(comType, mode, catalogueId))
    {
        CAccessProject_ComponentsTable().SetComponentBz(comId, _T(""));
        return 0;
    }
    int twin = catalogueId;
    if (!CProject_ManageVectorGraph::GetGraphicsVector(catalogueId, twin) || twin <= 0)
        twin = catalogueId;
    if (comType == 513)
        twin = 51302;
    vectorId = CZVUI_Context::Instance()->GetSoftRunMode() == 0 ? catalogueId : twin;

    if (!CGJ_UIControl::Instance()->UpdataVectorParms(comId, vectorId))
        return 0;
    CProject_VectorParmsTable* raw = nullptr;
    if (!CAccessProject_ComponentsTable().GetVectorParmDataSet(comId, raw) || !raw)
        return 0;
    std::unique_ptr<CProject_VectorParmsTable> set(raw);

    CString text;
    text.Format(_T("%d"), catalogueId);
    CComponentsContainer::SetComAttribute(comId, CComParmsSet_ParmName::SL_ParmType,
                                          CComParmsSet_ParmName::VectorID, text);
    text.Format(_T("%d"), twin);
    CComponentsContainer::SetComAttribute(comId, CComParmsSet_ParmName::GJ_ParmType,
                                          CComParmsSet_ParmName::VectorID_Gj, text);

    using Field = CProject_VectorParmsTable::CFieldInfo;
    for (int row = 1; row <= set->GetRowCount(); ++row)
    {
        const CString parmName = set->GetAsString(Field::parmname, row);
        for (int j = 0; j < (int)names.GetSize(); ++j)
            if (names[j] == parmName)
            {
                set->SetAsString(Field::parmvalue, row, values[j]);
                break;
            }
    }
    CSLComponentManager::Instance()->SetVectorParmDataSet(comId, set.get());
    set.reset();

    CString note;
    CComponentsContainer::ReSumGJBz_VectorInfo(comId, note);
    CAccessProject_ComponentsTable().SetComponentBz(comId, note);
    CAccessProject_OwnGangjinVectorTable().RemoveOwnGangJinVector(comId);
    if (CGJ_UIControl::m_pCalBack)
        CGJ_UIControl::m_pCalBack(comId);
    return 1;
}
