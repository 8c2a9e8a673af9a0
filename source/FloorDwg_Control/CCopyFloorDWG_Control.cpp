#include "CCopyFloorDWG_Control.h"
#include "SL_UIFunction.h"

#include "CadBase/ZvFunCad.h"
#include "LogicKernel/CGjOp.h"
#include "LogicKernel/CRegistOpSingle.h"
#include "LogicKernel/ComAct.h"
#include "LogicKernel/SLPubFun.h"
#include "ObjectARX/AcDbIdMapping.h"
#include "ObjectARX/AcEd.h"
#include "ProjectDataService/CPrivateComOpr.h"

#include <map>

namespace
{
// Ids up to this one are reserved by the application: their clones go unmatched silently.
const int kLastReservedComId = 101;

// The attributes collected for a copy, freed however the copy ends.
class CPrivateAttributes
{
public:
    CPrivateAttributes() = default;
    ~CPrivateAttributes() { CPrivateComOpr::DelPrivateComInfo(m_map); }
    CPrivateAttributes(const CPrivateAttributes&) = delete;
    CPrivateAttributes& operator=(const CPrivateAttributes&) = delete;
    CPrivateComOpr::CPrivateComInfoMap m_map;
};

// Prints a newline and the clone's handle on the command line.
void PrintHandle(AcDbObjectId id)
{
    CString strHandle;
    ZvFun::cad::Handle2Str(id.handle(), strHandle);
    acutPrintf(_T("\n%s"), strHandle.GetString());
}

void LogMismatch(AcDbObjectId source)
{
    CString strHandle, strText;
    SL_UIFunction::ObjectID2sHandle(source, strHandle);
    strText.Format(_T("楼层复制 构件%s comid匹配失败!"), strHandle.GetString());
    SL_UIFunction::sendErrorMsg(strText, 1001);
}
} // namespace

int CCopyFloorDWG_Control::AfterCopyOneFloor(CArray<CCopyGJInfo*>& infos, AcDbIdMapping& mapping)
{
    std::map<int, int> newComIds;
    for (INT_PTR i = 0; i < infos.GetSize(); ++i)
        if (const CCopyGJInfo* info = infos[i])
            newComIds[info->m_iSrcComId] = info->m_iNewComId;

    AcDbObjectIdArray changed;
    AcDbIdMappingIter iter(mapping);
    for (iter.start(); !iter.done(); iter.next())
    {
        AcDbIdPair pair;
        if (!iter.getMap(pair) || !pair.isCloned())
            continue;
        int comId = 0;
        if (!SLPubFun::GetComIdFromObjId(pair.key(), comId))
            continue;
        auto found = newComIds.find(comId);
        if (found != newComIds.end())
        {
            SLPubFun::SetComIdToObjId(pair.value(), found->second);
            PrintHandle(pair.value());
            changed.append(pair.value());
        }
        else if (comId > kLastReservedComId)
            LogMismatch(pair.key());
    }
    SLPubFun::SetGJLocked(changed, 0);
    return AfterCopyOneFloor_FreshGJ(mapping);
}

int CCopyFloorDWG_Control::AfterCopyOneFloor_FreshGJ(AcDbIdMapping& mapping)
{
    return AfterCopyOneFloor_FreshGJ_v2(mapping, CZvDataBase::Project);
}

int CCopyFloorDWG_Control::AfterCopyOneFloor_FreshGJ_v2(AcDbIdMapping& mapping, CZvDataBase::DataBaseName db)
{
    {
        CPrivateAttributes attributes;
        ComAct::CopyFloorPrivateAttr(mapping, attributes.m_map);
        CPrivateComOpr::CopyPrivateComInfo(attributes.m_map, db);
    }

    // The operator of kind 12 is looked up with the others but has no after-copy step.
    CGjOp* pOp27 = nullptr;
    CGjOp* pOpMinus3 = nullptr;
    CGjOp* pOp25 = nullptr;
    CGjOp* pOp20 = nullptr;
    CGjOp* pOp12 = nullptr;
    CGjOp* pOp5 = nullptr;
    CGjOp* pOp82 = nullptr;
    CRegistOpSingle::GetMe(27, pOp27);
    CRegistOpSingle::GetMe(-3, pOpMinus3);
    CRegistOpSingle::GetMe(25, pOp25);
    CRegistOpSingle::GetMe(20, pOp20);
    CRegistOpSingle::GetMe(12, pOp12);
    CRegistOpSingle::GetMe(5, pOp5);
    CRegistOpSingle::GetMe(82, pOp82);
    for (CGjOp* pOp : {pOp27, pOpMinus3, pOp25, pOp20, pOp5, pOp82})
        if (pOp)
            pOp->AfterCopyFloor(mapping);
    return 1;
}
