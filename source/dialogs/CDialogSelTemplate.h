#pragma once
// The chooser of a project template: the template files ("*.zvdb") of the template folder
// under the system data, as a tree grouped by the regions that the system configuration
// names. A template belongs to every region whose name its file name holds; the files that
// hold none go to "其他", shown when that region is configured. The name the caller gives
// is preselected, or else the configured default region expanded.
#include "DialogKernel/CDialog_Common.h"
#include "MFC/Afx.h"

#include <map>
#include <set>

class CDialogSelTemplate : public CDialog_Common
{
public:
    explicit CDialogSelTemplate(CWnd* parent = nullptr);
    ~CDialogSelTemplate() override;

    CString GetTemplateName() const { return m_strName; }
    CString GetTemplatePath() const { return m_strPath; }

    CTreeCtrl m_treeTemplate;
    CString m_strPath; // after OK: the chosen template's full path
    CString m_strName; // in: the file name to preselect; after OK: the chosen one

    // Region name to its template files, each set in code-unit order of the names.
    using TemplateGroups = std::map<CString, std::set<CString>>;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnNMDblclkTree(NMHDR* hdr, LRESULT* result);
    DECLARE_MESSAGE_MAP()

    // The text with which the region to expand begins ("浙江" when not configured).
    CString ReadDefaultExpand() const;
    // The configured regions, in display order; empty pieces name no region.
    void ReadTemplateAreas(CStringArray& areas) const;
    // The template files of the folder by file name, in the order the search gives; an
    // entry that is a folder, or whose name could lead out of the folder, is left out.
    void FindTemplateFiles(CStringArray& files) const;
    void GroupTemplates(const CStringArray& areas, const CStringArray& files, TemplateGroups& groups) const;
    void FillTemplateTree();
    HTREEITEM InsertTemplateItem(HTREEITEM parent, const CString& text);
};
