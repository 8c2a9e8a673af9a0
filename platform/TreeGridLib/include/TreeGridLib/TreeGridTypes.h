#pragma once
// What the tree grids share: the cell address and the frame-control values of the
// headless geometry. The button cells take DrawFrameControl's values (Win32).
#include "MFC/Afx.h"
#include "Win32/WinUserMetrics.h"

// A cell by row then column; row 0 is the header row.
struct CCellID
{
    CCellID() = default;
    CCellID(int r, int c) : row(r), col(c) {}
    bool operator==(const CCellID& other) const { return row == other.row && col == other.col; }
    bool operator!=(const CCellID& other) const { return !(*this == other); }
    bool IsValid() const { return row >= 0 && col >= 0; }
    int row = -1;
    int col = -1;
};

// The record of a tree grid's notifications to its parent (NM_DBLCLK): the cell, row -1
// and column -1 when the point hit none.
struct NM_TREEGRIDVIEW
{
    NMHDR hdr;
    int iRow;
    int iColumn;
};

// Headless geometry, in client pixels: the header row and every row are this high.
constexpr int ZV_TREEGRID_ROW_HEIGHT = 20;
constexpr int ZV_TREEGRID_DEFAULT_COL_WIDTH = 80;
