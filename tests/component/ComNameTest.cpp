// Component names, parameter write-in and room contents, and the schematic parameters
// read again from the schematic store, as other modules use them around creation.
//
// Invariants: a proposed name is free on its floor; given values reach the stored
// parameters of the component they are meant for, which is created only when missing;
// the schematic parameters come from the schematic of the current run, and a schematic
// without an image leaves the stored rows alone and passes on nothing of the schematic
// loaded before.
#include "ComponentFixture.h"

#include "LogicData/CProject_VectorParmsTable.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "ProjectDataService/CProject_ComParmsSetTable.h"
#include "ProjectDataService/CSLComponentManager.h"

#include <memory>
#include <string>
#include <vector>

using zvtest::Rows;

namespace
{
int Insert(int type, int floor, const wchar_t* name)
{
    int comId = 0;
    EXPECT_EQ(CComponentsContainer::InsertGJAllParm(type, floor, name, 1, comId), 1);
    return comId;
}

std::string Narrow(const CString& text)
{
    std::string out;
    for (int i = 0; i < text.GetLength(); ++i)
        out += (char)text[i];
    return out;
}
} // namespace

class ComName : public ComponentFixture
{
protected:
    void AddRow(int id, int type, int floor, const wchar_t* name)
    {
        CString sql;
        sql.Format(_T("INSERT INTO components (id, comtype, floorid, comname) VALUES (%d, %d, %d, '%s')"), id,
                   type, floor, name);
        Exec(sql);
    }
};

struct NameCase
{
    const char* what;
    int runMode;
    int comType;
    std::vector<std::pair<int, const wchar_t*>> typedNames; // (type, name) on floor 1
    const wchar_t* expected;
};
void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.what;
}

class NewComponentName : public ComName, public ::testing::WithParamInterface<NameCase>
{
};

TEST_P(NewComponentName, FollowsTheLargestNumberAndAvoidsEveryNameOfTheFloor)
{
    const NameCase& c = GetParam();
    CZVUI_Context::Instance()->SetSoftRunMode(c.runMode);
    int id = 200;
    for (const auto& [type, name] : c.typedNames)
        AddRow(id++, type, 1, name);
    AddRow(id++, 201, 2, L"KZ9"); // another floor counts for nothing
    EXPECT_EQ(CGJ_UIControl::Instance()->GetNewComponentName(1, c.comType), CString(c.expected)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NewComponentName,
    ::testing::Values(
        NameCase{"KZ1 and KZ3", 0, 201, {{201, L"KZ1"}, {201, L"KZ3"}}, L"KZ4"},
        NameCase{"another type has KZ4", 0, 201, {{201, L"KZ1"}, {201, L"KZ3"}, {302, L"KZ4"}}, L"KZ41"},
        NameCase{"KZ4 and KZ41 taken", 0, 201, {{201, L"KZ3"}, {302, L"KZ4"}, {303, L"KZ41"}}, L"KZ411"},
        NameCase{"none of the type", 0, 201, {{302, L"KL1"}}, L"KZ1"},
        NameCase{"names not after the base", 0, 201, {{201, L"ZZ8"}, {201, L"KZ2a"}}, L"KZ3"},
        NameCase{"quantity run, 1201", 0, 1201, {}, L"板筋1"},
        NameCase{"rebar run, 1201", 1, 1201, {{1201, L"BJ2"}}, L"BJ3"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(ComName, GivenValuesReachTheExistingComponentOrANewOne)
{
    const int existing = Insert(201, 1, L"KZ1");
    auto given = std::make_unique<CProject_ComParmsSetTable>();
    given->InitFieldStr();
    auto add = [&](int sub, const wchar_t* name, const wchar_t* value, const wchar_t* msg)
    {
        const int row = given->InsertRow(0);
        given->SetAsInteger(CProject_ComParmsSetTable::CFieldInfo::subcomtype, row, sub);
        given->SetAsString(CProject_ComParmsSetTable::CFieldInfo::parmname, row, name);
        given->SetAsString(CProject_ComParmsSetTable::CFieldInfo::parmvalue, row, value);
        given->SetAsString(CProject_ComParmsSetTable::CFieldInfo::invalidmsg, row, msg);
    };
    add(0, L"hntdj", L"C35", L"changed");
    add(0, L"nosuch", L"x", L"");    // no partner: passed over
    add(3, L"VectorID", L"99", L""); // another sub-type: no partner
    add(0, L"VectorID_Gj", L"20102", L"");

    int comId = 0;
    ASSERT_EQ(CGJ_UIControl::Instance()->SetLiangJZBZ_DataSet(comId, 1, 201, _T("KZ1"), given.get()), 1);
    EXPECT_EQ(comId, existing);
    Rows parms = ParmRows(existing);
    ASSERT_EQ(parms.size(), 5u);
    EXPECT_EQ(parms[0][1], "20101");
    EXPECT_EQ(parms[1][1], "20102"); // every matched row is stored, not only the last
    EXPECT_EQ(parms[4], (std::vector<std::string>{"hntdj", "C35", "0", "changed"}));
    EXPECT_EQ(Query("SELECT id FROM components").size(), 1u);

    // a name the floor lacks is inserted first
    int created = 0;
    ASSERT_EQ(CGJ_UIControl::Instance()->SetLiangJZBZ_DataSet(created, 2, 201, _T("KZ1"), given.get()), 1);
    EXPECT_NE(created, existing);
    EXPECT_EQ(Query("SELECT floorid, comname FROM components WHERE id = " + std::to_string(created)),
              (Rows{{"2", "KZ1"}}));
    EXPECT_EQ(ParmRows(created)[4][1], "C35");

    // without given rows nothing is taken
    int same = 0;
    EXPECT_EQ(CGJ_UIControl::Instance()->SetLiangJZBZ_DataSet(same, 1, 201, _T("KZ1"), nullptr), 0);
    EXPECT_EQ(same, existing);
    // a type without a parameter set cannot be inserted: 0 (the insertion's -1 is no 1)
    int none = 0;
    EXPECT_EQ(CGJ_UIControl::Instance()->SetLiangJZBZ_DataSet(none, 1, 999, _T("X1"), given.get()), 0);
}

TEST_F(ComName, RoomContentsListTheReferencesOfTheFloorsRoomsInIdOrder)
{
    const int a = Insert(701, 1, L"FJ1");
    const int b = Insert(701, 1, L"FJ2");
    const int other = Insert(701, 2, L"FJ1");
    CString sql;
    sql.Format(
        _T("UPDATE comparmsset_comid SET parmvalue = CASE comid WHEN %d THEN '300' WHEN %d THEN '200' ")
        _T("ELSE '900' END WHERE parmname = 'dmzs'"),
        a, b);
    Exec(sql);
    // a second reference of the first room, and a reserved room that is never read
    sql.Format(_T("INSERT INTO comparmsset_comid (comid, parmname, parmvalue, DataType) VALUES (%d, 'tp', ")
               _T("'200', 7)"),
               a);
    Exec(sql);
    Exec(L"INSERT INTO components (id, comtype, floorid, comname) VALUES (50, 701, 1, 'R')");
    Exec(L"INSERT INTO comparmsset_comid (comid, parmname, parmvalue, DataType) VALUES (50, 'dmzs', '7', 7)");

    CUIntArray ids;
    ids.Add(1);
    ASSERT_EQ(CGJ_UIControl::Instance()->GetZSComID_FangJian(1, ids), 1);
    std::vector<UINT> got;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        got.push_back(ids.GetAt(i));
    EXPECT_EQ(got, (std::vector<UINT>{1, 300, 200, 200}));
    (void)other;

    CUIntArray none;
    none.Add(5);
    EXPECT_EQ(CGJ_UIControl::Instance()->GetZSComID_FangJian(3, none), 1);
    ASSERT_EQ(none.GetSize(), 1);
}

struct StoreCase
{
    const char* what;
    int runMode;
    int vectorId;
    int result;
    std::vector<std::string> names; // the rows' names afterwards; empty: kept as they were
};
void PrintTo(const StoreCase& c, std::ostream* os)
{
    *os << c.what;
}

class VectorParmsFromStore : public ComName, public ::testing::WithParamInterface<StoreCase>
{
};

TEST_P(VectorParmsFromStore, TheSchematicOfTheRunOrNothing)
{
    const StoreCase& c = GetParam();
    const int comId = Insert(302, 1, L"KL1"); // rows B, H of 30201
    const Rows before = VectorRows(comId);
    ASSERT_EQ(before.size(), 2u);
    // a schematic in the view beforehand, which must not pass for the one asked for
    std::unique_ptr<CProject_VectorParmsTable> warm(CGJ_UIControl::Instance()->GetVectorParmsTable(20101));
    ASSERT_EQ(warm->GetRowCount(), 4);

    CZVUI_Context::Instance()->SetSoftRunMode(c.runMode);
    EXPECT_EQ(CGJ_UIControl::Instance()->UpdataVectorParms(comId, c.vectorId), c.result) << c.what;
    const Rows after = VectorRows(comId);
    if (c.names.empty())
        EXPECT_EQ(after, before) << c.what;
    else
    {
        std::vector<std::string> names;
        for (const auto& row : after)
        {
            names.push_back(row[3]);
            EXPECT_EQ(row[0], std::to_string(c.vectorId)) << c.what;
        }
        EXPECT_EQ(names, c.names) << c.what;
    }

    std::unique_ptr<CProject_VectorParmsTable> table(
        CGJ_UIControl::Instance()->GetVectorParmsTable(c.vectorId));
    ASSERT_TRUE(table);
    ASSERT_EQ(table->GetRowCount(), (int)c.names.size()) << c.what;
    for (int row = 1; row <= table->GetRowCount(); ++row)
        EXPECT_EQ(Narrow(table->GetAsString(CProject_VectorParmsTable::CFieldInfo::parmname, row)),
                  c.names[row - 1]);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, VectorParmsFromStore,
    ::testing::Values(StoreCase{"quantity run, twin's image", 0, 20101, 1, {"B", "H", "jbzj", "gj"}},
                      StoreCase{"quantity run, no twin", 0, 30201, 1, {"B", "H"}},
                      StoreCase{"rebar run", 1, 20102, 1, {"B", "H", "zj"}},
                      StoreCase{"rebar run, quantity-only schematic", 1, 30201, 0, {}},
                      StoreCase{"run mode 2 loads nothing", 2, 20101, 0, {}},
                      StoreCase{"no image at all", 0, 70101, 0, {}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(ComName, AComponentWithoutSchematicParameterSetIsLeftAloneAndAnswered1)
{
    EXPECT_EQ(CGJ_UIControl::Instance()->UpdataVectorParms(987654, 20101), 1);
    EXPECT_TRUE(Query("SELECT id FROM vectorparms_comid WHERE comid = 987654").empty());
}
