// The automatic bill and quota assignment from the construction-method base, and the
// completion of the base with the types of the application's type list.
//
// Invariants: a component of a chosen floor and type gets exactly its type's template items,
// or the special-shaped variant's when its section is special-shaped and the variant has a
// bill or quota item; every other component keeps its items; nothing is taken from a
// component for a template that has no bill or quota item; connection 8 is free after every
// run that connected it, and left to the caller otherwise.
#include "ZfBaseFixture.h"

#include "CZvAutoSetQdde.h"

#include <map>

using zvtest::Rows;

namespace
{
const ZfBaseFixture::Items kOld{{2, L"旧清单"}, {4, L"旧定额"}};
const ZfBaseFixture::Items kColumn{{2, L"010502001"}, {3, L"体积"}, {4, L"5-11"}};
const ZfBaseFixture::Items kColumnYx{{2, L"010502002"}, {4, L"5-12"}};
const ZfBaseFixture::Items kBeam{{2, L"010503002"}};
const ZfBaseFixture::Items kCap{{4, L"5-1"}};
const ZfBaseFixture::Items kCalcOnly{{1, L"模板"}, {3, L"体积"}};

class AutoSetQdde : public ZfBaseFixture
{
protected:
    enum Section
    {
        NoSection,
        Catalogue,
        OwnDrawn
    };
    struct Component
    {
        int id;
        int type;
        int floorId;
        Section section;
    };
    // Columns 201 on every floor in all three kinds of section, a constructional column 202
    // whose variant has no items at all, a beam, a pile cap whose variant has calculation
    // items only, a door whose template has none, a wall whose template has calculation
    // items only, and a slab the base lacks.
    const std::vector<Component> components{
        {201, 201, 1, Catalogue}, {202, 201, 1, OwnDrawn}, {203, 201, 2, NoSection}, {204, 201, 3, OwnDrawn},
        {205, 201, 2, OwnDrawn},  {210, 302, 1, OwnDrawn}, {220, 104, 1, OwnDrawn},  {230, 501, 1, Catalogue},
        {240, 601, 2, Catalogue}, {250, 202, 2, OwnDrawn}, {260, 402, 1, Catalogue},
    };

    void SetUp() override
    {
        ZfBaseFixture::SetUp();
        for (const Component& c : components)
        {
            project.AddComponent(c.id, c.type, c.floorId, L"C" + std::to_wstring(c.id));
            if (c.section != NoSection)
                SetSection(c.id, c.section == OwnDrawn ? 10000002 : c.type * 100 + 1);
            SetItems(0, c.id, kOld);
        }
        MakeBase("INSERT INTO components (id, comtype, comname, floorid) VALUES (10, 201, 'KZ', 1), "
                 "(11, 201000, 'KZ', 1), (12, 302, 'KL', 1), (13, 104, 'CT', 1), (14, 104000, 'CT', 1), "
                 "(15, 601, 'M', 1), (16, 202, 'GZ', 1), (17, 202000, 'GZ', 1), (18, 402, 'QT', 1);" +
                 ItemsSQL(10, 1, kColumn) + ItemsSQL(11, 10, kColumnYx) + ItemsSQL(12, 20, kBeam) +
                 ItemsSQL(13, 30, kCap) + ItemsSQL(14, 40, kCalcOnly) + ItemsSQL(16, 50, kBeam) +
                 ItemsSQL(18, 60, kCalcOnly));
    }
    std::map<int, Items> AllItems() const
    {
        std::map<int, Items> all;
        for (const Component& c : components)
            all[c.id] = ProjectItems(c.id);
        return all;
    }
    static CUIntArray Array(std::initializer_list<UINT> values)
    {
        CUIntArray out;
        for (UINT v : values)
            out.Add(v);
        return out;
    }
    void ConnectBase() const { ASSERT_EQ(CConnectManager::Instance()->ConnectDataBase(8, BaseText()), 1); }
};
} // namespace

TEST_F(AutoSetQdde, TheChosenFloorsAndTypesGetTheirTemplatesOrTheirVariantsItems)
{
    CZvAutoSetQdde assign;
    ASSERT_EQ(assign.SetQdde(Array({1, 2}), Array({201, 302, 104, 501, 601, 202, 402}), 0), 1);
    EXPECT_FALSE(Slot8Connected());
    EXPECT_EQ(AllItems(), (std::map<int, Items>{
                              {201, kColumn},   // catalogue section
                              {202, kColumnYx}, // special-shaped
                              {203, kColumn},   // a section that cannot be told
                              {204, kOld},      // floor 3 was not chosen
                              {205, kColumnYx},
                              {210, kBeam}, // a beam never takes a variant
                              {220, kCap},  // the variant has no bill or quota item
                              {230, kOld},  // no template of the type
                              {240, kOld},  // the template has no item
                              {250, kBeam}, // the variant has no items at all
                              {260, kOld},  // the template has no bill or quota item
                          }));
    // The base is only read.
    EXPECT_EQ(ItemsIn(BaseFile(), 11), kColumnYx);
    EXPECT_EQ(BaseQuery("SELECT count(*) FROM component_qdde_comid"), (Rows{{"12"}}));
    EXPECT_TRUE(Logged().empty());
}

TEST_F(AutoSetQdde, OnlyTheChosenTypesAndFloorsChange)
{
    CZvAutoSetQdde assign;
    ASSERT_EQ(assign.SetQdde(Array({2, 3}), Array({201}), 0), 1);
    std::map<int, Items> expected;
    for (const Component& c : components)
        expected[c.id] = kOld;
    expected[203] = kColumn;
    expected[204] = kColumnYx;
    expected[205] = kColumnYx;
    EXPECT_EQ(AllItems(), expected);

    // No floor: nothing is assigned.
    ASSERT_EQ(CZvAutoSetQdde().SetQdde(CUIntArray(), Array({302, 104}), 0), 1);
    EXPECT_EQ(AllItems(), expected);
    EXPECT_FALSE(Slot8Connected());
}

TEST_F(AutoSetQdde, TheWholeProjectRunsOverEveryFloorAndType)
{
    ASSERT_EQ(CZvAutoSetQdde().SetQdde(0), 1);
    EXPECT_FALSE(Slot8Connected());
    const std::map<int, Items> all = AllItems();
    EXPECT_EQ(all.at(204), kColumnYx);
    EXPECT_EQ(all.at(203), kColumn);
    EXPECT_EQ(all.at(210), kBeam);
    EXPECT_EQ(all.at(240), kOld);
    EXPECT_EQ(all.at(230), kOld);
}

TEST_F(AutoSetQdde, ACallerThatConnectedTheBaseKeepsItConnected)
{
    ConnectBase();
    CZvAutoSetQdde assign;
    ASSERT_EQ(assign.SetQdde(Array({1}), Array({201}), 1), 1);
    EXPECT_TRUE(Slot8Connected());
    EXPECT_EQ(ProjectItems(202), kColumnYx);
    EXPECT_EQ(ProjectItems(203), kOld);

    std::map<int, int> map;
    map[999] = 5;
    CZvAutoSetQdde::GetComTypeComIdMap(map);
    EXPECT_EQ(map, (std::map<int, int>{{104, 13},
                                       {104000, 14},
                                       {201, 10},
                                       {201000, 11},
                                       {202, 16},
                                       {202000, 17},
                                       {302, 12},
                                       {402, 18},
                                       {601, 15},
                                       {999, 5}}));
}

TEST_F(AutoSetQdde, WithoutABaseNothingChanges)
{
    std::filesystem::remove(BaseFile());
    const std::map<int, Items> before = AllItems();
    EXPECT_EQ(CZvAutoSetQdde().SetQdde(Array({1, 2}), Array({201, 302}), 0), 0);
    EXPECT_EQ(CZvAutoSetQdde().SetQdde(0), 0);
    EXPECT_EQ(AllItems(), before);
    EXPECT_FALSE(Slot8Connected());
    ASSERT_EQ(Logged().size(), 2u);
    EXPECT_EQ(Logged()[0].rfind(L"做法库连接失败:", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(BaseFile()));

    // A base in which the project's types have no components assigns nothing either.
    MakeBase("");
    EXPECT_EQ(CZvAutoSetQdde().SetQdde(0), 1);
    EXPECT_EQ(AllItems(), before);
}

TEST_F(AutoSetQdde, TheTemplateOfATypeIsItsLastRowInTheBase)
{
    // A second 201 row after the first: the map keeps the later one.
    ConnectBase();
    ASSERT_EQ(CConnectManager::Instance()->GetConnectCtrl(8)->ExecuteSQL(
                  _T("INSERT INTO components (id, comtype, comname, floorid) VALUES (30, 201, 'KZ2', 1)")),
              1);
    SetItems(8, 30, kBeam);
    CConnectManager::Instance()->DisConnectDataBase(8);
    ASSERT_EQ(CZvAutoSetQdde().SetQdde(Array({1}), Array({201}), 0), 1);
    EXPECT_EQ(ProjectItems(201), kBeam);
    EXPECT_EQ(ProjectItems(202), kColumnYx);
}

TEST_F(AutoSetQdde, TheMissingTypesOfTheTypeListAreAddedToTheBase)
{
    ConnectBase();
    CZvAutoSetQdde assign;
    ASSERT_EQ(assign.InsertComponent(), 1);
    EXPECT_TRUE(Slot8Connected());
    CConnectManager::Instance()->DisConnectDataBase(8);

    // After the highest id (18), in the type list's order; 1xx and 2xx types with their
    // special-shaped rows; no other field set.
    const std::vector<int> added{101, 101000, 102, 102000, 103,  103000, 203,  203000, 204,  204000, 301, 303,
                                 304, 305,    306, 313,    317,  401,    403,  501,    502,  503,    602, 603,
                                 604, 701,    702, 703,    1101, 1102,   1201, 1206,   1301, 1302};
    Rows expected;
    for (size_t i = 0; i < added.size(); ++i)
        expected.push_back({std::to_string(19 + i), std::to_string(added[i]), "", ""});
    EXPECT_EQ(BaseQuery("SELECT id, comtype, comname, floorid FROM components WHERE id > 18 ORDER BY id"),
              expected);
    // The templates that were there keep their items.
    EXPECT_EQ(ItemsIn(BaseFile(), 10), kColumn);

    // Once every type is there, nothing more is written.
    ConnectBase();
    ASSERT_EQ(assign.InsertComponent(), 1);
    CConnectManager::Instance()->DisConnectDataBase(8);
    EXPECT_EQ(BaseQuery("SELECT count(*) FROM components"), (Rows{{std::to_string(9 + added.size())}}));
}

TEST_F(AutoSetQdde, AddingTypesNeedsTheBaseConnected)
{
    EXPECT_EQ(CZvAutoSetQdde().InsertComponent(), 0);
    EXPECT_FALSE(Slot8Connected());
    EXPECT_EQ(BaseQuery("SELECT count(*) FROM components"), (Rows{{"9"}}));
    EXPECT_FALSE(Logged().empty());
}

TEST_F(AutoSetQdde, ARunThatFailsAtAnyStepLeavesEveryComponentAsItWas)
{
    // Catalogue sections only, so that no failed read of a section can choose the template
    // in place of the variant.
    ASSERT_EQ(CConnectManager::Instance()->GetConnectCtrl(0)->ExecuteSQL(
                  _T("UPDATE comparmsset_comid SET parmvalue = '20101' WHERE comid IN (202, 204, 205)")),
              1);
    const std::map<int, Items> before = AllItems();
    std::map<int, Items> after = before;
    for (int comId : {201, 202, 203, 205})
        after[comId] = kColumn;
    after[210] = kBeam;
    after[220] = kCap;

    // Each run either fails and leaves the items as they were, or does the whole work (a
    // failed read of a section only confirms the template); until the fault lies past the run.
    CConnect_sqlite* db = CConnectManager::Instance()->GetConnectCtrl(0);
    std::map<int, Items> now = before;
    int failed = 0;
    for (long long step = 1;; ++step)
    {
        ASSERT_LT(step, 1000);
        ZvCls::oth::CErrLog::Instance()->Clear();
        const long long start = db->GetStepCount();
        db->FailAtStep(step);
        const int result = CZvAutoSetQdde().SetQdde(Array({1, 2}), Array({201, 302, 104}), 0);
        db->FailAtStep(0);
        const bool met = db->GetStepCount() - start >= step;
        EXPECT_FALSE(Slot8Connected()) << step;
        if (result)
            now = after;
        else
        {
            ++failed;
            ASSERT_EQ(Logged().size(), 1u) << step;
            EXPECT_EQ(Logged()[0].rfind(L"清单定额套用失败", 0), 0u) << step;
        }
        EXPECT_EQ(AllItems(), now) << step;
        if (!met)
        {
            EXPECT_EQ(result, 1);
            break;
        }
    }
    EXPECT_GT(failed, 10);
}
