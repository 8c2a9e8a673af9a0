// Questions about the component entities of floor drawings. Invariants: a floor's
// ComIds come once per entity in model-space order, whether its drawing is open or read
// from its file; a drawing read for a question is let go again and no id of it reaches the
// caller; "DEMANDLOAD" is back at its value afterwards; a floor without a drawing name
// is refused with the user told.
#include "FloorDrawingFixture.h"

#include "UtilityOps/CTiming.h"

using namespace zvtest;

// Adds to the three standard floors a floor without a drawing and a richer drawing for floor 2.
// The tests below rely on the entity positions that SetUp lays down.
class FloorQueries : public FloorDrawingFixture
{
protected:
    void AddFloors() override
    {
        // Floor 4 has an empty drawing name, so the path lookup is refused for it. Component 505
        // lives there so that a search by component reaches the same refusal.
        project.AddFloor(4, L"4层", L"", 4)
            .AddComponent(505, 201, 4, L"无图柱")
            .AddComponent(506, 301, 2, L"KL1");
    }
    void SetUp() override
    {
        // The base must run first: it creates the project and writes a plain 2F.dwg, which the
        // Save below replaces.
        FloorDrawingFixture::SetUp();
        // Floor 2 draws component 502 twice, with a line and an entity without ComId between.
        TestDrawing d;
        // The order of adding is the model-space order that later tests index: 0 is 502, 1 the
        // line, 2 the entity without ComId, 3 the beam 506 and 4 the second 502.
        d.Add({ComponentSpec::Entity, 201, 502, L"2层柱", L""});
        d.AddLine();
        d.Add({ComponentSpec::Entity, 201, std::nullopt, L"无号", L""});
        d.Add({ComponentSpec::Beam, 301, 506, L"KL1", L""});
        d.Add({ComponentSpec::Entity, 201, 502, L"2层柱", L""});
        d.Save(project.File(L"2F.dwg"));
        StartManager(L"1");
        // 3 differs from the 2 expected while a file is read, so a value that was not put back
        // shows up.
        SetVar(L"DEMANDLOAD", 3);
    }
    static std::vector<UINT> Ids(const CUIntArray& a)
    {
        std::vector<UINT> out;
        for (INT_PTR i = 0; i < a.GetSize(); ++i)
            out.push_back(a[i]);
        return out;
    }
};

TEST_F(FloorQueries, DrawnComponentsOfAnOpenASideLoadedAndANamelessFloor)
{
    UserOpens(L"1F.dwg");
    struct Case
    {
        const char* what;
        int floorId;
        int result;
        std::vector<UINT> comIds;
        size_t reads;           // drawing files read
        const wchar_t* message; // nullptr: none
    };
    // Floor 2 has five entities but yields 502, 506, 502: the line and the entity without ComId
    // add nothing, and the repeated component stays in the list.
    const Case cases[] = {
        {"an open floor", 1, 1, {501}, 0, nullptr},
        {"a floor read from its file", 2, 1, {502, 506, 502}, 1, nullptr},
        {"a floor without a drawing name", 4, 0, {}, 0, L"查找图纸路径出错!"},
        {"a floor the project does not have", 9, 0, {}, 0, L"查找图纸路径出错!"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (c.message)
            user.ExpectMessageBox(c.message);
        // Reads pile up across cases. Without this the read of floor 2 would still be counted for
        // floor 4, which expects none.
        ArxHost::ClearDwgReads();
        const int live = ArxHost::LiveDatabases();
        CUIntArray comIds;
        comIds.Add(1); // emptied first
        EXPECT_EQ(mgr->GetDrawed_GJArray(c.floorId, comIds), c.result);
        // The refused floors expect an empty list, so the 1 put in above has to go even when the
        // call returns 0.
        EXPECT_EQ(Ids(comIds), c.comIds);
        ASSERT_EQ(ArxHost::DwgReads().size(), c.reads);
        for (const auto& read : ArxHost::DwgReads())
            EXPECT_EQ(read.demandLoad, 2);
        EXPECT_EQ(Var(L"DEMANDLOAD"), 3);
        // An equal count means the database read for floor 2 has been released, while the open
        // 1F.dwg, counted before and after, is left alone.
        EXPECT_EQ(ArxHost::LiveDatabases(), live);
        // Zero pending means the message box announced for this case really came up.
        EXPECT_EQ(user.Pending(), 0u);
    }
    EXPECT_EQ(ArxHost::LockCount(acDocManager->curDocument()), 0);
}

TEST_F(FloorQueries, TheCurrentFloorsComponentsAndTheProbesOverTheWalk)
{
    // No drawing is open in this test, so the floor comes from the component manager and its
    // entities from the file.
    CSLComponentManager::Instance()->SetCurFloorID(2);
    CTiming::ClearRecords();
    CUIntArray comIds;
    EXPECT_EQ(mgr->GetCurFloorDrawed_GJArray(comIds), 1);
    EXPECT_EQ(Ids(comIds), (std::vector<UINT>{502, 506, 502}));
    int lookups = 0, adds = 0, whole = 0;
    // The names share a prefix but are compared whole, so the inner GetComID and Add probes do not
    // count towards the outer one.
    for (const auto& r : CTiming::Records())
    {
        EXPECT_EQ(r.group, _T("CFloorDwg_Control"));
        lookups += r.name == _T("CFloorDwg_Control::GetDrawed_GJArray::GetComID");
        adds += r.name == _T("CFloorDwg_Control::GetDrawed_GJArray::Add");
        whole += r.name == _T("CFloorDwg_Control::GetDrawed_GJArray");
    }
    // The ComId is looked up for all five entities, the line included, but only the three that
    // have one are added.
    EXPECT_EQ(lookups, 5);
    EXPECT_EQ(adds, 3);
    EXPECT_EQ(whole, 1);

    user.ExpectMessageBox(L"查找图纸路径出错!");
    CSLComponentManager::Instance()->SetCurFloorID(4);
    // The refusal for floor 4 does not show in the result. The caller can tell it from the list,
    // which still held three ids before this call and is empty after it.
    EXPECT_EQ(mgr->GetCurFloorDrawed_GJArray(comIds), 1); // always 1
    EXPECT_TRUE(comIds.IsEmpty());
}

TEST_F(FloorQueries, SearchGJFindsEntitiesOfOpenDrawingsOnly)
{
    AcApDocument* doc = UserOpens(L"2F.dwg");
    struct Case
    {
        const char* what;
        int comId;
        // Component 502 is drawn at 0 and at 4, and the search must give 0, the first in
        // model-space order.
        int entityIndex;        // in model space of floor 2's drawing; -1: the null id
        const wchar_t* message; // nullptr: none
    };
    const Case cases[] = {
        {"the first of two entities", 502, 0, nullptr},
        {"a beam", 506, 3, nullptr},
        {"a component of a floor whose drawing is not open", 501, -1, nullptr},
        {"a component no entity draws", 503, -1, nullptr},
        {"a component of a floor without a drawing name", 505, -1, L"查找图纸路径出错!"},
        {"a component the project does not have", 999, -1, L"查找楼层出错!"},
    };
    AcDbObjectIdArray all;
    // These ids are the yardstick for entityIndex. All five entities are listed, so the positions
    // match the order in which SetUp added them.
    ASSERT_EQ(mgr->GetCurDwg_AllObjectID(all), 1);
    ASSERT_EQ(all.length(), 5);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (c.message)
            user.ExpectMessageBox(c.message);
        const int live = ArxHost::LiveDatabases();
        AcDbObjectId id = mgr->SearchGJ(c.comId);
        if (c.entityIndex < 0)
        {
            EXPECT_TRUE(id.isNull());
        }
        else
        {
            EXPECT_EQ(id, all[c.entityIndex]);
            // The id must belong to the open document's own database, since an id from a database
            // read aside would be dead once that is released.
            EXPECT_EQ(id.database(), doc->database());
        }
        EXPECT_EQ(ArxHost::LiveDatabases(), live);
        EXPECT_EQ(user.Pending(), 0u);
    }
}

TEST_F(FloorQueries, ComponentInfoOfAnEntityAndEveryEntityOfTheCurrentDrawing)
{
    AcDbObjectIdArray ids;
    // A null id is put in first to show that the list is emptied even when there is no drawing to
    // list.
    ids.append(AcDbObjectId());
    EXPECT_EQ(mgr->GetCurDwg_AllObjectID(ids), 0); // no drawing open
    EXPECT_TRUE(ids.isEmpty());

    UserOpens(L"2F.dwg");
    ASSERT_EQ(mgr->GetCurDwg_AllObjectID(ids), 1);
    ASSERT_EQ(ids.length(), 5);
    struct Case
    {
        int index;
        int result;
        int comId;
        int comType;
    };
    // For the line and the entity without ComId both outputs must keep the -1 they came in with,
    // so a caller's values survive a failed call.
    const Case cases[] = {{0, 1, 502, 201}, {1, 0, -1, -1}, {2, 0, -1, -1}, {3, 1, 506, 301}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.index);
        int comId = -1, comType = -1;
        // Both sides are reduced to zero or not zero, so the exact success value is left open.
        EXPECT_EQ(mgr->GetComponentInfo(ids[c.index], comId, comType) != 0, c.result != 0);
        EXPECT_EQ(comId, c.comId);
        EXPECT_EQ(comType, c.comType);
    }
}

// The picks of component entities, answered by the user at the selection prompt.
class FloorPicks : public FloorQueries
{
protected:
    AcDbObjectIdArray all; // model space of floor 2: 502, a line, no ComId, beam 506, 502
    void SetUp() override
    {
        // The base writes 2F.dwg, so it has to run before the drawing is opened. The ids in the
        // list belong to that open document.
        FloorQueries::SetUp();
        UserOpens(L"2F.dwg");
        ASSERT_EQ(mgr->GetCurDwg_AllObjectID(all), 1);
        ASSERT_EQ(all.length(), 5);
    }
    // Keeps the order of the indexes, so Picks({3, 0}) answers with the beam 506 ahead of 502. It
    // needs the list that SetUp fills.
    ArxHost::PromptReply Picks(std::initializer_list<int> indexes) const
    {
        AcDbObjectIdArray ids;
        for (int i : indexes)
            ids.append(all[i]);
        return ArxHost::PromptReply::Selected(ids);
    }
};

TEST_F(FloorPicks, OneComponentIsPickedAndAPickOfNoComponentIsAskedAgain)
{
    using ArxHost::PromptReply;
    struct Case
    {
        const char* what;
        std::vector<PromptReply> replies;
        int result;
        int comId;              // -1: untouched
        int entityIndex;        // -1: id untouched
        const wchar_t* message; // nullptr: none
    };
    // A line leads to a second prompt, so its rows hold two replies. An entity without ComId ends
    // the call at once with a message, so one reply is enough.
    const Case cases[] = {
        {"a pick of a component", {Picks({0})}, 1, 502, 0, nullptr},
        {"a line first, then a component", {Picks({1}), Picks({3})}, 1, 506, 3, nullptr},
        {"the first of two components", {Picks({3, 0})}, 1, 506, 3, nullptr},
        {"the user cancels", {PromptReply::Cancel()}, 0, -1, -1, nullptr},
        {"a line, then Enter", {Picks({1}), PromptReply::Enter()}, 0, -1, -1, nullptr},
        {"a component entity without ComId", {Picks({2})}, 0, -1, -1, L"取ComID失败!"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Replies are queued in order, one for each prompt. A prompt too few leaves one pending
        // and fails the check below.
        for (const PromptReply& reply : c.replies)
            user.ExpectPrompt(L"选择对象", reply);
        if (c.message)
            user.ExpectMessageBox(c.message);
        int comId = -1;
        AcDbObjectId id;
        EXPECT_EQ(mgr->GetSelectedCadCom(comId, id), c.result);
        EXPECT_EQ(comId, c.comId);
        EXPECT_EQ(id, c.entityIndex < 0 ? AcDbObjectId() : all[c.entityIndex]);
        EXPECT_EQ(user.Pending(), 0u);
        // The selection set has to be freed on the cancelled and failed ways out too, not just
        // after a successful pick.
        EXPECT_EQ(ArxHost::LiveSelectionSets(), 0u);
    }
}

TEST_F(FloorPicks, SeveralComponentsAreAppendedInTheOrderPicked)
{
    CUIntArray comIds;
    AcDbObjectIdArray ids;
    // Both lists start with one entry, so that appending can be told from replacing.
    comIds.Add(9);
    ids.append(all[4]);
    // The line and the entity without ComId are passed over without a message here, unlike in the
    // single pick. The beam comes before 502 because it was picked first.
    user.ExpectPrompt(L"选择对象", Picks({3, 1, 2, 0}));
    EXPECT_EQ(mgr->GetSelectedCadCom(comIds, ids), 1);
    EXPECT_EQ(Ids(comIds), (std::vector<UINT>{9, 506, 502}));
    ASSERT_EQ(ids.length(), 3);
    EXPECT_EQ(ids[0], all[4]);
    EXPECT_EQ(ids[1], all[3]);
    EXPECT_EQ(ids[2], all[0]);

    // Cancelled, or Enter with nothing picked: the lists stay as they were.
    for (const ArxHost::PromptReply& reply : {ArxHost::PromptReply::Cancel(), ArxHost::PromptReply::Enter()})
    {
        user.ExpectPrompt(L"选择对象", reply);
        EXPECT_EQ(mgr->GetSelectedCadCom(comIds, ids), 0);
        EXPECT_EQ(comIds.GetSize(), 3);
        EXPECT_EQ(ids.length(), 3);
    }
    EXPECT_EQ(ArxHost::LiveSelectionSets(), 0u);
}
