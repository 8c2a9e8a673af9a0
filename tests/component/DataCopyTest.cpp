// The copy of a component's data to another by a flag mask, as other modules call it
// after they changed a component.
//
// Invariants: only what the flags name reaches the destination; parameter rows go to
// the row of the same name and sub-type; a copy that cannot line the rows up stores
// nothing; a source without bill/quota items leaves the destination's; the failure of an
// own rebar schematic is shown until the user asks not to see it again.
#include "ComponentFixture.h"
#include "ScriptedUser.h"
#include "TestLogs.h"

#include "ModuleGlobals.h"
#include "SL_UIFunction.h"
#include "resource.h"

#include "CadBase/CErrLog.h"
#include "ProjectDataService/CAccessProject_OwnGangjinVectorTable.h"
#include "Win32/Platform.h"

#include <string>
#include <vector>

using zvtest::Rows;

namespace
{
// One row of the test table, written to both components by MakeComponent. The src and dst values
// differ wherever they are filled, so a value read back afterwards tells which component it came
// from.
struct ParmRow
{
    const wchar_t* name;
    // Stored as parmtype. The copy flags select rows by this number, so changing a kind in kParms
    // changes the expected values of the mask cases.
    int kind;
    const wchar_t* src;
    const wchar_t* dst;
};

// The parameters of both components, in their order.
const std::vector<ParmRow> kParms = {
    {L"VectorID", 1, L"20101", L"20102"},
    {L"VectorID_Gj", 2, L"20101", L"20102"},
    {L"a", 1, L"a1", L"a2"},
    {L"b", 2, L"b1", L"b2"},
    {L"c", 3, L"c1", L"c2"},
    {L"d", 4, L"d1", L"d2"},
    {L"e", 5, L"e1", L"e2"},
    {L"qh", 4, L"q1", L"q2"},
    {L"dingbg", 1, L"", L""},
};

// The door/window test writes 500 and 501 as literals in its SQL, so these two ids have to stay in
// step with it.
constexpr int kSrc = 500;
constexpr int kDst = 501;

// Takes the characters alone, without a terminating null, so the stored length equals text.size().
std::vector<BYTE> Bytes(const std::string& text)
{
    return std::vector<BYTE>(text.begin(), text.end());
}
} // namespace

// Fixture for a source and a destination component in the same project. A test calls MakePair
// first, then adds items or an own schematic where it needs them, runs the copy and reads the
// destination back through Values, Items, OwnImage and the readers of the base fixture.
class DataCopy : public ComponentFixture
{
protected:
    void SetUp() override
    {
        ComponentFixture::SetUp();
        // The flag is a global that the last test drops to 0. Setting it before each test keeps
        // the result independent of the order in which the tests run.
        g_bShowOwnGangJinCopyMsg = 1;
    }

    // Only the destination can get the extra row. With extraDstRow it has ten parameter rows
    // against the source's nine, which is the mismatch the copy must refuse.
    void MakePair(int srcType, int dstType, bool extraDstRow = false)
    {
        MakeComponent(kSrc, srcType, L"KZ1", true, false);
        MakeComponent(kDst, dstType, L"KZ2", false, extraDstRow);
    }
    // Writes the component, its parameters and its schematic rows straight into the tables,
    // without the container's insertion, so no system defaults mix with the values of kParms.
    void MakeComponent(int id, int type, const wchar_t* name, bool src, bool extraRow)
    {
        CString sql;
        sql.Format(
            _T("INSERT INTO components (id, comtype, floorid, comname, bz) VALUES (%d, %d, 1, '%s', '%s')"),
            id, type, name, src ? _T("SRC-NOTE") : _T("DST-NOTE"));
        Exec(sql);
        for (const ParmRow& p : kParms)
        {
            sql.Format(_T("INSERT INTO comparmsset_comid (comid, comtype, parmname, parmvalue, parmtype, ")
                       _T("InvalidMsg) ")
                       _T("VALUES (%d, %d, '%s', '%s', %d, '%s')"),
                       id, type, p.name, src ? p.src : p.dst, p.kind, src ? _T("m-src") : _T("m-dst"));
            Exec(sql);
        }
        if (extraRow)
        {
            sql.Format(_T("INSERT INTO comparmsset_comid (comid, parmname, parmvalue, parmtype) VALUES (%d, ")
                       _T("'x', '', 1)"),
                       id);
            Exec(sql);
        }
        // The same number that kParms gives this component as VectorID, so its parameter rows and
        // its schematic rows name one schematic. The source gets B 400 and H 600, the destination
        // 500 for both.
        const wchar_t* v = src ? L"20101" : L"20102";
        sql.Format(_T("INSERT INTO vectorparms_comid (comid, vectorid, parmname, parmvalue) VALUES (%d, %s, ")
                   _T("'B', '%s'), ")
                   _T("(%d, %s, 'H', '%s')"),
                   id, v, src ? _T("400") : _T("500"), id, v, src ? _T("600") : _T("500"));
        Exec(sql);
    }
    // Values alone, in row order, which is what lets a test compare them with a plain list in the
    // order of kParms.
    std::vector<std::string> Values(int comId) const
    {
        std::vector<std::string> values;
        for (const auto& row : ParmRows(comId))
            values.push_back(row[1]);
        return values;
    }
    void AddItem(int comId, const wchar_t* name)
    {
        CString sql;
        sql.Format(_T("INSERT INTO component_qdde_comid (comid, rowtype, sortid) VALUES (%d, 2, 1)"), comId);
        Exec(sql);
        // last_insert_rowid() ties the item's text to the row inserted just before it. Both
        // statements must run on one connection with no other insert in between, or the join in
        // Items finds the wrong row or none.
        sql.Format(
            _T("INSERT INTO component_qdde_info (id, itemid, name) VALUES (last_insert_rowid(), '01', '%s')"),
            name);
        Exec(sql);
    }
    Rows Items(int comId) const
    {
        return Query("SELECT i.name FROM component_qdde_comid c JOIN component_qdde_info i ON i.id = c.id "
                     "WHERE c.comid = " +
                     std::to_string(comId) + " ORDER BY c.sortid");
    }
    std::string OwnImage(int comId) const
    {
        Rows rows = Query("SELECT image FROM owngangjinvector WHERE comid = " + std::to_string(comId));
        return rows.empty() ? "<none>" : rows[0][0];
    }
    void SetOwnImage(int comId, const std::string& bytes)
    {
        std::vector<BYTE> b = Bytes(bytes);
        // A failing ASSERT leaves only this helper, not the calling test, which would go on
        // without the image.
        ASSERT_EQ(CAccessProject_OwnGangjinVectorTable().SetOwnGangJinVector(comId, b.data(), (long)b.size()),
                  1);
    }
};

struct MaskCase
{
    const char* what;
    int srcType;
    int flags;
    // One value for each row of kParms, in the same order: nine in all.
    std::vector<std::string> values; // the destination's parameter values afterwards
    const char* vectorOf;            // whose schematic rows the destination has: "src" or "dst"
    // The component's own text when the note is copied or left alone, or a sum of the
    // destination's schematic rows such as B$500;H$500.
    const char* note;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's text in its messages
// instead of the raw bytes of the struct, so it has to stay in the namespace of MaskCase.
void PrintTo(const MaskCase& c, std::ostream* os)
{
    *os << c.what;
}

class DataCopyMask : public DataCopy, public ::testing::WithParamInterface<MaskCase>
{
};

TEST_P(DataCopyMask, CopiesWhatTheFlagsName)
{
    const MaskCase& c = GetParam();
    MakePair(c.srcType, c.srcType);
    AddItem(kSrc, L"src-bill");
    AddItem(kDst, L"dst-bill");
    // Both sets are read before the copy, since the destination's old rows may be gone afterwards.
    const Rows srcVector = VectorRows(kSrc), dstVector = VectorRows(kDst);

    EXPECT_EQ(SL_UIFunction::CopyMComParms_Vector2Component(kSrc, c.flags, kDst), 1) << c.what;
    EXPECT_EQ(Values(kDst), c.values) << c.what;
    // The std::string makes this a comparison of text; two const char pointers would be compared
    // by address.
    EXPECT_EQ(VectorRows(kDst), std::string(c.vectorOf) == "src" ? srcVector : dstVector) << c.what;
    EXPECT_EQ(Note(kDst), c.note) << c.what;
    EXPECT_EQ(Items(kDst), (Rows{{(c.flags & 0x20) ? "src-bill" : "dst-bill"}})) << c.what;
    // the source is never changed
    std::vector<std::string> src;
    // The table holds wide text while the rows read back are UTF-8, so the expected values are
    // converted first.
    for (const ParmRow& p : kParms)
        src.push_back(Win32::ToUtf8(p.src));
    EXPECT_EQ(Values(kSrc), src);
}

// The flags add up. 0x11 is 0x10 with 0x01: 0x10 brings both VectorID rows and the schematic, 0x01
// brings a, and the note is summed from the new rows as B$400;H$600. The partial masks below 0x20
// also leave 3000 in dingbg, a value neither component held, while 0x1F and 0x3F take the source's
// empty value and its note as it stands.
INSTANTIATE_TEST_SUITE_P(
    Masks, DataCopyMask,
    ::testing::Values(MaskCase{"0x20 alone: the items only",
                               201,
                               0x20,
                               {"20102", "20102", "a2", "b2", "c2", "d2", "e2", "q2", ""},
                               "dst",
                               "DST-NOTE"},
                      MaskCase{"0x1F: the whole set, no elevations",
                               201,
                               0x1F,
                               {"20101", "20101", "a1", "b1", "c1", "d1", "e1", "q1", ""},
                               "src",
                               "SRC-NOTE"},
                      MaskCase{"0x01: kind 1 but never VectorID",
                               201,
                               0x01,
                               {"20102", "20102", "a1", "b2", "c2", "d2", "e2", "q2", "3000"},
                               "dst",
                               "B$500;H$500"},
                      MaskCase{"0x02: kinds 2 and 5, never VectorID_Gj",
                               201,
                               0x02,
                               {"20102", "20102", "a2", "b1", "c2", "d2", "e1", "q2", "3000"},
                               "dst",
                               "B$500;H$500"},
                      MaskCase{"0x11: kind 1 with the schematic",
                               201,
                               0x11,
                               {"20101", "20101", "a1", "b2", "c2", "d2", "e2", "q2", "3000"},
                               "src",
                               "B$400;H$600"},
                      MaskCase{"0x08 of 201: kind 4 (qh is one)",
                               201,
                               0x08,
                               {"20102", "20102", "a2", "b2", "c2", "d1", "e2", "q1", "3000"},
                               "dst",
                               "B$500;H$500"},
                      MaskCase{"0x10 of 305: the wall thickness whatever its kind",
                               305,
                               0x10,
                               {"20101", "20101", "a2", "b2", "c2", "d2", "e2", "q1", "3000"},
                               "src",
                               "B$400;H$600"},
                      MaskCase{"0x3F: everything",
                               201,
                               0x3F,
                               {"20101", "20101", "a1", "b1", "c1", "d1", "e1", "q1", ""},
                               "src",
                               "SRC-NOTE"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The destination's extra row x has no partner in the source. The whole rows are compared, not
// just the values, so a half-finished copy would show.
TEST_F(DataCopy, RowsThatDoNotLineUpStoreNothing)
{
    MakePair(201, 201, true);
    const Rows before = ParmRows(kDst);
    // One partial mask and the whole set, as both have to refuse the pair.
    for (int flags : {0x01, 0x1F})
    {
        EXPECT_EQ(SL_UIFunction::CopyMComParms_Vector2Component(kSrc, flags, kDst), 0) << flags;
        EXPECT_EQ(ParmRows(kDst), before) << flags;
        EXPECT_EQ(Note(kDst), "DST-NOTE");
    }
    // only the whole-set copy logs why
    int logged = 0;
    // Counts over both refused copies: two calls returned 0, but one entry with this text and code
    // is expected.
    for (const auto& e : ZvCls::oth::CErrLog::Instance()->Entries())
        logged += e.text == _T("属性复制 出现 行不一致问题!") && e.code == 1000;
    EXPECT_EQ(logged, 1);
    // With no flag set there is nothing to line up, so the same mismatched pair gives 1.
    EXPECT_EQ(SL_UIFunction::CopyMComParms_Vector2Component(kSrc, 0, kDst), 1);
    // A source id that names no component gives 0.
    EXPECT_EQ(SL_UIFunction::CopyMComParms_Vector2Component(999999, 0x01, kDst), 0);
}

// Having no items to copy is not a failure: the call still returns 1.
TEST_F(DataCopy, ASourceWithoutItemsLeavesTheDestinationsItems)
{
    MakePair(201, 201);
    AddItem(kDst, L"dst-bill");
    EXPECT_EQ(SL_UIFunction::CopyMComParms_Vector2Component(kSrc, 0x20, kDst), 1);
    EXPECT_EQ(Items(kDst), (Rows{{"dst-bill"}}));
}

TEST_F(DataCopy, TheWholeCopyCarriesTheOwnRebarSchematicOrRemovesTheDestinations)
{
    MakePair(201, 201);
    // The source has no own schematic at this point, so the whole copy must delete this one rather
    // than leave it beside the new parameters.
    SetOwnImage(kDst, "stale");
    EXPECT_EQ(SL_UIFunction::CopyMComParms_Vector2Component(kSrc, 0x1F, kDst), 1);
    EXPECT_EQ(OwnImage(kDst), "<none>");

    // A readable schematic is used here because 0x1F contains 0x04, and the own schematic is
    // checked under that flag.
    const zvtest::Image image = zvtest::RectSchematic(10, 10, {});
    ASSERT_EQ(
        CAccessProject_OwnGangjinVectorTable().SetOwnGangJinVector(kSrc, image.data(), (long)image.size()),
        1);
    EXPECT_EQ(SL_UIFunction::CopyMComParms_Vector2Component(kSrc, 0x1F, kDst), 1);
    void* read = nullptr;
    long length = 0;
    // ASSERT rather than EXPECT, because the lines below use the pointer and the length.
    ASSERT_EQ(CAccessProject_OwnGangjinVectorTable().GetOwnGangjinVector(kDst, read, length), 1);
    EXPECT_EQ(std::vector<BYTE>(static_cast<BYTE*>(read), static_cast<BYTE*>(read) + length), image);
    // The buffer handed out by GetOwnGangjinVector belongs to the caller and is released as an
    // array of BYTE.
    delete[] static_cast<BYTE*>(read);
}

TEST_F(DataCopy, ADoorWindowOf504TakesItsHeightFromTheSchematic)
{
    MakePair(504, 504);
    // Both components get the row, so they still line up at ten rows each. It goes in last, which
    // is why back() finds it. The expected 600 is neither the source's 1 nor the destination's 2.
    Exec(L"INSERT INTO comparmsset_comid (comid, parmname, parmvalue, parmtype) VALUES (500, 'H', '1', 9), "
         L"(501, 'H', '2', 9)");
    EXPECT_EQ(SL_UIFunction::CopyMComParms_Vector2Component(kSrc, 0x10, kDst), 1);
    EXPECT_EQ(ParmRows(kDst).back()[1], "600"); // the source's schematic H
}

TEST_F(DataCopy, AFailedOwnRebarIsShownUntilTheUserAsksNotToSeeItAgain)
{
    MakePair(201, 201);
    SetOwnImage(kSrc, "not a schematic");
    {
        zvtest::ScriptedUser user;
        // The dialog opens inside the copy, so its script has to be registered before the call.
        // The name it shows, KZ2, is the destination's.
        user.ExpectDialog(IDD_DIALOG_MSGINFO,
                          [](zvtest::DialogDriver& d)
                          {
                              EXPECT_EQ(d.Caption(), L"自定义钢筋复制错误");
                              EXPECT_EQ(d.Text(IDC_STATIC_MSGINFO), L"构件:KZ2,套用自定义钢筋失败！");
                              d.PressOK(); // the box left unticked
                          });
        // The copy reports 1 although the dialog was shown, and the unreadable image is stored in
        // the destination all the same.
        EXPECT_EQ(SL_UIFunction::CopyMComParms_Vector2Component(kSrc, 0x04, kDst), 1);
        EXPECT_EQ(g_bShowOwnGangJinCopyMsg, 1);
        EXPECT_EQ(OwnImage(kDst), "not a schematic");
    }
    {
        zvtest::ScriptedUser user;
        // The box is ticked but the dialog is closed without OK; the tick has to count even so,
        // and the flag falls to 0.
        user.ExpectDialog(IDD_DIALOG_MSGINFO,
                          [](zvtest::DialogDriver& d)
                          {
                              d.SetCheck(IDC_CHECK_DONTSHOW, true);
                              d.Close();
                          });
        EXPECT_EQ(SL_UIFunction::CopyMComParms_Vector2Component(kSrc, 0x04, kDst), 1);
        EXPECT_EQ(g_bShowOwnGangJinCopyMsg, 0);
    }
    {
        zvtest::ScriptedUser user; // nothing is shown any more
        EXPECT_EQ(SL_UIFunction::CopyMComParms_Vector2Component(kSrc, 0x04, kDst), 1);
    }
    // without 0x04 the own rebar schematic is neither copied nor checked
    g_bShowOwnGangJinCopyMsg = 1;
    // The flag is 1 again and the source still holds the unreadable image, so the silence here
    // comes from the mask and not from the user's earlier choice.
    zvtest::ScriptedUser user;
    EXPECT_EQ(SL_UIFunction::CopyMComParms_Vector2Component(kSrc, 0x01, kDst), 1);
}
