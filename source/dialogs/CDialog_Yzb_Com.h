#pragma once
// One precast slab component, edited: number, name, length, width, thickness, concrete
// volume and material. Only the number is required.
#include "CommonUiLib/CParmControlComboBox.h"
#include "MFC/Afx.h"

class CDialog_Yzb_Com : public CDialog
{
public:
    explicit CDialog_Yzb_Com(CWnd* parent = nullptr);
    ~CDialog_Yzb_Com() override;

    void SetData(CString caption, CString number, CString name, CString length, CString width, CString height,
                 CString volume, CString material);

    CString m_strCaption;
    CString m_strWidth;
    CString m_strHeight;
    CString m_strLength;
    CString m_strVolume;
    CString m_strNumber;
    CString m_strName;
    CString m_strMaterial;

    CEdit m_editWidth;
    CEdit m_editVolume;
    CEdit m_editName;
    CEdit m_editNumber;
    CEdit m_editLength;
    CEdit m_editHeight;
    CParmControlComboBox m_comboMaterial;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    DECLARE_MESSAGE_MAP()
};
