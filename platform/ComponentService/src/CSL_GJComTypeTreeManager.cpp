/*
 * Reads the trees of component types from an XML file in the system data folder and looks up type
 * names in them. The getters and the name lookup first call EnsureLoaded, which parses the file on
 * first use and again when its path has changed. The pool owns the nodes, while the three lists
 * and each node's children hold plain pointers into it. A node pointer taken from a getter is
 * therefore good only until the next load, Clear or Release.
 */
#include "ComponentService/CSL_GJComTypeTreeManager.h"

#include "CommonBase/ZvMfcFun.h"
#include "Win32/Platform.h"
#include "Win32/ZvFile.h"
#include "Win32/ZvText.h"

#include <pugixml.hpp>

CSL_GJComTypeTreeManager* CSL_GJComTypeTreeManager::m_pInstance = nullptr;

namespace
{
CString Text(const char* utf8)
{
    return CString(Win32::FromUtf8(utf8).c_str());
}

// The nodes beneath an element, in document order. The nesting is walked with a stack of
// our own, so that a deep file costs no call stack.
void ReadNodes(const pugi::xml_node& tree,
               std::vector<std::unique_ptr<CSL_GJComTypeTreeManager::TreeNode>>& pool,
               CSL_GJComTypeTreeManager::TreeNodeList& top)
{
    using TreeNode = CSL_GJComTypeTreeManager::TreeNode;
    // An element still to be read, and the list its node will be added to.
    struct Pending
    {
        pugi::xml_node element;
        CSL_GJComTypeTreeManager::TreeNodeList* into;
    };
    std::vector<Pending> stack;
    // Pushed in reverse, so that the first child is read first.
    auto pushChildren = [&](const pugi::xml_node& parent, CSL_GJComTypeTreeManager::TreeNodeList* into)
    {
        std::vector<pugi::xml_node> children;
        for (pugi::xml_node n : parent.children("Node"))
            children.push_back(n);
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back({*it, into});
    };
    pushChildren(tree, &top);
    while (!stack.empty())
    {
        Pending p = stack.back();
        stack.pop_back();
        auto node = std::make_unique<TreeNode>();
        node->name = Text(p.element.attribute("Name").value());
        // A node without the attribute keeps the default that TreeNode gives the field.
        if (pugi::xml_attribute id = p.element.attribute("Id"))
            node->id = id.as_int(-1);
        if (pugi::xml_attribute kind = p.element.attribute("Kind"))
            node->kind = kind.as_int(2);
        // The pool may move its unique_ptrs as it grows, but the nodes stay where they are, so
        // this pointer and the address of the node's children list remain good.
        p.into->push_back(node.get());
        TreeNode* raw = node.get();
        pool.push_back(std::move(node));
        // The children go on top of the stack and are read before the element's siblings. For A
        // (holding B and C) followed by D, the order is A, B, C, D.
        pushChildren(p.element, &raw->children);
    }
}
} // namespace

CSL_GJComTypeTreeManager* CSL_GJComTypeTreeManager::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CSL_GJComTypeTreeManager;
    return m_pInstance;
}

void CSL_GJComTypeTreeManager::Release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

void CSL_GJComTypeTreeManager::Clear()
{
    // The lists point into the pool, so they are emptied before the nodes are freed.
    m_all.clear();
    m_gj.clear();
    m_sl.clear();
    m_pool.clear();
}

// Returns false for a text that does not parse or has no root element. A root without a known Tree
// still gives true, with the lists left empty.
bool CSL_GJComTypeTreeManager::ParseTrees(const std::string& utf8, CSL_GJComTypeTreeManager& into)
{
    into.Clear();
    pugi::xml_document doc;
    if (!doc.load_buffer(utf8.data(), utf8.size(), pugi::parse_default, pugi::encoding_auto))
        return false;
    pugi::xml_node root = doc.document_element();
    if (!root)
        return false;
    for (pugi::xml_node tree : root.children("Tree"))
    {
        const std::string name = tree.attribute("Name").value();
        TreeNodeList* list = name == "All"  ? &into.m_all
                             : name == "GJ" ? &into.m_gj
                             : name == "SL" ? &into.m_sl
                                            : nullptr;
        // The first Tree of a name that has nodes wins: a later one of the same name is skipped,
        // as are unknown names.
        if (list && list->empty())
            ReadNodes(tree, into.m_pool, *list);
    }
    return true;
}

void CSL_GJComTypeTreeManager::EnsureLoaded()
{
    const CString path = ZvMfc::Fun::GetSysDataPath() + _T("\\SL_GJComTypeTree.xml");
    if (m_bLoaded && path == m_strLoadedFrom)
        return;
    // Set before the file is read, so a failed load also counts as done: the trees stay empty and
    // the file is not tried again until the path changes.
    m_bLoaded = true;
    m_strLoadedFrom = path;
    std::string bytes;
    if (!Win32::ReadWholeFile(Win32::NativePath(path.GetString()), bytes) || !ParseTrees(bytes, *this))
        Clear();
}

const CSL_GJComTypeTreeManager::TreeNodeList& CSL_GJComTypeTreeManager::GetTreeInfo()
{
    EnsureLoaded();
    return m_all;
}

const CSL_GJComTypeTreeManager::TreeNodeList& CSL_GJComTypeTreeManager::GetGJ_TreeInfo()
{
    EnsureLoaded();
    return m_gj;
}

const CSL_GJComTypeTreeManager::TreeNodeList& CSL_GJComTypeTreeManager::GetSL_TreeInfo()
{
    EnsureLoaded();
    return m_sl;
}

// Looks through the full tree depth first and returns the name of the first node of kind 3 with
// this id; nodes of other kinds may carry the same number and are passed over. Empty when none
// matches.
CString CSL_GJComTypeTreeManager::GetComTypeName(int comType)
{
    EnsureLoaded();
    std::vector<const TreeNode*> stack(m_all.rbegin(), m_all.rend());
    while (!stack.empty())
    {
        const TreeNode* node = stack.back();
        stack.pop_back();
        if (node->kind == 3 && node->id == comType)
            return node->name;
        stack.insert(stack.end(), node->children.rbegin(), node->children.rend());
    }
    return CString();
}
