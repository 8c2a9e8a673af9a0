#pragma once
// CGridCtrl_FloorManager: the grid in which the user edits the project's floors, one row
// per floor. The host gives it its layout and a data set holding fields of the floor
// table and the floor rebar-information table; the grid edits the set in place.
//
// Ten floor fields get pick lists from the project's floor defaults (CZvComParamsOpr):
// a stored value shows as its display text and a display text is stored as its value;
// a text that no entry shows is refused ("输入不符合输入规则"), and a stored value that
// the list lacks shows as stored. Floor names, heights, concrete strengths and
// elevations have their rules and messages; elevations are stored in millimetres and
// shown and entered in metres; cells the user is not meant to change are grey.
#include "GridControlLib/CGridCtrlForDataSet.h"

class CGridCtrl_FloorManager : public CGridCtrlForDataSet
{
public:
    static constexpr COLORREF GreyColor = 0xC6C6C6;

    CGridCtrl_FloorManager();
    ~CGridCtrl_FloorManager() override;

    // Binds the set keeping the focused cell, then sets the columns up.
    using CGridCtrlForDataSet::SetDataSet;
    void SetDataSet(NDataModelDataSet* dataSet) override;
    // The pick lists and the file-name button; nothing while the grid has no rows.
    void InitInputMode();

    CString GetEditText(const CGridCell& cell) override;
    void SetEditText(const CGridCell& cell, CString& text) override;
    CString GetCellText(const CGridCell& cell) override;
    void GetCellColors(const CGridCell& cell, CDC* dc) override;
    // The stored value of the first display text equal to the text; a text that no entry
    // shows is returned unchanged.
    CString GetListValue(CString display) override;

protected:
    // Only focuses: the editor opens as the library's grid opens it.
    void CellClick(const CGridCell& cell, UINT flags, int x, int y) override;
    DECLARE_MESSAGE_MAP()

private:
    CString StoredText(const CGridCell& cell) const;
    // The stored value shown by the column's list (loaded anew); the stored text when the
    // list lacks it.
    CString ListDisplay(const CString& field, const CString& stored);
    // Input of a translating list column: false when the text is refused.
    bool TranslateInput(const CGridCell& cell, const CString& field, CString& text);
    bool CheckFloorName(const CGridCell& cell, CString& text);
    bool CheckElevation(const CGridCell& cell, CString& text);
    // Refuses the entry: the editor gets editText, then the message is shown.
    void Refuse(const CString& editText, const CString& message);
};
