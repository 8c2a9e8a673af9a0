#pragma once
// What every grid of the library shares: the cell address, the edit styles of a column,
// the notification record and codes, and the colours a cell was painted with.
#include "MFC/Afx.h"

// A cell, by column then row, both counted from 0. A point that hits no cell gives
// column or row -1.
class CGridCell
{
public:
    CGridCell() = default;
    CGridCell(int col, int row) : Col(col), Row(row) {}
    bool operator==(const CGridCell& other) const { return Col == other.Col && Row == other.Row; }
    bool operator!=(const CGridCell& other) const { return !(*this == other); }

    int Col = 0;
    int Row = 0;
};

// How the in-place editor of a column edits.
enum GridEditStyle
{
    geSimple = 0,   // a plain edit box
    geEllipsis = 1, // an edit box with a button (GRIDN_EDITBUTTON when pressed)
    gePickList = 2  // an edit box whose button drops the column's pick list
};

// The record of a grid's WM_NOTIFY messages. The header names the grid's window, its
// control id and the code; the rest is filled as each code says.
struct GridNotifyInfo
{
    NMHDR hdr{};
    int nFlag = 0;
    int nCol = 0;    // the cell's column
    int nRow = 0;    // the cell's grid row (from 0)
    CString strText; // a text
    CStringArray arrTexts;
    CUIntArray arrRows; // row numbers
};

// The library's own notifications to the window that holds the grid.
// Before an edited text is taken: column, row and the new text. A parent that answers 2
// refuses the text (the editor stays open on it); any other answer takes the text that
// the record then holds.
#define GRIDN_VALIDATE_EDIT (-184)
// The button of an edit box with a button was pressed: column and row of the edited cell.
#define GRIDN_EDITBUTTON (-191)
// A double click on a cell: its column and row (sent before the cell's editor opens).
#define GRIDN_CELL_DBLCLICK (-192)
// A cell got the focus (a click, a key, SetCellFocused, the first cell of a data set
// bound with rows): its column and row.
#define GRIDN_FOCUS_CHANGED (-181)

// The colours and text a cell was last painted with.
struct GridCellPaint
{
    CString strText;
    COLORREF crBk = 0;
    COLORREF crText = 0;
};

// Headless geometry, in client pixels: a header row of captions, then rows of equal
// height; columns as wide as their layout says. Every row is on the screen.
constexpr int ZV_GRID_HEADER_HEIGHT = 20;
constexpr int ZV_GRID_ROW_HEIGHT = 18;
constexpr int ZV_GRID_DEFAULT_COL_WIDTH = 64;
// The button at the right end of an editor with a button or a pick list.
constexpr int ZV_GRID_EDIT_BUTTON_WIDTH = 16;
