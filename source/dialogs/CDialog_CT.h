#pragma once
// The pile-cap atlas picker: the tree of the standard atlas nodes on the left, the caps
// of the selected node on the right; after OK the node's schematic id and the chosen
// cap's values under the names the caller knows them by. Two regional atlases are
// served, Zhejiang (codes "01...") and Jiangsu (codes "02..."); nothing is written.
#include "GridControlLib/CGridCtrlForDataSet.h"
#include "MFC/Afx.h"

#include <memory>

class CZVJiangSuTable;
class CZVZheJiangTable;

class CDialog_CT : public CDialog
{
public:
    // The record of a tree item: the node's content row.
    struct AtlasNode
    {
        CString id;
        CString nodename;
        CString parentid;
        CString range;
        CString vectorid;
    };

    explicit CDialog_CT(CWnd* parent = nullptr);
    ~CDialog_CT() override;

    // Frees the tree's records before the window goes.
    BOOL DestroyWindow() override;

    CTreeCtrl m_treeAtlas;
    CGridCtrlForDataSet m_gridAtlas;
    int m_nMode = 0; // 0 the quantity run's grid faces, 1 the rebar run's, other: none
    // After OK: the node's schematic id, and the chosen cap's field names (as the caller
    // knows them) and values, index-aligned.
    CString m_strVectorId;
    CStringArray m_arrNames;
    CStringArray m_arrValues;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnTreeSelChanged(NMHDR* hdr, LRESULT* result);
    void OnGridDblClick(NMHDR* hdr, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void FillTree();
    void FillGrid();
    // The layout of the node's grid face for the mode; "" when it has none.
    CString GridFace(const CString& code) const;
    const AtlasNode* SelectedNode() const;
    void FreeRecords(HTREEITEM from);

    std::unique_ptr<CZVZheJiangTable> m_pZheJiang;
    std::unique_ptr<CZVJiangSuTable> m_pJiangSu;
    // Field name of a regional table -> the name returned, index-aligned.
    CStringArray m_arrZheFields, m_arrZheNames;
    CStringArray m_arrJiangFields, m_arrJiangNames;
};
