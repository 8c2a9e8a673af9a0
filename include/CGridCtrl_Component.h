#pragma once
// CGridCtrl_Component: the multi-choose grid of a list of components (a set with the
// field "id"), whose public components are written in their own text colour.
#include "CGridCtrl_MultiChoose.h"

class CGridCtrl_Component : public CGridCtrl_MultiChoose
{
public:
    CGridCtrl_Component();
    ~CGridCtrl_Component() override;

    // The ids of the public components (copied).
    void SetPublicGJ(CUIntArray& ids);
    void GetCellColors(const CGridCell& cell, CDC* dc) override;

protected:
    void OnLButtonDblClk(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

    CUIntArray m_arrPublicGJ;
    COLORREF m_crPublicCurFro = 0x000000; // a public component's row when focused
    COLORREF m_crPublicFro = 0xF23336;    // any other public component's row
};
