// The fix-ups after a floor was copied. Invariants: every clone of a listed component
// carries the new component's ComId, unlocked, with its handle on the command line; every
// other clone keeps its ComId, and only those above the reserved ids are reported; pairs
// that were not cloned are left alone; the new components take their sources' private
// attributes; the operators' after-copy steps run in their order.
#include "CCopyFloorDWG_Control.h"
#include "FloorDrawingFixture.h"
#include "TestTexts.h"

#include "CommonBase/zvcommon.h"
#include "LogicKernel/KernelTrace.h"
#include "LogicKernel/SLPubFun.h"
#include "ObjectARX/AcDbIdMapping.h"
#include "ProjectDataService/CPrivateComOpr.h"

using namespace zvtest;

// Adds floor 4, whose components 600 and 601 share number, type and name, so a clone's new ComId
// can only be told apart by the copy list and not by what the component looks like.
class CopyFloor : public FloorDrawingFixture
{
protected:
    void AddFloors() override
    {
        project.AddFloor(4, L"4层", L"4F.dwg", 4)
            .AddComponent(101, 201, 1, L"保留")
            .AddComponent(600, 201, 4, L"首层柱")
            .AddComponent(601, 201, 4, L"首层柱");
    }
    // Hands back an id and not an open object, so the block table can be closed here. A table left
    // open would get in the way of the clone that follows. The database must not be null.
    static AcDbObjectId ModelSpaceOf(AcDbDatabase* db)
    {
        AcDbBlockTable* blocks = nullptr;
        AcDbObjectId id;
        db->getBlockTable(blocks, AcDb::kForRead);
        blocks->getAt(ACDB_MODEL_SPACE, id);
        blocks->close();
        return id;
    }
    // Locks a source before it is cloned, so that an unlocked clone proves the fix-up did it. The
    // function returns void because ASSERT_EQ leaves by a plain return; a failure ends this
    // helper, not the calling test. The close is needed, as an entity still open for write cannot
    // be opened for read later.
    static void Lock(AcDbObjectId id)
    {
        CZvAcEntity* ent = nullptr;
        ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOk);
        ent->SetLocked(true);
        ent->close();
    }
    // An empty comId stands both for an entity without a ComId and for an object that could not be
    // opened.
    struct State
    {
        std::optional<int> comId;
        bool locked = false;
    };
    // Reads the entity back through a fresh open, so it sees what was stored. An object that does
    // not open as CZvAcEntity gives the default state: no ComId, not locked.
    static State StateOf(AcDbObjectId id)
    {
        State s;
        CZvAcEntity* ent = nullptr;
        if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk)
            return s;
        int comId = 0;
        if (ent->GetComId(comId))
            s.comId = comId;
        s.locked = ent->IsLocked();
        ent->close();
        return s;
    }
    static std::wstring HandleOf(AcDbObjectId id)
    {
        // A handle has 64 bits, so at most 16 hexadecimal digits, and one place is left for the
        // terminating zero.
        ACHAR buf[17] = {};
        id.handle().getIntoAsciiBuffer(buf);
        return buf;
    }
};

TEST_F(CopyFloor, ClonesTakeTheirNewComponentsAndTheRestIsLeftAsItWas)
{
    TestDrawing from, to;
    // The target of the pair that is not cloned. It is never locked and carries 777, so a fix-up
    // that wrongly treated it like a clone of 501 would show as 601.
    const AcDbObjectId already = to.Add({ComponentSpec::Entity, 201, 777, L"已有", L""});
    struct Row
    {
        const char* what;
        ComponentSpec entity;
        bool cloned;                 // false: the mapping pairs it with `already`, not cloned
        std::optional<int> expected; // the clone's ComId afterwards
        bool lockedAfter;
        bool reported;
        AcDbObjectId source = AcDbObjectId();
    };
    // Every source is locked before cloning, so lockedAfter true means the clone was left alone.
    // Component 501 is listed twice below, first to 600 and then to 601, and the expected 601 says
    // that the later entry wins.
    Row rows[] = {
        {"a listed component", {ComponentSpec::Entity, 201, 501, L"首层柱", L""}, true, 601, false, false},
        {"the same component twice",
         {ComponentSpec::Beam, 201, 501, L"首层柱", L""},
         true,
         601,
         false,
         false},
        {"a component not listed", {ComponentSpec::Entity, 201, 502, L"2层柱", L""}, true, 502, true, true},
        {"a reserved id not listed", {ComponentSpec::Entity, 201, 101, L"保留", L""}, true, 101, true, false},
        {"an entity without ComId",
         {ComponentSpec::Entity, 201, std::nullopt, L"无号", L""},
         true,
         std::nullopt,
         true,
         false},
        {"a pair not cloned", {ComponentSpec::Entity, 201, 501, L"首层柱", L""}, false, 777, false, false},
    };
    // The pair for `already` is assigned before the clone call, which then adds its own pairs to
    // the same mapping. The fix-up therefore meets cloned and uncloned pairs side by side.
    AcDbIdMapping mapping;
    AcDbObjectIdArray ids;
    for (Row& r : rows)
    {
        // The id is kept in the row, hence the non-const reference: the checks below look up each
        // clone by its source.
        r.source = from.Add(r.entity);
        Lock(r.source);
        if (r.cloned)
            ids.append(r.source);
        else
            mapping.assign(AcDbIdPair(r.source, already, false));
    }
    // A plain line gets cloned too and has no row. It must add nothing to the command line or the
    // log, since both are compared as a whole below.
    ids.append(from.AddLine());
    ASSERT_EQ(from.Db()->wblockCloneObjects(ids, ModelSpaceOf(to.Db()), mapping, AcDb::kDrcIgnore),
              Acad::eOk);

    // Component 601 starts with a value of its own for an attribute that 501 also has, so
    // overwriting can be told from adding.
    ASSERT_EQ(CPrivateComOpr::SetPrivateComInfo({501, L"标高", L"3.6"}), 1);
    ASSERT_EQ(CPrivateComOpr::SetPrivateComInfo({501, L"做法", L"A"}), 1);
    ASSERT_EQ(CPrivateComOpr::SetPrivateComInfo({601, L"标高", L"0"}), 1);
    ASSERT_EQ(CPrivateComOpr::SetPrivateComInfo({502, L"标高", L"7.2"}), 1);

    // The two entries for 501 are kept apart by another component, which has no entity in the
    // drawing, and by a null pointer. The array holds pointers to these locals, so they must
    // outlive the call.
    CCopyFloorDWG_Control::CCopyGJInfo first{501, 600}, last{501, 601}, other{503, 603};
    CArray<CCopyFloorDWG_Control::CCopyGJInfo*> infos;
    infos.Add(&first);
    infos.Add(&other);
    infos.Add(nullptr);
    infos.Add(&last);
    // Cleared last, so that nothing printed or traced while the drawings were built is counted.
    ArxHost::ClearPrintedText();
    LogicKernelTrace::Clear();
    EXPECT_EQ(CCopyFloorDWG_Control().AfterCopyOneFloor(infos, mapping), 1);

    std::wstring printed;
    std::vector<CString> reports;
    for (const Row& r : rows)
    {
        SCOPED_TRACE(r.what);
        // Only the key is filled in; compute looks it up and sets the value. For the uncloned row
        // that value is `already`.
        AcDbIdPair pair(r.source, AcDbObjectId(), false);
        ASSERT_TRUE(mapping.compute(pair));
        State after = StateOf(pair.value());
        EXPECT_EQ(after.comId, r.expected);
        EXPECT_EQ(after.locked, r.lockedAfter);
        // The command line shows the clone's handle, while the log entry below names the source's.
        // Rows one and two both end at 601, so two handles are expected, in row order.
        if (r.cloned && r.expected == 601)
            printed += L"\n" + HandleOf(pair.value());
        if (r.reported)
            reports.push_back(CString(_T("楼层复制 构件")) + HandleOf(r.source).c_str() +
                              _T(" comid匹配失败!"));
    }
    EXPECT_EQ(ArxHost::PrintedText(), printed);
    std::vector<CString> logged;
    // Entries from elsewhere may be in the log, so those with the floor-copy prefix are picked out
    // before the comparison.
    for (const auto& e : ZvCls::oth::CErrLog::Instance()->Entries())
        if (e.text.Find(_T("楼层复制")) == 0)
        {
            logged.push_back(e.text);
            EXPECT_EQ(e.code, 1001u);
        }
    EXPECT_EQ(logged, reports);

    // The new component took its source's attributes, over what it had; the others kept theirs.
    std::vector<CPrivateComOpr::CPrivateComInfo> infos601, infos502;
    ASSERT_EQ(CPrivateComOpr::GetPrivateComInfo(601, infos601), 1);
    // Two and not three: the value "3.6" replaced the "0" that 601 had under the same name. The
    // order read back is not the order in which they were set.
    ASSERT_EQ(infos601.size(), 2u);
    EXPECT_EQ(infos601[0].m_strName, _T("做法"));
    EXPECT_EQ(infos601[0].m_strValue, _T("A"));
    EXPECT_EQ(infos601[1].m_strName, _T("标高"));
    EXPECT_EQ(infos601[1].m_strValue, _T("3.6"));
    ASSERT_EQ(CPrivateComOpr::GetPrivateComInfo(502, infos502), 1);
    ASSERT_EQ(infos502.size(), 1u);
    EXPECT_EQ(infos502[0].m_strValue, _T("7.2"));

    // Seven operators are fetched first and then six steps run, which makes the 13 lines. Operator
    // 12 is fetched but has no step of its own, so it is absent from `kinds`.
    const std::vector<CString> steps = {_T("GetMe 27"), _T("GetMe -3"), _T("GetMe 25"), _T("GetMe 20"),
                                        _T("GetMe 12"), _T("GetMe 5"),  _T("GetMe 82")};
    const auto& trace = LogicKernelTrace::Lines();
    ASSERT_EQ(trace.size(), 13u);
    EXPECT_EQ(std::vector<CString>(trace.begin(), trace.begin() + 7), steps);
    const int kinds[] = {27, -3, 25, 20, 5, 82};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(
            trace[(size_t)(7 + i)].Find(CString(_T("AfterCopyFloor ")) + zvcommon::CStr(kinds[i]) + _T(":")),
            0)
            << Utf8(trace[(size_t)(7 + i)]);
}

TEST_F(CopyFloor, AttributesGoToTheDatabaseAskedForAndTheStepsRunAllTheSame)
{
    TestDrawing from, to;
    AcDbObjectIdArray ids;
    ids.append(from.Add({ComponentSpec::Entity, 201, 501, L"首层柱", L""}));
    AcDbIdMapping mapping;
    ASSERT_EQ(from.Db()->wblockCloneObjects(ids, ModelSpaceOf(to.Db()), mapping, AcDb::kDrcIgnore),
              Acad::eOk);
    AcDbIdPair pair(ids[0], AcDbObjectId(), false);
    ASSERT_TRUE(mapping.compute(pair));
    // The clone still carries 501 at this point. The first test's full fix-up would renumber it;
    // here that is done by hand, so the pair reads 501 to 601.
    ASSERT_EQ(SLPubFun::SetComIdToObjId(pair.value(), 601), 1);
    ASSERT_EQ(CPrivateComOpr::SetPrivateComInfo({501, L"标高", L"3.6"}), 1);
    LogicKernelTrace::Clear();
    // The extern database is not connected: nothing is written, and the steps still run.
    EXPECT_EQ(CCopyFloorDWG_Control().AfterCopyOneFloor_FreshGJ_v2(mapping, CZvDataBase::Extern), 1);
    std::vector<CPrivateComOpr::CPrivateComInfo> infos;
    ASSERT_EQ(CPrivateComOpr::GetPrivateComInfo(601, infos), 1);
    EXPECT_TRUE(infos.empty());
    EXPECT_EQ(LogicKernelTrace::Lines().size(), 13u);
    // The call without a database writes where GetPrivateComInfo reads by default, so the same
    // pair now yields the one attribute.
    EXPECT_EQ(CCopyFloorDWG_Control().AfterCopyOneFloor_FreshGJ(mapping), 1);
    ASSERT_EQ(CPrivateComOpr::GetPrivateComInfo(601, infos), 1);
    EXPECT_EQ(infos.size(), 1u);
}
