#pragma once
// The modeless back-lookup dialog: one line of a quantity report (a component's name,
// count and kind) and one entry per component behind it, each the handle text of its
// drawing entity or several joined by "|". The user steps through the entries; each step
// zooms the view to the entry's entities and highlights them, and the entry left behind
// is shown plain again.
#include "MFC/Afx.h"
#include "ObjectARX/AcUi.h"

class CDlgCheck : public CAcUiDialog
{
public:
    explicit CDlgCheck(CWnd* parent = nullptr);
    ~CDlgCheck() override; // clears g_pCheckDlg

    // Copies what the launcher gives: the entries anew, the last argument kept unread.
    void SetCheckData(const CString& name, const CString& count, const CString& kind,
                      const CStringArray& handles, int extra);
    // The list row, the index before the first entry, the hint.
    void FillCheckList();
    void ShowStepHint();
    // Zooms to and highlights the entities; "构件不存在!" or "句柄无效!" for a handle that
    // names nothing.
    void LocateHandle(const CString& handle);
    void LocateHandles(const CStringArray& handles);
    // Shows the entry's entities plain again: false at the first handle that names nothing.
    bool UnHighLightEntry(int index);
    void UnHighLightAll();

    CListCtrl m_listCtrl;
    CStatic m_staticHint;
    CString m_strName;
    CString m_strCount;
    CString m_strKind;
    CStringArray m_arrHandles;
    int m_nExtra = 0;
    int m_nIndex = -1; // the entry located last; -1 before the first

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnBnClickedPrev();
    void OnBnClickedNext();
    void OnBnClickedReturnReport();
    LRESULT OnAcadKeepFocus(WPARAM wParam, LPARAM lParam);
    void OnNMDblclkList(NMHDR* hdr, LRESULT* result);
    void OnDestroy();
    void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    // The entries that can be stepped through: the count text's number, never more than
    // the entries there are.
    int StepCount() const;
    void LocateEntry(int index);
};
