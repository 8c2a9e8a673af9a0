#pragma once
// CTreeGridCtrl_QDDE: the tree grid of a component's bill and quota items, made by its
// class name ("CTreeGridCtrl_QDDE"). Row 0 is the header; row j shows item j of the set.
// The unit cells are drop-down lists of the units, the "export" and "output" cells check
// boxes; the calculation-rule and attachment-size cells show fixed texts, empty for the
// types numbered 50 and up. GetDataSet writes the check boxes back into the set.
//
// A check-box column is bound to one field: its own ("export" or "output") when the set
// has it, else the other; it shows that field and is written back into it.
#include "TreeGridLib/CGridBtnCellBase.h"
#include "TreeGridLib/CTreeGridCtrlForDataSet.h"

class CTreeGridCtrl_QDDE : public CTreeGridCtrlForDataSet
{
    DECLARE_DYNCREATE(CTreeGridCtrl_QDDE)
public:
    CTreeGridCtrl_QDDE();
    ~CTreeGridCtrl_QDDE() override;

    // Binds through the base: 0 when it refuses the set; else the cells are set up and 1.
    int SetDataSet(NDataModelDataSet* dataSet) override;
    // The bound set with every check box written back into it; null when none is bound.
    NDataModelDataSet* GetDataSet() override;
    CString GetUnitArrInfo() const { return m_strUnitList; }

protected:
    // Sets the unit, check-box and fixed-text cells up; 1, also without a set.
    virtual int ReSetInputMode();
    DECLARE_MESSAGE_MAP()

    CBtnDataBase m_BtnDataBase;
    CString m_strUnitList;

private:
    // The field a check-box column shows and writes.
    CString CheckField(const CString& columnName) const;
};
