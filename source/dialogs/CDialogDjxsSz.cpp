/*
 * Edits rows held as XML text in a grid: EditDjxs hands the text in, OnInitDialog loads it into a
 * data set for the grid, and OnOK writes the set back to the text. The fetch button swaps in the
 * stored rows for the component type.
 */
#include "CDialogDjxsSz.h"
#include "SL_UIFunction.h"
#include "TModalLauncher.h"
#include "resource.h"

#include "LogicData/CGridFaceManager.h"
#include "ProjectDataService/CAccessProject_FloorDJXSTable.h"

BEGIN_MESSAGE_MAP(CDialogDjxsSz, CDialog_Common)
ON_BN_CLICKED(IDC_BUTTON_GETDJXS, OnFetchStored)
END_MESSAGE_MAP()

CDialogDjxsSz::CDialogDjxsSz(CWnd* parent) : CDialog_Common(IDD_DIALOG_BJJSSZ, parent) {}

CDialogDjxsSz::~CDialogDjxsSz() = default;

void CDialogDjxsSz::DoDataExchange(CDataExchange* dx)
{
    CDialog_Common::DoDataExchange(dx);
    DDX_Control(dx, IDC_GRID_JSPZ, m_grid);
}

BOOL CDialogDjxsSz::OnInitDialog()
{
    // The grid is bound in DoDataExchange, which the base call runs, so no grid call may precede
    // it.
    CDialog_Common::OnInitDialog();
    m_grid.LoadGridSet(CGridFaceManager::Instance()->GetGridFace(CGridFaceManager::ComponentDJXS));
    NDataModelDataSet* set = CAccessProject_FloorDJXSTable::GetMiniDataSet();
    set->LoadDataSetXMLBuf(m_strXml, 0);
    m_grid.SetDataSet(set);
    m_grid.SetAllowEdit(1);
    m_grid.InitInputMode();
    GetDlgItem(IDC_CHECK_JSPZ)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_BUTTON_GETDJXS)->ShowWindow(SW_SHOW);
    return 1;
}

void CDialogDjxsSz::OnFetchStored()
{
    // This overwrites the text at once, but a cancel still gives the caller its own xml back from
    // EditDjxs.
    CAccessProject_FloorDJXSTable().GetDJXS_Str(m_nComType, 1, m_strXml);
    NDataModelDataSet* set = m_grid.GetDataSet(1);
    if (!set)
        return;
    set->Reset();
    set->LoadDataSetXMLBuf(m_strXml, 0);
    m_grid.SetDataSet(set);
    Invalidate();
}

void CDialogDjxsSz::OnOK()
{
    // The save precedes the base OnOK, which ends the dialog; without a set the text stays as it
    // was.
    if (NDataModelDataSet* set = m_grid.GetDataSet(1))
        set->SaveDataSetXMLBuf(m_strXml);
    CDialog_Common::OnOK();
}

namespace SL_UIFunction
{
CString EditDjxs(const CString& xml, int comType)
{
    TModalLauncher<CDialogDjxsSz> launcher;
    CDialogDjxsSz& dlg = launcher.Dialog();
    dlg.SetXml(xml);
    dlg.SetComType(comType);
    return launcher.Run() ? dlg.GetXml() : xml;
}
} // namespace SL_UIFunction
