#pragma once
// The modeless component-colour dialog: every component type of the current floor with
// its 2D colour (the colour of the type's layer) and its 3D colour (of the type's 3D
// layer, the 2D name followed by "3D"), changed in a tree grid, kept in colour-scheme
// files (".clr", the colour table as data-set XML) and applied to the current floor's
// drawing or to every floor's, with the project's layer information and axis colour.
#include "controls/CGridCtrlForGjChangeColor.h"

#include "MFC/Afx.h"
#include "ObjectARX/AcUi.h"

#include <vector>

class AcDbLayerTable;
class NDataModelDataSet;

class CDlg_ChangeGJColor : public CAcUiDialog
{
public:
    explicit CDlg_ChangeGJColor(CWnd* parent = nullptr);
    ~CDlg_ChangeGJColor() override;
    // Unbinds the colour table from the grid and deletes it, then destroys the window.
    BOOL DestroyWindow() override;

    // The empty colour table with its nine fields; a new set the caller deletes.
    static NDataModelDataSet* CreateColorDataSet();
    // Appends a group row and a type row for every named type of the layer rows (sorted
    // by type), the axis grid as its unlocked and locked rows, and their tree levels.
    static void FillColorDataSet(NDataModelDataSet* colors, NDataModelDataSet* layers,
                                 std::vector<unsigned char>& levels);
    // Reads a scheme file's text into a fresh colour table: 1; 0 for a text that is no
    // data set (the table then holds no row).
    static int ReadColorScheme(const CString& text, NDataModelDataSet& scheme);
    // Takes the colours of the first scheme row of each row's type, marking both colours
    // changed; rows without a match stay as they are. The number of rows taken.
    static int TakeSchemeColors(NDataModelDataSet* colors, const NDataModelDataSet& scheme);
    // Gives the layer the colour unless it is a locked layer of the axis grid: 1; 0 when
    // the table has no such layer or its record does not open.
    static int SetDwgLayerColor(AcDbLayerTable* table, const CString& layer, int color);
    // Applies the changed colours of the table to the floor's drawing, the layer
    // information and the axis colour, and clears the flags applied: 1; 0 when the floor's
    // drawing or its layer table could not be had, or the drawing read from file could
    // not be saved (its flags are then set again, and the stop is logged).
    int ApplyColorsToFloor(int floorId, NDataModelDataSet* colors);
    // The buttons' work: the current floor; every floor of the project and the
    // all-floors drawing. 1 done, 0 stopped (logged; the button stays enabled).
    int ApplyColorsToCurFloor();
    int ApplyColorsToAllFloors();

    CGridCtrlForGjChangeColor m_gridColor;
    CComboBox m_comboMode;
    CStatic m_staticScheme;
    CString m_strSchemePath; // the scheme file opened last; "" until one is

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnBnClickedApplyFloor();
    void OnBnClickedOpen();
    void OnBnClickedSave();
    void OnBnClickedSaveAs();
    void OnCbnSelchangeColorMode();
    void OnNMDblclkGrid(NMHDR* hdr, LRESULT* result);
    void OnBnClickedApplyProject();
    DECLARE_MESSAGE_MAP()

private:
    int Mode() const;
    void Repaint(int mode);
    void EnableButton(int id, BOOL enable);
    void EnableSaveForScheme();
    // The axis handling and layer writes of one row (2D colour changed, or the 3D colour
    // of the first pass), on the floor's layer table.
    static void Apply2D(AcDbLayerTable* table, NDataModelDataSet* colors, int row);
    static void ApplyAxis3D(AcDbLayerTable* table, NDataModelDataSet* colors, int row, int s);
};
