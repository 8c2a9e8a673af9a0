// Bill and quota item sets: the codes of the calculation rules, the calculation items of a
// type, the default bills of a new component and the insertion of a bill with its items.
//
// Invariants: the items of a type are the 5- and 6-character codes of its rule block, in
// order, each with its rule texts; a bill comes with its library's data, its features as
// the library and the type's special variables allow, and one row per item placed under
// it; an operation that writes nothing leaves the set as it was, the row inserted for a
// bill included.
#include "QddeFixture.h"

#include "ComponentService/CComsService.h"
#include "LogicData/CProject_QDDE_XMAttTable.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CProject_QddeCustomizeTable.h"
#include "SysDataService/CQDAttTable.h"
#include "UtilityOps/CTiming.h"

#include <memory>

using zvtest::Rows;
using zvtest::ScriptedUser;

namespace
{
std::vector<std::string> ProjectLogLines(const std::filesystem::path& file)
{
    std::vector<std::string> lines;
    std::string text = zvtest::ReadBytes(file), line;
    for (char c : text)
        if (c == '\n')
            lines.push_back(line), line.clear();
        else
            line += c;
    return lines;
}
} // namespace

class QddeItems : public QddeFixture
{
protected:
    CGJ_UIControl* control() { return CGJ_UIControl::Instance(); }
    // id, name, RowType, DECode, ComType, Quantity, Sections, EditMode, RationRow, Formulas, Index_qdtable
    const std::vector<LPCTSTR> kItemFields = {Q::id,        Q::name,     Q::RowType,      Q::DECode,
                                              Q::ComType,   Q::Quantity, Q::Sections,     Q::EditMode,
                                              Q::RationRow, Q::Formulas, Q::Index_qdtable};
    // id, name, RowType, DECode, DEID, DEName, Unit, subname, NodeID
    const std::vector<LPCTSTR> kBillFields = {Q::id,     Q::name, Q::RowType, Q::DECode, Q::DEID,
                                              Q::DEName, Q::Unit, Q::subname, Q::NodeID};
    int Component(int type, const wchar_t* name)
    {
        int comId = 0;
        EXPECT_EQ(CAccessProject_ComponentsTable().InsertGJ(type, 1, name, comId), 1);
        return comId;
    }
    std::unique_ptr<CProject_QDDE_UITable> Stored(int comId)
    {
        return std::unique_ptr<CProject_QDDE_UITable>(CComsService::Instance()->GetQDDEData(comId));
    }
    std::unique_ptr<CProject_QDDE_UITable> CalItems()
    {
        auto set = NewSet();
        control()->AddNewQdCalItemNoQdComType(201, set.get());
        return set;
    }
};

TEST_F(QddeItems, CodesOfTheRulesTellTypesItemsAndSubItemsByLength)
{
    CGJ_UIControl* c = control();
    struct Code
    {
        const wchar_t* code;
        int is5, is7, is4;
        const wchar_t* type5;
        const wchar_t* type3;
    };
    const Code codes[] = {
        {L"201", 0, 0, 0, L"2", L"201"},         {L"20101", 1, 0, 0, L"201", L"201"},
        {L"2010102", 0, 1, 0, L"20101", L"201"}, {L"1301", 0, 0, 1, L"13", L"1301"},
        {L"130101", 1, 0, 1, L"1301", L"1301"},  {L"13010101", 0, 1, 1, L"130101", L"1301"},
        {L"130", 0, 0, 0, L"1", L"130"},
    };
    for (const Code& k : codes)
    {
        EXPECT_EQ(c->IsComType5(k.code), k.is5) << zvtest::Utf8(std::wstring(k.code));
        EXPECT_EQ(c->IsComType7(k.code), k.is7) << zvtest::Utf8(std::wstring(k.code));
        EXPECT_EQ(c->Is4ComType(k.code), k.is4) << zvtest::Utf8(std::wstring(k.code));
        EXPECT_EQ(c->GetComType5(k.code), CString(k.type5));
        EXPECT_EQ(c->GetComType3(k.code), CString(k.type3));
    }
    for (int type : {407, 701, 818, 1302})
        EXPECT_EQ(c->CheckComType(type), 0) << type;
    for (int type : {201, 408, 1301})
        EXPECT_EQ(c->CheckComType(type), 1) << type;
    for (const wchar_t* type : {L"319", L"410", L"610"})
        EXPECT_EQ(CGJ_UIControl::IsNeedBombox(type), 0);
    EXPECT_EQ(CGJ_UIControl::IsNeedBombox(L"201"), 1);
}

TEST_F(QddeItems, TheCalculationItemsOfATypeAreItsItemCodesWithTheirRuleTexts)
{
    ScriptedUser user;
    auto set = NewSet();
    set->SetAsString(Q::id, set->InsertRow(0), L"kept");
    control()->AddNewQdCalItemNoQdComType(201, set.get());
    // sub-items do not end the walk; 202's first item does
    EXPECT_EQ(
        Cells(*set, kItemFields),
        (Rows{{"kept", "~", "~", "~", "~", "~", "~", "~", "~", "~", "~"},
              {"01", "体积", "1", "01", "201", "2010101\\1;2010102\\3,1;", "B\\300;H\\500;", "0", "-1", "A",
               "-1"},
              {"02", "模板", "1", "02", "201", "2010201\\2;2010204\\;", "厚\\20;", "0", "-1", "A", "-1"},
              {"03", "超高模板", "1", "03", "201", "", "", "0", "-1", "A", "-1"}}));

    user.ExpectMessageBox(L"获取附件尺寸出错!"); // 1301 has no attachment sizes
    auto pit = NewSet();
    control()->AddNewQdCalItemNoQdComType(1301, pit.get());
    EXPECT_EQ(Cells(*pit, {Q::id, Q::name, Q::Quantity}), (Rows{{"01", "挖土方", "13010101\\2;"}}));
}

TEST_F(QddeItems, AnItemSetOfQuotaModeHoldsTheItemsAsRowType3WithTheQuotaRules)
{
    ScriptedUser user;
    auto set = NewSet();
    control()->AddNewDeCalItemComType(201, set.get());
    EXPECT_EQ(Cells(*set, {Q::id, Q::RowType, Q::Quantity, Q::Index_qdtable}),
              (Rows{{"01", "3", "2010101\\2;2010102\\2;", "-1"},
                    {"02", "3", "2010201\\1;2010204\\;", "-1"},
                    {"03", "3", "", "-1"}}));
    // only an empty set takes them
    control()->AddNewDeCalItemComType(201, set.get());
    EXPECT_EQ(set->GetRowCount(), 3);
    const int column = Component(201, L"KZ1");
    auto byComponent = NewSet();
    control()->AddNewDeCalItem(column, byComponent.get());
    auto byComponentBill = NewSet();
    control()->AddNewQdCalItem_NoQd(column, byComponentBill.get());
    EXPECT_EQ(byComponent->GetRowCount(), 3);
    EXPECT_EQ(Cells(*byComponentBill, {Q::id, Q::RowType}), (Rows{{"01", "1"}, {"02", "1"}, {"03", "1"}}));
}

TEST_F(QddeItems, ATypeWithoutARuleBlockIsReportedAndGetsNoItems)
{
    {
        ScriptedUser user; // the log, no message
        auto set = NewSet();
        control()->AddNewQdCalItemNoQdComType(302, set.get());
        EXPECT_EQ(set->GetRowCount(), 0);
        const auto lines = ProjectLogLines(project.File(L"prject.log"));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("...30201 : " + Win32::ToAnsi(L"没有找到计算规则") + " \r"),
                  std::string::npos);
    }
    ScriptedUser user;
    user.ExpectMessageBox(L"查找计算规则出错!").ExpectMessageBox(L"查找计算规则出错!");
    auto set = NewSet();
    control()->AddNewDeCalItemComType(302, set.get());
    EXPECT_EQ(set->GetRowCount(), 0);
    const int beam = Component(302, L"KL1");
    control()->AddNewQdCalItem(beam);
    EXPECT_EQ(Stored(beam)->GetRowCount(), 0); // nothing stored
}

TEST_F(QddeItems, TypesWithoutCalculationItemsGetNothingFromAnyOperation)
{
    ScriptedUser user; // no message
    for (int type : {407, 701, 818, 1302})
    {
        const int comId = Component(type, L"X");
        auto set = NewSet();
        control()->AddNewQdCalItemNoQdComType(type, set.get());
        control()->AddNewQdCalItem_NoQd(comId, set.get());
        control()->AddNewDeCalItemComType(type, set.get());
        control()->AddNewDeCalItem(comId, set.get());
        control()->AddNewQdCalItem(comId);
        EXPECT_EQ(set->GetRowCount(), 0) << type;
        EXPECT_EQ(Stored(comId)->GetRowCount(), 0) << type;
    }
    EXPECT_FALSE(std::filesystem::exists(project.File(L"prject.log")));
}

TEST_F(QddeItems, ANewComponentGetsItsItemsAndTheDefaultBillsOfItsType)
{
    ScriptedUser user;
    const int column = Component(201, L"KZ1");
    CTiming::ClearRecords();
    control()->AddNewQdCalItem(column);
    auto set = Stored(column);
    // A further bill of an item stands directly after the item, before the bill of it
    // inserted earlier; the bill of 超高模板 has no key and is none.
    EXPECT_EQ(Cells(*set, kBillFields),
              (Rows{{"01", "体积", "1", "01", "~", "~", "~", "~", "~"},
                    {"0102", "01", "2", "02", "010502002", "异形柱", "m3", "项目特征", "010502002"},
                    {"010201", "01", "3", "01", "~", "~", "~", "体积", "~"},
                    {"0101", "01", "2", "01", "010502001", "矩形柱", "m3", "项目特征", "010502001"},
                    {"010101", "01", "3", "01", "~", "~", "~", "体积", "~"},
                    {"010102", "02", "3", "02", "~", "~", "~", "模板", "~"},
                    {"02", "模板", "1", "02", "~", "~", "~", "~", "~"},
                    {"0201", "02", "2", "01", "011702002", "矩形柱模板", "m2", "项目特征", "011702002"},
                    {"020101", "02", "3", "01", "~", "~", "~", "模板", "~"},
                    {"03", "超高模板", "1", "03", "~", "~", "~", "~", "~"}}));
    // bills take the bill rules of their item, items under them the quota rules
    EXPECT_EQ(
        Cells(*set, {Q::Quantity, Q::Sections, Q::EditMode, Q::RationRow, Q::Formulas, Q::Index_qdtable})[3],
        (std::vector<std::string>{"2010101\\1;2010102\\3,1;", "B\\300;H\\500;", "0", "-1", "A", "-1"}));
    EXPECT_EQ(Cells(*set, {Q::Quantity, Q::Sections})[4],
              (std::vector<std::string>{"2010101\\2;2010102\\2;", "B\\300;H\\500;"}));
    // AddNewQdCalItem leaves Index_qdtable of its items unwritten
    EXPECT_EQ(Cells(*set, {Q::Index_qdtable})[0], (std::vector<std::string>{"~"}));
    // features: an indexed bill keeps the type's special variables, the others keep no value
    EXPECT_EQ(Features(*set, 4), (Rows{{"混凝土种类", ""}, {"混凝土强度等级", "砼强度"}}));
    EXPECT_EQ(Features(*set, 2), (Rows{{"部位", ""}}));
    EXPECT_EQ(Features(*set, 8), (Rows{{"支撑高度", ""}}));

    int probes = 0;
    for (const auto& r : CTiming::Records())
        probes += r.group == _T("AddNewQdDe") &&
                  (r.name == _T("AddNewQdCalItem") || r.name == _T("AddNewQdCalItem::默认"));
    EXPECT_EQ(probes, 2);

    // a component that has items keeps them as they are
    control()->AddNewQdCalItem(column);
    EXPECT_EQ(Stored(column)->GetRowCount(), 10);
}

TEST_F(QddeItems, TheSerialOfABillIsTwoDigits)
{
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(zvtest::MakeDataBase(BillLibrary(),
                                         "INSERT INTO qd_defaultvalue (comtype, itemname, qdkey, "
                                         "itemnames) VALUES (201, '超高模板', '011702002', '');"));
    ScriptedUser user;
    const int column = Component(201, L"KZ1");
    control()->AddNewQdCalItem(column);
    auto set = Stored(column);
    std::vector<std::string> ids, codes;
    for (int row = 1; row <= set->GetRowCount(); ++row)
        if (set->GetAsString(Q::name, row) == L"03" && set->GetAsInteger(Q::RowType, row) == QddeRowType_QD)
        {
            ids.push_back(zvtest::Utf8(set->GetAsString(Q::id, row)));
            codes.push_back(zvtest::Utf8(set->GetAsString(Q::DECode, row)));
        }
    // the bills of the last item are appended in their order
    EXPECT_EQ(ids, (std::vector<std::string>{"0301", "0302", "0303", "0304", "0305", "0306", "0307", "0308",
                                             "0309", "0310"}));
    EXPECT_EQ(codes[1], "02");
}

TEST_F(QddeItems, ABillWithoutFeaturesOrItsItemRowWritesNothingAndItsRowGoes)
{
    ScriptedUser user;
    auto set = CalItems();
    const Rows before = Cells(*set, kItemFields);
    CStringArray names;
    names.Add(L"体积");
    // no features for the bill, no such item row, an item row out of range
    for (int itemRow : {1, 0, 9})
    {
        const int billRow = set->InsertRow(2);
        control()->Insert2QdDataSet(set.get(), itemRow == 1 ? L"010503002" : L"010502001", itemRow, billRow,
                                    names, L"0101");
        EXPECT_EQ(Cells(*set, kItemFields), before) << itemRow;
    }
    // a row that already holds something is never taken for the blank bill row
    control()->Insert2QdDataSet(set.get(), L"010503002", 1, 2, names, L"0101");
    EXPECT_EQ(Cells(*set, kItemFields), before);
    control()->Insert2QdDataSet(nullptr, L"010502001", 1, 2, names, L"0101");
}

TEST_F(QddeItems, ABillsItemsGoAfterItAndTakeTheRulesOfTheItemOfTheirName)
{
    ScriptedUser user;
    auto set = CalItems();
    CStringArray names;
    names.Add(L"模板");
    names.Add(L"无此项");
    const int billRow = set->InsertRow(0); // the last row: its items are appended
    control()->Insert2QdDataSet(set.get(), L"010502002", 3, billRow, names, L"0301");
    EXPECT_EQ(
        Cells(*set, {Q::id, Q::name, Q::RowType, Q::DECode, Q::ComType, Q::subname, Q::Quantity, Q::Unit})
            .back(),
        (std::vector<std::string>{"030102", "~", "3", "02", "201", "无此项", "~", "~"}));
    EXPECT_EQ(
        Cells(*set, {Q::id, Q::name, Q::RowType, Q::DECode, Q::Quantity, Q::Sections, Q::RationRow})[4],
        (std::vector<std::string>{"030101", "02", "3", "01", "2010201\\1;2010204\\;", "厚\\20;", "-1"}));
    // the bill's unit: the library has none, so the first sub-item of item 03 would give it;
    // 03 has no sub-items
    EXPECT_EQ(Cells(*set, {Q::id, Q::Unit, Q::Quantity})[3], (std::vector<std::string>{"0301", "", ""}));
}

TEST_F(QddeItems, ACustomisedBillComesWithItsFeaturesAndItsQuotasUnderItsFirstItem)
{
    ScriptedUser user;
    CQDAttTable features;
    features.InitFieldStr();
    const int f = features.InsertRow(0);
    features.SetAsString(CQDAttTable::CFieldInfo::m_parmname, f, L"部位");
    features.SetAsString(CQDAttTable::CFieldInfo::m_parmvalue, f, L"内墙");
    CString xml;
    features.SaveDataSetXMLBuf(xml);
    CConnect_sqlite* db = CConnectManager::Instance()->GetConnectCtrl(0);
    ASSERT_EQ(db->ExecuteSQL(L"INSERT INTO qdde_customize (nodeid, qdde_code, qdde_name, qdde_unit, "
                             L"qdde_att_content) VALUES ('C1', '010502009', '自定义柱', 'm3', ?1)",
                             {xml}),
              1);
    ASSERT_EQ(db->ExecuteSQL(L"INSERT INTO qdde_customize (nodeid, qdde_code, qdde_name, qdde_unit) VALUES "
                             L"('C1', '5-11', '矩形柱', '10m3'), ('C1', '5-99', '未知', '10m3'), "
                             L"('C2', '010502010', '只有清单', '')"),
              1);
    CProject_QddeCustomizeTable bill(db);
    ASSERT_EQ(bill.OpenNode(L"C1"), 1);

    auto set = CalItems();
    CStringArray names;
    names.Add(L"体积");
    names.Add(L"模板");
    control()->Insert2QdDataSet(set.get(), L"C1", 1, set->InsertRow(2), names, L"0101", &bill);
    EXPECT_EQ(
        Cells(*set, {Q::id, Q::name, Q::RowType, Q::DECode, Q::DEID, Q::DEName, Q::Unit, Q::RationRow,
                     Q::NodeID, Q::Quantity}),
        (Rows{
            {"01", "体积", "1", "01", "~", "~", "~", "-1", "~", "2010101\\1;2010102\\3,1;"},
            {"0101", "01", "2", "01", "010502009", "自定义柱", "m3", "-1", "C1", "2010101\\1;2010102\\3,1;"},
            {"010101", "01", "3", "01", "~", "~", "~", "-1", "~", "2010101\\2;2010102\\2;"},
            {"01010101", "01", "4", "01", "5-11", "矩形柱", "10m3", "4", "~", "2010101\\2;2010102\\2;"},
            {"01010102", "01", "4", "02", "5-99", "未知", "10m3", "0", "~", "2010101\\2;2010102\\2;"},
            {"010102", "02", "3", "02", "~", "~", "~", "-1", "~", "2010201\\1;2010204\\;"},
            {"02", "模板", "1", "02", "~", "~", "~", "-1", "~", "2010201\\2;2010204\\;"},
            {"03", "超高模板", "1", "03", "~", "~", "~", "-1", "~", ""}}));
    EXPECT_EQ(Features(*set, 2), (Rows{{"部位", "内墙"}})); // as the bill has them, unfiltered

    // a customised bill of one row has no quotas; without one nothing is written
    CProject_QddeCustomizeTable single(db);
    ASSERT_EQ(single.OpenNode(L"C2"), 1);
    auto other = CalItems();
    control()->Insert2QdDataSet(other.get(), L"C2", 1, other->InsertRow(2), names, L"0101", &single);
    EXPECT_EQ(other->GetRowCount(), 6);
    EXPECT_EQ(Cells(*other, {Q::RowType}), (Rows{{"1"}, {"2"}, {"3"}, {"3"}, {"1"}, {"1"}}));
    CProject_QddeCustomizeTable none(db);
    ASSERT_EQ(none.OpenNode(L"C9"), 1);
    control()->Insert2QdDataSet(other.get(), L"C9", 1, other->InsertRow(2), names, L"0101", &none);
    control()->Insert2QdDataSet(other.get(), L"C9", 1, other->InsertRow(2), names, L"0101", nullptr);
    EXPECT_EQ(other->GetRowCount(), 6);
}
