#pragma once
// CLeftIncludeTree: builds a tree control from a table of coded rows, where a row lies
// under the nearest row before it whose code is a leading part of its own ("01" holds
// "0101", which holds "010101"); a row that no earlier code leads is a top item. Each
// item carries a number as item data that GetNodeCode turns back into its row's code.
#include "MFC/Afx.h"

class NDataModelDataSet;

class CLeftIncludeTree
{
public:
    // The names of the code and the text field; expandAll nonzero opens every item.
    CLeftIncludeTree(const CString& codeField, const CString& textField, int expandAll);

    // Empties the tree and fills it with one item per row of the set, in row order
    // (rows with an empty code too, as top items). 1 built; 0 for a null set or tree, or
    // a set without the two fields, and then the tree is untouched.
    int BuildTree(NDataModelDataSet* set, CTreeCtrl* tree);
    // The code of the row that an item of the last tree built carries; "" for other data.
    CString GetNodeCode(DWORD_PTR itemData) const;

private:
    CString m_strCodeField;
    CString m_strTextField;
    int m_bExpandAll;
    CStringArray m_arrCodes; // item data n stands for code n - 1
};
