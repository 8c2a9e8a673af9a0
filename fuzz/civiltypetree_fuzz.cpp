// The civil type-tree reader on any bytes: three trees of nested nodes, or a refusal; a
// crash, a hang, undefined behaviour or memory out of proportion is a fault.
#include "FuzzTarget.h"

#include "ComponentService/CSL_GJComTypeTreeManager.h"

namespace
{
size_t CountNodes(const CSL_GJComTypeTreeManager::TreeNodeList& top)
{
    size_t n = 0;
    std::vector<const CSL_GJComTypeTreeManager::TreeNode*> stack(top.begin(), top.end());
    while (!stack.empty())
    {
        const auto* node = stack.back();
        stack.pop_back();
        ++n;
        stack.insert(stack.end(), node->children.begin(), node->children.end());
    }
    return n;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CSL_GJComTypeTreeManager& manager = *CSL_GJComTypeTreeManager::Instance();
    if (CSL_GJComTypeTreeManager::ParseTrees(text, manager))
    {
        // every node is written in the text
        const size_t nodes = CountNodes(manager.GetTreeInfo()) + CountNodes(manager.GetGJ_TreeInfo()) +
                             CountNodes(manager.GetSL_TreeInfo());
        if (nodes > size)
            __builtin_trap();
    }
    CSL_GJComTypeTreeManager::Release();
    return 0;
}

void zvfuzz::WriteSeeds(const std::filesystem::path& dir)
{
    // Trees as the system data holds them: headings of every kind, types and components,
    // missing ids and kinds, a kind out of range, a deep nesting, names that need escaping.
    SaveSeed(
        dir, "trees.xml",
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ComTypeTrees>\n"
        "  <Tree Name=\"All\">\n    <Node Name=\"柱\" Id=\"200\" Kind=\"1\">\n"
        "      <Node Name=\"框架柱\" Id=\"201\" Kind=\"3\"/>\n    </Node>\n"
        "    <Node Name=\"辅助线\" Id=\"1000\" Kind=\"2\"><Node Name=\"轴网\" Id=\"1001\" "
        "Kind=\"3\"/></Node>\n"
        "  </Tree>\n  <Tree Name=\"GJ\"><Node Name=\"钢筋构件\" Id=\"1200\" Kind=\"0\"/></Tree>\n"
        "  <Tree Name=\"SL\"><Node Name=\"板\"><Node Name=\"现浇板\" Id=\"501\" Kind=\"3\"/></Node></Tree>\n"
        "</ComTypeTrees>\n");
    SaveSeed(
        dir, "odd.xml",
        "\xEF\xBB\xBF<ComTypeTrees><Tree Name=\"All\"><Node Name=\"&amp;&lt;\" Id=\"x\" Kind=\"9\">"
        "<Node Name=\"KZ1\" Id=\"230\" Kind=\"4\"/></Node></Tree><Tree Name=\"All\"/><Tree/></ComTypeTrees>");
    std::string deep = "<ComTypeTrees><Tree Name=\"SL\">";
    for (int i = 0; i < 200; ++i)
        deep += "<Node Name=\"n\" Kind=\"2\">";
    for (int i = 0; i < 200; ++i)
        deep += "</Node>";
    SaveSeed(dir, "deep.xml", deep + "</Tree></ComTypeTrees>");
}
