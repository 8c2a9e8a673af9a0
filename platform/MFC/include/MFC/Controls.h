/*
 * Wraps the static, button, edit, combo box and list box controls as thin classes over CWnd, where
 * nearly every method sends one message and casts the result. No class here has data of its own,
 * so the control's window is the only store of state and must exist before a call. The combo box
 * and list box report errors as negative numbers in the same result that carries an index or
 * count.
 */
#pragma once
// MFC's wrappers of the system controls: they send the controls' messages.
#include "MFC/Wnd.h"

// Adds nothing to CWnd; it gives static controls a type of their own.
class CStatic : public CWnd
{
};

class CButton : public CWnd
{
public:
    // 0 is unchecked, 1 checked and 2 the indeterminate state of a three-state button, so don't
    // treat the result as a plain yes or no.
    int GetCheck() const { return (int)SendMessage(BM_GETCHECK); }
    void SetCheck(int check) { SendMessage(BM_SETCHECK, (WPARAM)check); }
    UINT GetState() const { return (UINT)SendMessage(BM_GETSTATE); }
    // Keeps the low byte, where the button's own style bits lie, and drops the window styles:
    // 0x50010003 gives 0x03, BS_AUTOCHECKBOX.
    UINT GetButtonStyle() const { return GetStyle() & 0xFF; }
};

class CEdit : public CWnd
{
public:
    // 0 and -1 select the whole text; a start of -1 removes the selection.
    void SetSel(int start, int end, BOOL noScroll = FALSE) { SendMessage(EM_SETSEL, (WPARAM)start, end); }
    void GetSel(int& start, int& end) const
    {
        // The positions come back through pointers because the message's return value has only 16
        // bits for each. end is one past the last selected character: selecting "cde" in "abcdef"
        // gives 2 and 5.
        DWORD a = 0, b = 0;
        SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
        start = (int)a, end = (int)b;
    }
    // With nothing selected the text is inserted at the caret.
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE)
    {
        SendMessage(EM_REPLACESEL, canUndo, reinterpret_cast<LPARAM>(text));
    }
    // Limits what the user can enter; text already there or set by the program isn't cut.
    void SetLimitText(UINT max) { SendMessage(EM_LIMITTEXT, max); }
    void LimitText(int max = 0) { SendMessage(EM_LIMITTEXT, (WPARAM)max); }
    UINT GetLimitText() const { return (UINT)SendMessage(EM_GETLIMITTEXT); }
    BOOL SetReadOnly(BOOL readOnly = TRUE) { return (BOOL)SendMessage(EM_SETREADONLY, readOnly); }
    int GetLineCount() const { return (int)SendMessage(EM_GETLINECOUNT); }
};

class CComboBox : public CWnd
{
public:
    // A sorted box chooses the place itself, so use the returned index, not the count, for a
    // following SetItemData.
    int AddString(LPCTSTR text) { return (int)SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)); }
    // An index of -1 appends, and the text goes where it is told even in a sorted box.
    int InsertString(int index, LPCTSTR text)
    {
        return (int)SendMessage(CB_INSERTSTRING, (WPARAM)index, reinterpret_cast<LPARAM>(text));
    }
    int DeleteString(UINT index) { return (int)SendMessage(CB_DELETESTRING, index); }
    void ResetContent() { SendMessage(CB_RESETCONTENT); }
    int GetCount() const { return (int)SendMessage(CB_GETCOUNT); }
    int GetCurSel() const { return (int)SendMessage(CB_GETCURSEL); }
    // -1 clears the selection. The control sends no CBN_SELCHANGE for this, so dependent state
    // must be updated by the caller.
    int SetCurSel(int index) { return (int)SendMessage(CB_SETCURSEL, (WPARAM)index); }
    int GetLBTextLen(int index) const { return (int)SendMessage(CB_GETLBTEXTLEN, (WPARAM)index); }
    void GetLBText(int index, CString& text) const;
    // Matches the beginning of an entry without regard to case, so "App" finds "Apple". The search
    // starts after index start and wraps round; -1 covers the list from the top. FindStringExact
    // wants the whole entry to match.
    int FindString(int start, LPCTSTR text) const
    {
        return (int)SendMessage(CB_FINDSTRING, (WPARAM)start, reinterpret_cast<LPARAM>(text));
    }
    int FindStringExact(int start, LPCTSTR text) const
    {
        return (int)SendMessage(CB_FINDSTRINGEXACT, (WPARAM)start, reinterpret_cast<LPARAM>(text));
    }
    int SelectString(int start, LPCTSTR text)
    {
        return (int)SendMessage(CB_SELECTSTRING, (WPARAM)start, reinterpret_cast<LPARAM>(text));
    }
    // An error is -1 cast to DWORD_PTR, which can't be told from a stored value with all bits set.
    DWORD_PTR GetItemData(int index) const { return (DWORD_PTR)SendMessage(CB_GETITEMDATA, (WPARAM)index); }
    int SetItemData(int index, DWORD_PTR data)
    {
        return (int)SendMessage(CB_SETITEMDATA, (WPARAM)index, (LPARAM)data);
    }
};

// Serves single and multiple selection boxes: GetCurSel and SetCurSel suit the first kind, SetSel,
// GetSelCount and GetSelItems the second.
class CListBox : public CWnd
{
public:
    int AddString(LPCTSTR text) { return (int)SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)); }
    int InsertString(int index, LPCTSTR text)
    {
        return (int)SendMessage(LB_INSERTSTRING, (WPARAM)index, reinterpret_cast<LPARAM>(text));
    }
    int DeleteString(UINT index) { return (int)SendMessage(LB_DELETESTRING, index); }
    void ResetContent() { SendMessage(LB_RESETCONTENT); }
    int GetCount() const { return (int)SendMessage(LB_GETCOUNT); }
    int GetCurSel() const { return (int)SendMessage(LB_GETCURSEL); }
    int SetCurSel(int index) { return (int)SendMessage(LB_SETCURSEL, (WPARAM)index); }
    int GetSel(int index) const { return (int)SendMessage(LB_GETSEL, (WPARAM)index); }
    // Here the flag goes in the WPARAM and the index in the LPARAM, the reverse of GetSel's
    // layout. An index of -1 applies to every entry.
    int SetSel(int index, BOOL select = TRUE) { return (int)SendMessage(LB_SETSEL, select, index); }
    int GetSelCount() const { return (int)SendMessage(LB_GETSELCOUNT); }
    // items must have room for max ints; the result is how many were written. Size the array from
    // GetSelCount.
    int GetSelItems(int max, int* items) const
    {
        return (int)SendMessage(LB_GETSELITEMS, (WPARAM)max, reinterpret_cast<LPARAM>(items));
    }
    int GetTextLen(int index) const { return (int)SendMessage(LB_GETTEXTLEN, (WPARAM)index); }
    void GetText(int index, CString& text) const;
    int FindStringExact(int start, LPCTSTR text) const
    {
        return (int)SendMessage(LB_FINDSTRINGEXACT, (WPARAM)start, reinterpret_cast<LPARAM>(text));
    }
    DWORD_PTR GetItemData(int index) const { return (DWORD_PTR)SendMessage(LB_GETITEMDATA, (WPARAM)index); }
    int SetItemData(int index, DWORD_PTR data)
    {
        return (int)SendMessage(LB_SETITEMDATA, (WPARAM)index, (LPARAM)data);
    }
    // The scrollable width in pixels. The list box doesn't work it out from its entries, so the
    // caller must measure them.
    void SetHorizontalExtent(int extent) { SendMessage(LB_SETHORIZONTALEXTENT, (WPARAM)extent); }
    int GetHorizontalExtent() const { return (int)SendMessage(LB_GETHORIZONTALEXTENT); }
};
