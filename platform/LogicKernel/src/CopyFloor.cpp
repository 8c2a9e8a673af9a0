// The kernel's part in copying a floor: the operators of its entity kinds, their
// after-copy step, the private attributes the copies take, and the trace of it all.
#include "KernelDetail.h"
#include "LogicKernel/CGjOp.h"
#include "LogicKernel/CRegistOpSingle.h"
#include "LogicKernel/ComAct.h"
#include "LogicKernel/KernelTrace.h"
#include "LogicKernel/SLPubFun.h"

#include "ObjectARX/AcDbIdMapping.h"

#include <algorithm>
#include <map>
#include <memory>

namespace
{
// One list for the whole process, built on first use; it grows until Clear empties it.
std::vector<CString>& Trace()
{
    static std::vector<CString> lines;
    return lines;
}

void Write(const CString& line)
{
    Trace().push_back(line);
}

// An operator of one of the kernel's entity kinds.
class CKindOp : public CGjOp
{
public:
    // The component type is 0 here, so only the kind tells these operators apart in the trace.
    explicit CKindOp(int kind) : CGjOp(0) { m_nKind = kind; }
};

const int kKinds[] = {5, 12, 20, 25, 27, 82, -3};
} // namespace

namespace LogicKernelTrace
{
// Returns the live list, not a copy: later trace lines appear in it, and Clear empties it for a
// caller still holding the reference.
const std::vector<CString>& Lines()
{
    return Trace();
}
void Clear()
{
    Trace().clear();
}
} // namespace LogicKernelTrace

// Counts the pairs that were really cloned and skips those that were only mapped. An operator with
// a kind is traced by that kind, one without by its component type: kind 12 with four clones
// writes "AfterCopyFloor 12: 4".
int CGjOp::AfterCopyFloor(AcDbIdMapping& mapping)
{
    int cloned = 0;
    AcDbIdMappingIter it(mapping);
    for (it.start(); !it.done(); it.next())
    {
        AcDbIdPair pair;
        if (it.getMap(pair) && pair.isCloned())
            ++cloned;
    }
    CString line;
    line.Format(_T("AfterCopyFloor %d: %d"), m_nKind ? m_nKind : m_nComType, cloned);
    Write(line);
    return cloned;
}

// Operators are built on first request, one per kind, and stay owned by the static map, so callers
// must not delete them. The request is traced before the kind is checked, so refused kinds show up
// too; op is then left unchanged.
int CRegistOpSingle::GetMe(int kind, CGjOp*& op)
{
    static std::map<int, std::unique_ptr<CGjOp>> operators;
    CString line;
    line.Format(_T("GetMe %d"), kind);
    Write(line);
    if (std::find(std::begin(kKinds), std::end(kKinds), kind) == std::end(kKinds))
        return 0;
    auto& slot = operators[kind];
    if (!slot)
        slot = std::make_unique<CKindOp>(kind);
    op = slot.get();
    return 1;
}

namespace SLPubFun
{
// Any nonzero value locks. The count covers the entities that opened for writing, including those
// already in the wanted state.
int SetGJLocked(const AcDbObjectIdArray& ids, int locked)
{
    int changed = 0;
    for (const AcDbObjectId& id : ids)
        if (LogicKernelDetail::WithComponentEntity(id, AcDb::kForWrite,
                                                   [&](CZvAcEntity& e) { e.SetLocked(locked != 0); }))
            ++changed;
    return changed;
}
} // namespace SLPubFun

namespace ComAct
{
// Must run after the copies have received their own ComIds: a pair whose two sides carry the same
// ComId is skipped. If component 40 was copied as 57 and has two private attributes, the map gains
// an entry for 57 with two records.
int CopyFloorPrivateAttr(AcDbIdMapping& mapping, CPrivateComOpr::CPrivateComInfoMap& attributes)
{
    int added = 0;
    AcDbIdMappingIter it(mapping);
    for (it.start(); !it.done(); it.next())
    {
        AcDbIdPair pair;
        int from = 0, to = 0;
        if (!it.getMap(pair) || !pair.isCloned() || !SLPubFun::GetComIdFromObjId(pair.key(), from) ||
            !SLPubFun::GetComIdFromObjId(pair.value(), to) || from == to)
            continue;
        const CPrivateComOpr::CPrivateComInfo key(to);
        // Several entities may carry one component; the first pair fills its entry and the others
        // are passed over. Entries the caller put in beforehand are kept as well.
        if (attributes.count(key))
            continue;
        std::vector<CPrivateComOpr::CPrivateComInfo> infos;
        CPrivateComOpr::GetPrivateComInfo(from, infos);
        // The entry is created even when the source has no attributes, and it still counts as
        // added.
        auto& records = attributes[key];
        for (const auto& info : infos)
            records.push_back(new CPrivateComOpr::CPrivateComInfo(to, info.m_strName, info.m_strValue));
        ++added;
    }
    return added;
}
} // namespace ComAct
