#include "CGJ_UIControl.h"

#include "CVectorViewParm_SLParms.h"
#include "SL_UIFunction.h"

#include "DataSetLib/NDataModelDataSet.h"
#include "DialogKernel/ZVERROR.h"
#include "LogicData/CComParmsSet_ParmName.h"
#include "LogicData/CProject_VectorParmsTable.h"
#include "LogicData/CSysComParamsSetTable.h"
#include "LogicData/UIFunction.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_FloorDJXSTable.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "ProjectDataService/CProject_ManageVectorGraph.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "UtilityOps/CTiming.h"

#include <memory>

using ParmField = CSysComParamsSetTable::CFieldInfo;
using VectorField = CProject_VectorParmsTable::CFieldInfo;

CGJ_UIControl* CGJ_UIControl::m_pInstance = nullptr;
int (*CGJ_UIControl::m_pCalBack)(int comId) = nullptr;

namespace
{
void LoadRules(CQDDE_TableManager& manager, LPCTSTR table, NDataModelDataSet*& dataSet)
{
    dataSet = nullptr;
    manager.LoadXML(table, _T(""));
    dataSet = manager.GetDataSet();
    dataSet->AddSortField(_T("id"), 1);
    dataSet->Sort();
}

int FoldComType(int comType)
{
    if (comType == 313)
        return 302;
    if (comType == 314)
        return 304;
    return comType;
}
} // namespace

CGJ_UIControl::CGJ_UIControl()
{
    m_pVectorView = new CVectorViewParm_SLParms;
    LoadRules(m_JSGZManager, _T("SysDefRule"), m_pJSGZDataSet);
    LoadRules(m_FJCCManager, _T("QDDE_FJCC"), m_pFJCCDataSet);
    LoadRules(m_SWLManager, _T("Swl_SysDefRule"), m_pSWLDataSet);
    LoadRules(m_SwlFJCCManager, _T("Swl_QDDE_FJCC"), m_pSwlFJCCDataSet);
}

CGJ_UIControl::~CGJ_UIControl()
{
    if (m_pVectorView)
        delete m_pVectorView;
    m_pVectorView = nullptr;
}

CGJ_UIControl* CGJ_UIControl::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CGJ_UIControl;
    return m_pInstance;
}

void CGJ_UIControl::Release()
{
    if (m_pInstance)
    {
        delete m_pInstance;
        m_pInstance = nullptr;
    }
}

int CGJ_UIControl::UpdatePillarGJByRecogn(int comId)
{
    return m_pCalBack ? m_pCalBack(comId) : 0;
}

int CGJ_UIControl::RegistCallBackFun(int (*fn)(int comId))
{
    if (!fn)
        return 0;
    m_pCalBack = fn;
    return 1;
}

int CGJ_UIControl::UnRegistCallBackFun()
{
    m_pCalBack = nullptr;
    return 1;
}

int CGJ_UIControl::InsertGJ_Static(int comType, int floorId, CString name, int flag, int& comId)
{
    return Instance()->InsertGJ(comType, floorId, name, flag, comId);
}

int CGJ_UIControl::InsertGJ(int comType, int floorId, CString name, int flag, int& comId)
{
    return InsertGJ(comType, floorId, name, flag, comId, 1);
}

int CGJ_UIControl::InsertGJ(int comType, int floorId, CString name, int, int& comId, int resumBz)
{
    return InsertGJ_Run(comType, floorId, name, comId, resumBz, nullptr);
}

int CGJ_UIControl::InsertGJ(int comType, int floorId, CString name, int flag, int& comId, CString vectorIdGj)
{
    return InsertGJ(comType, floorId, name, flag, comId, 1, vectorIdGj);
}

int CGJ_UIControl::InsertGJ(int comType, int floorId, CString name, int, int& comId, int resumBz,
                            CString vectorIdGj)
{
    return InsertGJ_Run(comType, floorId, name, comId, resumBz, &vectorIdGj);
}

int CGJ_UIControl::IsSpecVectorType(int comType)
{
    return comType == 403 || comType == 505 || comType == 508 || comType == 806 || comType == 807;
}

int CGJ_UIControl::LoadVectorByTwin(const CString& slVectorId, const CString& gjVectorId, CString& loadedId)
{
    void* image = nullptr;
    long length = 0;
    int twin = 0;
    if (CProject_ManageVectorGraph::GetGraphicsVector(_wtoi(slVectorId), twin))
    {
        loadedId = gjVectorId;
        CProject_ManageVectorGraph::GetGJVectorData(_wtoi(gjVectorId), image, length);
    }
    else
    {
        loadedId = slVectorId;
        CProject_ManageVectorGraph::GetSLVectorData(_wtoi(slVectorId), image, length);
    }
    // Without an image the view is emptied, so that the schematic loaded before never
    // passes for this one.
    m_pVectorView->GetDocument()->Reset();
    int loaded = 0;
    if (length > 0)
        loaded = m_pVectorView->LoadFile(image, length);
    m_pVectorView->SetValue(loadedId);
    delete[] static_cast<BYTE*>(image);
    return loaded;
}

int CGJ_UIControl::InsertGJ_Run(int comType, int floorId, const CString& name, int& comId, int resumBz,
                                const CString* vectorIdGj)
{
    CTiming timing(_T("CGJ_UIControl::InsertGJ"), true, _T("add component"));
    CString step = _T("1");
    comType = FoldComType(comType);
    int result = 0;
    int newComId = 0; // set once the row exists: a failure after it takes the row out again
    auto removeHalfBuilt = [&]()
    {
        if (newComId > 0)
            CAccessProject_ComponentsTable().DeleteComponent(newComId);
        newComId = 0;
    };
    try
    {
        step = _T("2");
        result = CAccessProject_ComponentsTable().InsertGJ(comType, floorId, name, comId);
        if (result > 0)
            newComId = comId;

        step = _T("3");
        NDataModelDataSet* rawParms = nullptr;
        // Without a new row comId may still name another component, whose parameters must
        // not be taken for the new one's.
        if (newComId == 0 || !CSLComponentManager::Instance()->GetComParmDataSet(comId, rawParms))
        {
            CString text;
            text.Format(_T("参数表 获取失败!%d %d"), comId, comType);
            ZVERROR::PrintInfo(text, 1000);
            removeHalfBuilt();
            return -1;
        }
        std::unique_ptr<NDataModelDataSet> parms(rawParms);
        CSLComponentManager::Instance()->SetDefaultComParmValue(comId, comType, floorId, parms.get());

        step = _T("4");
        CString slVectorId, gjVectorId;
        int vectorRow = 0;
        for (int row = 1; row <= parms->GetRowCount(); ++row)
        {
            const CString parmName = parms->GetAsString(ParmField::parmname, row);
            if (parms->GetAsInteger(ParmField::InputMode, row) == 6)
            {
                CString xml;
                GetJD_VectorParm(comType, _wtoi(parms->GetAsString(ParmField::parmvalue, row)), xml);
                parms->SetAsString(ParmField::InvalidMsg, row, xml);
            }
            else if (parmName == CComParmsSet_ParmName::VectorID)
            {
                slVectorId = parms->GetAsString(ParmField::parmvalue, row);
                vectorRow = row;
            }
            else if (parmName == CComParmsSet_ParmName::VectorID_Gj)
            {
                gjVectorId = parms->GetAsString(ParmField::parmvalue, row);
            }
            else if (parmName == CComParmsSet_ParmName::DJXS)
            {
                CString djxs;
                CAccessProject_FloorDJXSTable().GetDJXS_Str(comType, 1, djxs);
                parms->SetAsString(ParmField::parmvalue, row, djxs);
            }
        }
        if (vectorRow == 0)
        {
            SL_UIFunction::sendErrorMsg(_T("在参数属性内，获取图形ID出错!"), 1000);
            removeHalfBuilt();
            return -1;
        }

        CProject_VectorParmsTable* rawVectorParms = nullptr;
        CAccessProject_ComponentsTable().GetVectorParmDataSet(comId, rawVectorParms);
        std::unique_ptr<CProject_VectorParmsTable> vectorParms(rawVectorParms);
        CString loadedId;
        const int loaded = LoadVectorByTwin(slVectorId, vectorIdGj ? *vectorIdGj : gjVectorId, loadedId);
        if (vectorParms && loaded)
        {
            m_pVectorView->GetVectorDataSet_GraphSL(vectorParms.get());
            AddSpecVectorParm_InsertGJ(_wtoi(loadedId), vectorParms.get());
            CString text;
            text.Format(_T("pVectorParmDataSet GetRowCount\tComID %d\t%d"), comId,
                        vectorParms->GetRowCount());
            ZVERROR::PrintInfo(text, 1);
            CSLComponentManager::Instance()->SetVectorParmDataSet(comId, vectorParms.get());
        }
        vectorParms.reset();

        if (IsSpecVectorType(comType))
        {
            CString info;
            ReSetSpecVectorInfo(comId, slVectorId, info);
            parms->SetAsString(ParmField::InvalidMsg, vectorRow, info);
        }
        CSLComponentManager::Instance()->SetComParmDataSet(comId, parms.get());
        parms.reset();
        CSLComponentManager::Instance()->SaveProject();

        step = _T("5");
        if (resumBz == 1)
        {
            CString note;
            CComponentsContainer::ReSumGJBz_VectorInfo(comId, note);
            CAccessProject_ComponentsTable().SetComponentBz(comId, note);
        }
        OnSetDefaultQD(comId, comType, floorId, 1, _T(""));
        if (m_pCalBack && comType / 100 == 2)
            m_pCalBack(comId);
        return result;
    }
    catch (CException* e)
    {
        e->Delete();
        UIFunction::ZVMessageBox(_T("InsertGJ出错!") + step, _T(""), 0);
    }
    catch (...)
    {
        UIFunction::ZVMessageBox(_T("InsertGJ出错!") + step, _T(""), 0);
    }
    if (newComId > 0)
    {
        removeHalfBuilt();
        return 0;
    }
    return result;
}

int CGJ_UIControl::AddSpecVectorParm_InsertGJ(int vectorId, NDataModelDataSet* vectorParms)
{
    if (CSLComponentManager::Instance()->GetProjectGangJinMode() != 0 && vectorId == 120601)
        for (int row = 1; row <= vectorParms->GetRowCount(); ++row)
            if (vectorParms->GetAsString(VectorField::parmname, row) == _T("wzcd6"))
                vectorParms->SetAsString(VectorField::parmvalue, row, _T("max(15*d,200)"));
    return 1;
}

int CGJ_UIControl::ReFreshGJ(int comId)
{
    CTiming timing(_T("CGJ_UIControl::ReFreshGJ"), true, _T("CGJ_UIControl"));
    const int comType = CSLComponentManager::Instance()->GetComType(comId);
    if (comType == 0)
        return 0;
    NDataModelDataSet* rawParms = nullptr;
    if (!CSLComponentManager::Instance()->GetComParmDataSet(comId, rawParms))
        return 0;
    std::unique_ptr<NDataModelDataSet> parms(rawParms);

    CString slVectorId, gjVectorId;
    int vectorRow = 0;
    for (int row = 1; row <= parms->GetRowCount(); ++row)
    {
        const CString parmName = parms->GetAsString(ParmField::parmname_Index, row);
        if (parms->GetAsInteger(ParmField::InputMode_Index, row) == 6)
        {
            // The stored XML goes in, so that the values kept there survive.
            CString xml = parms->GetAsString(ParmField::InvalidMsg_Index, row);
            GetJD_VectorParm(comType, _wtoi(parms->GetAsString(ParmField::parmvalue_Index, row)), xml);
            parms->SetAsString(ParmField::InvalidMsg_Index, row, xml);
        }
        else if (parmName == CComParmsSet_ParmName::VectorID)
        {
            slVectorId = parms->GetAsString(ParmField::parmvalue_Index, row);
            vectorRow = row;
        }
        else if (parmName == CComParmsSet_ParmName::VectorID_Gj)
        {
            gjVectorId = parms->GetAsString(ParmField::parmvalue_Index, row);
        }
        else if (parmName == CComParmsSet_ParmName::DJXS)
        {
            CString djxs;
            CAccessProject_FloorDJXSTable().GetDJXS_Str(comType, 1, djxs);
            parms->SetAsString(ParmField::parmvalue_Index, row, djxs);
        }
    }
    if (vectorRow == 0)
    {
        SL_UIFunction::sendErrorMsg(_T("在参数属性内，获取图形ID出错!"), 1000);
        return -1;
    }

    {
        CTiming change(_T("CGJ_UIControl::ReFreshGJ::ChangeVector"), true, _T("CGJ_UIControl"));
        CProject_VectorParmsTable* rawVectorParms = nullptr;
        CAccessProject_ComponentsTable().GetVectorParmDataSet(comId, rawVectorParms);
        std::unique_ptr<CProject_VectorParmsTable> vectorParms(rawVectorParms);
        CString loadedId;
        // Without an image the stored schematic parameters stay as they are.
        if (LoadVectorByTwin(slVectorId, gjVectorId, loadedId) && vectorParms)
        {
            m_pVectorView->SetParmValue_DataSet_GraphSL(vectorParms.get());
            m_pVectorView->GetVectorDataSet_GraphSL(vectorParms.get());
            CSLComponentManager::Instance()->SetVectorParmDataSet(comId, vectorParms.get());
        }
    }

    if (IsSpecVectorType(comType))
    {
        CString info;
        ReSetSpecVectorInfo(comId, slVectorId, info);
        parms->SetAsString(ParmField::InvalidMsg_Index, vectorRow, info);
    }
    CSLComponentManager::Instance()->SetComParmDataSet(comId, parms.get());

    CString note;
    if (CComponentsContainer::ReSumGJBz_VectorInfo(comId, note))
        CAccessProject_ComponentsTable().SetComponentBz(comId, note);
    return 1;
}

int CGJ_UIControl::ReFreshFangJianComParms_ComID(int comId)
{
    return CComponentsContainer::ReFreshFangJianComParms_ComID(comId);
}

int CGJ_UIControl::ReFreshFangJianComParms_ComID(int comId, NDataModelDataSet* parms)
{
    return CComponentsContainer::ReFreshFangJianComParms_ComID(comId, parms);
}
