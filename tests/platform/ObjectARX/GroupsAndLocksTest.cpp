// Groups and locked layers of drawing databases. Invariants: a group holds entities of
// its own database in its order and each entity knows the groups that hold it, erased
// ones left out until they come back; an entity of a locked layer reads as any other
// but never opens for write.
#include "TestDrawings.h"

#include "CustomEntities/CZvAcEntity.h"
#include "ObjectARX/AcDb.h"
#include "ObjectARX/AcDbGroup.h"

#include <gtest/gtest.h>

using namespace zvtest;

namespace
{
// A status other than eOk fails the calling test but does not stop it. An entity in no group must
// therefore answer eOk with an empty list.
std::vector<AcDbObjectId> GroupsOf(AcDbObjectId id)
{
    AcDbObjectIdArray groups;
    EXPECT_EQ(acdbGetEntityGroups(id, groups), Acad::eOk);
    return std::vector<AcDbObjectId>(groups.begin(), groups.end());
}

// The ids come back in the group's own order, and callers compare whole vectors, so a member in
// the wrong place fails as surely as a missing one.
std::vector<AcDbObjectId> Members(AcDbObjectId groupId)
{
    AcDbGroup* group = nullptr;
    EXPECT_EQ(acdbOpenObject(group, groupId, AcDb::kForRead), Acad::eOk);
    AcDbObjectIdArray ids;
    if (group)
    {
        group->allEntityIds(ids);
        // Closing here means no caller is left with an open group, and the ids stay usable without
        // it.
        group->close();
    }
    return std::vector<AcDbObjectId>(ids.begin(), ids.end());
}
} // namespace

TEST(DatabaseGroups, EachEntityKnowsItsGroupsAndErasedOnesDropOutUntilTheyComeBack)
{
    TestDrawing drawing;
    const AcDbObjectId beam = drawing.Add({ComponentSpec::Beam, 302, 501, L"KL1", L""});
    const AcDbObjectId support = drawing.Add({ComponentSpec::Support, 302, 501, L"KL1", L""});
    const AcDbObjectId other = drawing.AddLine();
    const AcDbObjectId first = drawing.Group({beam, support});
    const AcDbObjectId second = drawing.Group({support, other});

    EXPECT_EQ(GroupsOf(beam), (std::vector<AcDbObjectId>{first}));
    EXPECT_EQ(GroupsOf(support), (std::vector<AcDbObjectId>{first, second}));
    EXPECT_EQ(Members(second), (std::vector<AcDbObjectId>{support, other}));

    // Support is in both groups. Erasing the entity alone must shorten the first from two members
    // to one, with no call on the group.
    SetErased(support, true);
    EXPECT_EQ(Members(first), (std::vector<AcDbObjectId>{beam}));
    SetErased(support, false);
    EXPECT_EQ(Members(first), (std::vector<AcDbObjectId>{beam, support}));
    SetErased(first, true);
    EXPECT_EQ(GroupsOf(support), (std::vector<AcDbObjectId>{second}));
    EXPECT_TRUE(GroupsOf(drawing.AddLine()).empty());
    // Called directly, because GroupsOf expects eOk and a null id must be refused.
    AcDbObjectIdArray none;
    EXPECT_EQ(acdbGetEntityGroups(AcDbObjectId(), none), Acad::eNullObjectId);
}

TEST(DatabaseGroups, AGroupTakesOnlyEntitiesOfItsDatabaseOnce)
{
    TestDrawing drawing, elsewhere;
    const AcDbObjectId line = drawing.AddLine();
    const AcDbObjectId groupId = drawing.Group({line});
    AcDbGroup* group = nullptr;
    ASSERT_EQ(acdbOpenObject(group, groupId, AcDb::kForRead), Acad::eOk);
    // The line is new and of the right database, so the read-only open is the one ground for
    // refusal.
    EXPECT_EQ(group->append(drawing.AddLine()), Acad::eNotOpenForWrite);
    ASSERT_EQ(group->upgradeOpen(), Acad::eOk);
    EXPECT_EQ(group->append(line), Acad::eDuplicateKey);
    EXPECT_EQ(group->append(elsewhere.AddLine()), Acad::eInvalidInput);
    // The layer table belongs to this database, so here the kind of object decides.
    EXPECT_EQ(group->append(drawing.Db()->layerTableId()), Acad::eInvalidInput); // no entity
    EXPECT_EQ(group->numEntities(), 1);
    group->close();

    // This group never enters a database, so the test still owns it and deletes it.
    auto* loose = new AcDbGroup(L"loose");
    EXPECT_EQ(loose->append(line), Acad::eNotInDatabase);
    delete loose;
}

TEST(DatabaseLayers, AnEntityOfALockedLayerIsReadButNotWritten)
{
    TestDrawing drawing;
    drawing.LockLayer(L"KZ");
    // a locked layer still takes new entities
    const AcDbObjectId column = drawing.Add({ComponentSpec::Entity, 201, 501, L"KZ1", L"KZ"});
    ASSERT_TRUE(column.isValid());

    CZvAcEntity* ent = nullptr;
    EXPECT_EQ(acdbOpenObject(ent, column, AcDb::kForWrite), Acad::eOnLockedLayer);
    ASSERT_EQ(acdbOpenObject(ent, column, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(ent->GetComId(), 501);
    // The failed upgrade leaves the object open for read, so it still has to be closed.
    EXPECT_EQ(ent->upgradeOpen(), Acad::eOnLockedLayer);
    EXPECT_FALSE(ent->isWriteEnabled());
    ent->close();

    drawing.LockLayer(L"kz", false); // layer names fold case
    // Nothing was done to the entity itself: unlocking its layer is enough for the next open to
    // succeed.
    ASSERT_EQ(acdbOpenObject(ent, column, AcDb::kForWrite), Acad::eOk);
    ent->close();
}
