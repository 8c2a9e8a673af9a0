/*
 * Builds a tree from the rows of a data set, nesting a row under the nearest earlier row whose
 * code is a proper prefix of its own. BuildTree keeps the codes in m_arrCodes and gives each item
 * a number, which GetNodeCode turns back into the code.
 */
#include "CommonUiLib/CLeftIncludeTree.h"

#include "DataSetLib/NDataModelDataSet.h"

#include <vector>

CLeftIncludeTree::CLeftIncludeTree(const CString& codeField, const CString& textField, int expandAll)
    : m_strCodeField(codeField), m_strTextField(textField), m_bExpandAll(expandAll)
{
}

int CLeftIncludeTree::BuildTree(NDataModelDataSet* set, CTreeCtrl* tree)
{
    if (!set || !tree || set->GetColNum(m_strCodeField) < 0 || set->GetColNum(m_strTextField) < 0)
        return 0;
    tree->DeleteAllItems();
    m_arrCodes.RemoveAll();
    struct Open
    {
        CString code;
        HTREEITEM item;
    };
    std::vector<Open> path; // the items from a top item down to the last one inserted
    for (int row = 1; row <= set->GetRowCount(); ++row)
    {
        const CString code = set->GetAsString(m_strCodeField, row);
        // With the codes 01, 0101, 02 the second row goes under the first, and the third drops
        // both from the path and becomes a top item. An equal code becomes a sibling; an empty
        // code goes to the top and takes no children.
        while (!path.empty() && (code.IsEmpty() || code.GetLength() <= path.back().code.GetLength() ||
                                 code.Left(path.back().code.GetLength()) != path.back().code))
            path.pop_back();
        HTREEITEM parent = path.empty() ? TVI_ROOT : path.back().item;
        HTREEITEM item = tree->InsertItem(set->GetAsString(m_strTextField, row), parent, TVI_LAST);
        if (!item)
            continue;
        m_arrCodes.Add(code);
        // The number counts from 1, so item data 0 stands for no code.
        tree->SetItemData(item, (DWORD_PTR)m_arrCodes.GetSize());
        if (!code.IsEmpty())
            path.push_back({code, item});
    }
    if (m_bExpandAll)
    {
        // Each pending entry is the first of a row of siblings; an empty tree gives a null entry,
        // which the inner loop skips.
        std::vector<HTREEITEM> pending{tree->GetRootItem()};
        while (!pending.empty())
        {
            HTREEITEM item = pending.back();
            pending.pop_back();
            for (; item; item = tree->GetNextSiblingItem(item))
            {
                if (HTREEITEM child = tree->GetChildItem(item))
                {
                    tree->Expand(item, TVE_EXPAND);
                    pending.push_back(child);
                }
            }
        }
    }
    return 1;
}

CString CLeftIncludeTree::GetNodeCode(DWORD_PTR itemData) const
{
    if (itemData < 1 || itemData > (DWORD_PTR)m_arrCodes.GetSize())
        return CString();
    return m_arrCodes[(INT_PTR)itemData - 1];
}
