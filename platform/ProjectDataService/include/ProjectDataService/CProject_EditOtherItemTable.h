#pragma once
// Rows of calculation items of a component as a data set: the item's name, its formula,
// whether it is the main item, and its feature text.
#include "DataSetLib/CZV_StorageDataSet.h"

class CProject_EditOtherItemTable : public CZV_StorageDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR id = _T("id");
        static constexpr LPCTSTR calitemname = _T("calitemname");     // stored as the list's value
        static constexpr LPCTSTR transformula = _T("transformula");   // the item's formula
        static constexpr LPCTSTR mainmode = _T("mainmode");           // "1" the main item, "0" not
        static constexpr LPCTSTR itemcharacter = _T("itemcharacter"); // the feature text
    };

    CProject_EditOtherItemTable() = default;
    void InitFieldStr() override;
};
