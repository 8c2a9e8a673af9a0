/*
 * Binds the grid to a data set through column names. LoadGridXML sets names, captions and widths,
 * SetDataSet fills the rows, and EndEditCell writes a chosen text back to its field. Grid row r
 * shows data row r, both counted from 1, since row 0 holds the captions. Either load may come
 * first, because LoadGridXML binds a present set again. The set is held by pointer and must stay
 * alive while bound.
 */
#include "TreeGridLib/CTreeGridCtrlForDataSet.h"

#include "DataSetLib/NDataModelDataSet.h"
#include "Win32/Platform.h"

#include <pugixml.hpp>

IMPLEMENT_DYNAMIC(CTreeGridCtrlForDataSet, CTreeGridCtrl)

namespace
{
CString Attribute(const pugi::xml_node& node, const char* name)
{
    // A missing attribute reads as an empty string, the same as an empty one.
    const std::wstring text = Win32::FromUtf8(node.attribute(name).as_string());
    return CString(text.c_str(), (int)text.size());
}
} // namespace

CTreeGridCtrlForDataSet::CTreeGridCtrlForDataSet(int treeColumn, int firstLevel, int, int)
    : m_nFirstLevel(firstLevel)
{
    // No levels yet, so GetTreeLevel counts each data row as level 1.
    SetTreeInfo(treeColumn, {});
}

CTreeGridCtrlForDataSet::~CTreeGridCtrlForDataSet() = default;

int CTreeGridCtrlForDataSet::LoadGridXML(const CString& xml)
{
    pugi::xml_document doc;
    const std::string utf8 = Win32::ToUtf8(std::wstring_view(xml.GetString(), (size_t)xml.GetLength()));
    if (!doc.load_buffer(utf8.data(), utf8.size(), pugi::parse_default, pugi::encoding_utf8))
        return 0;
    pugi::xml_node face = doc.child("GridSet").child("GridHeaderFace");
    if (!face)
        return 0;
    std::vector<CString> names, captions;
    std::vector<int> widths;
    for (pugi::xml_node section = face.child("Section"); section; section = section.next_sibling("Section"))
    {
        names.push_back(Attribute(section, "ColumnName"));
        captions.push_back(Attribute(section, "Caption"));
        const CString width = Attribute(section, "Width");
        // No width means the default, while "-5" or text that is no number gives 0.
        widths.push_back(width.IsEmpty() ? ZV_TREEGRID_DEFAULT_COL_WIDTH : std::max(_wtoi(width), 0));
    }
    // Members change only from here on, so XML that fails to parse or lacks the header leaves the
    // old columns intact.
    m_names = names;
    m_captions = captions;
    SetColumnCount((int)names.size());
    // The captions below need row 0 to exist.
    if (GetRowCount() < 1)
        SetRowCount(1);
    for (int c = 0; c < (int)names.size(); ++c)
    {
        SetColumnWidth(c, widths[(size_t)c]);
        CTreeGridCtrl::SetItemText(0, c, captions[(size_t)c]);
    }
    if (m_pDataSet)
        SetDataSet(m_pDataSet);
    return 1;
}

CString CTreeGridCtrlForDataSet::GetColumnName(int col) const
{
    return col >= 0 && col < (int)m_names.size() ? m_names[(size_t)col] : CString();
}

CString CTreeGridCtrlForDataSet::GetColumnCaption(int col) const
{
    return col >= 0 && col < (int)m_captions.size() ? m_captions[(size_t)col] : CString();
}

int CTreeGridCtrlForDataSet::SetTreeInfo(int treeColumn, unsigned char* levels, int count)
{
    // A null pointer is accepted with a count of 0, which clears the levels.
    if (count < 0 || (count > 0 && !levels))
        return 0;
    CTreeGridCtrl::SetTreeInfo(treeColumn, std::vector<int>(levels, levels + count));
    // Keeps the next SetDataSet from replacing these levels with its defaults.
    m_bTreeInfoGiven = true;
    return 1;
}

int CTreeGridCtrlForDataSet::SetDataSet(NDataModelDataSet* dataSet)
{
    if (!dataSet)
    {
        // Unbinding leaves the header row alone; without a bound set the rows stay as they are.
        if (m_pDataSet)
        {
            m_pDataSet = nullptr;
            SetRowCount(1);
        }
        return 0;
    }
    // Compared before the pointer is replaced. Binding the same set again keeps its tree levels.
    const bool rebound = dataSet == m_pDataSet;
    m_pDataSet = dataSet;
    const int rows = dataSet->GetRowCount();
    // Every row anew: cells made by SetCellType for an earlier set are plain again.
    SetRowCount(1);
    // One row more than the data, for the header.
    SetRowCount(rows + 1);
    if (!rebound && !m_bTreeInfoGiven)
    {
        std::vector<int> levels((size_t)rows, m_nFirstLevel > 0 ? m_nFirstLevel : 1);
        SetTreeInfo(GetTreeColumn(), levels);
    }
    // Given levels hold for one binding; a different set bound later gets the defaults unless
    // SetTreeInfo is called again.
    m_bTreeInfoGiven = false;
    for (int c = 0; c < GetColumnCount(); ++c)
    {
        CTreeGridCtrl::SetItemText(0, c, GetColumnCaption(c));
        const CString field = GetColumnName(c);
        // A column without a name, or with one the set does not know, shows just its caption.
        if (field.IsEmpty() || dataSet->GetColNum(field) < 0)
            continue;
        for (int r = 1; r <= rows; ++r)
            CTreeGridCtrl::SetItemText(r, c, dataSet->GetAsString(field, r));
    }
    // Shrinking to the header row cleared any earlier focus.
    if (rows > 0)
        SetFocusCell(1, 0);
    return 1;
}

void CTreeGridCtrlForDataSet::EndEditCell(int row, int col, const CString& text)
{
    const CString field = GetColumnName(col);
    // An unknown field is skipped, so the text then stays in the grid alone.
    if (m_pDataSet && row >= 1 && row <= m_pDataSet->GetRowCount() && !field.IsEmpty() &&
        m_pDataSet->GetColNum(field) >= 0)
        m_pDataSet->SetAsString(field, row, text);
}
