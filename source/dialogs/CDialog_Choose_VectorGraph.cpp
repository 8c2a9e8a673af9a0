#include "CDialog_Choose_VectorGraph.h"
#include "CDialog_ChooseSimVector.h"
#include "ModuleGlobals.h"
#include "resource.h"

#include "ProjectDataService/CProject_ManageVectorGraph.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "SysDataService/CAccessSysData_CsfvectordiagramTable.h"
#include "SysDataService/CSysCsfvectordiagramTable.h"

BEGIN_MESSAGE_MAP(CDialog_Choose_VectorGraph, CDialog)
ON_BN_CLICKED(IDC_BUTTON_CHANGEVECTOR, OnChangeVector)
END_MESSAGE_MAP()

CDialog_Choose_VectorGraph::CDialog_Choose_VectorGraph(CWnd* parent)
    : CDialog(IDD_DIALOG_CHOOSE_VECTORGRAPH, parent),
      m_pParmTable(std::make_unique<CProject_VectorParmsTable>())
{
    m_pParmTable->InitFieldStr();
}

CDialog_Choose_VectorGraph::~CDialog_Choose_VectorGraph() = default;

void CDialog_Choose_VectorGraph::SetParam(int comType, CString name, int vectorId, CString xml)
{
    m_nComType = comType;
    m_strName = name;
    m_nVectorID = vectorId;
    m_strXml = xml;
}

void CDialog_Choose_VectorGraph::GetResult(int& vectorId, CString& xml) const
{
    vectorId = m_nVectorID;
    xml = m_strXml;
}

void CDialog_Choose_VectorGraph::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_VIEW_VECTORPARM, m_viewParm);
}

// The table is loaded anew from the XML; a schematic without a stored picture leaves the
// view as it was.
void CDialog_Choose_VectorGraph::ShowSchematic()
{
    m_pParmTable->Reset();
    m_pParmTable->LoadDataSetXMLBuf(m_strXml, 0);
    void* image = nullptr;
    long length = 0;
    CProject_ManageVectorGraph::GetGJVectorData(m_nVectorID, image, length);
    m_bViewIsCurrent = length > 0 ? 1 : 0;
    if (length > 0)
    {
        m_viewParm.GetDocument()->Reset();
        m_viewParm.LoadFile(image, length);
        m_viewParm.ZoomAll();
        m_viewParm.Invalidate(TRUE);
        // the rows read back from the view name the schematic they belong to
        CString id;
        id.Format(_T("%d"), m_nVectorID);
        m_viewParm.SetValue(id);
        m_viewParm.SetParmValue_DataSet_GraphSL(m_pParmTable.get());
    }
    delete[] static_cast<BYTE*>(image);
}

BOOL CDialog_Choose_VectorGraph::OnInitDialog()
{
    CDialog::OnInitDialog();
    ShowSchematic();
    // A family without catalogue rows has nothing to exchange for.
    std::unique_ptr<CSysCsfvectordiagramTable> catalogue(
        CAccessSysData_CsfvectordiagramTable().GetCSFVectorDiagramDataSet(
            m_nComType, m_strName, CString(), CSLComponentManager::Instance()->GetProjectGangJinMode()));
    if (!catalogue || catalogue->GetRowCount() == 0)
        GetDlgItem(IDC_BUTTON_CHANGEVECTOR)->ShowWindow(SW_HIDE);
    return TRUE;
}

void CDialog_Choose_VectorGraph::OnChangeVector()
{
    // Popped however the exchange ends, after the chooser is gone.
    CModuleResourceScope resources;
    // The edits made so far reach the table before the gallery opens.
    PullShownValues();
    CDialog_ChooseSimVector chooser;
    chooser.SetParmTable(m_pParmTable.get());
    chooser.SetParam(1, m_nComType, m_strName, m_nVectorID);
    if (chooser.DoModal() != IDOK)
        return;
    m_nVectorID = chooser.GetVectorID();
    m_pParmTable->SaveDataSetXMLBuf_NoDelete(m_strXml);
    ShowSchematic();
}

// A view that shows no picture of the schematic (none stored, or an earlier one kept)
// holds none of its values: the table keeps those it was loaded with.
void CDialog_Choose_VectorGraph::PullShownValues()
{
    if (m_bViewIsCurrent)
        m_viewParm.GetVectorDataSet_GraphSL(m_pParmTable.get());
}

void CDialog_Choose_VectorGraph::OnOK()
{
    PullShownValues();
    m_pParmTable->SaveDataSetXMLBuf_NoDelete(m_strXml);
    CDialog::OnOK();
}
