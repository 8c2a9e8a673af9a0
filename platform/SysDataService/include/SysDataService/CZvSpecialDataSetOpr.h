#pragma once
// Whole-set operations on data sets.
#include "DataSetLib/CZV_StorageDataSet.h"

class CZvSpecialDataSetOpr
{
public:
    // A new set with the source's fields and the rows it addresses (its filter applied),
    // every cell copied, bound to no connection: the caller deletes it, and it can be kept
    // as one byte buffer. Null for a null source.
    static CZV_StorageDataSet* RowsCopy(const NDataModelDataSet* source);
};
