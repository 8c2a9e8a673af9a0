#include "FloorList.h"

#include "ProjectDataService/CAccessProject_FloorTable.h"

#include <algorithm>
#include <memory>

namespace FloorList
{
namespace
{
bool Contains(const CUIntArray& list, UINT id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}
} // namespace

void Fill(CGJType_TreeCtrl& tree, const StateOf& stateOf)
{
    CStringArray names, ids;
    CDWordArray states;
    std::unique_ptr<CProject_FloorTable> floors(CAccessProject_FloorTable().GetDataSet());
    if (floors)
    {
        floors->ResetSortField();
        floors->AddSortField(CProject_FloorTable::CFieldInfo::showid, 1);
        floors->Sort();
        for (int row = 1; row <= floors->GetRowCount(); ++row)
        {
            const UINT id = (UINT)floors->GetAsInteger(CProject_FloorTable::CFieldInfo::id, row);
            const int state = stateOf(id);
            if (state == LEAVE_OUT)
                continue;
            CString text;
            text.Format(_T("%d"), (int)id);
            names.Add(floors->GetAsString(CProject_FloorTable::CFieldInfo::lcmc, row));
            ids.Add(text);
            states.Add(state ? 1 : 0);
        }
    }
    floors.reset();
    tree.InitTree(names, ids, states);
}

void Fill(CGJType_TreeCtrl& tree, const CUIntArray& hidden, const CUIntArray& unchecked)
{
    Fill(tree, [&](UINT id) { return Contains(hidden, id) ? LEAVE_OUT : Contains(unchecked, id) ? 0 : 1; });
}

void Checked(const CGJType_TreeCtrl& tree, CUIntArray& floors)
{
    CStringArray texts;
    tree.GetTreeNodeMode(texts, tree.GetRootItem(), 1);
    floors.RemoveAll();
    for (INT_PTR i = 0; i < texts.GetSize(); ++i)
        floors.Add((UINT)_wtoi(texts[i]));
}

void NotSelected(const CUIntArray& selected, CUIntArray& floors)
{
    floors.RemoveAll();
    std::unique_ptr<CProject_FloorTable> table(CAccessProject_FloorTable().GetDataSet());
    for (int row = 1; table && row <= table->GetRowCount(); ++row)
    {
        const UINT id = (UINT)table->GetAsInteger(CProject_FloorTable::CFieldInfo::id, row);
        if (!Contains(selected, id))
            floors.Add(id);
    }
}
} // namespace FloorList
