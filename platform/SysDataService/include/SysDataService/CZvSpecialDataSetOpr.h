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
    // Copies a component's parameter set onto another's: every cell of every field both
    // sets have, but "id" and "comtype", row i onto row i. The rows line up when the sets
    // have as many rows and each row i names the same parameter (parmname, SubComType);
    // otherwise 0 and dst is unchanged. 1 copied; 0 for a null set.
    static int CopyComParmsDataSet(const NDataModelDataSet* src, NDataModelDataSet* dst);
};
