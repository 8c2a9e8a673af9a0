#pragma once
// NDbDataSet: a data set that belongs to a named table. Table classes of the libraries
// derive from it (mostly through CSQLDataSet or CZV_StorageDataSet), name their table
// in their constructor and set up their fields in InitFieldStr():
//
//   class CProject_FloorTable : public CZV_StorageDataSet
//   {
//   public:
//       CProject_FloorTable() { SetTableName(_T("floor")); }
//       void InitFieldStr() override
//       {
//           SetFieldPK(AddField(_T("id"), ftInteger, 0), 1);
//           AddField(_T("lcmc"), ftWideString, 50);
//       }
//   };
//
// Because AddField gives an existing field back, InitFieldStr may run more than once.
#include "DataSetLib/NDataModelDataSet.h"

class NDbDataSet : public NDataModelDataSet
{
public:
    NDbDataSet() = default;
    explicit NDbDataSet(LPCTSTR tableName) : m_tableName(tableName) {}

    void SetTableName(LPCTSTR tableName) { m_tableName = tableName; }
    const CString& GetTableName() const { return m_tableName; }

    virtual void InitFieldStr() {}

private:
    CString m_tableName;
};
