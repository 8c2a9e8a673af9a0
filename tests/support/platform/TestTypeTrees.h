#pragma once
// The component-type rule trees of the system data ("<name>.xml" in the system-data
// folder), written as ComponentService's rule-tree manager reads them.
#include <filesystem>
#include <string>
#include <vector>

namespace zvtest
{
struct TypeTreeNode
{
    int code;
    std::wstring name;
    std::wstring modes = L""; // the tree modes that show the node, ";"-separated; "" for every mode
};

void WriteTypeTree(const std::filesystem::path& sysDataFolder, const std::wstring& treeName,
                   const std::vector<TypeTreeNode>& nodes);
// The text of such a file.
std::string TypeTreeText(const std::vector<TypeTreeNode>& nodes);

// The standard trees:
//   "GJTypeTree", the quantity run's: 200 柱 (201 框架柱, 202 构造柱), 300 梁 (302 框架梁,
//     303 次梁), 500 板 (501 现浇板, 502 预制板), 700 装饰 (701 房间), and in mode 3
//     only 1100 零星构件, a group without types;
//   "GJ_GJTypeTree", the rebar run's: 200 柱 (201 框架柱), 300 梁 (302 框架梁), 500 板
//     (501 现浇板), 1200 钢筋构件 with 1206 自定义钢筋 in mode 1 only.
const std::vector<TypeTreeNode>& StandardQuantityTree();
const std::vector<TypeTreeNode>& StandardRebarTree();
void WriteStandardTypeTrees(const std::filesystem::path& sysDataFolder);
} // namespace zvtest
