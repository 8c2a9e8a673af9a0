#pragma once
// The floor and graphic-type chooser: the project's floors beside the component sources
// of three methods, the graphic method's component types ("图形法"), the component
// method's folders ("构件法") and, when asked for, the parametric method's categories
// ("参数法"). Its template comes from the shared resource module when that is loaded.
#include "CGJType_TreeCtrl.h"

#include "CommonBase/CZvMutiTreeCtrl.h"
#include "MFC/Afx.h"

// The data of a folder item: the folder's record, owned by the dialog.
struct ComFolderNode
{
    CString m_strName;
    int comfolderid = 0;
    int parentid = 0;
    int allowownercom = 0;
};

class CDlgSelectFloorComType : public CDialog
{
public:
    explicit CDlgSelectFloorComType(CWnd* parent = nullptr);
    ~CDlgSelectFloorComType() override;

    // Runs with the shared module's resources current, and puts back the handle that
    // was current before however it ends.
    INT_PTR DoModal() override;

    CGJType_TreeCtrl m_treeGraphicType; // the rebar run's component types of the graphic method
    CGJType_TreeCtrl m_treeFloor;
    CZvMutiTreeCtrl m_treeFolder;
    CZvMutiTreeCtrl m_treeCategory;
    CButton m_btnCategoryGroup; // "参数法构件所在位置"
    CButton m_staticHint;       // the second line of the explanation
    CUIntArray m_arrFloors;     // after OK: the checked floors, in list order
    CUIntArray m_arrFolders;    // after OK: the fully checked folders, in insertion order
    CUIntArray m_arrGraphicTypes;
    CUIntArray m_arrCategories;
    CArray<HTREEITEM, HTREEITEM> m_arrFolderItems; // the folder items, the root left out
    CArray<HTREEITEM, HTREEITEM> m_arrCategoryItems;
    int m_bWithCategories = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnSelectAllFloors();
    void OnSelectNoFloors();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void FillFloorList();
    void FillFolderTree();
    void FillGraphicTypeTree();
    void FillCategoryTree();
    void CollectSelection();
    int CheckSelection();
    void FreeFolderNodes();
};
