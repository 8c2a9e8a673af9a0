/*
 * Shows the display texts of a value list in a combo box and translates between them and the
 * values. SetDataList fills two parallel arrays, which SetValue and GetValue search; unlisted text
 * passes through unchanged.
 */
#include "CommonUiLib/CParmControlComboBox.h"

#include "GridControlLib/CGridCtrlForDataSet.h"

void CParmControlComboBox::SetDataList(const CString& list)
{
    m_arrDisplay.RemoveAll();
    m_arrValue.RemoveAll();
    ResetContent();
    SetWindowText(_T(""));
    CGridCtrlForDataSet::SplitListValue(list, m_arrDisplay, m_arrValue);
    for (INT_PTR i = 0; i < m_arrDisplay.GetSize(); ++i)
        AddString(m_arrDisplay[i]);
}

void CParmControlComboBox::SetValue(const CString& value)
{
    for (INT_PTR i = 0; i < m_arrValue.GetSize(); ++i)
        if (m_arrValue[i] == value)
        {
            SetCurSel((int)i);
            return;
        }
    // The selection is cleared first, because clearing it also empties the edit part.
    SetCurSel(-1);
    SetWindowText(value);
}

CString CParmControlComboBox::GetValue() const
{
    CString shown;
    GetWindowText(shown);
    for (INT_PTR i = 0; i < m_arrDisplay.GetSize(); ++i)
        if (m_arrDisplay[i] == shown)
            return m_arrValue[i];
    return shown;
}
