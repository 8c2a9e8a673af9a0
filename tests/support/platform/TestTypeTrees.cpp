/*
 * Turns lists of component-type nodes into XML files in the system-data folder. TypeTreeText
 * writes one element per node, flat and in list order, and WriteTypeTree makes the folder and puts
 * that text on disk. The two standard trees are fixed lists sent down the same path.
 */
#include "TestTypeTrees.h"

#include "Win32/ZvFile.h"
#include "Win32/ZvText.h"

#include <gtest/gtest.h>

namespace zvtest
{
namespace
{
std::string Escaped(const std::wstring& text)
{
    std::string out;
    // Goes byte by byte through the UTF-8 text. The three escaped characters are ASCII and cannot
    // occur inside a multi-byte sequence, so Chinese names come out unchanged.
    for (char c : Win32::ToUtf8(text))
    {
        switch (c)
        {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}
} // namespace

std::string TypeTreeText(const std::vector<TypeTreeNode>& nodes)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TypeTree>\n";
    for (const TypeTreeNode& n : nodes)
    {
        text += "  <Node ComType=\"" + std::to_string(n.code) + "\" Name=\"" + Escaped(n.name) + "\"";
        // A node without modes gets no Modes attribute at all: 1100 is written with Modes "3", 200
        // with its code and name alone.
        if (!n.modes.empty())
            text += " Modes=\"" + Escaped(n.modes) + "\"";
        text += "/>\n";
    }
    return text + "</TypeTree>\n";
}

void WriteTypeTree(const std::filesystem::path& sysDataFolder, const std::wstring& treeName,
                   const std::vector<TypeTreeNode>& nodes)
{
    std::filesystem::create_directories(sysDataFolder);
    const std::filesystem::path file = sysDataFolder / (Win32::ToUtf8(treeName) + ".xml");
    // A failed assertion leaves just this function, so WriteStandardTypeTrees still goes on to its
    // second tree.
    ASSERT_TRUE(Win32::WriteWholeFile(file.string(), TypeTreeText(nodes))) << file;
}

const std::vector<TypeTreeNode>& StandardQuantityTree()
{
    static const std::vector<TypeTreeNode> nodes = {
        {200, L"柱"},     {201, L"框架柱"}, {202, L"构造柱"}, {300, L"梁"},
        {302, L"框架梁"}, {303, L"次梁"},   {500, L"板"},     {501, L"现浇板"},
        {502, L"预制板"}, {700, L"装饰"},   {701, L"房间"},   {1100, L"零星构件", L"3"},
    };
    return nodes;
}

const std::vector<TypeTreeNode>& StandardRebarTree()
{
    static const std::vector<TypeTreeNode> nodes = {
        {200, L"柱"}, {201, L"框架柱"}, {300, L"梁"},        {302, L"框架梁"},
        {500, L"板"}, {501, L"现浇板"}, {1200, L"钢筋构件"}, {1206, L"自定义钢筋", L"1"},
    };
    return nodes;
}

void WriteStandardTypeTrees(const std::filesystem::path& sysDataFolder)
{
    WriteTypeTree(sysDataFolder, L"GJTypeTree", StandardQuantityTree());
    WriteTypeTree(sysDataFolder, L"GJ_GJTypeTree", StandardRebarTree());
}
} // namespace zvtest
