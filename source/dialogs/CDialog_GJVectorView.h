#pragma once
// The component schematic viewer: the components of the current floor of one type, one
// line each, and the section schematic of the one selected, shown read-only.
#include "CVectorViewParm_SLParms.h"

#include "ObjectARX/AcUi.h"

class CDialog_GJVectorView : public CAdUiDialog
{
    DECLARE_DYNAMIC(CDialog_GJVectorView)
public:
    explicit CDialog_GJVectorView(CWnd* parent = nullptr);
    ~CDialog_GJVectorView() override;

    void SetComInfo(int comType, int comId);
    // After OK: the component of the selected line, or -1 when none is selected.
    int GetSelComID() const;
    // The component's schematic id in the run: its "VectorID" in the quantity run, its
    // "VectorID_Gj" in the rebar run; 0 in another run or without the row.
    static int GetComVectorID(int comId);

    int m_nComType = 0;
    int m_nComID = 0;
    CListBox m_listCom; // a line per component: its name, and its schematic id as item data
    CVectorViewParm_SLParms m_viewParm;
    CUIntArray m_arrComID; // the listed components, in list order
    int m_nSelIndex = -1;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnSelChangeComList();
    DECLARE_MESSAGE_MAP()

private:
    void FillComList();
    void FitListExtent();
    void ShowVector(int vectorId);
};
