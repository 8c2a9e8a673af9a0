#pragma once
// CZVSQLTableCtrl: a forward cursor over the rows of one SQL statement, and the
// prepared statement behind it. A connection hands it out: GetSQLTableCtrl gives a
// new object that the caller deletes, Prepare a unique_ptr. It stays usable after the
// connection is closed: the database closes once its last cursor is gone.
//
//   while (cursor->TableNextRow())          // 1 at each row, 0 at the end or on error
//       cursor->GetAsInterger(_T("id"), id); // fields by name, without regard to case
//
// The getters return 1 when the field is a column of the result and a row is current,
// else 0 and leave the value as it was. An SQL NULL reads as "" and 0.
#include "DataSetLib/CZVSqlValue.h"

#include <memory>
#include <vector>

namespace DataSetLib::detail
{
struct SqliteDb;
}

class CZVSQLTableCtrl
{
public:
    ~CZVSQLTableCtrl();
    CZVSQLTableCtrl(const CZVSQLTableCtrl&) = delete;
    CZVSQLTableCtrl& operator=(const CZVSQLTableCtrl&) = delete;

    int TableNextRow();

    int GetFieldCount() const;
    CString GetFieldName(int column) const;
    int GetColNum(LPCTSTR field) const; // 0-based, -1 when the result has no such column

    int GetAsString(LPCTSTR field, CString& value) const;
    int GetAsInterger(LPCTSTR field, int& value) const;
    int GetAsInt64(LPCTSTR field, long long& value) const;
    int GetAsDouble(LPCTSTR field, double& value) const;
    // A copy in a new[] array that the caller delete[]s (null when empty).
    int GetAsBlob(LPCTSTR field, BYTE*& data, int& length) const;
    BOOL IsNull(LPCTSTR field) const;

    int GetAsString(int column, CString& value) const;
    int GetAsInterger(int column, int& value) const;
    int GetAsInt64(int column, long long& value) const;
    int GetAsDouble(int column, double& value) const;

    // As a prepared statement: values go to the parameters ?1..?n (index from 1).
    int Bind(int index, const CZVSqlValue& value);
    int BindAll(const std::vector<CZVSqlValue>& values); // from ?1 on
    int Execute(); // runs a statement without rows to its end and resets it; 1 done
    void Reset();  // back before the first row; the bound values stay

    BOOL HasError() const; // the last step failed (TableNextRow gave 0 for that)
    CString GetLastErrorText() const;

    struct Impl; // opaque: the statement and the connection it belongs to

private:
    friend class CConnect_sqlite;
    explicit CZVSQLTableCtrl(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};
