#pragma once
// CVectorViewParm_Parms: the schematic parameter view. It reads and writes the values of
// the loaded schematic's parameters (its CTextParm drawables, by parameter name) and
// moves them between the schematic and a schematic parameter set.
//
// A schematic parameter set has the fields of the project's schematic parameter table:
// parmid, vectorid, parmmode, datatype, parmname, parmvalue, msgInfo (names found
// without regard to case; fields a set lacks are passed over).
#include "CommonUiLib/CVectorViewParm.h"

#include <memory>

class NDataModelDataSet;
namespace CommonUiLibDetail
{
class CParmTextEdit;
}

class CVectorViewParm_Parms : public CVectorViewParm
{
    DECLARE_DYNCREATE(CVectorViewParm_Parms)
public:
    CVectorViewParm_Parms();
    ~CVectorViewParm_Parms() override;

    // The id text of the schematic shown (the rows' vectorid).
    void SetValue(const CString& vectorId) { m_strVectorId = vectorId; }
    const CString& GetValue() const { return m_strVectorId; }

    // The value text of the first parameter text of that name (compared exactly); "" when
    // the schematic has none.
    CString GetParmValue(const CString& name) const;
    // Gives every parameter text of that name the value. 1 when there was one, else 0.
    int SetParmValue(const CString& name, const CString& value);

    // The set's values into the schematic: for every row, the parameter texts named by
    // parmname show parmvalue and keep msgInfo (when the set has that field). Rows
    // without a partner are passed over. 0 for a null set, else 1.
    int SetParmValue_DataSet_GraphSL(NDataModelDataSet* set);
    // The schematic's parameters into the set: its rows are emptied, then one row is
    // appended per parameter name, in drawing order (the first text of a name counts;
    // labels, the texts that cannot be edited, are no parameters):
    // parmid its number from 1, vectorid the id text's value, parmmode "Text", datatype,
    // parmname, parmvalue and msgInfo of the text. 0 for a null set, else 1.
    int GetVectorDataSet_GraphSL(NDataModelDataSet* set);
    // The same rows, then one row per named edge of the schematic, in drawing order:
    // parmmode the edge's kind ("PLine" for a segment of a polyline, "Line", "Arc",
    // "Circle"), datatype 0, parmname the edge's name, parmvalue its option list (empty
    // for arcs and circles, which keep none), msgInfo empty. 0 for a null set, else 1.
    int GetVectorDataSet(NDataModelDataSet* set);

    // An edit of a parameter text ends with text: accepted (1, the text shows it) when the
    // view allows editing, the text is no label and the text matches the parameter's rule (a regular
    // expression over the whole text; no rule accepts anything); refused (0, unchanged) otherwise.
    virtual int OnAcceptEditData(CTextParm* parm, CString text);

    // The user edits a parameter text in place: a double click on an editable text, while
    // the view allows editing, opens an editor over it with its value; Enter, or leaving
    // the editor, offers the typed text to OnAcceptEditData, Esc drops it.
    CTextParm* GetEditingParm() const { return m_pEditingParm; }
    // The editor's window while a text is edited, else null.
    CWnd* GetParmEditWnd() const;
    // The editable parameter text under the client point (the one drawn last), or null.
    CTextParm* HitParmText(CPoint point);

protected:
    void OnLButtonDblClk(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    friend class CommonUiLibDetail::CParmTextEdit;
    void StartEditParm(CTextParm* parm);
    void EndEditParm(bool accept);

    CString m_strVectorId;
    std::unique_ptr<CommonUiLibDetail::CParmTextEdit> m_pEdit;
    CTextParm* m_pEditingParm = nullptr;
};
