#pragma once
// A component's bill/quota item set: the rows that tie the component to the bill (QD) and
// quota (DE) libraries, in the order the user sees them. The project keeps the rows in its
// tables component_qdde_comid and component_qdde_info (ProjectDataService); the set is the
// form every caller works on. Field names are found without regard to case, so the
// constants below and their lower-case spellings ("comtype", "quantity") reach the same
// columns.
#include "DataSetLib/CZV_StorageDataSet.h"

// The row types, in the field RowType.
enum QddeRowType
{
    QddeRowType_CalItem = 1, // a calculation item without a bill (bill mode)
    QddeRowType_QD = 2,      // a bill item
    QddeRowType_SubItem = 3, // an item under a bill; in quota mode the calculation items too
    QddeRowType_DE = 4,      // a quota item
};

class CProject_QDDE_UITable : public CZV_StorageDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR id = _T("id");           // the item's id within the set ("01", "0101")
        static constexpr LPCTSTR name = _T("name");       // item name, or the code of the item above
        static constexpr LPCTSTR subname = _T("subname"); // "项目特征" on a bill; an item's own name
        static constexpr LPCTSTR ComType = _T("ComType");
        static constexpr LPCTSTR Quantity = _T("Quantity");   // the calculation-rule text
        static constexpr LPCTSTR Sections = _T("Sections");   // the attachment-size text
        static constexpr LPCTSTR EditMode = _T("EditMode");   // "0": the quantity follows the rules
        static constexpr LPCTSTR RationRow = _T("RationRow"); // a quota's id in the quota library
        static constexpr LPCTSTR Formulas = _T("Formulas");
        static constexpr LPCTSTR DEID = _T("DEID"); // bill or quota code
        static constexpr LPCTSTR DECode = _T("DECode");
        static constexpr LPCTSTR DEName = _T("DEName");
        static constexpr LPCTSTR Unit = _T("Unit");
        static constexpr LPCTSTR RowType = _T("RowType"); // a QddeRowType
        static constexpr LPCTSTR Index_qdtable = _T("Index_qdtable");
        static constexpr LPCTSTR ItemCharacter = _T("ItemCharacter"); // blob: a bill's features
        static constexpr LPCTSTR NodeID = _T("NodeID");               // the bill's key in its library
    };

    CProject_QDDE_UITable() = default;
    void InitFieldStr() override;
};
