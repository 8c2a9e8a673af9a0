#pragma once
// CTreeGridCtrlForDataSet: a tree grid over the caller's NDataModelDataSet. Row 0 is the
// header with the columns' captions; row j shows data-set row j, column c the field of
// the column's name (found without regard to case). A text the user changes in a cell is
// written into that field; the set stays the caller's.
//
// The layout is grid XML, as the data-set grids take it:
//   <GridSet><GridHeaderFace>
//     <Section Caption="单位" ColumnName="unit" Width="60"/> ...
//   </GridHeaderFace></GridSet>
#include "TreeGridLib/CTreeGridCtrl.h"

class NDataModelDataSet;

class CTreeGridCtrlForDataSet : public CTreeGridCtrl
{
    DECLARE_DYNAMIC(CTreeGridCtrlForDataSet)
public:
    // The tree column, the first level, and two reserved values (0 for each).
    CTreeGridCtrlForDataSet(int treeColumn = 0, int firstLevel = 0, int reserved1 = 0, int reserved2 = 0);
    ~CTreeGridCtrlForDataSet() override;

    // Binds the set and fills the cells from it: 1. A null set unbinds the one bound (the
    // header row stays) and gives 0.
    virtual int SetDataSet(NDataModelDataSet* dataSet);
    // The tree column and the levels of the rows below the header, one byte a row
    // (levels[i] for row i + 1): 1; 0, nothing changed, for a negative count or a count
    // without levels. Given before a set is bound, the levels are that set's; rebinding the
    // set bound keeps its levels, binding another one without new levels gives every row
    // the first level.
    virtual int SetTreeInfo(int treeColumn, unsigned char* levels, int count);
    using CTreeGridCtrl::SetTreeInfo;
    // The bound set; null when none is bound.
    virtual NDataModelDataSet* GetDataSet() { return m_pDataSet; }
    // Applies a layout: 1 and its columns; 0, columns unchanged, for a text that is no
    // layout.
    int LoadGridXML(const CString& xml);
    // The field of the column; "" out of range.
    CString GetColumnName(int col) const;
    CString GetColumnCaption(int col) const;

protected:
    void EndEditCell(int row, int col, const CString& text) override;

    NDataModelDataSet* m_pDataSet = nullptr;

private:
    std::vector<CString> m_names;
    std::vector<CString> m_captions;
    int m_nFirstLevel;
    bool m_bTreeInfoGiven = false; // since the last bind
};
