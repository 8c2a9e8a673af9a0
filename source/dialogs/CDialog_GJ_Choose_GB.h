#pragma once
// The stirrup limb chooser: for each side of a rectangular section (B, H) the number of
// stirrup limbs from a list and their layout type from a gallery of the layouts of that
// count, with a preview of the whole stirrup set. The launcher presets and reads the four
// numbers.
#include "CommonUiLib/CVectorDiagram.h"
#include "CommonUiLib/CVectorDiagramList.h"
#include "DialogKernel/CDialog_Common.h"
#include "MFC/Afx.h"

#include <vector>

class NDataModelDataSet;

class CDialog_GJ_Choose_GB : public CDialog_Common
{
public:
    explicit CDialog_GJ_Choose_GB(CWnd* parent = nullptr);
    ~CDialog_GJ_Choose_GB() override;

    int m_nPreviewID = 0;
    CString m_strTypes; // "B*H" of the types, as last looked up
    CString m_strLimbs; // "B*H" of the limb counts, as last looked up
    CVectorDiagramList m_listDiagram;
    CVectorDiagram m_viewPreview;
    CButton m_radioB;
    CButton m_radioH;
    NDataModelDataSet* m_pLimbTypeSet = nullptr; // owned
    CComboBox m_comboLimbs;
    int m_nHLimbs = 2;
    int m_nBLimbs = 2;
    int m_nHType = 1;
    int m_nBType = 1;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnSelEndOkLimbs();
    void OnSideClicked();
    LRESULT OnDiagramSelect(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    bool SideB() const;
    int& SideLimbs() { return SideB() ? m_nBLimbs : m_nHLimbs; }
    int& SideType() { return SideB() ? m_nBType : m_nHType; }
    void RefreshGallery();
    void ShowPreview();

    // The filtered row of the limb-type set that each thumbnail shows, by thumbnail: rows
    // without a picture have none.
    std::vector<int> m_arrThumbRows;
};
