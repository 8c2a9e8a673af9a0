#pragma once
// The data set that seeds the XML and buffer targets: a field of every storage class, Chinese
// texts, empty cells, a blob and the number corners.
#include "DataSetLib/NDataModelDataSet.h"

#include <cmath>
#include <limits>

namespace zvfuzz
{
inline void FillSample(NDataModelDataSet& set)
{
    set.AddField(_T("id"), ftAutoInc, 0);
    set.AddField(_T("comname"), ftWideString, 50);
    set.AddField(_T("volume"), ftFloat, 0);
    set.AddField(_T("big"), ftLargeint, 0);
    set.AddField(_T("shape"), ftBlob, 0);
    const BYTE blob[] = {0, 1, 2, 0xFF, 'Z', 'V'};
    const double volumes[] = {0.37, -0.0, std::numeric_limits<double>::infinity(), std::nan(""), 1e-300};
    for (int i = 0; i < 5; ++i)
    {
        const int row = set.InsertRow(0);
        set.SetAsInteger(0, row, i + 1);
        if (i != 2)
            set.SetAsString(1, row, i % 2 ? _T("框架柱 <KZ> & \"1\"") : _T(""));
        set.SetAsDouble(2, row, volumes[i]);
        set.SetAsInt64(3, row, i == 4 ? std::numeric_limits<long long>::min() : 1LL << (10 * i));
        if (i % 2 == 0)
            set.SetAsBlob(4, row, blob, (int)sizeof blob - i);
    }
    set.GetField(0)->SetPK(true);
}
} // namespace zvfuzz
