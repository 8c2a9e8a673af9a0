#pragma once
// CGJTypeRuleManager: the component-type rule trees of the system data, from which the
// type trees of the choosers are built.
//
// A rule tree is the file "<name>.xml" in the system-data folder ("GJTypeTree",
// "GJ_GJTypeTree", "GjfTypeTree"): a root element holding, in display order, one
// element per node,
//
//   <TypeTree>
//     <Node ComType="200" Name="柱"/>
//     <Node ComType="201" Name="框架柱" Modes="0;3"/>
//   </TypeTree>
//
// ComType is the node's type code as decimal text, Name its display name. A node with
// Modes is shown only in the tree modes it lists (separated by ";"); a node without it
// in every mode. The nodes belong to the manager and live until its next load or its end.
#include "MFC/Afx.h"

#include <memory>
#include <vector>

class CGJTypeRuleNode : public CObject
{
public:
    CGJTypeRuleNode(const CString& name, const CString& comType) : m_strName(name), m_strComType(comType) {}
    const CString& GetName() const { return m_strName; }
    const CString& GetComType() const { return m_strComType; } // the type code as it is written

private:
    CString m_strName;
    CString m_strComType;
};

class CGJTypeRuleManager
{
public:
    // The variant of a rule tree that a chooser shows.
    enum TreeMode
    {
        TreeMode_Normal = 0, // the type choosers, and the floor/type chooser with preselection
        TreeMode_GJ = 1,     // the rebar floor/type chooser with preselection
        TreeMode_Cal = 3,    // the floor/type choosers without preselection
        TreeMode_Rectify = 4 // the floor rectify chooser
    };

    CGJTypeRuleManager();
    ~CGJTypeRuleManager();
    CGJTypeRuleManager(const CGJTypeRuleManager&) = delete;
    CGJTypeRuleManager& operator=(const CGJTypeRuleManager&) = delete;

    // Loads the nodes of the rule tree that the mode shows, in display order: 1; 0 when
    // the file is missing or is no rule tree, and the manager then holds no node.
    int LoadXML(const CString& treeName, TreeMode mode);
    // Appends the nodes of the last load, in display order; they stay the manager's.
    void GetObjectArray(CObArray& nodes) const;

    // The nodes that the text of a rule-tree file gives for the mode; false for a text
    // that is no rule tree.
    static bool ParseTree(const std::string& utf8, TreeMode mode,
                          std::vector<std::unique_ptr<CGJTypeRuleNode>>& nodes);

private:
    std::vector<std::unique_ptr<CGJTypeRuleNode>> m_nodes;
};
