// Own sections drawn anew from their section entity and stored over the schematic pair.
//
// Invariants: a catalogue schematic is never touched; the quantity image and its rebar
// twin's image are the same drawing after a rebuild; the component's schematic
// parameters are the redrawn section's.
#include "RegFixture.h"

#include "ComponentService/CZVUI_Context.h"

using zvtest::Rows;

namespace
{
// The L has arms 200 wide and 600 long. The first point is not repeated at the end, so six points
// give the six segments the stair test counts.
AcArray<AcGePoint3d> LPoints()
{
    AcArray<AcGePoint3d> points;
    for (auto [x, y] : std::vector<std::pair<double, double>>{
             {0, 0}, {600, 0}, {600, 200}, {200, 200}, {200, 600}, {0, 600}})
        points.append(AcGePoint3d(x, y, 0));
    return points;
}
} // namespace

class RegRebuild : public RegFixture
{
protected:
    void Customise(zvtest::TestSystemData& data) override
    {
        RegFixture::Customise(data);
        // Only the stair test enters an 801, through OwnSection(801).
        data.AddDefault({801, L"VectorID", L"80101"});
        data.AddDefault({801, L"VectorID_Gj", L"80101"});
    }
    // The method returns a value, so it can only use EXPECT: a failed registration is recorded,
    // but the test runs on with whatever id it got.
    int OwnSection(int comType = 201)
    {
        AcArray<AcGePoint3d> points = LPoints();
        AcArray<double> bulges;
        for (int i = 0; i < points.length(); ++i)
            bulges.append(0.0);
        int comId = 0;
        EXPECT_EQ(reg()->RegGJ_GJInfo(L"KZ1", comType, 0, points, bulges, 0, comId, FLOOR_ID_NONE), 1);
        return comId;
    }
    // Ordering by the first column sorts on the tag, so row 0 is the rebar image ("gj") and row 1
    // the quantity image ("sl"), whatever their ids are.
    Rows Images() const
    {
        return Query("SELECT 'sl', vectorid, hex(VectorGraph) FROM vectorgraph UNION ALL "
                     "SELECT 'gj', vectorid, hex(VectorGraph) FROM vectorgraph_graphics ORDER BY 1");
    }
};

TEST_F(RegRebuild, AnOwnSectionIsRedrawnIntoBothImagesOfItsPair)
{
    const int comId = OwnSection();
    ASSERT_EQ(Parm(comId, "VectorID"), "10000000");
    // what the rebuild replaces: images of another drawing; the section is widened
    Exec(L"UPDATE vectorgraph SET VectorGraph = x'00'; UPDATE vectorgraph_graphics SET VectorGraph = x'01'");
    ASSERT_EQ(VParm(comId, "B2"), "400");
    // B2 starts as 600 - 200 = 400. With 500 in the table, a rebuild that drew from the first
    // outline would bring back 400, and one that draws from the component's parameters keeps 500.
    Exec((L"UPDATE vectorparms_comid SET parmvalue = '500' WHERE parmname = 'B2' AND comid = " +
          std::to_wstring(comId))
             .c_str());

    ASSERT_EQ(reg()->ReBuildOwnVectorFile(comId), 1);
    const Rows images = Images();
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0][1], "10000001");
    EXPECT_EQ(images[1][1], "10000000");
    // The planted images are one byte, two hex digits, so more than four digits means a new
    // drawing was stored.
    EXPECT_GT(images[0][2].size(), 4u);
    EXPECT_EQ(images[0][2], images[1][2]) << "the twin holds the same drawing";

    const Rows rows =
        Query("SELECT DISTINCT vectorid FROM vectorparms_comid WHERE comid = " + std::to_string(comId));
    EXPECT_EQ(rows, (Rows{{"10000000"}}));
    EXPECT_EQ(VParm(comId, "B1"), "200");
    EXPECT_EQ(VParm(comId, "B2"), "500") << "drawn in the component's sizes";
    EXPECT_EQ(VParm(comId, "H2"), "400");
}

TEST_F(RegRebuild, ACatalogueSchematicIsLeftAsItIs)
{
    const int comId = Existing(201, 1, L"KZ1");
    const Rows before = VectorRows(comId);
    EXPECT_EQ(reg()->ReBuildOwnVectorFile(comId), 1);
    EXPECT_EQ(VectorRows(comId), before);
    // The image tables start empty and stay so: the rebuild returns 1 without storing a pair.
    EXPECT_TRUE(Images().empty());
}

TEST_F(RegRebuild, WithoutVectorIDOrTwinTheRebuildFails)
{
    const int comId = OwnSection();
    // Without its row in graphmap the quantity id no longer leads to a twin. The rebuild then
    // returns 0, although it has already changed the quantity image.
    Exec(L"DELETE FROM graphmap");
    Exec(L"UPDATE vectorgraph SET VectorGraph = x'00'");
    EXPECT_EQ(reg()->ReBuildOwnVectorFile(comId), 0);
    const Rows images = Images();
    ASSERT_EQ(images.size(), 2u);
    EXPECT_NE(images[1][2], "00") << "the quantity image is written before the twin is looked for";

    Exec((L"DELETE FROM comparmsset_comid WHERE parmname = 'VectorID' AND comid = " + std::to_wstring(comId))
             .c_str());
    EXPECT_EQ(reg()->ReBuildOwnVectorFile(comId), 0);
    // No component has this id, and that is answered with 0 like the lost "VectorID".
    EXPECT_EQ(reg()->ReBuildOwnVectorFile(4711), 0);
}

TEST_F(RegRebuild, TheRebuiltStairKeepsItsEdgesForTheirRenumbering)
{
    const int comId = OwnSection(801);
    ASSERT_EQ(reg()->ReBuildOwnVectorFile(comId), 1);
    auto edges = [&]
    {
        // Reading by id gives the edges in the order they were stored, which is the order the
        // numbers are applied in.
        return Query(
            "SELECT parmname, parmvalue FROM vectorparms_comid WHERE parmmode = 'PLine' AND comid = " +
            std::to_string(comId) + " ORDER BY id");
    };
    const Rows before = edges();
    ASSERT_EQ(before.size(), 6u) << "one edge per segment of the L";
    EXPECT_EQ(before[0], (std::vector<std::string>{"A1", "1|靠墙\\1;栏杆\\2"}));

    // Three numbers for six edges: the first three change the figure before the bar and keep the
    // text after it, and the fourth edge stays as it was.
    CUIntArray numbers;
    for (UINT n : {2u, 1u, 2u})
        numbers.Add(n);
    ASSERT_EQ(reg()->SetYTYP_BianInfo(comId, numbers), 1);
    const Rows after = edges();
    ASSERT_EQ(after.size(), 6u);
    EXPECT_EQ(after[0][1], "2|靠墙\\1;栏杆\\2");
    EXPECT_EQ(after[1][1], "1|靠墙\\1;栏杆\\2");
    EXPECT_EQ(after[2][1], "2|靠墙\\1;栏杆\\2");
    EXPECT_EQ(after[3], before[3]);
}
