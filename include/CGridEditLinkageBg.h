#pragma once
// The insertion-point elevation linkage: when the user edits a top or bottom elevation
// parameter of a component in a parameter grid, the component's schematic parameter
// "Insert_Pt_Bg" is recomputed from the edited value, the height dimensions above or below
// the insertion point (named by the InsertPtBgMsgInfo its section wrote: top names "#"
// bottom names "#" position) and the floor's elevation settings, and stored.
//
// Which parameters trigger it, by component type (names compared exactly):
//   101 102 105 608 811 813  "dbg"    from the top
//   104 107 113 501 805      "jdbg"   from the bottom;  "jcdbg" the top value to the bottom
//   106                      "dbg"    from the bottom
//   502                      "jdbg"   from the top;     "jdibg" the bottom value to the top
//   601 602 603 814          "dibg"   from the bottom
// Anything else, and a component without the message, changes nothing.
#include "MFC/Afx.h"

class CGridCtrlForDataSet;
class CProject_VectorParmsTable;
class NDataModelDataSet;

class CGridEditLinkageBg
{
public:
    CGridEditLinkageBg() = default;

    // Kept for the caller; the linkage reads and writes the stored sets itself.
    void SetVectorDataSet(CProject_VectorParmsTable* set) { m_pVectorDataSet = set; }
    void SetComParmDataSet(NDataModelDataSet* set) { m_pComParmDataSet = set; }

    // After an edit of row (from 0) of the grid's parameter set to newValue.
    void ModifyVectorInsertPtBg(int comId, CGridCtrlForDataSet* grid, int, int row, CString& newValue);
    // The trigger table above.
    void CheckDbg_Dibg(int comId, int comType, const CString& parmName, const CString& newValue);

    void SetTop2InsertPtBg(int comId, const CString& value);
    void SetBottom2InsertPtBg(int comId, const CString& value);
    // A top value given, the bottom one derived with the total height, and recomputed from
    // the bottom; and the other way round.
    void SetTop2BotInsertPtBg(int comId, const CString& value);
    void SetBot2TopInsertPtBg(int comId, const CString& value);
    // Every "Insert_Pt_Bg" row becomes offset + the value evaluated on the component's floor.
    void SetInsertPtBg(int comId, double offset, const CString& value);

    // The message of the component's "Insert_Pt_Bg" row (the last one) split at "#";
    // message stays as passed when the component has no such row.
    void GetMsgInfo(int comId, CStringArray& parts, CString& message);
    // Adds the values of the height rows named in names to sum.
    void GetHInfoValue(int comId, const CStringArray& names, double& sum);
    // Adds the heights above and below the insertion point to total: 1; 0 when the message
    // does not have three parts.
    int GetHeightVal(int comId, double& total);
    void CheckTopOfInserPt(const CString& position, double& height);
    void CheckBotOfInserPt(const CString& position, double& height);

private:
    CProject_VectorParmsTable* m_pVectorDataSet = nullptr; // not owned
    NDataModelDataSet* m_pComParmDataSet = nullptr;        // not owned
};
