#pragma once
// The base of the input-table dialogs of the application's other modules: a host dialog
// on the deriving module's template that carries the input data set its owner hands in.
// The set stays the owner's: the dialog never deletes it, and it must outlive its use.
#include "MFC/Afx.h"
#include "ObjectARX/AcUi.h"

class NDataModelDataSet;

class CDialog_PFInputTable : public CAcUiDialog
{
    DECLARE_DYNAMIC(CDialog_PFInputTable)
public:
    CDialog_PFInputTable(UINT templateId, CWnd* parent = nullptr);
    ~CDialog_PFInputTable() override;

    BOOL PreTranslateMessage(MSG* msg) override;

    virtual void SetPFInputDataSet(NDataModelDataSet* dataSet);
    // Null until a set was handed in.
    virtual NDataModelDataSet* GetPFInputDataSet();
    // Moves the window to rect and repaints it, when a derived dialog allowed it
    // (m_bCanResize); otherwise the window stays where it is.
    virtual void SetSize(CRect rect);

    NDataModelDataSet* m_pDataSet = nullptr;
    int m_bCanResize = 0;

protected:
    DECLARE_MESSAGE_MAP()
};
