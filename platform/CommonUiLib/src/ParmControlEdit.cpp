/*
 * Refuses typed characters that could no longer lead to a text matching the sample. OnChar has
 * TextAfter work out the text the key would produce and Allows judge it, before the edit control
 * sees the key.
 */
#include "CommonUiLib/CParmControlEdit.h"

#include "RebarNotationLib/CZvRegOpr.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CParmControlEdit, CEdit)
ON_WM_CHAR()
END_MESSAGE_MAP()

void CParmControlEdit::SetRegularExp(const CString& sample)
{
    m_strRegularExp = sample;
}

bool CParmControlEdit::TextAfter(UINT ch, CString& text) const
{
    if (ch != VK_BACK && ch < 0x20)
        return false; // Enter, Esc, Tab and the editing shortcuts type nothing
    GetWindowText(text);
    int start = 0, end = 0;
    GetSel(start, end);
    start = std::max(0, std::min(start, text.GetLength()));
    end = std::max(start, std::min(end, text.GetLength()));
    if (ch == VK_BACK)
    {
        // Without a selection, Backspace takes the character before the caret, and nothing at the
        // start.
        if (start == end)
            start = std::max(0, start - 1);
        text.Delete(start, end - start);
        return true;
    }
    // The character replaces the selection: x typed over positions 1 to 3 of "abcd" gives "axd".
    text = text.Left(start) + CString((wchar_t)ch) + text.Mid(end);
    return true;
}

bool CParmControlEdit::Allows(const CString& text) const
{
    return m_strRegularExp.IsEmpty() || text.IsEmpty() || CZvRegOpr::CheckValue_Prefix(m_strRegularExp, text);
}

void CParmControlEdit::OnChar(UINT ch, UINT repeat, UINT flags)
{
    CString after;
    if (TextAfter(ch, after) && !Allows(after))
        return;
    CEdit::OnChar(ch, repeat, flags);
}
