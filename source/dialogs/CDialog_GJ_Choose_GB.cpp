/*
 * Edits a limb count and a layout type for each of the sides B and H. The radio buttons decide
 * which side SideLimbs and SideType refer to, and RefreshGallery filters the limb-type set for
 * that side and count and builds one thumbnail per row with a picture. A click on a thumbnail
 * comes back as OnDiagramSelect, which stores the row's type and has ShowPreview look up the
 * picture for all four numbers. Choices go into the members at once, not at OK.
 */
#include "CDialog_GJ_Choose_GB.h"
#include "resource.h"

#include "DataSetLib/NDataModelDataSet.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "SysDataService/CAccessSysData_CsfvectordiagramTable.h"
#include "SysDataService/CAccessSysData_GJSetupVectorDiagramTable.h"
#include "SysDataService/CAccessSysData_GjzsTypeTable.h"

namespace
{
using LimbType = CSysGjzsTypeTable::CFieldInfo;

// The picture of a catalogue row, of any type, in the project's rebar mode: a new[] array
// the caller frees, or null when the row has none.
std::unique_ptr<BYTE[]> RowPicture(int diagramId, long& length)
{
    void* image = nullptr;
    length = 0;
    const int mode = CSLComponentManager::Instance()->GetProjectGangJinMode();
    if (!CAccessSysData_CsfvectordiagramTable().GetVectorGraph(diagramId, -1, mode, image, length) ||
        !image || length <= 0)
    {
        // A failed call or a zero length may still come with a buffer, so it is freed here before
        // null is returned.
        delete[] static_cast<BYTE*>(image);
        length = 0;
        return nullptr;
    }
    // The BYTE[] form matters: it releases the array with delete[].
    return std::unique_ptr<BYTE[]>(static_cast<BYTE*>(image));
}
} // namespace

BEGIN_MESSAGE_MAP(CDialog_GJ_Choose_GB, CDialog_Common)
ON_CBN_SELENDOK(IDC_COMBO_GB_LIMBS, OnSelEndOkLimbs)
ON_BN_CLICKED(IDC_RADIO_GB_B, OnSideClicked)
ON_BN_CLICKED(IDC_RADIO_GB_H, OnSideClicked)
ON_MESSAGE(WM_DIAGRAMLIST_SELECT, OnDiagramSelect)
END_MESSAGE_MAP()

CDialog_GJ_Choose_GB::CDialog_GJ_Choose_GB(CWnd* parent) : CDialog_Common(IDD_DIALOG_GJ_CHOOSE_GB, parent) {}

CDialog_GJ_Choose_GB::~CDialog_GJ_Choose_GB()
{
    delete m_pLimbTypeSet;
}

void CDialog_GJ_Choose_GB::DoDataExchange(CDataExchange* dx)
{
    CDialog_Common::DoDataExchange(dx);
    DDX_Control(dx, IDC_GB_TYPELIST, m_listDiagram);
    DDX_Control(dx, IDC_GB_PREVIEW, m_viewPreview);
    DDX_Control(dx, IDC_RADIO_GB_B, m_radioB);
    DDX_Control(dx, IDC_RADIO_GB_H, m_radioH);
    DDX_Control(dx, IDC_COMBO_GB_LIMBS, m_comboLimbs);
}

BOOL CDialog_GJ_Choose_GB::OnInitDialog()
{
    CDialog_Common::OnInitDialog();
    m_listDiagram.SetDiaCount(6);
    m_listDiagram.SetDiaHeight(150);
    m_listDiagram.SetDiaWidth(150);
    m_listDiagram.InitDia();
    // OnInitDialog runs at each DoModal, so a set from an earlier showing is freed before the
    // pointer is overwritten.
    delete m_pLimbTypeSet;
    m_pLimbTypeSet = CAccessSysData_GjzsTypeTable().Get_GJZSType_DataSet();
    // Has to precede RefreshGallery: SideB reads this button, and with it unchecked the gallery
    // would be built for side H.
    m_radioB.SetCheck(BST_CHECKED);
    RefreshGallery();
    ShowPreview();
    return TRUE;
}

bool CDialog_GJ_Choose_GB::SideB() const
{
    return m_radioB.GetCheck() == BST_CHECKED;
}

void CDialog_GJ_Choose_GB::RefreshGallery()
{
    CString count;
    count.Format(_T("%d"), SideLimbs());
    // the list's prefix search from after its first item: a count of 1 finds "10"
    m_comboLimbs.SetCurSel(m_comboLimbs.FindString(0, count));
    // The filter below takes the text of the selected line, not the count itself, so the gallery
    // agrees with what the combo box shows. If a count of 1 has selected "10", the layouts for 10
    // are listed.
    CString limbs;
    if (m_comboLimbs.GetCurSel() >= 0)
        m_comboLimbs.GetLBText(m_comboLimbs.GetCurSel(), limbs);

    // A thumbnail for each filtered row with a picture; the side's type selects the one
    // whose row carries that type, so that what shows selected is what OK hands back.
    m_arrThumbRows.clear();
    CArray<CMemFile*> files; // the gallery's once handed over
    int selected = -1;
    if (m_pLimbTypeSet)
    {
        m_pLimbTypeSet->ResetFilter(1);
        m_pLimbTypeSet->SetFilter(LimbType::gjtype, _T("="), _T("2"));
        m_pLimbTypeSet->SetFilter(LimbType::sidetype, _T("="), SideB() ? _T("1") : _T("2"));
        m_pLimbTypeSet->SetFilter(LimbType::zs, _T("="), limbs);
        m_pLimbTypeSet->DoFilter();
        // Row numbers of the set start at 1, while thumbnail indexes start at 0.
        for (int row = 1; row <= m_pLimbTypeSet->GetRowCount(); ++row)
        {
            long length = 0;
            std::unique_ptr<BYTE[]> picture =
                RowPicture(m_pLimbTypeSet->GetAsInteger(LimbType::vectordiagramid, row), length);
            // From here thumbnail and row numbers can drift apart: if row 2 of three has no
            // picture, m_arrThumbRows becomes {1, 3} and thumbnail 1 stands for row 3.
            if (!picture)
                continue;
            auto file = std::make_unique<CMemFile>(1024);
            // CMemFile takes its own copy of the bytes, so the picture may be freed at the end of
            // this pass.
            file->Write(picture.get(), (UINT)length);
            // Writing leaves the position at the end; a reader has to start at the first byte.
            file->SeekToBegin();
            files.Add(file.release());
            m_arrThumbRows.push_back(row);
            // The first matching row wins, and the value kept is the thumbnail index, not the row.
            // Without a match it stays -1.
            if (selected < 0 && m_pLimbTypeSet->GetAsInteger(LimbType::zstype, row) == SideType())
                selected = (int)m_arrThumbRows.size() - 1;
        }
    }
    m_listDiagram.SetVectorFiles(files, 0);
    m_listDiagram.SetSelectItem(selected);
    m_listDiagram.RedrawVector();
    Invalidate();
}

void CDialog_GJ_Choose_GB::ShowPreview()
{
    // B comes first in both keys: the initial values give "2*2" for the limbs and "1*1" for the
    // types.
    m_strLimbs.Format(_T("%d*%d"), m_nBLimbs, m_nHLimbs);
    m_strTypes.Format(_T("%d*%d"), m_nBType, m_nHType);
    m_nPreviewID = CAccessSysData_GJSetupVectorDiagramTable().Get_GJGBVectorDiagramID(m_strLimbs, m_strTypes);
    long length = 0;
    std::unique_ptr<BYTE[]> picture = RowPicture(m_nPreviewID, length);
    if (!picture)
        return; // a set without a picture leaves the last one shown
    m_viewPreview.GetDocument()->Reset();
    m_viewPreview.LoadFile(picture.get(), length);
    m_viewPreview.ZoomAll();
    m_viewPreview.Invalidate();
}

void CDialog_GJ_Choose_GB::OnSelEndOkLimbs()
{
    const int item = m_comboLimbs.GetCurSel();
    if (item < 0)
        return;
    CString text;
    m_comboLimbs.GetLBText(item, text);
    // SideLimbs returns a reference, so this writes m_nBLimbs or m_nHLimbs, depending on the radio
    // buttons.
    SideLimbs() = _wtoi(text);
    // Both sides go back to type 1, not just the side whose count was changed.
    m_nBType = 1;
    m_nHType = 1;
    RefreshGallery();
}

void CDialog_GJ_Choose_GB::OnSideClicked()
{
    // Counts and types of both sides stay; only the combo box and the gallery turn to the other
    // side.
    RefreshGallery();
}

LRESULT CDialog_GJ_Choose_GB::OnDiagramSelect(WPARAM, LPARAM lParam)
{
    const int index = (int)lParam;
    // The index comes from a message parameter, so it is checked against the thumbnails before
    // use.
    if (m_pLimbTypeSet && index >= 0 && index < (int)m_arrThumbRows.size())
    {
        // The stored row number holds only for the filter in force when the gallery was built;
        // RefreshGallery renews both together.
        SideType() = m_pLimbTypeSet->GetAsInteger(LimbType::zstype, m_arrThumbRows[(size_t)index]);
        ShowPreview();
    }
    Invalidate();
    return 0;
}
