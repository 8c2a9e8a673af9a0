#pragma once
// The in-place editor: an edit box over the edited cell that hands its ending keys, its
// button and the loss of its focus to the grid.
#include "GridControlLib/CVirtualGridCtrl.h"

namespace GridControlLibDetail
{
constexpr UINT kEditId = 0xFFF0;
constexpr UINT kDropListId = 0xFFF1;

class CGridInplaceEdit : public CEdit
{
public:
    explicit CGridInplaceEdit(CVirtualGridCtrl& grid) : m_grid(grid) {}

    GridEditStyle m_style = geSimple;

protected:
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnKillFocus(CWnd* newFocus);
    void OnLButtonDown(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    CVirtualGridCtrl& m_grid;
};
} // namespace GridControlLibDetail
