#pragma once
// The window that holds a grid, as another module's would: it hears the grid's
// notifications (those of the focus kept apart) and may answer the validation of an edit.
#include "GridControlLib/CVirtualGridCtrl.h"

#include <ostream>
#include <string>
#include <vector>

// How a test failure names a cell.
inline void PrintTo(const CGridCell& cell, std::ostream* os)
{
    *os << "(" << cell.Col << ", " << cell.Row << ")";
}

namespace zvtest
{
struct GridNotice
{
    int code;
    UINT_PTR id;
    int col;
    int row;
    std::wstring text;
};

class GridHolder : public CWnd
{
public:
    std::vector<GridNotice> m_notices;
    std::vector<CGridCell> m_focused; // the cells GRIDN_FOCUS_CHANGED named
    LRESULT m_validateAnswer = 0;
    CString m_validateReplace; // when set, the text the holder gives back to store

    std::vector<int> Codes() const
    {
        std::vector<int> codes;
        for (const GridNotice& n : m_notices)
            codes.push_back(n.code);
        return codes;
    }

protected:
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override
    {
        auto* info = reinterpret_cast<GridNotifyInfo*>(lParam);
        if (info->hdr.code == GRIDN_FOCUS_CHANGED)
        {
            m_focused.emplace_back(info->nCol, info->nRow);
            return TRUE;
        }
        m_notices.push_back(
            {info->hdr.code, info->hdr.idFrom, info->nCol, info->nRow, info->strText.GetString()});
        if (info->hdr.code == GRIDN_VALIDATE_EDIT)
        {
            if (!m_validateReplace.IsEmpty())
                info->strText = m_validateReplace;
            *result = m_validateAnswer;
        }
        return TRUE;
    }
};
} // namespace zvtest
