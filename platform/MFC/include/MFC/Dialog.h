#pragma once
// CDialog built from the templates of the resource script, with data exchange.
// A modal dialog runs a message loop until EndDialog: it dispatches posted messages and
// due timers and gives the user agent (Win32/UserAgent.h) its turn, who acts on the
// dialog through its messages; without an agent the dialog ends with IDCANCEL.
#include "MFC/Exceptions.h"
#include "MFC/Wnd.h"

class CDialog;

class CDataExchange
{
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog)
    {
    }
    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id) { return PrepareCtrl(id); }
    [[noreturn]] void Fail();
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    int m_idLastControl = 0;
};

class CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    virtual INT_PTR DoModal();
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int result);
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    BOOL IsModal() const { return m_bModal; }
    void GotoDlgCtrl(CWnd* control);
    UINT GetTemplateId() const { return m_nIDTemplate; }
    void SetTemplateId(UINT id) { m_nIDTemplate = id; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The dialog manager's keys: Esc on the dialog or a control that does not take every
    // key itself (WM_GETDLGCODE) is the Cancel command, Enter the default button's
    // command; TRUE when the message was so taken.
    BOOL PreTranslateMessage(MSG* msg) override;

    CWnd* m_pParentWnd = nullptr;
    UINT m_nIDHelp = 0;

protected:
    virtual void DoDataExchange(CDataExchange* dx);
    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateFromTemplate(HWND owner);
    HWND ModalOwner() const;
    INT_PTR RunModalLoop();
    void GiveUserTheDialog();
    INT_PTR LeaveWithEscape();
    UINT m_nIDTemplate = 0;
    bool m_bModal = false;
};

// Dialog units of the templates to pixels (the base units of the dialog font).
int DialogUnitsToPixelsX(int units);
int DialogUnitsToPixelsY(int units);

void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, long& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
void DDX_Radio(CDataExchange* dx, int id, int& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
void DDX_CBString(CDataExchange* dx, int id, CString& value);
void DDX_LBIndex(CDataExchange* dx, int id, int& index);
