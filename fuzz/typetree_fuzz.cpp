// The component-type rule-tree reader on any bytes: the nodes a mode shows, or a refusal;
// a crash, a hang, undefined behaviour or memory out of proportion is a fault.
#include "FuzzTarget.h"

#include "ComponentService/CGJTypeRuleManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::unique_ptr<CGJTypeRuleNode>> nodes;
    for (CGJTypeRuleManager::TreeMode mode :
         {CGJTypeRuleManager::TreeMode_Normal, CGJTypeRuleManager::TreeMode_Cal})
        if (CGJTypeRuleManager::ParseTree(text, mode, nodes) && nodes.size() > size)
            __builtin_trap(); // every node is written in the text
    return 0;
}

void zvfuzz::WriteSeeds(const std::filesystem::path& dir)
{
    // Trees as the system data holds them: families with their types, nodes of some modes
    // only, a family without its heading, names that need escaping.
    SaveSeed(dir, "quantity.xml",
             "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TypeTree>\n"
             "  <Node ComType=\"200\" Name=\"柱\"/>\n  <Node ComType=\"201\" Name=\"框架柱\"/>\n"
             "  <Node ComType=\"300\" Name=\"梁\"/>\n  <Node ComType=\"302\" Name=\"框架梁\"/>\n"
             "  <Node ComType=\"1100\" Name=\"零星构件\" Modes=\"3\"/>\n</TypeTree>\n");
    SaveSeed(dir, "modes.xml",
             "<TypeTree><Node ComType=\"301\" Name=\"梁跨\" Modes=\"0;1; 3\"/>"
             "<Node ComType=\"1206\" Name=\"自定义钢筋\" Modes=\"1\"/><Node ComType=\"x\" "
             "Name=\"&amp;&lt;\"/></TypeTree>");
    SaveSeed(
        dir, "levels.xml",
        "\xEF\xBB\xBF<TypeTree><Node ComType=\"200\" Name=\"柱\"/><Node ComType=\"210\" Name=\"框架柱类\"/>"
        "<Node ComType=\"211\" Name=\"框架柱\"/><Node ComType=\"220\" Name=\"构造柱类\"/></TypeTree>");
}
