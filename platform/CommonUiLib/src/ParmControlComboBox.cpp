#include "CommonUiLib/CParmControlComboBox.h"

void CParmControlComboBox::SetDataList(const CString& list)
{
    m_arrDisplay.RemoveAll();
    m_arrValue.RemoveAll();
    ResetContent();
    SetWindowText(_T(""));
    int start = 0;
    while (start < list.GetLength())
    {
        int end = list.Find(_T(';'), start);
        if (end < 0)
            end = list.GetLength();
        const CString item = list.Mid(start, end - start);
        start = end + 1;
        if (item.IsEmpty())
            continue;
        const int sep = item.Find(_T('\\'));
        m_arrDisplay.Add(sep < 0 ? item : item.Left(sep));
        m_arrValue.Add(sep < 0 ? item : item.Mid(sep + 1));
        AddString(m_arrDisplay[m_arrDisplay.GetSize() - 1]);
    }
}

void CParmControlComboBox::SetValue(const CString& value)
{
    for (INT_PTR i = 0; i < m_arrValue.GetSize(); ++i)
        if (m_arrValue[i] == value)
        {
            SetCurSel((int)i);
            return;
        }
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
