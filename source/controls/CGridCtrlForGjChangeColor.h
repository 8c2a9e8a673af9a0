#pragma once
// CGridCtrlForGjChangeColor: the tree grid of the component-colour dialog. Its bound
// table holds a group row and type rows; the colour column (1) of every type row is
// painted with the row's 2D ("color") or 3D ("showcolor") colour, a 32-bit AutoCAD colour
// value. The grid owns nothing; the dialog binds its table and keeps it alive.
#include "TreeGridLib/CTreeGridCtrlForDataSet.h"

class CGridCtrlForGjChangeColor : public CTreeGridCtrlForDataSet
{
public:
    CGridCtrlForGjChangeColor();
    ~CGridCtrlForGjChangeColor() override;

    // Paints the colour column of every type row: mode 0 the 2D colours, mode 1 the 3D
    // colours; another mode paints nothing. Always 1.
    virtual int ReSetInputMode(int mode);

    // The screen colour of a stored colour value: a true colour (top byte 0xC2) from its
    // red, green and blue; any other value as the index in its low byte.
    static COLORREF ScreenColour(int value);
};
