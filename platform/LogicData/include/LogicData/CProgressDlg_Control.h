#pragma once
// The application's progress window for long operations: a modeless popup with a text
// and a bar, shown in the foreground from construction to destruction.
#include "MFC/Afx.h"

#include <memory>
#include <vector>

class CProgressDlg_Control
{
public:
    class CProgressInfo
    {
    public:
        CProgressInfo() = default;
        explicit CProgressInfo(const CString& text) : m_strText(text) {}
        CString m_strText;
        int m_nLower = 0;
        int m_nUpper = 100;
    };

    CProgressDlg_Control();
    explicit CProgressDlg_Control(const CProgressInfo& info);
    ~CProgressDlg_Control();
    CProgressDlg_Control(const CProgressDlg_Control&) = delete;
    CProgressDlg_Control& operator=(const CProgressDlg_Control&) = delete;

    void SetText(const CString& text);
    void SetRange(int lower, int upper);
    void SetPos(int pos);
    void StepIt();
    CString GetText() const;
    HWND GetSafeHwnd() const;

    // Every text the progress windows showed since the last clear, in order.
    static std::vector<CString> History();
    static void ClearHistory();
    // The number of progress windows open now.
    static int OpenCount();

private:
    void Open(const CProgressInfo& info);
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
