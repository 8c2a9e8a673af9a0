// The section-shape catalogue: a component gets the catalogue schematic of a shape mode for
// its type, its schematic parameters filled from lists of names and values, and the kind
// of a column section is told from its rebar schematic.
//
// Invariants: "VectorID" always names the catalogue (quantity) schematic and "VectorID_Gj"
// its rebar twin, whatever the run mode; the schematic loaded is the one of the run mode;
// a value goes to every row of its name, the first of equal names winning; a failure
// before the schematic is bound changes nothing but, for a shape the type lacks, the
// rebar note.
#include "../component/ComponentFixture.h"
#include "CZVReg_GJVectorInfo.h"

#include "ProjectDataService/CSLComponentManager.h"

#include <initializer_list>
#include <string>

using zvtest::Rows;

namespace
{
// The using-declaration in the public section makes the inherited lookup callable from a test, so
// the table can be checked directly without inserting a component.
class CatalogueProbe : public CZVReg_GJVectorInfo
{
public:
    using CZVReg_GJVectorInfo::GetVectorMode_VectorID;
};

// Keeps the order of the items, since the tests pair a name with the value at the same index of a
// second list.
CStringArray Texts(std::initializer_list<const wchar_t*> items)
{
    CStringArray out;
    for (const wchar_t* item : items)
        out.Add(item);
    return out;
}
} // namespace

// Works on a small schematic store whose quantity and rebar entries differ in their rows, so the
// stored section shows which schematic was loaded. The callback records the component ids it is
// given.
class VectorCatalogue : public ComponentFixture
{
protected:
    std::vector<int> hookCalls;
    // The callback is registered as a plain function pointer and carries no object, so the static
    // Hook reaches the running test through this pointer.
    static VectorCatalogue* s_current;
    static int Hook(int comId)
    {
        s_current->hookCalls.push_back(comId);
        return 1;
    }

    void Customise(zvtest::TestSystemData& data) override
    {
        using zvtest::RectSchematic;
        // Both id parameters start at "0", so a component has rows to be written to, and a test
        // can tell an untouched id ("0") from a bound one or a missing row.
        for (int type : {202, 504, 513})
        {
            data.AddDefault({type, L"VectorID", L"0"});
            data.AddDefault({type, L"VectorID_Gj", L"0"});
        }
        // Names 20211 as its twin but has no "gj" row itself. A section that contains "gj" was
        // therefore drawn from 20211, even where its rows carry the id 20202.
        data.AddQuantitySchematic(20202, 202, RectSchematic(400, 600, {{L"B", L"400", 2}, {L"H", L"600", 2}}),
                                  20211);
        data.AddRebarSchematic(
            20211, 202, RectSchematic(400, 600, {{L"B", L"400", 2}, {L"H", L"600", 2}, {L"gj", L"A8@200"}}));
        // No twin is given here and no rebar schematic is added for 504, which covers the case
        // where the quantity id is stored as the rebar id too.
        data.AddQuantitySchematic(50401, 504,
                                  RectSchematic(300, 200, {{L"A", L"300", 2}, {L"B", L"200", 2}}));
        // the store names another twin: 513 takes 51302 all the same
        data.AddQuantitySchematic(51301, 513, RectSchematic(800, 800, {{L"ZJ", L"800", 2}}), 51399);
        // The only row is "X", a name 51301 and 51302 both lack, so a section showing "X" can only
        // have come from this twin.
        data.AddRebarSchematic(51399, 513, RectSchematic(800, 800, {{L"X", L"1"}}));
        data.AddRebarSchematic(51302, 513, RectSchematic(800, 800, {{L"ZJ", L"800", 2}, {L"zj", L"8C25"}}));
    }
    void SetUp() override
    {
        ComponentFixture::SetUp();
        // Must be set before the callback is registered, because Hook dereferences it on its first
        // call.
        s_current = this;
        CGJ_UIControl::RegistCallBackFun(&Hook);
    }
    // Checks with EXPECT rather than ASSERT, since a googletest ASSERT cannot be used in a
    // function that returns a value. After a failed insertion the test goes on with whatever id
    // the call left, 0 if it wrote none.
    int Insert(int comType, const wchar_t* name, int floorId = 1)
    {
        int comId = 0;
        EXPECT_GE(CGJ_UIControl::Instance()->InsertGJ(comType, floorId, name, 0, comId), 1);
        return comId;
    }
    std::string Parm(int comId, const std::string& name) const
    {
        const Rows rows =
            Query("SELECT parmvalue FROM comparmsset_comid WHERE comid = " + std::to_string(comId) +
                  " AND parmname = '" + name + "' ORDER BY id");
        return rows.empty() ? "<none>" : rows[0][0];
    }
    // Returns the vectorid beside each name and value, because the id the rows are filed under may
    // differ from the schematic they were drawn from. Ordering by id makes the comparison exact,
    // row order included.
    Rows Section(int comId) const
    {
        return Query("SELECT vectorid, parmname, parmvalue FROM vectorparms_comid WHERE comid = " +
                     std::to_string(comId) + " ORDER BY id");
    }
};
VectorCatalogue* VectorCatalogue::s_current = nullptr;

TEST(VectorCatalogueTable, EachModeNamesTheSchematicOfItsTypeOrNone)
{
    // Every type of the catalogue against every mode: the id, or 0 for none.
    struct Row
    {
        int comType;
        // Entries left out of an initializer are zero, so the empty list of type 301 expects no
        // schematic for any mode.
        int ids[31]; // by mode, 0 unused
    };
    // The ids do not follow the modes: for 201, mode 2 is 20106 and mode 7 is 20102. Type 202 has
    // nothing at mode 3, and 201 nothing at mode 15; the binding tests below use these two gaps as
    // their failing shapes.
    const Row rows[] = {
        {201, {0,     20101, 20106, 20114, 20108, 20105, 20107, 20102, 20104, 20109, 20110,
               20112, 20113, 20103, 20111, 0,     0,     0,     0,     0,     0,     0,
               0,     0,     0,     0,     0,     0,     0,     0,     0}},
        {202, {0, 20202, 20203, 0, 20205, 0, 20204, 0, 0, 20206, 0, 20207, 20208, 0, 0, 0,
               0, 0,     0,     0, 0,     0, 0,     0, 0, 0,     0, 0,     0,     0, 0}},
        {203, {0, 20307, 20306, 20302, 20303, 20304, 20305, 0, 0, 0, 0, 0, 0, 0, 0, 0,
               0, 0,     0,     0,     0,     0,     0,     0, 0, 0, 0, 0, 0, 0, 0}},
        {204,
         {0, 20401, 20406, 0, 20408, 20405, 20407, 20402, 20404, 20409, 20410, 20412, 20413, 20403, 20411, 0,
          0, 0,     0,     0, 0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0}},
        {504, {0,     0,     0,     0,     0,     0,     0,     0,     0,     0, 0, 0, 0, 0, 0, 50401,
               50402, 50403, 50404, 50405, 50406, 50413, 50414, 50415, 50416, 0, 0, 0, 0, 0, 0}},
        {503,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50316, 0, 0, 0, 0, 0}},
        {505,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50501, 0, 0, 0}},
        {506, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,     0, 0,     0, 0, 0,
               0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50601, 0, 50602, 0, 0}},
        {512,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 51210, 0}},
        {513,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 51301}},
        {301, {}},
    };
    CatalogueProbe catalogue;
    for (const Row& r : rows)
        for (int mode = -1; mode <= 31; ++mode)
        {
            // The loop also tries -1, 0 and 31, which lie outside the modes. The range check comes
            // first because indexing ids with -1 or 31 would read outside the array.
            const int want = mode >= 1 && mode <= 30 ? r.ids[mode] : 0;
            // Starts at a value that is no schematic id, so the later comparison with 0 proves
            // that a failed lookup writes 0 instead of leaving the variable alone.
            int id = -5;
            EXPECT_EQ(catalogue.GetVectorMode_VectorID(r.comType, mode, id), want ? 1 : 0)
                << r.comType << " mode " << mode;
            EXPECT_EQ(id, want) << r.comType << " mode " << mode;
        }
}

TEST(VectorCatalogueTable, TheKindOfAColumnSectionByItsRebarSchematic)
{
    // The kind cannot be computed from the last digits of the id: 20104 is kind 4 but 20304 is
    // kind 5, and 20111 is kind 11 but 20211 is kind 18. Each pair is therefore listed.
    const std::pair<int, int> kinds[] = {
        {20101, 1},
        {20201, 1},
        {20202, 1},
        {20315, 1},
        {20102, 2},
        {20103, 3},
        {20104, 4},
        {20105, 5},
        {20304, 5},
        {20106, 6},
        {20203, 6},
        {20306, 6},
        {20107, 7},
        {20204, 7},
        {20305, 7},
        {20108, 8},
        {20205, 8},
        {20303, 8},
        {20109, 9},
        {20206, 9},
        {20110, 10},
        {20111, 11},
        {20112, 12},
        {20207, 12},
        {20113, 13},
        {20208, 13},
        {20114, 14},
        {20209, 14},
        {20309, 14},
        {20115, 15},
        {20210, 15},
        {20310, 15},
        {20116, 16},
        {20311, 16},
        {20119, 17},
        {20312, 17},
        {20117, 18},
        {20211, 18},
        {20313, 18},
        {20118, 19},
        {20212, 19},
        {20314, 19},
        {20302, 20},
        {20308, 21},
        // none
        {20401, 0},
        {20301, 0},
        {20120, 0},
        {0, 0},
        {-20101, 0},
    };
    CZVReg_GJVectorInfo catalogue;
    for (auto [id, kind] : kinds)
    {
        auto got = static_cast<CZVReg_GJVectorInfo::ZhuJMType>(0); // no kind: left as it was
        EXPECT_EQ(catalogue.GetZhu_VectorType_GJ(id, got), kind ? 1 : 0) << id;
        EXPECT_EQ((int)got, kind) << id;
    }
}

TEST(VectorCatalogueTable, TheShapesPublishTheirModesAndNamesAsTheSchematicsSpellThem)
{
    using C = CZVReg_GJVectorInfo;
    // These numbers are the modes of the table above: 7 leads type 201 to 20102, and 30 is the
    // last mode, which leads 513 to 51301.
    EXPECT_EQ(C::CZhu_JX::m_iNum, 1);
    EXPECT_EQ(C::CZhu_Yuan::m_iNum, 7);
    EXPECT_EQ(C::CGZH_YX::m_iNum, 30);
    // The text may differ from the member's name, as with m_strB1, which is "B", while m_strB2 is
    // "B1". Case counts as well: 51302 has both a "ZJ" and a "zj" row, and they are separate
    // parameters.
    const std::pair<CString, const wchar_t*> names[] = {
        {C::CZhu_JX::m_strH, L"H"},         {C::CZhu_F::m_strB3, L"b3"},
        {C::CZhu_TX::m_strB1, L"B"},        {C::CZhu_TX::m_strB2, L"B1"},
        {C::CCT_JX::m_strB, L"A"},          {C::CCT_BDB_WBianX::m_strB2, L"B5"},
        {C::CCT_DC_LBianX::m_strJD, L"jd"}, {C::CCT_ZJB_SZX::m_strH2, L"bc4"},
        {C::CRGWKZ_YX::m_zj, L"zj"},        {C::CQTZ_YX::m_zj, L"ZJ"},
        {C::CZD_JX::m_strH2, L"H2"},
    };
    for (const auto& [member, text] : names)
        EXPECT_EQ(member, CString(text));
}

TEST_F(VectorCatalogue, TheShapeIsBoundByTheRunModeAndItsIdsStoredAsQuantityAndRebar)
{
    struct Case
    {
        int comType;
        int mode;
        int runMode;
        int result;
        // The id handed back to the caller; -1 is the starting value and means the call did not
        // write it.
        int vectorId;
        const char* storedId;
        const char* storedGj;
        Rows section;
        // The note expected afterwards: the section's rows in order as name$value, joined by
        // semicolons, with rows that kept their default included.
        const char* note;
    };
    // In the first case the lists give H=650, B=350 and X=1. Rows are matched by name, so B and H
    // take their values although the lists have them in the other order, X is dropped for want of
    // a row, and "gj" keeps its default A8@200. Type 504 has no H row, so only its B changes and A
    // stays 300.
    const Case cases[] = {
        // in run mode 0 the view draws the rebar twin that the store has, under the quantity id
        {202,
         1,
         0,
         1,
         20202,
         "20202",
         "20211",
         {{"20202", "B", "350"}, {"20202", "H", "650"}, {"20202", "gj", "A8@200"}},
         "B$350;H$650;gj$A8@200"},
        {202,
         1,
         1,
         1,
         20211,
         "20202",
         "20211",
         {{"20211", "B", "350"}, {"20211", "H", "650"}, {"20211", "gj", "A8@200"}},
         "B$350;H$650;gj$A8@200"},
        {504,
         15,
         0,
         1,
         50401,
         "50401",
         "50401",
         {{"50401", "A", "300"}, {"50401", "B", "350"}},
         "A$300;B$350"},
        {513, 30, 0, 1, 51301, "51301", "51302", {{"51301", "X", "1"}}, "X$1"},
        {513,
         30,
         1,
         1,
         51302,
         "51301",
         "51302",
         {{"51302", "ZJ", "800"}, {"51302", "zj", "8C25"}},
         "ZJ$800;zj$8C25"},
        // no shape for the type: the note is emptied, nothing else changes
        {202, 3, 0, 0, -1, "0", "0", {}, ""},
        {201,
         15,
         0,
         0,
         -1,
         "20101",
         "20101",
         {{"20101", "B", "400"},
          {"20101", "H", "600"},
          {"20101", "jbzj", "4C22"},
          {"20101", "gj", "A8@100/200"}},
         ""},
    };
    int n = 0;
    for (const Case& c : cases)
    {
        // The previous case may have left run mode 1, so it is set back to 0 and every component
        // is inserted under the same mode. The case's own mode is set only after the insertion.
        CZVUI_Context::Instance()->SetSoftRunMode(0);
        const int comId = Insert(c.comType, (L"S" + std::to_wstring(++n)).c_str());
        // A known text in the note distinguishes a note that was emptied from one that was never
        // touched.
        Exec((L"UPDATE components SET bz = 'old' WHERE id = " + std::to_wstring(comId)).c_str());
        CZVUI_Context::Instance()->SetSoftRunMode(c.runMode);
        // Cleared after the insertion, so that only callbacks made by the binding itself are
        // compared below.
        hookCalls.clear();
        CStringArray names = Texts({L"H", L"B", L"X"}), values = Texts({L"650", L"350", L"1"});
        int vectorId = -1;
        EXPECT_EQ(CZVReg_GJVectorInfo().Reg_GJVectorInfo(comId, c.mode, vectorId, names, values), c.result)
            << c.comType << " mode " << c.mode;
        EXPECT_EQ(vectorId, c.vectorId) << c.comType << " mode " << c.mode;
        EXPECT_EQ(Parm(comId, "VectorID"), c.storedId) << c.comType << " mode " << c.mode;
        EXPECT_EQ(Parm(comId, "VectorID_Gj"), c.storedGj) << c.comType << " mode " << c.mode;
        EXPECT_EQ(Section(comId), c.section) << c.comType << " mode " << c.mode;
        EXPECT_EQ(Note(comId), c.note) << c.comType << " mode " << c.mode;
        // A successful binding reports the component exactly once; a refused one reports nothing.
        EXPECT_EQ(hookCalls, c.result ? std::vector<int>{comId} : std::vector<int>{});
        EXPECT_EQ(names.GetSize(), 3); // the lists are not changed
    }
}

TEST_F(VectorCatalogue, TheFirstOfEqualNamesGivesTheValueAndListsOfDifferentCountsDoNothing)
{
    const int comId = Insert(202, L"KZ1");
    Exec((L"UPDATE components SET bz = 'old' WHERE id = " + std::to_wstring(comId)).c_str());
    // Three names against two values: the call is refused before anything is written, so even the
    // note stays "old", unlike the refusal for a shape the type lacks.
    CStringArray names = Texts({L"B", L"H", L"H"}), values = Texts({L"300", L"700"});
    int vectorId = -1;
    EXPECT_EQ(CZVReg_GJVectorInfo().Reg_GJVectorInfo(comId, 1, vectorId, names, values), 0);
    EXPECT_EQ(Parm(comId, "VectorID"), "0");
    EXPECT_EQ(Note(comId), "old");

    // Now the counts agree and H is listed with 700 and then 900; the section must show 700.
    values.Add(L"900");
    EXPECT_EQ(CZVReg_GJVectorInfo().Reg_GJVectorInfo(comId, 1, vectorId, names, values), 1);
    EXPECT_EQ(Section(comId),
              (Rows{{"20202", "B", "300"}, {"20202", "H", "700"}, {"20202", "gj", "A8@200"}}));
    // a component the project does not have
    EXPECT_EQ(CZVReg_GJVectorInfo().Reg_GJVectorInfo(999, 1, vectorId, names, values), 0);
}

TEST_F(VectorCatalogue, ByNameAComponentIsFoundOnItsFloorOrInserted)
{
    const int existing = Insert(202, L"KZ1", 2);
    // Counted before the call, so that an equal count afterwards proves the existing component was
    // reused.
    const size_t before = Query("SELECT id FROM components").size();
    CStringArray names = Texts({L"B"}), values = Texts({L"500"});
    int comId = 0;
    EXPECT_EQ(CZVReg_GJVectorInfo().Reg_GJVectorInfo(202, L"KZ1", 1, comId, names, values, 2), 1);
    EXPECT_EQ(comId, existing);
    EXPECT_EQ(Query("SELECT id FROM components").size(), before);
    EXPECT_EQ(Parm(existing, "VectorID"), "20202");

    // the same name on another floor is another component, inserted under the name as it is
    int inserted = 0;
    EXPECT_EQ(CZVReg_GJVectorInfo().Reg_GJVectorInfo(202, L"KZ1", 1, inserted, names, values, 1), 1);
    EXPECT_NE(inserted, existing);
    EXPECT_EQ(Query("SELECT comname, floorid FROM components WHERE id = " + std::to_string(inserted)),
              (Rows{{"KZ1", "1"}}));
    // Only B is in the lists, so H keeps the schematic's own 600.
    EXPECT_EQ(Section(inserted),
              (Rows{{"20202", "B", "500"}, {"20202", "H", "600"}, {"20202", "gj", "A8@200"}}));

    // the current floor
    ASSERT_EQ(CSLComponentManager::Instance()->SetCurFloorID(3), 1);
    int current = 0;
    EXPECT_EQ(CZVReg_GJVectorInfo().Reg_GJVectorInfo(202, L"KZ9", 1, current, names, values, FLOOR_ID_NONE),
              1);
    EXPECT_EQ(Query("SELECT floorid FROM components WHERE id = " + std::to_string(current)), (Rows{{"3"}}));

    // a floor without drawing, and a shape the type lacks after the insertion
    int none = 0;
    // An unknown floor is refused before the insertion, so no KZ2 may appear in the project.
    EXPECT_EQ(CZVReg_GJVectorInfo().Reg_GJVectorInfo(202, L"KZ2", 1, none, names, values, 99), 0);
    EXPECT_EQ(Query("SELECT id FROM components WHERE comname = 'KZ2'").size(), 0u);
    int kept = 0;
    // Here the floor is valid but 202 has no shape for mode 3. The component is inserted before
    // the shape is looked up and is not removed again, so a caller that gets 0 may still have a
    // new component.
    EXPECT_EQ(CZVReg_GJVectorInfo().Reg_GJVectorInfo(202, L"KZ3", 3, kept, names, values, 1), 0);
    EXPECT_EQ(Query("SELECT id FROM components WHERE comname = 'KZ3'").size(), 1u);
}

TEST_F(VectorCatalogue, TheColumnKindIsReadFromTheRebarSchematicParameter)
{
    const int comId = Insert(202, L"KZ1");
    CStringArray names, values;
    int vectorId = 0;
    // Empty lists have equal counts and are accepted; every row keeps its default. The binding is
    // needed first because it replaces the "0" in "VectorID_Gj" with 20211.
    ASSERT_EQ(CZVReg_GJVectorInfo().Reg_GJVectorInfo(comId, 1, vectorId, names, values), 1);
    auto kind = static_cast<CZVReg_GJVectorInfo::ZhuJMType>(0);
    // Shows which id is read: 20211 gives kind 18, whereas the quantity id 20202 would have given
    // kind 1.
    EXPECT_EQ(CZVReg_GJVectorInfo().GetZhu_VectorGJMode(comId, kind), 1); // 20211
    EXPECT_EQ(kind, 18);
    EXPECT_EQ(CZVReg_GJVectorInfo().GetZhu_VectorGJMode(999, kind), 0);
}
