#pragma once
// CGridCtrl_Component_Property: the grid in which the user edits the parameters of one
// component, one row per parameter. The caller gives it its layout, binds the component's
// parameter set (CSysComParamsSetTable rows, with TreeNode) and sets the component and
// the floor; the grid writes into the set and the caller saves it.
//
// Column 1 is the value column: by the row's InputMode it is edited as an expression (1),
// a pick list (2), a pick list or expression (3), with a button (4, 5, 6, 10) or plainly.
// Stored values are shown in their display form (pick-list texts, "$cg" as the floor's
// height term) and typed texts go back to the stored form; a text that the row's check
// rule refuses is never stored ("输入不符合输入规则", the stored value back in the
// editor). After an edit was stored the parent hears GRIDN_PARM_ENDEDIT.
#include "CommonUiLib/CGridCtrl_ParmsValue.h"
#include "ProjectDataService/ProjectDataServiceDef.h"

class CGridCtrl_Component_Property : public CGridCtrl_ParmsValue
{
public:
    CGridCtrl_Component_Property();
    ~CGridCtrl_Component_Property() override;

    void SetFloorID(int floorId) { m_nFloorId = floorId; }
    // The component and its type.
    void SetComID(int comId);
    // Nonzero: private rows (TreeNode "1") get their own background.
    void SetPrivateAttr(int on) { m_bPrivateAttr = on; }

    // Stored form to display form, with the list loaded last as dictionary.
    CString ChangeEnToChExp(CString text) const;
    // Display form to stored form.
    CString ChangeChToEnExp(CString text) const;
    // The value the floor-height term stands for on the floor in the elevation mode.
    CString GetFloorDingBg(int floorId, int mode) const;
    // 1 and the value when the expression (its terms in either form) could be evaluated.
    int ExecuteExpression(CString expression, double& result);
    // Loads the component pick list: the floor's components of the type, after a blank
    // entry whose value is "-1".
    void SetSpecialListData(CString comType);
    // A real number with at most three decimals and no trailing zeros; any other text
    // unchanged.
    static CString CutZero(CString text);

    // ---- what the library asks ----
    void SetInputMode() override;
    CString GetEditText(const CGridCell& cell) override;
    void SetEditText(const CGridCell& cell, CString& text) override;
    CString GetCellText(const CGridCell& cell) override;
    void GetCellColors(const CGridCell& cell, CDC* dc) override;
    void CellClick(const CGridCell& cell, UINT flags, int x, int y) override;
    void FinishEditing() override;
    int GetParmListValue(CGridCell cell, CString value, CString list, CString& out) override;

protected:
    // Resolves the "$" values of the list's items into their display texts.
    void ChangeDisplayName(CGridCell cell, CString& list);
    int ReplaceListDataOfLB_QB(CString& list);
    int ReMoveListDataOf2Wall(CString& list);

    int m_nFloorId = FLOOR_ID_NONE;
    int m_nComID = 0;
    int m_nComType = 0;
    int m_bPrivateAttr = 0;

private:
    struct ParmRow;
    bool ReadRow(int row, ParmRow& parm) const;
    CString PrepareList(const ParmRow& parm);
    // Loads the list of a pick-list row (modes 2 and 3); false when the list is empty.
    bool LoadPickList(const CGridCell& cell, const ParmRow& parm, CString list);
    CString ValueText(const CGridCell& cell, bool forEdit);
    CString BoundValue(const CGridCell& cell) const;
    int ElevationMode() const;
    // SetEditText's work: false when the rules refuse the text; store false when the text
    // is passed over without a refusal.
    bool CheckValue(const CGridCell& cell, CString& text, bool& store);
    void Refuse(const CGridCell& cell);

    BOOL m_bStored = FALSE; // SetEditText stored the text of the edit being applied
};
