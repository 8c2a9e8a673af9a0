/*
 * Turns clicks on a grid cell into button actions. A plain cell declines the click, which leaves
 * it to the grid. A button cell looks for the button under the point with GetBtnRect, updates its
 * check or radio state and then calls ClickedBtn, which the combo cell overrides to drop its list.
 * Buttons must first be given a slot by SetupBtns; an empty slot has no rectangle and takes no
 * click.
 */
#include "TreeGridLib/CGridBtnCellBase.h"
#include "TreeGridLib/CTreeGridCtrl.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CGridCellBase, CObject)
IMPLEMENT_DYNAMIC(CGridBtnCellBase, CGridCellBase)
IMPLEMENT_DYNCREATE(CGridBtnCell, CGridBtnCellBase)
IMPLEMENT_DYNCREATE(CGridBtnCellCombo, CGridBtnCellBase)

BOOL CGridCellBase::OnClick(CTreeGridCtrl*, int, int, const CRect&, CPoint)
{
    return FALSE;
}

BOOL CGridBtnCellBase::SetupBtns(int index, UINT type, UINT state, int alignment, int width, int radioGroup,
                                 LPCTSTR text)
{
    if (index < 0 || index >= MaxButtons)
        return FALSE;
    Btn& b = m_btns[index];
    b.used = true;
    b.type = type;
    b.state = state;
    b.align = alignment;
    b.width = width < 0 ? 0 : width;
    b.radioGroup = radioGroup;
    b.text = text ? text : _T("");
    return TRUE;
}

// Counts the slots in use, which need not be adjacent: with buttons 0 and 2 set up it gives 2, so
// the count is no upper bound for an index.
int CGridBtnCellBase::GetBtnCount() const
{
    int count = 0;
    for (const Btn& b : m_btns)
        count += b.used ? 1 : 0;
    return count;
}

UINT CGridBtnCellBase::GetDrawCtlType(int index) const
{
    return index >= 0 && index < MaxButtons ? m_btns[index].type : 0;
}

UINT CGridBtnCellBase::GetDrawCtlState(int index) const
{
    return index >= 0 && index < MaxButtons ? m_btns[index].state : 0;
}

void CGridBtnCellBase::SetDrawCtlState(int index, UINT state)
{
    if (index >= 0 && index < MaxButtons)
        m_btns[index].state = state;
}

int CGridBtnCellBase::GetDrawCtlAlign(int index) const
{
    return index >= 0 && index < MaxButtons ? m_btns[index].align : 0;
}

int CGridBtnCellBase::GetDrawCtlWidth(int index) const
{
    return index >= 0 && index < MaxButtons ? m_btns[index].width : 0;
}

void CGridBtnCellBase::SetOwnBackClr(COLORREF colour)
{
    m_crOwnBack = colour;
    SetBackClr(colour);
}

CRect CGridBtnCellBase::GetBtnRect(int index, const CRect& cellRect) const
{
    if (index < 0 || index >= MaxButtons || !m_btns[index].used)
        return CRect();
    const Btn& b = m_btns[index];
    const int margin = m_pBtnData ? m_pBtnData->GetMargin() : 0;
    CRect inner(cellRect.left + margin, cellRect.top + margin, cellRect.right - margin,
                cellRect.bottom - margin);
    // A cell of 80 by 20 with margin 2 leaves 76 by 16: width 0 gives a button 16 wide, and width
    // 100 is cut to 76.
    const int width =
        b.width > 0 ? std::min<int>(b.width, inner.Width()) : std::min<int>(inner.Height(), inner.Width());
    switch (b.align)
    {
    case btnAlignFill:
        return inner;
    case btnAlignRight:
        return CRect(inner.right - width, inner.top, inner.right, inner.bottom);
    case btnAlignCenter:
    {
        const int left = inner.left + (inner.Width() - width) / 2;
        return CRect(left, inner.top, left + width, inner.bottom);
    }
    default:
        return CRect(inner.left, inner.top, inner.left + width, inner.bottom);
    }
}

BOOL CGridBtnCellBase::OnClick(CTreeGridCtrl* grid, int row, int col, const CRect& cellRect, CPoint point)
{
    for (int i = 0; i < MaxButtons; ++i)
    {
        Btn& b = m_btns[i];
        // Where buttons overlap, the lowest index wins, but an inactive one is passed over and
        // lets a later button take the click.
        if (!b.used || (b.state & DFCS_INACTIVE) || !GetBtnRect(i, cellRect).PtInRect(point))
            continue;
        if (b.type == DFC_BUTTON && (b.state & DFCS_BUTTONRADIO))
        {
            // Clicking a radio button that is already checked leaves it checked.
            for (Btn& other : m_btns)
                if (other.used && other.radioGroup == b.radioGroup && &other != &b)
                    other.state &= ~(UINT)DFCS_CHECKED;
            b.state |= DFCS_CHECKED;
        }
        else if (b.type == DFC_BUTTON && !(b.state & DFCS_BUTTONPUSH))
            b.state ^= DFCS_CHECKED;
        // The state is changed before this call, so an override already sees the new one.
        ClickedBtn(grid, row, col, i, cellRect);
        if (grid && grid->m_hWnd)
            grid->Invalidate(FALSE);
        return TRUE;
    }
    return FALSE;
}

void CGridBtnCellCombo::ClickedBtn(CTreeGridCtrl* grid, int row, int col, int index, const CRect&)
{
    if (grid && GetDrawCtlType(index) == DFC_SCROLL)
        grid->ShowDropList(row, col, m_arrItems);
}
