/*
 * On opening, the default region and the region list are read from the ini file, the template
 * folder is searched, and the file names found are grouped by region to fill a two-level tree.
 * Regions are the roots and files their children, which is how OK tells a choice from a heading.
 * OK turns the selected file item into a name and a full path. The launcher at the end passes the
 * caller's name in for preselection and copies both results out after a confirmed run.
 */
#include "CDialogSelTemplate.h"
#include "ModuleConstants.h"
#include "ModuleGlobals.h"
#include "SL_UIFunction.h"
#include "TModalLauncher.h"
#include "controls/TypeTreeFun.h"
#include "resource.h"

#include "CommonBase/ZvMfcFun.h"
#include "LogicData/UIFunction.h"
#include "ProjectDataService/CProjectFolder.h"

namespace
{
constexpr LPCTSTR kConfigSection = _T("Globe");
constexpr LPCTSTR kOtherRegion = _T("其他");

CString ConfigFile()
{
    return SysDataFilePath(_T("\\SysData\\zvconfig.ini"));
}

CString TemplateFolder()
{
    return ZvMfc::Fun::GetSysDataPath(g_hInstance) + _T("\\工程模板库");
}
} // namespace

BEGIN_MESSAGE_MAP(CDialogSelTemplate, CDialog_Common)
ON_NOTIFY(NM_DBLCLK, IDC_TREE_TEMPLATE, OnNMDblclkTree)
END_MESSAGE_MAP()

CDialogSelTemplate::CDialogSelTemplate(CWnd* parent) : CDialog_Common(IDD_DIALOG_SELTEMPLATE, parent) {}

CDialogSelTemplate::~CDialogSelTemplate() = default;

void CDialogSelTemplate::DoDataExchange(CDataExchange* dx)
{
    CDialog_Common::DoDataExchange(dx);
    DDX_Control(dx, IDC_TREE_TEMPLATE, m_treeTemplate);
}

BOOL CDialogSelTemplate::OnInitDialog()
{
    CDialog_Common::OnInitDialog();
    FillTemplateTree();
    return TRUE;
}

CString CDialogSelTemplate::ReadDefaultExpand() const
{
    // The fallback applies when the read reports failure; a value that was read is used as it
    // stands.
    CString value;
    if (!ZvMfc::Fun::ReadIniFileInfo(kConfigSection, _T("DefaultExpand"), value, ConfigFile()))
        value = _T("浙江");
    return value;
}

void CDialogSelTemplate::ReadTemplateAreas(CStringArray& areas) const
{
    CString text;
    ZvMfc::Fun::ReadIniFileInfo(kConfigSection, _T("TemplateArea"), text, ConfigFile());
    CStringArray pieces;
    ZvMfc::Fun::SplitCString(text, _T(";"), pieces);
    areas.RemoveAll();
    // An empty name would hold every file: it is no region.
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i)
        if (!pieces[i].IsEmpty())
            areas.Add(pieces[i]);
}

void CDialogSelTemplate::FindTemplateFiles(CStringArray& files) const
{
    files.RemoveAll();
    WIN32_FIND_DATAW found;
    HANDLE search = ::FindFirstFileW(TemplateFolder() + _T("\\*.zvdb"), &found);
    if (search == INVALID_HANDLE_VALUE) // no folder, or no template in it
        return;
    do
    {
        const CString name(found.cFileName);
        // A continue here jumps to the loop condition, so FindNextFileW still moves past the
        // skipped entry.
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            continue;
        // The name becomes a path in the folder: only a plain file name may.
        if (!CProjectFolder::IsPlainFileName(name))
        {
            SL_UIFunction::sendErrorMsg(_T("工程模板文件名不合法:") + name, 1000);
            continue;
        }
        files.Add(name);
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

void CDialogSelTemplate::GroupTemplates(const CStringArray& areas, const CStringArray& files,
                                        TemplateGroups& groups) const
{
    groups.clear();
    // Starts with all file names and loses those that match a region; what is left forms the rest
    // group.
    std::set<CString> unmatched;
    for (INT_PTR f = 0; f < files.GetSize(); ++f)
        unmatched.insert(files[f]);
    // A match does not end the search for a file: with regions 浙江 and 江苏, 浙江江苏通用.zvdb enters both
    // groups, while 住宅.zvdb enters neither and stays in unmatched. The region name may stand
    // anywhere in the file name.
    for (INT_PTR a = 0; a < areas.GetSize(); ++a)
        for (INT_PTR f = 0; f < files.GetSize(); ++f)
            if (files[f].Find(areas[a]) >= 0)
            {
                groups[areas[a]].insert(files[f]);
                unmatched.erase(files[f]);
            }
    // Beside a file that names "其他" itself, never in its place.
    if (!unmatched.empty())
        groups[kOtherRegion].insert(unmatched.begin(), unmatched.end());
}

void CDialogSelTemplate::FillTemplateTree()
{
    const CString defaultExpand = ReadDefaultExpand();
    CStringArray areas, files;
    ReadTemplateAreas(areas);
    FindTemplateFiles(files);
    TemplateGroups groups;
    GroupTemplates(areas, files, groups);

    m_treeTemplate.DeleteAllItems();
    ::SetWindowLongPtrW(m_treeTemplate.m_hWnd, GWL_STYLE, (LONG_PTR)TypeTreeFun::TREE_FORM_STYLE);
    HTREEITEM defaultRegion = nullptr, preselectRegion = nullptr, preselectFile = nullptr;
    // Walks the configured areas and not the map, whose sort order would replace the configured
    // one. A region without files gets no item, so a root has children, which the check in OnOK
    // depends on.
    for (INT_PTR a = 0; a < areas.GetSize(); ++a)
    {
        const auto group = groups.find(areas[a]);
        if (group == groups.end())
            continue;
        HTREEITEM region = InsertTemplateItem(TVI_ROOT, areas[a]);
        // A prefix test: the default 浙江 also picks a region named 浙江省. If several regions match,
        // the last one shown is expanded.
        if (areas[a].Left(defaultExpand.GetLength()) == defaultExpand)
            defaultRegion = region;
        for (const CString& file : group->second)
        {
            HTREEITEM item = InsertTemplateItem(region, file);
            // A file can sit under several regions; the last of them is the one preselected.
            if (file == m_strName)
            {
                preselectRegion = region;
                preselectFile = item;
            }
        }
    }
    // The default region is expanded only when the caller's name is not in the tree.
    if (preselectFile)
    {
        m_treeTemplate.Expand(preselectRegion, TVE_EXPAND);
        m_treeTemplate.SelectItem(preselectFile);
    }
    else if (defaultRegion)
        m_treeTemplate.Expand(defaultRegion, TVE_EXPAND);
}

HTREEITEM CDialogSelTemplate::InsertTemplateItem(HTREEITEM parent, const CString& text)
{
    return TypeTreeFun::InsertItem(m_treeTemplate, text, parent, 0);
}

// Only a template file is a choice: a region, or nothing selected (an empty tree too),
// asks again.
void CDialogSelTemplate::OnOK()
{
    HTREEITEM selected = m_treeTemplate.GetSelectedItem();
    if (!selected || m_treeTemplate.ItemHasChildren(selected))
    {
        UIFunction::ZVMessageBox(_T("请选择具体的模板!"), _T(""), 0);
        return;
    }
    // The item text is the bare file name, so it serves as the result and as the last part of the
    // path.
    m_strName = m_treeTemplate.GetItemText(selected);
    m_strPath = TemplateFolder() + _T("\\") + m_strName;
    CDialog_Common::OnOK();
}

void CDialogSelTemplate::OnNMDblclkTree(NMHDR*, LRESULT* result)
{
    // Works on the selected item, so with a region selected a double click brings the same message
    // as OK.
    OnOK();
    *result = 0;
}

// ---- the launcher ----

int SL_UIFunction::GetTemplateInfo(CString& name, CString& path)
{
    TModalLauncher<CDialogSelTemplate> launcher;
    CDialogSelTemplate& dlg = launcher.Dialog();
    dlg.m_strName = name;
    // An unconfirmed run leaves the caller's name and path as they were.
    if (!launcher.Run())
        return 0;
    path = dlg.GetTemplatePath();
    name = dlg.GetTemplateName();
    return 1;
}
