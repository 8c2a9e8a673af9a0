// The default bill and quota items of a new component, and the small members about bills.
//
// Invariants: a new component of a type that the quantity takeoff calculates starts with
// the items of another component of its type, the first of its floor's list or, when its
// floor has none, the application's default one; it never copies its own; bill serials
// continue above every serial in use.
#include "QddeFixture.h"

#include "ComponentService/CComsService.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "UtilityOps/CTiming.h"

#include <memory>

using zvtest::Rows;
using zvtest::ScriptedUser;

namespace
{
// GetQDNum is the service's own; a subclass reaches it as the bill operations do.
class BillNumbers : public CGJ_UIControl
{
public:
    using CGJ_UIControl::GetQDNum;
};
} // namespace

class DefaultQD : public QddeFixture
{
protected:
    const std::vector<LPCTSTR> kFields = {Q::id,       Q::name,     Q::subname,       Q::ComType,
                                          Q::Quantity, Q::Sections, Q::EditMode,      Q::RationRow,
                                          Q::Formulas, Q::DEID,     Q::DECode,        Q::DEName,
                                          Q::Unit,     Q::RowType,  Q::Index_qdtable, Q::NodeID};
    CGJ_UIControl* control() { return CGJ_UIControl::Instance(); }
    int Insert(int type, int floorId, const wchar_t* name)
    {
        int comId = 0;
        EXPECT_EQ(CComponentsContainer::InsertGJAllParm(type, floorId, name, 1, comId), 1);
        return comId;
    }
    Rows Items(int comId)
    {
        std::unique_ptr<CProject_QDDE_UITable> set(CComsService::Instance()->GetQDDEData(comId));
        return set ? Cells(*set, kFields) : Rows{{"<no component>"}};
    }
    int WithItems(int floorId, const wchar_t* name)
    {
        const int comId = Insert(201, floorId, name);
        control()->AddNewQdCalItem(comId);
        EXPECT_EQ(Items(comId).size(), 10u);
        return comId;
    }
    std::string List(const std::vector<std::pair<const wchar_t*, int>>& entries)
    {
        std::string list;
        for (const auto& e : entries)
            list += zvtest::Utf8(std::wstring(e.first)) + "\\" + std::to_string(e.second) + ";";
        return list;
    }
    int Copy(int comId, const std::vector<std::pair<const wchar_t*, int>>& entries)
    {
        return control()->OnSetDefaultQD(comId, 201, 1, 1, CString(Win32::FromUtf8(List(entries)).c_str()));
    }
};

TEST_F(DefaultQD, ANewComponentGetsTheItemsOfTheFirstComponentOfItsTypeOnItsFloor)
{
    ScriptedUser user;
    const int first = WithItems(1, L"KZ1");
    CTiming::ClearRecords();
    const int second = Insert(201, 1, L"KZ2");
    EXPECT_EQ(Items(second), Items(first));
    const int third = Insert(201, 1, L"KZ3");
    EXPECT_EQ(Items(third), Items(first));
    int probes = 0;
    for (const auto& r : CTiming::Records())
        probes += r.group == _T("add component") && (r.name == _T("CGJ_UIControl::OnSetDefaultQD") ||
                                                     r.name == _T("CGJ_UIControl::OnSetDefaultQD::CopyQD"));
    EXPECT_EQ(probes, 4);
    // a copy is the new component's own: a later change of the source does not reach it
    CComsService::Instance()->SetQDDEData(first, NewSet().get());
    EXPECT_EQ(Items(second).size(), 10u);
    // a component of another floor or type does not serve
    EXPECT_EQ(Items(Insert(201, 2, L"KZ1")), Rows{});
    EXPECT_EQ(Items(Insert(302, 1, L"KL1")), Rows{});
}

TEST_F(DefaultQD, ANewComponentNeverCopiesItsOwnItems)
{
    ScriptedUser user;
    const int source = WithItems(1, L"KZ1");
    const int target = Insert(201, 1, L"KZ2");
    CComsService::Instance()->SetQDDEData(target, NewSet().get());
    // the component itself first in the list: the copy comes from the next entry
    EXPECT_EQ(Copy(target, {{L"KZ2", target}, {L"KZ1", source}}), 1);
    EXPECT_EQ(Items(target), Items(source));
    // a source without items writes nothing, and the copy still ran
    const int empty = Insert(201, 2, L"KZ9");
    EXPECT_EQ(Copy(target, {{L"KZ9", empty}, {L"KZ2", target}}), 1);
    EXPECT_EQ(Items(target), Items(source));
}

TEST_F(DefaultQD, OnlyTypesTheQuantityTakeoffCalculatesAndIdsAbove100GetItems)
{
    ScriptedUser user;
    const int source = WithItems(1, L"KZ1");
    ASSERT_EQ(CAccessProject_ComponentsTable().InsertGJ_ComID(101, 201, 1, L"K101"), 1);
    EXPECT_EQ(control()->OnSetDefaultQD(100, 201, 1, 1, L""), 0);
    EXPECT_EQ(control()->OnSetDefaultQD(101, 201, 1, 1, L""), 1);
    EXPECT_EQ(Items(101), Items(source));
    for (int type : {200, 1206})
        EXPECT_EQ(control()->OnSetDefaultQD(source, type, 1, 1, L""), 0) << type;
}

TEST_F(DefaultQD, AListEntryWithoutItsIdIsAnErrorOfTheCaller)
{
    const int target = Insert(201, 1, L"KZ2");
    bool thrown = false;
    try
    {
        control()->OnSetDefaultQD(target, 201, 1, 1, L"KZ1;KZ2\\5;");
    }
    catch (CException* e)
    {
        e->Delete();
        thrown = true;
    }
    EXPECT_TRUE(thrown);
}

class DefaultQDFromTheApplication : public DefaultQD
{
protected:
    void Customise(zvtest::TestSystemData& data) override
    {
        DefaultQD::Customise(data);
        // the application's default column 5 on floor 1 (7 is shown after it), and one on floor 2
        data.AddSQL(L"INSERT INTO components (id, comtype, comname, floorid, showid) VALUES "
                    L"(7, 201, '柱B', 1, 2), (5, 201, '柱A', 1, 1), (6, 302, '梁', 2, 1);"
                    L"INSERT INTO component_qdde_comid (id, comid, rowtype, sortid) VALUES (1, 5, 1, 1), "
                    L"(2, 5, 2, 2), (3, 7, 1, 1), (4, 6, 1, 1);"
                    L"INSERT INTO component_qdde_info (id, itemid, name, comtype, deid, dename) VALUES "
                    L"(1, '01', '体积', 201, NULL, NULL), (2, '0101', '01', 201, '010502001', '矩形柱'), "
                    L"(3, '01', 'B', 201, NULL, NULL), (4, '01', '梁', 302, NULL, NULL);");
    }
};

TEST_F(DefaultQDFromTheApplication, TheOnlyComponentOfItsTypeOnAFloorGetsTheApplicationsFirst)
{
    ScriptedUser user;
    const int column = Insert(201, 2, L"KZ1");
    std::unique_ptr<CProject_QDDE_UITable> items(CComsService::Instance()->GetQDDEData(column));
    ASSERT_TRUE(items);
    EXPECT_EQ(Cells(*items, {Q::id, Q::name, Q::RowType, Q::DEID}),
              (Rows{{"01", "体积", "1", "~"}, {"0101", "01", "2", "010502001"}}));
    // the application's defaults are those of floor 1: its beam on floor 2 does not serve
    const int beam = Insert(302, 1, L"KL1");
    EXPECT_EQ(Items(beam), Rows{});
    EXPECT_EQ(control()->OnSetDefaultQD(beam, 302, 1, 1, L""), 0);
}

TEST_F(DefaultQD, WithoutAnApplicationDefaultNothingIsCopied)
{
    ScriptedUser user;
    const int column = Insert(201, 1, L"KZ1");
    EXPECT_EQ(control()->OnSetDefaultQD(column, 201, 1, 1, L""), 0);
    EXPECT_EQ(Items(column), Rows{});
}

TEST_F(DefaultQD, BillSerialsContinueAboveTheLargestInUse)
{
    struct Case
    {
        const char* rows; // (id, deid) pairs of the bill result table, in table order
        const wchar_t* appended;
    };
    const Case cases[] = {
        {"('0001', '010502001001'), ('0002', '010502001002')", L"003"},
        {"('0001', '010502001099')", L"100"},
        {"('0001', '010502001100'), ('0002', '010502001101')", L"102"},
        {"", L"001"},
        // the largest, wherever it stands: the last row would hand 003 out again
        {"('0003', '010502001003'), ('0001', '010502001002')", L"004"},
        // item rows and other bills do not count
        {"('000101', '010502001007'), ('0002', '010503001005'), ('00010', '010502001009')", L"001"},
    };
    BillNumbers numbers;
    for (const Case& c : cases)
    {
        ASSERT_TRUE(zvtest::MakeDataBase(
            project.File(L"project.zvdb"),
            std::string("DELETE FROM qd_result;") +
                (*c.rows ? std::string("INSERT INTO qd_result (id, deid) VALUES ") + c.rows + ";"
                         : std::string())));
        CString code = L"010502001", name = L"矩形柱";
        EXPECT_EQ(numbers.GetQDNum(code, name), 1);
        EXPECT_EQ(code, CString(L"010502001") + c.appended) << c.rows;
        EXPECT_EQ(name, CString(L"矩形柱") + c.appended) << c.rows;
    }
}

TEST_F(DefaultQD, TheNameOfACalculationItemGoesByTheBillMode)
{
    ScriptedUser user;
    auto set = NewSet();
    control()->AddNewQdCalItemNoQdComType(201, set.get());
    control()->AddNewDeCalItemComType(201, NewSet().get());
    const int quotaRow = set->InsertRow(0);
    set->SetAsInteger(Q::RowType, quotaRow, QddeRowType_SubItem);
    set->SetAsString(Q::DECode, quotaRow, L"02");
    set->SetAsString(Q::name, quotaRow, L"定额模式的模板");
    EXPECT_EQ(control()->GetCalItemName(L"02", set.get()), CString(L"模板"));
    EXPECT_EQ(control()->GetCalItemName(L"2", set.get()), CString());
    CAccessProject_ProjectInfoTable().SetProjectInfo_ParmValue(CAccessProject_ProjectInfoTable::QDModeParm,
                                                               L"0");
    EXPECT_EQ(control()->GetCalItemName(L"02", set.get()), CString(L"定额模式的模板"));
    EXPECT_EQ(control()->GetCalItemName(L"01", set.get()), CString());
    EXPECT_EQ(control()->GetCalItemName(L"02", nullptr), CString());
    CString a = L"a", b = L"b";
    EXPECT_EQ(control()->FindDesQD(1, a, b), 0);
    EXPECT_EQ(a + b, CString(L"ab"));
}
