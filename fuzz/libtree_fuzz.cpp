// A schematic family's library rows of any bytes (read as UTF-8; a line a row, its code
// and text split at the first tab), as the system data may hold them, built into a tree.
// Every row becomes one item; an item's parent carries a code that leads its own, and an
// item's data gives its row's code back. A crash, a hang or undefined behaviour is a fault.
#include "FuzzTarget.h"

#include "CommonUiLib/CLeftIncludeTree.h"
#include "DataSetLib/NDataModelDataSet.h"
#include "MFC/Afx.h"
#include "Win32/Platform.h"

#include <string>
#include <vector>

namespace
{
// Every item from the first root, depth first, with its parent.
void Walk(const CTreeCtrl& tree, HTREEITEM item, HTREEITEM parent,
          std::vector<std::pair<HTREEITEM, HTREEITEM>>& out)
{
    for (; item; item = tree.GetNextSiblingItem(item))
    {
        out.emplace_back(item, parent);
        Walk(tree, tree.GetChildItem(item), item, out);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::wstring wide = Win32::FromUtf8(std::string(reinterpret_cast<const char*>(data), size));
    NDataModelDataSet set;
    set.AddField(L"libcode", ftWideString, 0);
    set.AddField(L"des", ftWideString, 0);
    size_t start = 0;
    while (start <= wide.size() && set.GetRowCount() < 200)
    {
        size_t end = wide.find(L'\n', start);
        if (end == std::wstring::npos)
            end = wide.size();
        const std::wstring line = wide.substr(start, end - start);
        const size_t tab = line.find(L'\t');
        const int row = set.InsertRow(0);
        set.SetAsString(L"libcode", row, CString(line.substr(0, tab).c_str()));
        set.SetAsString(L"des", row, CString(tab == std::wstring::npos ? L"" : line.substr(tab + 1).c_str()));
        start = end + 1;
    }
    CWnd holder;
    CTreeCtrl tree;
    if (!holder.CreateEx(0, nullptr, L"holder", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr) ||
        !tree.Create(WC_TREEVIEWW, L"", WS_CHILD, CRect(0, 0, 100, 100), &holder, 1))
        __builtin_trap();
    CLeftIncludeTree builder(L"libcode", L"des", size % 2);
    if (!builder.BuildTree(&set, &tree))
        __builtin_trap();
    std::vector<std::pair<HTREEITEM, HTREEITEM>> items;
    Walk(tree, tree.GetRootItem(), nullptr, items);
    if ((int)items.size() != set.GetRowCount())
        __builtin_trap(); // a row lost or shown twice
    for (const auto& [item, parent] : items)
    {
        const CString code = builder.GetNodeCode(tree.GetItemData(item));
        if (!parent)
            continue;
        const CString parentCode = builder.GetNodeCode(tree.GetItemData(parent));
        if (parentCode.IsEmpty() || code.GetLength() <= parentCode.GetLength() ||
            code.Left(parentCode.GetLength()) != parentCode)
            __builtin_trap(); // a child whose code its parent's does not lead
    }
    tree.DestroyWindow();
    holder.DestroyWindow();
    return 0;
}

void zvfuzz::WriteSeeds(const std::filesystem::path& dir)
{
    SaveSeed(dir, "levels", "01\t矩形\n0101\t普通\n010101\t细分\n0102\t加腋\n02\t圆形");
    SaveSeed(dir, "unordered", "0201\t空心\n02\t圆形\n\t无码\n0201\t重复");
    SaveSeed(dir, "one", "01");
}
