#pragma once
// CSL_GJComTypeTreeManager: the component-type trees of the civil run, as nested nodes
// with a name, an id and a kind. A singleton (Instance / Release), UI thread.
//
// The trees are the file "SL_GJComTypeTree.xml" in the system-data folder, one element
// per tree, each holding its nodes nested as the tree shows them:
//
//   <ComTypeTrees>
//     <Tree Name="All">                          the whole tree (GetTreeInfo)
//       <Node Name="柱" Id="200" Kind="2">
//         <Node Name="框架柱" Id="201" Kind="3"/>
//       </Node>
//     </Tree>
//     <Tree Name="GJ"> ... </Tree>               the rebar tree (GetGJ_TreeInfo)
//     <Tree Name="SL"> ... </Tree>               the quantity tree (GetSL_TreeInfo)
//   </ComTypeTrees>
//
// Kind: 3 a component type (its id the type code), 4 a component; 0, 1 and 2 the
// headings above them. A missing Id is -1 and a missing Kind 2, as for a node made in
// code. The file is read on first use and again when the system-data folder changed; a
// missing or unreadable file gives empty trees. The nodes belong to the manager and live
// until its next read or its release.
#include "MFC/Afx.h"

#include <memory>
#include <string>
#include <vector>

class CSL_GJComTypeTreeManager
{
public:
    struct TreeNode
    {
        CString name;
        int id = -1;
        int kind = 2;
        std::vector<TreeNode*> children; // in display order; the manager's
    };
    using TreeNodeList = std::vector<TreeNode*>;

    static CSL_GJComTypeTreeManager* Instance();
    static void Release();

    // The top-level nodes of each tree, in display order.
    const TreeNodeList& GetTreeInfo();
    const TreeNodeList& GetGJ_TreeInfo();
    const TreeNodeList& GetSL_TreeInfo();
    // The name of the type node (kind 3) of the whole tree whose id is the type code,
    // the first in display order; "" when there is none.
    CString GetComTypeName(int comType);

    // The trees that the text of such a file gives; false for a text that is no tree file.
    static bool ParseTrees(const std::string& utf8, CSL_GJComTypeTreeManager& into);

private:
    CSL_GJComTypeTreeManager() = default;
    ~CSL_GJComTypeTreeManager() = default;
    CSL_GJComTypeTreeManager(const CSL_GJComTypeTreeManager&) = delete;
    CSL_GJComTypeTreeManager& operator=(const CSL_GJComTypeTreeManager&) = delete;

    void EnsureLoaded();
    void Clear();

    std::vector<std::unique_ptr<TreeNode>> m_pool;
    TreeNodeList m_all, m_gj, m_sl;
    CString m_strLoadedFrom;
    bool m_bLoaded = false;
    static CSL_GJComTypeTreeManager* m_pInstance;
};
