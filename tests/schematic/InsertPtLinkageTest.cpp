// The insertion-point elevation linkage of the parameter grids. Invariants: an edit of a
// triggering parameter stores "Insert_Pt_Bg" as the edited elevation, evaluated on the
// component's floor, moved by the heights between that elevation's reference and the
// insertion point; any other edit, and a component whose message does not say where its
// insertion point lies, leaves the stored set as it was.
#include "SectionFixture.h"

#include "CGridEditLinkageBg.h"
#include "COwnDrawVectorofInsertPt.h"

#include "CommonUiLib/CVectorViewParm_Parms.h"
#include "GridControlLib/CGridCtrlForDataSet.h"
#include "LogicData/CProject_VectorParmsTable.h"
#include "LogicData/CSysComParamsSetTable.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "SysDataService/CConnectManager.h"
#include "UtilityOps/CTiming.h"

using namespace zvtest;

namespace
{
// Three parts split at "#": the heights above the insertion point, those below it, and its
// position. Each name ends with ";", so a side without heights is a lone ";". From a top elevation
// the first part is subtracted, from a bottom elevation the second is added.
const wchar_t* kBetween = L"H2;#H1;#Between";
const wchar_t* kBottom = L"H1;#;#Bottom";
// What a recomputation never writes.
const char* kUntouched = "untouched";

// One component with the stored schematic rows the linkage reads; h1 and h2 become its "H1" and
// "H2".
struct Component
{
    int id, type, floor;
    const wchar_t* message; // null: no "Insert_Pt_Bg" row
    double h1, h2;
};

// The heights add up to 500 in each. 308, 309 and 311 have an empty message, one of two parts and
// no row at all, three ways of not saying where the point lies.
const Component kComponents[] = {
    {301, 101, 2, kBetween, 250, 250},       {302, 101, 2, kBottom, 500, 0},
    {303, 601, 2, kBetween, 250, 250},       {304, 601, 2, kBottom, 500, 0},
    {305, 502, 2, kBetween, 250, 250},       {306, 104, 2, kBetween, 250, 250},
    {307, 101, 3, kBetween, 250, 250},       {308, 101, 2, L"", 250, 250},
    {309, 101, 2, L"H2;#Between", 250, 250}, {311, 101, 2, nullptr, 250, 250},
};
} // namespace

class InsertPtLinkage : public SectionFixture
{
protected:
    CGridEditLinkageBg linkage;
    // Declared before grid, which is given a pointer to it, so it is destroyed after grid.
    CSysComParamsSetTable parms; // the rows the parameter grid shows
    CGridCtrlForDataSet grid;

    void SetUp() override
    {
        project.WithStandardFloors();
        for (const Component& c : kComponents)
            project.AddComponent(c.id, c.type, c.floor, L"C" + std::to_wstring(c.id));
        // Kept out of kComponents so that it gets no schematic rows here; the last test stores the
        // set of a drawn section for it.
        project.AddComponent(310, 101, 2, L"KZ1");
        project.Create();
        // Floor 3 lies at 6000 and takes the top elevation for columns.
        Exec(L"UPDATE floor SET ldmbg = 6000 WHERE id = 3");
        Exec(L"INSERT INTO floor_bgmode (floorid, comtype, bgmode) VALUES (3, 101, 1)");
        // The value that "$dbg" stands for in a case below: 2000 less the 250 of H2 gives 1750.
        Exec(L"INSERT INTO comparmsset_comid (comid, parmname, parmvalue) VALUES (301, 'dbg', '2000')");
        for (const Component& c : kComponents)
        {
            AddVectorParm(c.id, L"H1", std::to_wstring((int)c.h1), L"");
            AddVectorParm(c.id, L"H2", std::to_wstring((int)c.h2), L"");
            // A null message leaves the row out, while an empty one still creates it; the two are
            // different cases.
            if (c.message)
                AddVectorParm(c.id, L"Insert_Pt_Bg", L"untouched", c.message);
        }
        parms.InitFieldStr();
        // "dbg" and "DBG" are separate rows, so an edit of the upper-case name can be made through
        // the grid as well.
        for (const wchar_t* name : {L"dbg", L"dibg", L"jdbg", L"jcdbg", L"jdibg", L"DBG"})
            parms.SetAsString(CSysComParamsSetTable::CFieldInfo::parmname, parms.InsertRow(0), name);
        grid.SetDataSet(&parms);
    }
    void Exec(const std::wstring& sql)
    {
        ASSERT_EQ(CConnectManager::Instance()->GetConnectCtrl(0)->ExecuteSQL(sql.c_str()), 1) << Utf8(sql);
    }
    // The texts go into the statement unescaped, so none of them may contain a single quote.
    void AddVectorParm(int comId, const wchar_t* name, const std::wstring& value, const wchar_t* message)
    {
        CString sql;
        sql.Format(L"INSERT INTO vectorparms_comid (comid, vectorid, parmmode, parmname, parmvalue, msgInfo) "
                   L"VALUES (%d, 10000000, 'Text', '%s', '%s', '%s')",
                   comId, name, value.c_str(), message);
        Exec(sql.GetString());
    }
    // The heights of the component as stored.
    Rows Heights(int comId) const
    {
        // The underscore matches exactly one character, so this finds "H1" and "H2" and not
        // "Insert_Pt_Bg".
        return Query("SELECT parmname, parmvalue FROM vectorparms_comid WHERE comid = " +
                     std::to_string(comId) + " AND parmname LIKE 'H_' ORDER BY id");
    }
    // Gives the value only when there is exactly one row. Otherwise the text names the count, so a
    // missing or doubled row fails with a readable message and not with an index out of range.
    std::string Stored(int comId) const
    {
        const Rows rows =
            Query("SELECT parmvalue FROM vectorparms_comid WHERE comid = " + std::to_string(comId) +
                  " AND parmname = 'Insert_Pt_Bg'");
        return rows.size() == 1 ? rows[0][0] : "<" + std::to_string(rows.size()) + " rows>";
    }
    // Turns a name into a row of the grid. The table counts from 1 and the grid from 0, so "dbg"
    // in table row 1 gives 0. An unknown name gives -1, which the linkage ignores as a row outside
    // the set.
    int RowOf(const wchar_t* name) const
    {
        for (int row = 1; row <= parms.GetRowCount(); ++row)
            if (parms.GetAsString(CSysComParamsSetTable::CFieldInfo::parmname, row) == name)
                return row - 1;
        return -1;
    }
};

struct LinkageCase
{
    const char* what;
    int comId;
    const wchar_t* edited;
    const wchar_t* value;
    const char* stored;
};

// GoogleTest finds this by the type of its argument and prints the description; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const LinkageCase& c, std::ostream* os)
{
    *os << c.what;
}

class InsertPtLinkageCases : public InsertPtLinkage, public ::testing::WithParamInterface<LinkageCase>
{
};

// With "$cg+500" the floor height 3000 gives 3500, less H2 = 250 makes 3250. On floor 3 the
// floor's own elevation is added: 6000 + 3000 - 250 = 8750. Text that is no number counts as 0,
// which leaves -250. The same name can mean different ends: "jdbg" is the top for type 502 (1000 -
// 250) and the bottom for type 104 (1000 + 250).
const LinkageCase kLinkageCases[] = {
    {"a column's top, the point between", 301, L"dbg", L"3000", "2750"},
    {"the floor height in the entered value", 301, L"dbg", L"$cg+500", "3250"},
    {"a parameter of the component for the value", 301, L"dbg", L"$dbg", "1750"},
    {"a fraction", 301, L"dbg", L"3000.5", "2750.5"},
    {"a zero is written 0", 301, L"dbg", L"250", "0"},
    {"a half keeps its text", 301, L"dbg", L"250.5", "0.5"},
    {"below zero keeps its text", 301, L"dbg", L"249.5", "-0.5"},
    {"a value that is no number", 301, L"dbg", L"三千", "-250"},
    {"another letter case triggers nothing", 301, L"DBG", L"3000", kUntouched},
    {"a column's top, the point at the bottom", 302, L"dbg", L"3000", "2500"},
    {"a slab's bottom, the point between", 303, L"dibg", L"-100", "150"},
    {"a slab's bottom, the point at the bottom", 304, L"dibg", L"-100", "-100"},
    {"a slab does not follow its top", 303, L"dbg", L"-100", kUntouched},
    {"the bottom of type 502 to its top", 305, L"jdibg", L"1000", "1250"},
    {"the top of type 502", 305, L"jdbg", L"1000", "750"},
    {"type 104 has no dbg", 306, L"dbg", L"1000", kUntouched},
    {"the bottom of type 104", 306, L"jdbg", L"1000", "1250"},
    {"the top of type 104 to its bottom", 306, L"jcdbg", L"1000", "750"},
    {"a floor in elevation mode 1", 307, L"dbg", L"3000", "8750"},
    {"an empty message", 308, L"dbg", L"3000", kUntouched},
    {"a message of two parts", 309, L"dbg", L"3000", kUntouched},
};

TEST_P(InsertPtLinkageCases, AnEditOfTheGridRecomputesTheElevation)
{
    const LinkageCase& c = GetParam();
    CString value = c.value;
    linkage.ModifyVectorInsertPtBg(c.comId, &grid, 0, RowOf(c.edited), value);
    EXPECT_EQ(Stored(c.comId), c.stored);
    // The heights stay as they were.
    for (const Component& component : kComponents)
        if (component.id == c.comId)
        {
            EXPECT_EQ(Heights(c.comId), (Rows{{"H1", std::to_string((int)component.h1)},
                                              {"H2", std::to_string((int)component.h2)}}));
        }
}

INSTANTIATE_TEST_SUITE_P(Triggers, InsertPtLinkageCases, ::testing::ValuesIn(kLinkageCases));

TEST_F(InsertPtLinkage, RowsOutsideTheGridsSetAndGridsWithoutOneChangeNothing)
{
    // Emptied first because the records are counted below.
    CTiming::ClearRecords();
    CString value = L"3000";
    // Grid rows count from 0, so the row count is the first row past the end.
    linkage.ModifyVectorInsertPtBg(301, &grid, 0, parms.GetRowCount(), value);
    linkage.ModifyVectorInsertPtBg(301, &grid, 0, -1, value);
    CGridCtrlForDataSet empty;
    linkage.ModifyVectorInsertPtBg(301, &empty, 0, 0, value);
    linkage.ModifyVectorInsertPtBg(301, nullptr, 0, 0, value);
    EXPECT_EQ(Stored(301), kUntouched);
    // Each of the four calls leaves a record, even the one with a null grid, so the timing starts
    // before the arguments are checked.
    EXPECT_EQ(CTiming::Records().size(), 4u);
    EXPECT_EQ(CTiming::Records()[0].name, CString(L"CGridEditLinkageBg::ModifyVectorInsertPtBg"));
    // A component without the row: nothing is written, nothing appears.
    linkage.CheckDbg_Dibg(311, 101, L"dbg", L"3000");
    EXPECT_EQ(Stored(311), "<0 rows>");
    // There is no row to compare here; the call only has to return.
    linkage.ModifyVectorInsertPtBg(999, &grid, 0, 0, value); // no such component
}

TEST_F(InsertPtLinkage, TheMessageAndTheHeightsAsTheLinkageReadsThem)
{
    CStringArray parts;
    CString message = L"kept";
    // Without a row the message keeps what the caller put in, and that text is split all the same.
    // A caller that wants an empty result has to pass an empty message.
    linkage.GetMsgInfo(311, parts, message);
    EXPECT_EQ(message, CString(L"kept"));
    ASSERT_EQ(parts.GetSize(), 1); // the message as passed, split
    EXPECT_EQ(parts[0], CString(L"kept"));
    linkage.GetMsgInfo(302, parts, message);
    EXPECT_EQ(message, CString(kBottom));
    // The parts are replaced and not added to; otherwise the one from the call before would make
    // four.
    ASSERT_EQ(parts.GetSize(), 3);
    EXPECT_EQ(parts[1], CString(L";"));

    // The last of several rows holds the message.
    AddVectorParm(302, L"Insert_Pt_Bg", L"", kBetween);
    linkage.GetMsgInfo(302, parts, message);
    EXPECT_EQ(message, CString(kBetween));

    double total = 10;
    // The heights are added to what the caller passes: 10 + 250 + 250 = 510. The caller has to
    // start from 0 to get the height alone.
    EXPECT_EQ(linkage.GetHeightVal(301, total), 1);
    EXPECT_EQ(total, 510);
    total = 0;
    // A message of two parts gives 0 and leaves the total alone.
    EXPECT_EQ(linkage.GetHeightVal(309, total), 0);
    EXPECT_EQ(total, 0);
    CStringArray names;
    names.Add(L"H1");
    names.Add(L"H1"); // a name listed twice counts twice
    double sum = 0;
    linkage.GetHInfoValue(301, names, sum);
    EXPECT_EQ(sum, 500);

    double height = 100;
    // Both checks change the sign of the height in place or leave it, and the same variable runs
    // through all four calls. "Between" turns it negative for a top reference and leaves it for a
    // bottom one, so it stays -100 until "Bottom" turns it back to 100.
    linkage.CheckTopOfInserPt(L"Top", height);
    EXPECT_EQ(height, 100);
    linkage.CheckTopOfInserPt(L"Between", height);
    EXPECT_EQ(height, -100);
    linkage.CheckBotOfInserPt(L"Between", height);
    EXPECT_EQ(height, -100);
    linkage.CheckBotOfInserPt(L"Bottom", height);
    EXPECT_EQ(height, 100);
}

TEST_F(InsertPtLinkage, TheMessageTheSectionWroteLeadsTheLinkage)
{
    // The section of the column drawn with its insertion point, its parameter texts stored
    // as the component's schematic parameter set, as the rebuild of an own section does.
    CVectorViewParm_Parms parmView;
    COwnDrawVectorofInsertPt section;
    section.SetVectorPoint(&parmView, 101);
    section.SetComId(310);
    Outline o = Rectangle();
    // The point lies halfway up the section of height 500, so H1 and H2 are 250 each.
    CString info;
    ASSERT_EQ(section.DrawOwnDrawVector(o.points, o.bulges, P(150, 250), 1, _T(""), info), 1);
    parmView.SetValue(L"10000000");
    CProject_VectorParmsTable set;
    set.InitFieldStr();
    ASSERT_EQ(parmView.GetVectorDataSet_GraphSL(&set), 1);
    // Puts the drawn parameters into the table from which the linkage reads its message and
    // heights.
    ASSERT_EQ(CSLComponentManager::Instance()->SetVectorParmDataSet(310, &set), 1);
    EXPECT_EQ(Stored(310), "-250"); // no attribute "dbg" yet

    linkage.CheckDbg_Dibg(310, 101, L"dbg", L"3300");
    // 3300 less the 250 of H2. The message checked next must survive the edit, as the next one is
    // computed from it again.
    EXPECT_EQ(Stored(310), "3050");
    EXPECT_EQ(Query("SELECT msgInfo FROM vectorparms_comid WHERE comid = 310 AND parmname = 'Insert_Pt_Bg'"),
              (Rows{{"H2;#H1;#Between"}}));
}
