// The copy of one component's data to another by a flag mask, the redraw of components
// after their data changed, and the reconnection of the bill and quota libraries.
#include "SL_UIFunction.h"

#include "CGJ_UIControl.h"
#include "ModuleGlobals.h"
#include "dialogs/CDialog_MsgInfo.h"

#include "CadBase/CDocLock.h"
#include "CadBase/ZvFunCad.h"
#include "CommonUiLib/Globel_Function.h"
#include "ComponentService/CZVUI_Context.h"
#include "DataSetLib/NDataModelDataSet.h"
#include "LogicData/CComParmsSet_ParmName.h"
#include "LogicData/CProgressDlg_Control.h"
#include "LogicData/CProject_QDDE_UITable.h"
#include "LogicData/CProject_VectorParmsTable.h"
#include "LogicData/CSysComParamsSetTable.h"
#include "LogicKernel/SLPubFun.h"
#include "ObjectARX/AcAp.h"
#include "ProjectDataService/CAccessProject_ComponentQDDETable.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_OwnGangjinVectorTable.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "SysDataService/CZvSpecialDataSetOpr.h"
#include "SysDataService/GjParam.h"
#include "UtilityOps/CTiming.h"

#include <memory>

int g_bShowOwnGangJinCopyMsg = 1;

namespace
{
using ParmField = CSysComParamsSetTable::CFieldInfo;

constexpr int COPY_KIND1 = 0x01;
constexpr int COPY_KIND2_5 = 0x02;
constexpr int COPY_KIND3 = 0x04;
constexpr int COPY_KIND4 = 0x08;
constexpr int COPY_VECTOR = 0x10;
constexpr int COPY_QDDE = 0x20;
constexpr int COPY_PARMS = COPY_KIND1 | COPY_KIND2_5 | COPY_KIND3 | COPY_KIND4 | COPY_VECTOR;

// The three sets a parameter copy works on; each is deleted with the copy.
struct CCopySets
{
    std::unique_ptr<NDataModelDataSet> srcParms;
    std::unique_ptr<CProject_VectorParmsTable> srcVec;
    std::unique_ptr<NDataModelDataSet> dstParms;

    // 1 when the source's two sets could be had; the destination's may be missing.
    int Read(int src, int dst)
    {
        NDataModelDataSet* parms = nullptr;
        CSLComponentManager::Instance()->GetComParmDataSet(src, parms);
        srcParms.reset(parms);
        CProject_VectorParmsTable* vec = nullptr;
        CAccessProject_ComponentsTable().GetVectorParmDataSet(src, vec);
        srcVec.reset(vec);
        if (!srcParms || !srcVec)
            return 0;
        parms = nullptr;
        CSLComponentManager::Instance()->GetComParmDataSet(dst, parms);
        dstParms.reset(parms);
        return 1;
    }
};

// The destination takes the source's own rebar schematic; one it has of its own goes
// when the source has none, so that no stale schematic outlives the copy.
void CopyOwnGangJin(int src, int dst)
{
    CAccessProject_OwnGangjinVectorTable table;
    void* image = nullptr;
    long length = 0;
    table.GetOwnGangjinVector(src, image, length);
    if (length > 0)
        table.SetOwnGangJinVector(dst, image, length);
    else
        table.SetOwnGangJinVector(dst, nullptr, 0);
    delete[] static_cast<BYTE*>(image);
}

// The row of the source's type that goes with the schematic, "" for none.
CString TypeSpecificRow(int srcType)
{
    if (srcType >= 302 && srcType <= 309)
        return GjParam::WallParam::strQh;
    if (srcType == 1108 || srcType == 1208)
        return CComParmsSet_ParmName::componenttype;
    return CString();
}

bool IsVectorIdRow(const CString& name)
{
    return name == CComParmsSet_ParmName::VectorID || name == CComParmsSet_ParmName::VectorID_Gj;
}

bool KindCopied(int kind, int flags)
{
    return (kind == 1 && (flags & COPY_KIND1)) || ((kind == 2 || kind == 5) && (flags & COPY_KIND2_5)) ||
           (kind == 3 && (flags & COPY_KIND3)) || (kind == 4 && (flags & COPY_KIND4));
}

// The destination row that takes source row i: row i itself when it is the same
// parameter, else the first row that is; 0 for none.
int PartnerRow(NDataModelDataSet* src, int i, NDataModelDataSet* dst)
{
    const CString name = src->GetAsString(ParmField::parmname, i);
    const int sub = src->GetAsInteger(ParmField::SubComType, i);
    auto same = [&](int row)
    {
        return dst->GetAsInteger(ParmField::SubComType, row) == sub &&
               dst->GetAsString(ParmField::parmname, row) == name;
    };
    if (i <= dst->GetRowCount() && same(i))
        return i;
    for (int row = 1; row <= dst->GetRowCount(); ++row)
        if (same(row))
            return row;
    return 0;
}

int WholeCopy(int src, int dst)
{
    CCopySets sets;
    if (!sets.Read(src, dst) || !sets.dstParms)
        return 0;
    if (!CZvSpecialDataSetOpr::CopyComParmsDataSet(sets.srcParms.get(), sets.dstParms.get()))
    {
        SL_UIFunction::sendErrorMsg(_T("属性复制 出现 行不一致问题!"), 1000);
        return 0;
    }
    CSLComponentManager::Instance()->SetComParmDataSet(dst, sets.dstParms.get());
    CSLComponentManager::Instance()->SetVectorParmDataSet(dst, sets.srcVec.get());
    CopyOwnGangJin(src, dst);
    CString note;
    CAccessProject_ComponentsTable components;
    components.GetComponentBz(src, note);
    components.SetComponentBz(dst, note);
    return 1;
}

void ShowOwnGangJinFailure(int dst)
{
    if (CZVUI_Context::Instance()->CheckOwnGangJinIsOk(dst) != 0 || g_bShowOwnGangJinCopyMsg != 1)
        return;
    CModuleResourceScope resources;
    CDialog_MsgInfo dlg(nullptr);
    CString text;
    text.Format(_T("构件:%s,套用自定义钢筋失败！"),
                (LPCTSTR)CSLComponentManager::Instance()->GetComName(dst));
    dlg.SetTitleAndText(_T("自定义钢筋复制错误"), text);
    dlg.DoModal();
    if (dlg.m_bShowAgain == 0)
        g_bShowOwnGangJinCopyMsg = 0;
}

int SelectiveCopy(int src, int srcType, int flags, int dst, int dstType)
{
    CCopySets sets;
    if (!sets.Read(src, dst) || !sets.dstParms ||
        sets.srcParms->GetRowCount() != sets.dstParms->GetRowCount())
        return 0;
    NDataModelDataSet* from = sets.srcParms.get();
    NDataModelDataSet* to = sets.dstParms.get();
    const CString typeRow = TypeSpecificRow(srcType);
    for (int i = 1; i <= from->GetRowCount(); ++i)
    {
        const CString name = from->GetAsString(ParmField::parmname, i);
        bool copy = KindCopied(_wtoi(from->GetAsString(ParmField::parmtype, i)), flags);
        if (flags & COPY_VECTOR)
            copy = copy || (!typeRow.IsEmpty() && name == typeRow) || IsVectorIdRow(name);
        else if (IsVectorIdRow(name))
            copy = false;
        if (!copy)
            continue;
        if (const int row = PartnerRow(from, i, to))
        {
            to->SetAsString(ParmField::parmvalue, row, from->GetAsString(ParmField::parmvalue, i));
            to->SetAsString(ParmField::InvalidMsg, row, from->GetAsString(ParmField::InvalidMsg, i));
        }
    }

    if (flags & COPY_VECTOR)
        CSLComponentManager::Instance()->SetVectorParmDataSet(dst, sets.srcVec.get());
    else
    {
        CProject_VectorParmsTable* own = nullptr;
        CAccessProject_ComponentsTable().GetVectorParmDataSet(dst, own);
        std::unique_ptr<CProject_VectorParmsTable> dstVec(own);
        if (!dstVec || dstVec->GetRowCount() == 0)
        {
            CString value;
            CComponentsContainer::GetComAttribute(dst, CComParmsSet_ParmName::SL_ParmType,
                                                  CComParmsSet_ParmName::VectorID, value);
            CGJ_UIControl::Instance()->UpdataVectorParms(dst, _wtoi(value));
        }
    }

    CComponentsContainer::ReCalComponentBG(dst, 2, srcType, to);
    CSLComponentManager::Instance()->SetComParmDataSet(dst, to);

    if (dstType == 504)
    {
        CString h;
        if (CComponentsContainer::GetVectorParm_ParmValue(dst, _T("H"), h))
            CComponentsContainer::SetComAttribute(dst, _T("H"), h);
    }

    CString note;
    if (CComponentsContainer::ReSumGJBz_VectorInfo(dst, note))
        CAccessProject_ComponentsTable().SetComponentBz(dst, note);

    if (flags & COPY_KIND3)
    {
        CopyOwnGangJin(src, dst);
        ShowOwnGangJinFailure(dst);
    }
    return 1;
}
} // namespace

namespace SL_UIFunction
{
int CopyMComParms_Vector2Component(int srcComId, int flags, int dstComId)
{
    CTiming timing(_T("CGJ_UIControl::GetFJCCDataSet_String"), true, _T("CGJ_UIControl"), false);
    const int srcType = CSLComponentManager::Instance()->GetComType(srcComId);
    const int dstType = CSLComponentManager::Instance()->GetComType(dstComId);
    if (flags == 0)
        return 1;
    if ((flags & COPY_PARMS) == COPY_PARMS)
    {
        if (!WholeCopy(srcComId, dstComId))
            return 0;
    }
    else if (flags & COPY_PARMS)
    {
        if (!SelectiveCopy(srcComId, srcType, flags, dstComId, dstType))
            return 0;
    }
    if (flags & COPY_QDDE)
    {
        CAccessProject_ComponentQDDETable items;
        CProject_QDDE_UITable* raw = nullptr;
        items.GetComID_QDDEDataSet(srcComId, raw);
        std::unique_ptr<CProject_QDDE_UITable> set(raw);
        // A source without items hands on none: the destination keeps its own.
        if (set)
            items.SetComID_NewQDDEDataSet(dstComId, set.get());
    }
    return 1;
}

void UpdataGJ(CUIntArray& comIds, int mode)
{
    CProgressDlg_Control progress(CProgressDlg_Control::CProgressInfo(_T("正在更新...")));
    ZvCls::cad::CDocLock lock;
    AcGeIntArray ids;
    ZvFun::UIntToAcGeIntArray(comIds, ids);
    SLPubFun::UpDateByComId(ids, mode);
}

void UpdataGJ(AcDbDatabase* database, const CUIntArray& comIds, int mode)
{
    AcAxDocLock lock(database, AcAxDocLock::kNormal);
    AcGeIntArray ids;
    ZvFun::UIntToAcGeIntArray(comIds, ids);
    SLPubFun::UpDateByComId(database, ids, mode);
}

int ReConnectQDDataBase()
{
    return Globel_Function::ReConnectQDDataBase();
}

int ReConnectDEDataBase()
{
    return Globel_Function::ReConnectDEDataBase();
}
} // namespace SL_UIFunction
