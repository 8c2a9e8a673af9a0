// The standard atlases of pile caps and precast slabs in the system data, and the
// picker's own lists of precast slab components beside them.
#include "SysDataService/CAccessBZCTTj_ContentTable.h"
#include "SysDataService/CAccessBZCTTj_JiangSuTable.h"
#include "SysDataService/CAccessBZCTTj_ZheJiangTable.h"
#include "SysDataService/CAccessYZBTj_Attribute_MidSouthTable.h"
#include "SysDataService/CAccessYZBTj_Attribute_RecentUsedTable.h"
#include "SysDataService/CAccessYZBTj_Attribute_UserDefinedTable.h"
#include "SysDataService/CAccessYZBTj_Zjbh_MidSouthTable.h"
#include "SysDataService/CZVZjbh_MidSouthTable.h"
#include "SysTableAccess.h"

using namespace SysDataServiceDetail;

namespace
{
// These strings stand where a row condition is expected: "1 = 1" accepts every row, which lets the
// ORDER BY clause ride along behind it.
constexpr LPCTSTR kTableOrder = _T("1 = 1 ORDER BY rowid");
constexpr LPCTSTR kIdOrder = _T("1 = 1 ORDER BY id");

// The rows of the table as a set bound to it, for the caller to write back.
CAttribute_MidSouthTable* ReadBound(int dataBase, LPCTSTR tableName)
{
    CConnect_sqlite* connection = Connection(dataBase);
    if (!connection)
        return nullptr;
    // The unique_ptr frees the set when OpenTable fails; on success release passes ownership to
    // the caller. The set keeps using the connection, so it must not outlive it.
    auto set = std::make_unique<CAttribute_MidSouthTable>(connection, tableName);
    set->InitFieldStr();
    if (!set->OpenTable(kIdOrder, {}))
        return nullptr;
    return set.release();
}

// Adds the fields in list order, and that order decides their column indexes. Code that reads
// cells by index depends on it.
void AddTextFields(NDataModelDataSet& set, std::initializer_list<LPCTSTR> names)
{
    for (LPCTSTR name : names)
        set.AddField(name, ftWideString, 0);
}
} // namespace

// ---- pile caps ----

void CZVContentTable::InitFieldStr()
{
    using F = CFieldInfo;
    AddTextFields(*this, {F::id, F::parentid, F::nodename, F::range, F::vectorid});
}

void CZVZheJiangTable::InitFieldStr()
{
    using F = CFieldInfo;
    SetFieldPK(AddField(F::id, ftInteger, 0), 1);
    AddTextFields(*this, {F::bp, F::h1, F::h2, F::zjj, F::l1, F::l2, F::zdbbc, F::zdbbc2, F::gj1, F::gj2,
                          F::gj3, F::gj4});
}

void CZVJiangSuTable::InitFieldStr()
{
    using F = CFieldInfo;
    SetFieldPK(AddField(F::id, ftInteger, 0), 1);
    AddTextFields(*this, {F::a, F::b, F::h, F::fzbc, F::h1, F::h2, F::c, F::c1, F::c2, F::zxfzbc, F::zxfzbc2,
                          F::gj1, F::gj2, F::gj3, F::gj4});
}

CZVContentTable* CAccessBZCTTj_ContentTable::GetDataSet()
{
    return ReadCopy<CZVContentTable>(m_nDataBase, kTableOrder);
}

CZVZheJiangTable* CAccessBZCTTj_ZheJiangTable::GetDataSet()
{
    return ReadCopy<CZVZheJiangTable>(m_nDataBase, kTableOrder);
}

CZVJiangSuTable* CAccessBZCTTj_JiangSuTable::GetDataSet()
{
    return ReadCopy<CZVJiangSuTable>(m_nDataBase, kTableOrder);
}

// ---- precast slabs ----

void CZVZjbh_MidSouthTable::InitFieldStr()
{
    using F = CFieldInfo;
    // idex is added first and so is column 0, ahead of id. It and zone are not read from the table
    // but filled in memory, and no field is marked as primary key here.
    AddField(F::idex, ftInteger, 0);
    AddField(F::id, ftInteger, 0);
    AddField(F::parentid, ftInteger, 0);
    AddTextFields(*this, {F::zone1, F::zjmc, F::zone});
}

void CAttribute_MidSouthTable::InitFieldStr()
{
    using F = CFieldInfo;
    SetFieldPK(AddField(F::id, ftInteger, 0), 1);
    AddTextFields(*this,
                  {F::zjid, F::tj_bh, F::tj_name, F::length, F::width, F::height, F::volume, F::material});
}

CSQLDataSet* CAccessYZBTj_Zjbh_MidSouthTable::GetDataSet()
{
    // Read as a plain CSQLDataSet rather than CZVZjbh_MidSouthTable, whose InitFieldStr would add
    // idex and zone, fields that live only in memory. Only the table name is borrowed from that
    // class.
    return ReadCopy<CSQLDataSet>(m_nDataBase, kTableOrder, CZVZjbh_MidSouthTable::CFieldInfo::table_name);
}

CAttribute_MidSouthTable* CAccessYZBTj_Attribute_MidSouthTable::GetDataSet()
{
    // The atlas itself is handed out through ReadCopy, unlike the recent and user-defined lists
    // below, which come from ReadBound and can be written back.
    return ReadCopy<CAttribute_MidSouthTable>(m_nDataBase, kIdOrder);
}

CAttribute_MidSouthTable* CAccessYZBTj_Attribute_RecentUsedTable::GetDataSet()
{
    // The recent list shares the field layout of the atlas attributes, so the same class serves
    // and only the table name passed to the constructor differs. The same holds for the
    // user-defined list.
    return ReadBound(m_nDataBase, CAttribute_MidSouthTable::CFieldInfo::recent_table_name);
}

CAttribute_MidSouthTable* CAccessYZBTj_Attribute_UserDefinedTable::GetDataSet()
{
    return ReadBound(m_nDataBase, CAttribute_MidSouthTable::CFieldInfo::user_table_name);
}
