/*
 * The atlas tree drives the grid: a selection change makes FillGrid copy the node's id range from
 * a regional table into a set owned by the dialog and show it under the node's grid face. Each
 * tree item carries a heap-allocated AtlasNode in its item data, made in FillTree and freed in
 * DestroyWindow. OK reads the current grid row and translates its field names into the caller's.
 * The first two characters of a node id choose the region throughout, that is the table, the set
 * and the name map.
 */
#include "CDialog_CT.h"
#include "SL_UIFunction.h"
#include "resource.h"

#include "CommonBase/ZvMfcFun.h"
#include "LogicData/CGridFaceManager.h"
#include "LogicData/UIFunction.h"
#include "SysDataService/CAccessBZCTTj_ContentTable.h"
#include "SysDataService/CAccessBZCTTj_JiangSuTable.h"
#include "SysDataService/CAccessBZCTTj_ZheJiangTable.h"

#include <algorithm>

namespace
{
using Content = CZVContentTable::CFieldInfo;

constexpr LPCTSTR kZheJiang = _T("01");
constexpr LPCTSTR kJiangSu = _T("02");
constexpr LPCTSTR kNoAtlas = _T("没有选定图集!");

struct FieldName
{
    LPCTSTR field;
    LPCTSTR returned;
};
// Field names are mapped per region because the same field can mean another name: h1 is returned
// as H here but as H1 in the Jiangsu map. Case matters too, since h1 gives H and h2 gives h.
constexpr FieldName kZheMap[] = {
    {_T("bp"), _T("bp")},   {_T("h1"), _T("H")},    {_T("h2"), _T("h")},    {_T("zjj"), _T("S")},
    {_T("l1"), _T("L1")},   {_T("l2"), _T("L2")},   {_T("zdbbc"), _T("a")}, {_T("zdbbc2"), _T("b")},
    {_T("gj1"), _T("1gj")}, {_T("gj2"), _T("2gj")}, {_T("gj3"), _T("3gj")}, {_T("gj4"), _T("4gj")},
};
constexpr FieldName kJiangMap[] = {
    {_T("a"), _T("A")},     {_T("b"), _T("B")},      {_T("h"), _T("H")},       {_T("fzbc"), _T("D")},
    {_T("h1"), _T("H1")},   {_T("h2"), _T("H2")},    {_T("c"), _T("C")},       {_T("c1"), _T("C1")},
    {_T("c2"), _T("C2")},   {_T("zxfzbc"), _T("a")}, {_T("zxfzbc2"), _T("b")}, {_T("gj1"), _T("1gj")},
    {_T("gj2"), _T("2gj")}, {_T("gj3"), _T("3gj")},  {_T("gj4"), _T("4gj")},
};

// The grid faces of the nodes that carry caps: the quantity face; the rebar face is the
// same name with "_Gj".
struct NodeFace
{
    LPCTSTR code;
    LPCTSTR face;
};
// Keyed by the full six-character node id. Several ids may share a face, and GridFace takes the
// first entry that matches.
constexpr NodeFace kFaces[] = {
    {_T("010101"), _T("CT1_Zhe")},       {_T("010201"), _T("CT1_Zhe")},
    {_T("010102"), _T("CT2_Zhe")},       {_T("010202"), _T("CT2_Zhe")},
    {_T("010103"), _T("CT3_Zhe")},       {_T("010203"), _T("CT3_Zhe")},
    {_T("010104"), _T("CT4_Zhe")},       {_T("010204"), _T("CT4_Zhe")},
    {_T("010105"), _T("CT51_Zhe")},      {_T("010205"), _T("CT51_Zhe")},
    {_T("010106"), _T("CT52_Zhe")},      {_T("010206"), _T("CT52_Zhe")},
    {_T("010107"), _T("CT6_Zhe")},       {_T("010207"), _T("CT6_Zhe")},
    {_T("010108"), _T("CT71_Zhe")},      {_T("010208"), _T("CT71_Zhe")},
    {_T("010109"), _T("CT72_Zhe")},      {_T("010209"), _T("CT72_Zhe")},
    {_T("010110"), _T("CT81_Zhe")},      {_T("010210"), _T("CT81_Zhe")},
    {_T("010111"), _T("CT82_Zhe")},      {_T("010211"), _T("CT82_Zhe")},
    {_T("010112"), _T("CT9_Zhe")},       {_T("010212"), _T("CT9_Zhe")},
    {_T("020101"), _T("CT1_JiangSu")},   {_T("020201"), _T("CT1_JiangSu")},
    {_T("020102"), _T("CT2_JiangSu")},   {_T("020202"), _T("CT2_JiangSu")},
    {_T("020103"), _T("CT31Y_JiangSu")}, {_T("020203"), _T("CT31F_JiangSu")},
    {_T("020104"), _T("CT32_JiangSu")},  {_T("020204"), _T("CT32_JiangSu")},
    {_T("020105"), _T("CT4_JiangSu")},   {_T("020205"), _T("CT4_JiangSu")},
    {_T("020106"), _T("CT51_JiangSu")},  {_T("020206"), _T("CT51_JiangSu")},
    {_T("020107"), _T("CT52_JiangSu")},  {_T("020207"), _T("CT52_JiangSu")},
    {_T("020108"), _T("CT6_JiangSu")},   {_T("020208"), _T("CT6_JiangSu")},
    {_T("020109"), _T("CT72_JiangSu")},  {_T("020209"), _T("CT72_JiangSu")},
    {_T("020110"), _T("CT72_JiangSu")},  {_T("020210"), _T("CT72_JiangSu")},
    {_T("020111"), _T("CT81_JiangSu")},  {_T("020211"), _T("CT81_JiangSu")},
    {_T("020112"), _T("CT82_JiangSu")},  {_T("020212"), _T("CT82_JiangSu")},
    {_T("020113"), _T("CT9_JiangSu")},   {_T("020213"), _T("CT9_JiangSu")},
};

void FillMap(const FieldName* begin, const FieldName* end, CStringArray& fields, CStringArray& names)
{
    for (const FieldName* f = begin; f != end; ++f)
    {
        fields.Add(f->field);
        names.Add(f->returned);
    }
}

// The returned name of the field: the first entry that names it exactly, else itself.
CString MapName(const CStringArray& fields, const CStringArray& names, const CString& field)
{
    for (INT_PTR i = 0; i < fields.GetSize(); ++i)
        if (fields[i] == field)
            return names[i];
    return field;
}

DWORD_PTR NewRecord(const NDataModelDataSet& content, int row)
{
    // The caller takes over the record, here as the data of a tree item. The initialisers follow
    // the member order of AtlasNode, so a member added or moved there must be matched here. The
    // strings are copies, and the record outlives the content table.
    return reinterpret_cast<DWORD_PTR>(new CDialog_CT::AtlasNode{
        content.GetAsString(Content::id, row), content.GetAsString(Content::nodename, row),
        content.GetAsString(Content::parentid, row), content.GetAsString(Content::range, row),
        content.GetAsString(Content::vectorid, row)});
}

// Refills target with the rows of the regional table whose id lies in [low, high], in
// table order, column by column as text. A table that cannot be read leaves it empty.
template <class TAccess> void CopyRange(TAccess access, NDataModelDataSet& target, int low, int high)
{
    target.Reset();
    // The set returned by the accessor is owned here and freed when the function ends.
    std::unique_ptr<NDataModelDataSet> table(access.GetDataSet());
    if (!table)
    {
        SL_UIFunction::sendErrorMsg(_T("承台图集表读取失败"), 1000);
        return;
    }
    const int idColumn = table->GetColNum(_T("id"));
    // Columns are paired by position, not by name, so the dialog's set must list its fields in the
    // table's order. The smaller count keeps both sides within their columns.
    const int columns = std::min(table->GetFieldCount(), target.GetFieldCount());
    // Rows count from 1 in these sets, while columns count from 0.
    for (int r = 1; r <= table->GetRowCount(); ++r)
    {
        const int id = table->GetAsInteger(idColumn, r);
        // Both ends belong to the range: 12 and 15 copy the ids 12, 13, 14 and 15. A low end above
        // the high end copies nothing.
        if (id < low || id > high)
            continue;
        const int row = target.InsertRow(0);
        for (int c = 0; c < columns; ++c)
            target.SetAsString(c, row, table->GetAsString(c, r));
    }
}
} // namespace

BEGIN_MESSAGE_MAP(CDialog_CT, CDialog)
ON_NOTIFY(TVN_SELCHANGEDW, IDC_TREE_CT, OnTreeSelChanged)
ON_NOTIFY(GRIDN_CELL_DBLCLICK, IDC_GRID_CT, OnGridDblClick)
END_MESSAGE_MAP()

CDialog_CT::CDialog_CT(CWnd* parent)
    : CDialog(IDD_DIALOG_CT, parent), m_pZheJiang(std::make_unique<CZVZheJiangTable>()),
      m_pJiangSu(std::make_unique<CZVJiangSuTable>())
{
    m_pZheJiang->InitFieldStr();
    m_pJiangSu->InitFieldStr();
    FillMap(std::begin(kZheMap), std::end(kZheMap), m_arrZheFields, m_arrZheNames);
    FillMap(std::begin(kJiangMap), std::end(kJiangMap), m_arrJiangFields, m_arrJiangNames);
}

// The grid lets go of the regional sets before they go.
CDialog_CT::~CDialog_CT()
{
    // Done here because the tree, the grid and the sets are still alive and the call still reaches
    // this class's DestroyWindow. In the base destructor it would reach only the base version, and
    // the records would not be freed.
    if (::IsWindow(m_hWnd))
        DestroyWindow();
}

void CDialog_CT::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TREE_CT, m_treeAtlas);
    DDX_Control(dx, IDC_GRID_CT, m_gridAtlas);
}

BOOL CDialog_CT::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillTree();
    // Selecting the first item raises the selection notification, which fills the grid for the
    // first time. An empty tree has no root item, and the grid then stays unfilled.
    if (HTREEITEM first = m_treeAtlas.GetRootItem())
        m_treeAtlas.SelectItem(first);
    return TRUE;
}

// Three levels at most; a row becomes a child only when it comes at or after its
// parent's row (the content table is kept in that order).
void CDialog_CT::FillTree()
{
    std::unique_ptr<CZVContentTable> content(CAccessBZCTTj_ContentTable().GetDataSet());
    if (!content)
    {
        SL_UIFunction::sendErrorMsg(_T("承台图集目录读取失败"), 1000);
        return;
    }
    const int n = content->GetRowCount();
    auto insert = [&](int row, HTREEITEM parent)
    {
        HTREEITEM item =
            m_treeAtlas.InsertItem(content->GetAsString(Content::nodename, row), parent, TVI_LAST);
        // The record is created only once the item exists, so a failed insertion leaves none
        // without an owner.
        if (item)
            m_treeAtlas.SetItemData(item, NewRecord(*content, row));
        return item;
    };
    for (int i = 1; i <= n; ++i)
    {
        // An empty parent id marks a top-level node; other rows are reached through the loops
        // below.
        if (!content->GetAsString(Content::parentid, i).IsEmpty())
            continue;
        HTREEITEM top = insert(i, TVI_ROOT);
        const CString topId = content->GetAsString(Content::id, i);
        // Searching from the parent's own row onwards is enough given the table's order. If the
        // insertion failed, top is null and its descendants are skipped.
        for (int j = i; top && j <= n; ++j)
        {
            if (content->GetAsString(Content::parentid, j) != topId)
                continue;
            HTREEITEM child = insert(j, top);
            const CString childId = content->GetAsString(Content::id, j);
            for (int k = j; child && k <= n; ++k)
                if (content->GetAsString(Content::parentid, k) == childId)
                    insert(k, child);
        }
    }
}

const CDialog_CT::AtlasNode* CDialog_CT::SelectedNode() const
{
    HTREEITEM item = m_treeAtlas.GetSelectedItem();
    // Null when nothing is selected and also when the item's record has been cleared, which
    // FreeRecords does during teardown.
    return item ? reinterpret_cast<const AtlasNode*>(m_treeAtlas.GetItemData(item)) : nullptr;
}

CString CDialog_CT::GridFace(const CString& code) const
{
    // Six characters are the length of the codes in kFaces, so upper-level nodes with shorter ids
    // get no face.
    if (code.GetLength() != 6 || (m_nMode != 0 && m_nMode != 1))
        return CString();
    // Node 010103 gives CT3_Zhe in mode 0 and CT3_Zhe_Gj in mode 1; that name is then looked up
    // for its layout.
    for (const NodeFace& f : kFaces)
        if (code == f.code)
        {
            CString name = f.face;
            if (m_nMode == 1)
                name += _T("_Gj");
            return CGridFaceManager::Instance()->GetGridFace(name);
        }
    return CString();
}

void CDialog_CT::OnTreeSelChanged(NMHDR*, LRESULT* result)
{
    FillGrid();
    if (result)
        *result = 0;
}

void CDialog_CT::FillGrid()
{
    // Selection changes can also arrive while the tree is being emptied; with the records cleared
    // there is no node, and the grid is left alone.
    const AtlasNode* node = SelectedNode();
    if (!node)
        return;
    CStringArray parts;
    ZvMfc::Fun::SplitCString(node->range, _T("-"), parts);
    // A range such as 12-15 splits into two parts. A node without one, or with an id of another
    // length, lists no caps, so the grid is unbound instead of keeping the previous node's rows.
    if (parts.GetSize() != 2 || node->id.GetLength() != 6)
    {
        m_gridAtlas.LoadGridSet(GridFace(node->id));
        m_gridAtlas.SetDataSet(nullptr);
        m_gridAtlas.Invalidate();
        return;
    }
    // _wtoi gives 0 for text that does not start with a number.
    const int low = _wtoi(parts[0]);
    const int high = _wtoi(parts[1]);
    NDataModelDataSet* shown = nullptr;
    if (node->id.Left(2) == kZheJiang)
    {
        // Nodes of one region share a single set that is refilled in place. It belongs to the
        // dialog, not to this call, because the grid goes on reading from it afterwards.
        CopyRange(CAccessBZCTTj_ZheJiangTable(), *m_pZheJiang, low, high);
        shown = m_pZheJiang.get();
    }
    else if (node->id.Left(2) == kJiangSu)
    {
        CopyRange(CAccessBZCTTj_JiangSuTable(), *m_pJiangSu, low, high);
        shown = m_pJiangSu.get();
    }
    else
        return; // another region: the grid keeps what it showed
    m_gridAtlas.LoadGridSet(GridFace(node->id));
    m_gridAtlas.SetDataSet(shown);
    m_gridAtlas.Invalidate();
}

void CDialog_CT::OnGridDblClick(NMHDR*, LRESULT* result)
{
    // Same path as the OK button, so a double click without a current row gives the message and
    // the dialog stays open.
    OnOK();
    if (result)
        *result = 0;
}

// Closes only with a cap to hand back: a grid without a set or without a current row,
// or a node of neither region, keeps the dialog open.
void CDialog_CT::OnOK()
{
    NDataModelDataSet* set = m_gridAtlas.GetDataSet(1);
    const AtlasNode* node = SelectedNode();
    // The grid counts rows from 0 and the set from 1: grid row 0 becomes 1, and -1 becomes 0,
    // which the range test below rejects.
    const int row = m_gridAtlas.GetRow() + 1;
    const CString region = node ? node->id.Left(2) : CString();
    // The region is tested as well because a node of another region leaves the previous set in the
    // grid, whose row would not belong to the selected node.
    if (!set || !node || row < 1 || row > set->GetRowCount() || (region != kZheJiang && region != kJiangSu))
    {
        UIFunction::ZVMessageBox(kNoAtlas, _T(""), 0);
        return;
    }
    const bool zhe = region == kZheJiang;
    const CStringArray& fields = zhe ? m_arrZheFields : m_arrJiangFields;
    const CStringArray& names = zhe ? m_arrZheNames : m_arrJiangNames;
    m_strVectorId = node->vectorid;
    // Names and values are added in pairs, so both lists start empty to keep their indexes
    // aligned.
    m_arrNames.RemoveAll();
    m_arrValues.RemoveAll();
    for (int c = 0; c < set->GetFieldCount(); ++c)
    {
        // A field missing from the region's map is returned under its own name.
        m_arrNames.Add(MapName(fields, names, set->GetFieldName(c)));
        m_arrValues.Add(set->GetAsString(c, row));
    }
    CDialog::OnOK();
}

// Preorder from the first top-level item: each record freed and its item cleared, then
// its children, then its following siblings.
void CDialog_CT::FreeRecords(HTREEITEM from)
{
    for (HTREEITEM item = from; item; item = m_treeAtlas.GetNextSiblingItem(item))
    {
        delete reinterpret_cast<AtlasNode*>(m_treeAtlas.GetItemData(item));
        // Clearing the data matters: deleting items can move the selection and notify the dialog,
        // and SelectedNode would otherwise hand out a freed record.
        m_treeAtlas.SetItemData(item, 0);
        FreeRecords(m_treeAtlas.GetChildItem(item));
    }
}

BOOL CDialog_CT::DestroyWindow()
{
    // Records go before the items, because deleting an item does not free what its data points to.
    // Once the items are gone, a further call finds no root and frees nothing twice.
    if (::IsWindow(m_treeAtlas.m_hWnd))
    {
        FreeRecords(m_treeAtlas.GetRootItem());
        m_treeAtlas.DeleteAllItems();
    }
    // Unbinds the grid while the regional sets still exist, since those are members destroyed
    // later with the dialog object.
    if (::IsWindow(m_gridAtlas.m_hWnd))
        m_gridAtlas.SetDataSet(nullptr);
    return CDialog::DestroyWindow();
}
