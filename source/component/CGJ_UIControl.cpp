#include "CGJ_UIControl.h"

#include "CVectorViewParm_SLParms.h"
#include "component/FoldComType.h"
#include "SL_UIFunction.h"
#include "VectorImages.h"

#include "ComponentService/CZVUI_Context.h"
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
#include "shell/TZvSingleton.inl"

template class TZvSingleton<CGJ_UIControl>;

using ParmField = CSysComParamsSetTable::CFieldInfo;
using VectorField = CProject_VectorParmsTable::CFieldInfo;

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

// The cells of a parameter set that the insertion and the refresh read and write: by
// field name (the insertion) or by column index (the refresh).
class CParmCells
{
public:
    enum Cell
    {
        ParmName,
        ParmValue,
        InputMode,
        InvalidMsg
    };
    CParmCells(NDataModelDataSet* set, bool byIndex) : m_pSet(set), m_bByIndex(byIndex) {}
    int RowCount() const { return m_pSet->GetRowCount(); }
    CString Get(Cell cell, int row) const
    {
        return m_bByIndex ? m_pSet->GetAsString(Index(cell), row) : m_pSet->GetAsString(Field(cell), row);
    }
    int GetInt(Cell cell, int row) const
    {
        return m_bByIndex ? m_pSet->GetAsInteger(Index(cell), row) : m_pSet->GetAsInteger(Field(cell), row);
    }
    void Set(Cell cell, int row, const CString& value) const
    {
        if (m_bByIndex)
            m_pSet->SetAsString(Index(cell), row, value);
        else
            m_pSet->SetAsString(Field(cell), row, value);
    }

private:
    static LPCTSTR Field(Cell cell)
    {
        const LPCTSTR fields[] = {ParmField::parmname, ParmField::parmvalue, ParmField::InputMode,
                                  ParmField::InvalidMsg};
        return fields[cell];
    }
    static int Index(Cell cell)
    {
        const int columns[] = {ParmField::parmname_Index, ParmField::parmvalue_Index,
                               ParmField::InputMode_Index, ParmField::InvalidMsg_Index};
        return columns[cell];
    }
    NDataModelDataSet* m_pSet;
    bool m_bByIndex;
};

// What the scan of a parameter set found: the schematic ids and the schematic row.
struct CParmScan
{
    CString slVectorId; // "VectorID"
    CString gjVectorId; // "VectorID_Gj"
    int vectorRow = 0;  // the (last) "VectorID" row, 0 when there is none
};

// The one scan of the insertion and the refresh: the node-diagram rows get their
// diagram's parameter XML (from the XML stored in the row when keepStoredXml is set), the
// lap-joint row the type's lap-joint form; the schematic ids are noted. A row with
// InputMode 6 is never taken as one of the named rows.
CParmScan ScanParms(CGJ_UIControl& service, const CParmCells& cells, int comType, bool keepStoredXml)
{
    CParmScan scan;
    for (int row = 1; row <= cells.RowCount(); ++row)
    {
        const CString parmName = cells.Get(CParmCells::ParmName, row);
        if (cells.GetInt(CParmCells::InputMode, row) == 6)
        {
            CString xml = keepStoredXml ? cells.Get(CParmCells::InvalidMsg, row) : CString();
            service.GetJD_VectorParm(comType, _wtoi(cells.Get(CParmCells::ParmValue, row)), xml);
            cells.Set(CParmCells::InvalidMsg, row, xml);
        }
        else if (parmName == CComParmsSet_ParmName::VectorID)
        {
            scan.slVectorId = cells.Get(CParmCells::ParmValue, row);
            scan.vectorRow = row;
        }
        else if (parmName == CComParmsSet_ParmName::VectorID_Gj)
        {
            scan.gjVectorId = cells.Get(CParmCells::ParmValue, row);
        }
        else if (parmName == CComParmsSet_ParmName::DJXS)
        {
            CString djxs;
            CAccessProject_FloorDJXSTable().GetDJXS_Str(comType, 1, djxs);
            cells.Set(CParmCells::ParmValue, row, djxs);
        }
    }
    return scan;
}

int IsSpecVectorType(int comType)
{
    return comType == 403 || comType == 505 || comType == 508 || comType == 806 || comType == 807;
}

// The special-schematic text of the five special types into the schematic row; the row
// gets the text even when its computation fails, and then it is empty.
void SetSpecVectorText(CGJ_UIControl& service, const CParmCells& cells, int comId, int comType,
                       const CParmScan& scan)
{
    if (!IsSpecVectorType(comType))
        return;
    CString info;
    service.ReSetSpecVectorInfo(comId, scan.slVectorId, info);
    cells.Set(CParmCells::InvalidMsg, scan.vectorRow, info);
}

// The row of a component being inserted: taken out of the project again when the
// insertion fails before the project was saved with the component whole.
class CNewComponent
{
public:
    explicit CNewComponent(int& comId) : m_comId(comId) {}
    // After the row insertion: a positive result made the row comId names.
    void Created(int result) { m_bCreated = result > 0; }
    void Saved() { m_bSaved = true; }
    bool IsCreated() const { return m_bCreated; }
    bool IsSaved() const { return m_bSaved; }
    // Takes the row out again and clears the caller's id, which would name no component:
    // the failure's result.
    int Withdraw(int result)
    {
        if (m_bCreated)
        {
            CAccessProject_ComponentsTable().DeleteComponent(m_comId);
            m_comId = 0;
        }
        m_bCreated = false;
        return result;
    }

private:
    int& m_comId;
    bool m_bCreated = false;
    bool m_bSaved = false;
};

// The new component's parameter set with the system defaults of its type; null (logged)
// when there is none to be had.
std::unique_ptr<NDataModelDataSet> NewComponentParms(const CNewComponent& component, int comId, int comType,
                                                     int floorId)
{
    NDataModelDataSet* rawParms = nullptr;
    // Without a new row comId may still name another component, whose parameters must not
    // be taken for the new one's.
    if (!component.IsCreated() || !CSLComponentManager::Instance()->GetComParmDataSet(comId, rawParms))
    {
        CString text;
        text.Format(_T("参数表 获取失败!%d %d"), comId, comType);
        ZVERROR::PrintInfo(text, 1000);
        return nullptr;
    }
    std::unique_ptr<NDataModelDataSet> parms(rawParms);
    CSLComponentManager::Instance()->SetDefaultComParmValue(comId, comType, floorId, parms.get());
    return parms;
}

void ReportInsertFailure(const CString& step)
{
    const CString text = _T("InsertGJ出错!") + step;
    SL_UIFunction::sendErrorMsg(text, 1000);
    UIFunction::ZVMessageBox(text, _T(""), 0);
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
    const int loaded = ShowVectorImage(image, length);
    m_pVectorView->SetValue(loadedId);
    return loaded;
}

int CGJ_UIControl::ShowVectorImage(void* image, long length)
{
    m_pVectorView->GetDocument()->Reset();
    const int loaded = length > 0 ? m_pVectorView->LoadFile(image, length) : 0;
    delete[] static_cast<BYTE*>(image);
    return loaded;
}

int CGJ_UIControl::LoadVectorByRunMode(int vectorId, const CString& valueId)
{
    void* image = nullptr;
    long length = 0;
    int twin = 0;
    VectorImages::ReadByRunMode(vectorId, image, length, twin);
    if (length > 0)
        m_pVectorView->SetValue(valueId);
    return ShowVectorImage(image, length);
}

int CGJ_UIControl::InsertGJ_Run(int comType, int floorId, const CString& name, int& comId, int resumBz,
                                const CString* vectorIdGj)
{
    CTiming timing(_T("CGJ_UIControl::InsertGJ"), true, _T("add component"));
    CString step = _T("1");
    comType = FoldComType(comType);
    int result = 0;
    CNewComponent component(comId);
    try
    {
        step = _T("2");
        result = CAccessProject_ComponentsTable().InsertGJ(comType, floorId, name, comId);
        component.Created(result);

        step = _T("3");
        std::unique_ptr<NDataModelDataSet> parms = NewComponentParms(component, comId, comType, floorId);
        if (!parms)
            return component.Withdraw(-1);

        step = _T("4");
        const CParmCells cells(parms.get(), false);
        const CParmScan scan = ScanParms(*this, cells, comType, false);
        if (!scan.vectorRow)
        {
            SL_UIFunction::sendErrorMsg(_T("在参数属性内，获取图形ID出错!"), 1000);
            return component.Withdraw(-1);
        }
        StoreNewVectorParms(comId, scan.slVectorId, vectorIdGj ? *vectorIdGj : scan.gjVectorId);
        SetSpecVectorText(*this, cells, comId, comType, scan);
        CSLComponentManager::Instance()->SetComParmDataSet(comId, parms.get());
        parms.reset();
        CSLComponentManager::Instance()->SaveProject();
        component.Saved();

        step = _T("5");
        FinishNewComponent(comId, comType, floorId, resumBz);
        return result;
    }
    catch (CException* e)
    {
        e->Delete();
        ReportInsertFailure(step);
    }
    catch (...)
    {
        ReportInsertFailure(step);
    }
    // A component saved whole stays, whatever failed after it; any other is taken out, and
    // then the insertion did not happen.
    return component.IsSaved() ? result : component.Withdraw(0);
}

void CGJ_UIControl::StoreNewVectorParms(int comId, const CString& slVectorId, const CString& gjVectorId)
{
    CProject_VectorParmsTable* rawVectorParms = nullptr;
    CAccessProject_ComponentsTable().GetVectorParmDataSet(comId, rawVectorParms);
    std::unique_ptr<CProject_VectorParmsTable> vectorParms(rawVectorParms);
    CString loadedId;
    const int loaded = LoadVectorByTwin(slVectorId, gjVectorId, loadedId);
    if (!vectorParms || !loaded)
        return;
    m_pVectorView->GetVectorDataSet_GraphSL(vectorParms.get());
    AddSpecVectorParm_InsertGJ(_wtoi(loadedId), vectorParms.get());
    CString text;
    text.Format(_T("pVectorParmDataSet GetRowCount\tComID %d\t%d"), comId, vectorParms->GetRowCount());
    ZVERROR::PrintInfo(text, 1);
    CSLComponentManager::Instance()->SetVectorParmDataSet(comId, vectorParms.get());
}

void CGJ_UIControl::FinishNewComponent(int comId, int comType, int floorId, int resumBz)
{
    if (resumBz == 1)
    {
        CString note;
        CComponentsContainer::ReSumGJBz_VectorInfo(comId, note);
        CAccessProject_ComponentsTable().SetComponentBz(comId, note);
    }
    OnSetDefaultQD(comId, comType, floorId, 1, _T(""));
    if (m_pCalBack && comType / 100 == 2)
        m_pCalBack(comId);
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

    // By column index, and with the node-diagram values stored in the rows kept.
    const CParmCells cells(parms.get(), true);
    const CParmScan scan = ScanParms(*this, cells, comType, true);
    if (!scan.vectorRow)
    {
        SL_UIFunction::sendErrorMsg(_T("在参数属性内，获取图形ID出错!"), 1000);
        return -1;
    }
    RefreshVectorParms(comId, scan.slVectorId, scan.gjVectorId);
    SetSpecVectorText(*this, cells, comId, comType, scan);
    CSLComponentManager::Instance()->SetComParmDataSet(comId, parms.get());

    CString note;
    if (CComponentsContainer::ReSumGJBz_VectorInfo(comId, note))
        CAccessProject_ComponentsTable().SetComponentBz(comId, note);
    return 1;
}

void CGJ_UIControl::RefreshVectorParms(int comId, const CString& slVectorId, const CString& gjVectorId)
{
    CTiming change(_T("CGJ_UIControl::ReFreshGJ::ChangeVector"), true, _T("CGJ_UIControl"));
    CProject_VectorParmsTable* rawVectorParms = nullptr;
    CAccessProject_ComponentsTable().GetVectorParmDataSet(comId, rawVectorParms);
    std::unique_ptr<CProject_VectorParmsTable> vectorParms(rawVectorParms);
    CString loadedId;
    // Without an image the stored schematic parameters stay as they are.
    if (!LoadVectorByTwin(slVectorId, gjVectorId, loadedId) || !vectorParms)
        return;
    // The stored values go into the schematic first, so that they survive the read back.
    m_pVectorView->SetParmValue_DataSet_GraphSL(vectorParms.get());
    m_pVectorView->GetVectorDataSet_GraphSL(vectorParms.get());
    CSLComponentManager::Instance()->SetVectorParmDataSet(comId, vectorParms.get());
}

int CGJ_UIControl::ReFreshFangJianComParms_ComID(int comId)
{
    return CComponentsContainer::ReFreshFangJianComParms_ComID(comId);
}

int CGJ_UIControl::ReFreshFangJianComParms_ComID(int comId, NDataModelDataSet* parms)
{
    return CComponentsContainer::ReFreshFangJianComParms_ComID(comId, parms);
}
