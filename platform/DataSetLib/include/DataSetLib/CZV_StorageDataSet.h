#pragma once
// CZV_StorageDataSet: a data set that can be kept as one byte buffer (a blob of
// another table, a file). Table classes that are stored this way derive from it.
//
// The buffer holds the fields and every row the set holds (rows the filter hides
// included), each cell with its empty state, exactly:
//   "ZVDS" 1 | u32 fields { u32 len, UTF-8 name, i32 type, i32 size, u8 pk }
//   | u32 rows { per cell u8 tag 0 empty, 1 int64, 2 double, 3 UTF-8 text, 4 bytes;
//   then 8 bytes, or u32 len and the bytes }, little-endian. A set without fields is
//   kept without rows (they hold nothing), and a buffer of no fields and some rows is
//   refused.
#include "DataSetLib/CSQLDataSet.h"

class CZV_StorageDataSet : public CSQLDataSet
{
public:
    using CSQLDataSet::CSQLDataSet;

    // A new[] buffer that the caller delete[]s. Returns 1.
    int DataSet2Buffer(BYTE*& buffer, int& length) const;
    // flag as for LoadDataSetXMLBuf (DATASET_LOAD_APPEND / DATASET_LOAD_REPLACE). An
    // empty buffer is a set without rows. 0 for bytes that are not such a buffer, and
    // the set stays as it was.
    int Buffer2DataSet(const BYTE* buffer, int length, int flag);
};
