#pragma once
// Arrays of ids as the launchers take and give them, compared and filled in tests, and
// how often the host's frame was repainted (the choosers refresh it after OK).
#include "MFC/Afx.h"
#include "ObjectARX/AcEd.h"
#include "Win32/Platform.h"

#include <vector>

namespace zvtest
{
using Ids = std::vector<UINT>;

inline Ids ToIds(const CUIntArray& a)
{
    return Ids(a.begin(), a.end());
}
inline void Fill(CUIntArray& a, const Ids& ids)
{
    a.RemoveAll();
    for (UINT id : ids)
        a.Add(id);
}
inline int FrameRepaints()
{
    return Win32::InvalidateCount(acedGetAcadFrame()->m_hWnd);
}
} // namespace zvtest
