/*
 * Reads a rule-tree file into a flat list of nodes that the manager owns, keeping those shown in
 * the wanted mode. LoadXML reads the bytes and ParseTree filters them; GetObjectArray then lends
 * out plain pointers.
 */
#include "ComponentService/CGJTypeRuleManager.h"

#include "CommonBase/ZvMfcFun.h"
#include "Win32/Platform.h"
#include "Win32/ZvFile.h"
#include "Win32/ZvText.h"

#include <pugixml.hpp>

namespace
{
CString Text(const char* utf8)
{
    return CString(Win32::FromUtf8(utf8).c_str());
}

// A node without "Modes" is in every mode; otherwise the mode must be among those listed.
bool ShownIn(const pugi::xml_node& node, int mode)
{
    pugi::xml_attribute modes = node.attribute("Modes");
    if (!modes)
        return true;
    // "0; 3" shows the node in modes 0 and 3, as the pieces are trimmed. Empty pieces are skipped
    // because _wtoi would read them as mode 0, so a Modes attribute without content hides the node
    // everywhere.
    CStringArray listed;
    ZvMfc::Fun::SplitCString(Text(modes.value()), _T(";"), listed);
    for (INT_PTR i = 0; i < listed.GetSize(); ++i)
    {
        CString m = listed[i];
        m.Trim();
        if (!m.IsEmpty() && _wtoi(m) == mode)
            return true;
    }
    return false;
}
} // namespace

CGJTypeRuleManager::CGJTypeRuleManager() = default;
CGJTypeRuleManager::~CGJTypeRuleManager() = default;

bool CGJTypeRuleManager::ParseTree(const std::string& utf8, TreeMode mode,
                                   std::vector<std::unique_ptr<CGJTypeRuleNode>>& nodes)
{
    nodes.clear();
    pugi::xml_document doc;
    if (!doc.load_buffer(utf8.data(), utf8.size(), pugi::parse_default, pugi::encoding_auto))
        return false;
    pugi::xml_node root = doc.document_element();
    if (!root)
        return false;
    // Only direct children of the root count, and the root's own name is not checked.
    for (pugi::xml_node node : root.children("Node"))
        if (ShownIn(node, (int)mode))
            nodes.push_back(std::make_unique<CGJTypeRuleNode>(Text(node.attribute("Name").value()),
                                                              Text(node.attribute("ComType").value())));
    return true;
}

int CGJTypeRuleManager::LoadXML(const CString& treeName, TreeMode mode)
{
    // This deletes the earlier nodes, so pointers from GetObjectArray end here even if the load
    // fails.
    m_nodes.clear();
    CString path = ZvMfc::Fun::GetSysDataPath() + _T("\\") + treeName + _T(".xml");
    std::string bytes;
    if (!Win32::ReadWholeFile(Win32::NativePath(path.GetString()), bytes))
        return 0;
    return ParseTree(bytes, mode, m_nodes) ? 1 : 0;
}

void CGJTypeRuleManager::GetObjectArray(CObArray& nodes) const
{
    for (const auto& node : m_nodes)
        nodes.Add(node.get());
}
