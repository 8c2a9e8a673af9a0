/*
 * Carries a schematic choice from opening to OK: Open fills the gallery, the gallery's reports
 * move the current index and vector id, and Choose has the gallery write out the parameters.
 * SetParam and SetFilter have to run before Open, since the fill reads what they store.
 */
#include "CDiagramChooser.h"

#include "CommonUiLib/CVectorDiagramList.h"
#include "ProjectDataService/CSLComponentManager.h"

CDiagramChooser::CDiagramChooser(CDialog& dialog, CTreeCtrl& tree, CVectorDiagramList& gallery, int okId,
                                 int textId)
    : m_dialog(dialog), m_treeLib(tree), m_listDiagram(gallery), m_nOkId(okId), m_nTextId(textId)
{
}

CDiagramChooser::~CDiagramChooser() = default;

void CDiagramChooser::SetParam(int followTree, int comType, CString name, int vectorId)
{
    m_bFollowTree = followTree;
    m_nComType = comType;
    m_strName = name;
    m_nVectorID = vectorId;
}

void CDiagramChooser::SetFilter(const CString& filter)
{
    m_strFilter = filter;
    m_bFilter = 1;
}

void CDiagramChooser::Open(NDataModelDataSet* parmTable)
{
    // The builder is kept as a member because later clicks turn item data into library codes
    // through it; it must be in place before OpeningLibraryCode is asked.
    m_pLibTree = DiagramChooser::ShowLibraries(m_dialog, m_treeLib, m_listDiagram, m_nOkId, m_nTextId,
                                               m_nComType, m_strName);
    DiagramChooser::SetUpGallery(m_listDiagram, parmTable);
    Fill(DiagramChooser::OpeningLibraryCode(m_treeLib, m_pLibTree.get(), m_bFollowTree));
}

void CDiagramChooser::Fill(const CString& libCode)
{
    m_strLibCode = libCode;
    CDiagramGalleryFill::Query query;
    query.comType = m_nComType;
    query.name = m_strName;
    query.byFilter = m_bFilter != 0;
    query.filter = m_strFilter;
    query.gangjinMode = query.byFilter ? 0 : CSLComponentManager::Instance()->GetProjectGangJinMode();
    // m_nVectorID follows the selections, so a refill after a library click preselects the
    // schematic last chosen if it is still shown.
    m_diagrams.Fill(m_listDiagram, query, m_nVectorID);
    const int preset = m_diagrams.GetPresetItem();
    if (m_bShowPresetHint && preset >= 0 && DiagramChooser::HintShownAtOpening(m_diagrams.GetMsg(preset)))
        m_dialog.SetDlgItemText(m_nTextId, m_diagrams.GetMsg(preset));
    m_listDiagram.ReSetVectorPos();
}

void CDiagramChooser::OnLibClick()
{
    CString code;
    if (DiagramChooser::LibraryUnderCursor(m_treeLib, m_pLibTree.get(), code))
        Fill(code);
}

void CDiagramChooser::OnSelect(int index)
{
    // The index is kept even when it names no thumbnail, while the id then stays as it was.
    m_nCurIndex = index;
    if (!m_diagrams.RowOfItem(index))
        return;
    m_nVectorID = m_diagrams.GetVectorId(index);
    const CString hint = m_diagrams.GetMsg(index);
    if (DiagramChooser::HintShownOnSelection(hint))
        m_dialog.SetDlgItemText(m_nTextId, hint);
}

// A double click chooses the id and its schematic's parameters together, as OK does.
bool CDiagramChooser::OnAccept(int index)
{
    m_nCurIndex = index;
    if (!m_diagrams.RowOfItem(index))
        return false;
    m_nVectorID = m_diagrams.GetVectorId(index);
    return true;
}

bool CDiagramChooser::Choose()
{
    // An index of -1, the value before any report, passes, so OK can end the dialog with the id
    // given to SetParam.
    if (m_nCurIndex < -1)
        return false;
    m_listDiagram.GetCurSelItemVectorParm2DataSet();
    return true;
}

void CDiagramChooser::Free()
{
    m_diagrams.Free();
    m_listDiagram.FreeVectorFiles();
}
