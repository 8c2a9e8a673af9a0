#pragma once
// A selection set that the user makes at the command line, freed when it ends.
#include "MFC/Afx.h"
#include "ObjectARX/AcDb.h"
#include "ObjectARX/AdsDefs.h"

namespace ZvFun
{
namespace cad
{
class ArxDbgSelSet
{
public:
    enum SelSetStatus
    {
        kSelected = 0,
        kNone = 1,     // nothing was selected
        kCanceled = 2, // the user cancelled
        kRejected = 3  // the host rejected the selection
    };

    ArxDbgSelSet() = default;
    ~ArxDbgSelSet();
    ArxDbgSelSet(const ArxDbgSelSet&) = delete;
    ArxDbgSelSet& operator=(const ArxDbgSelSet&) = delete;

    // Lets the user select entities (filter: passed to the host, which knows none).
    SelSetStatus userSelect(const resbuf* filter = nullptr);
    SelSetStatus lastStatus() const { return m_status; }
    int length() const;
    // The selected entities; ids is emptied first.
    void asArray(AcDbObjectIdArray& ids) const;

private:
    void Free();
    ads_name m_ss = {0, 0};
    bool m_bHasSet = false;
    SelSetStatus m_status = kNone;
};
} // namespace cad
} // namespace ZvFun
