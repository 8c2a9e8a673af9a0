#pragma once
// The precast-slab picker: the catalogue tree on the left (recently used, the user's own,
// the central-south standard atlas), the components of the selected node on the right;
// after choosing, the component's number, sizes, volume and material. The user's own
// components are added, derived from a standard or recent one, modified and deleted here;
// they and the recent list reach the system data only when a component is chosen (or
// "确定" is pressed).
#include "CGridCtrl_EditOtherItem.h"
#include "controls/CYZBContent_TreeCtrl.h"

#include "MFC/Afx.h"

#include <memory>

class CAttribute_MidSouthTable;
class CDialog_Yzb_Com;
class NDataModelDataSet;
class CZVZjbh_MidSouthTable;

class CDialog_Select_YZB_GJ : public CDialog
{
public:
    explicit CDialog_Select_YZB_GJ(CWnd* parent = nullptr);
    ~CDialog_Select_YZB_GJ() override;

    // Refills the grid from the tree's selected item; the tree calls it when its
    // selection changes.
    void OnTreeSelChanged();

    // After a component was chosen.
    CString m_strLength;
    CString m_strWidth;
    CString m_strHeight;
    CString m_strVolume;
    CString m_strNumber;
    CString m_strMaterial;

    CButton m_btnModify;
    CButton m_btnCustom;
    CButton m_btnDelete;
    CButton m_btnAdd;
    CButton m_btnChoose;
    CYZBContent_TreeCtrl m_treeContent;
    CGridCtrl_EditOtherItem m_gridComponents;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnGridDblClick(NMHDR* hdr, LRESULT* result);
    void OnGridFocusChanged(NMHDR* hdr, LRESULT* result);
    void OnChoose();
    void OnAdd();
    void OnCustom();
    void OnModify();
    void OnDelete();
    DECLARE_MESSAGE_MAP()

private:
    // 1 when a component was chosen and the dialog closes.
    int Choose();
    void WriteBack();
    // The grid's current row when it shows a component, else -1.
    int CurrentRow() const;
    // The grid rows become a copy of the rows the source shows, column by column.
    void CopyRows(const NDataModelDataSet& source);
    // The rows of the source whose zjid is the node's id, by id; the source is left
    // unfiltered.
    void ShowRows(CAttribute_MidSouthTable& source, int nodeId);
    void ShowUserDefined();
    // The user's row that shows grid row r (found by its id), 0 when none does.
    int UserRowOf(int gridRow) const;
    // Appends to the user's own the component entered; the new id follows the largest,
    // or is firstId in an empty table.
    void AppendUserDefined(const CDialog_Yzb_Com& entered, int firstId);

    std::unique_ptr<CAttribute_MidSouthTable> m_pUserDefined;
    std::unique_ptr<CAttribute_MidSouthTable> m_pRecent;
    std::unique_ptr<CAttribute_MidSouthTable> m_pStandard;
    std::unique_ptr<CZVZjbh_MidSouthTable> m_pDirectory;
    std::unique_ptr<CAttribute_MidSouthTable> m_pGridRows;
};
