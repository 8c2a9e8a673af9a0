// The rule texts of calculation items: attachment sizes from the attachment-size table,
// calculation rules from the rule table and the rule ini files the project names.
//
// Invariants: a text holds exactly the rows of its item, in table order; a rule keeps only
// the choices that its sub-item offers; what cannot be found is reported as the user
// would need it and gives the empty text.
#include "QddeFixture.h"

#include "UtilityOps/CTiming.h"

using zvtest::ScriptedUser;

class RuleText : public QddeFixture
{
protected:
    CGJ_UIControl* control() { return CGJ_UIControl::Instance(); }
};

TEST_F(RuleText, AttachmentSizesAreTheRowsOfTheItemWithoutItsHeading)
{
    ScriptedUser user;
    EXPECT_EQ(control()->GetFJCCDataSet_String(L"201", L"20101"), CString(L"B\\300;H\\500;"));
    EXPECT_EQ(control()->GetFJCCDataSet_String(L"201", L"20102"), CString(L"厚\\20;"));
    EXPECT_EQ(control()->GetFJCCDataSet_String(L"201", L"20103"), CString()); // no rows: to the end, ""
}

TEST_F(RuleText, ATypeWithoutAttachmentSizesIsReportedUnlessItNeedsNone)
{
    for (const wchar_t* type : {L"302", L"1301"})
    {
        ScriptedUser user;
        user.ExpectMessageBox(L"获取附件尺寸出错!");
        EXPECT_EQ(control()->GetFJCCDataSet_String(type, CString(type) + L"01"), CString());
    }
    ScriptedUser quiet;
    for (const wchar_t* type : {L"319", L"410", L"610"})
        EXPECT_EQ(control()->GetFJCCDataSet_String(type, CString(type) + L"01"), CString());
}

TEST_F(RuleText, CalculationRulesAreTheSubItemsWithTheirRulesFromTheChosenFile)
{
    ScriptedUser user;
    CTiming::ClearRecords();
    // 2010102 offers 1, 2 and 3: of the bill rule "3,5,1" it keeps 3 and 1
    EXPECT_EQ(control()->GetJSGZDataSet_String(L"201", L"20101", 1), CString(L"2010101\\1;2010102\\3,1;"));
    EXPECT_EQ(control()->GetJSGZDataSet_String(L"201", L"20101", 0), CString(L"2010101\\2;2010102\\2;"));
    // a sub-item other than 01 may be without a rule
    EXPECT_EQ(control()->GetJSGZDataSet_String(L"201", L"20102", 1), CString(L"2010201\\2;2010204\\;"));
    EXPECT_EQ(control()->GetJSGZDataSet_String(L"201", L"20103", 1), CString());
    // the rules of 1301's sub-items are in section 1301
    EXPECT_EQ(control()->GetJSGZDataSet_String(L"1301", L"130101", 1), CString(L"13010101\\2;"));
    EXPECT_EQ(control()->GetJSGZDataSet_String(L"1301", L"130101", 0), CString(L"13010101\\1;"));
    int probes = 0;
    for (const auto& r : CTiming::Records())
        probes += r.name == _T("CGJ_UIControl::GetJSGZDataSet_String") && r.group == _T("CGJ_UIControl");
    EXPECT_EQ(probes, 6);
}

TEST_F(RuleText, AFirstSubItemWithoutARuleIsReportedAndStillListed)
{
    WriteRules("清单计算规则/13清单规则.ini", {{L"201", L"2010101", L""}});
    ScriptedUser user;
    user.ExpectMessageBox(L"错误:构件类型:框架柱,201,计算项目:2010101,默认计算方式没有找到!");
    EXPECT_EQ(control()->GetJSGZDataSet_String(L"201", L"20101", 1), CString(L"2010101\\;2010102\\3,1;"));
}

TEST_F(RuleText, WithoutARuleBlockTheRulesAreReportedAndEmpty)
{
    ScriptedUser user;
    user.ExpectMessageBox(L"查找计算规则出错!").ExpectMessageBox(L"查找计算规则出错!");
    EXPECT_EQ(control()->GetJSGZDataSet_String(L"302", L"30201", 1), CString());
    EXPECT_EQ(control()->GetSwlDataSet_String(L"302", L"30201", 1), CString());
}

TEST_F(RuleText, WithoutABillRuleFileEachSubItemIsReported)
{
    CAccessProject_ProjectInfoTable().SetProjectInfo_ParmValue(
        CAccessProject_ProjectInfoTable::CalRuleOfQDParm, L"");
    ScriptedUser user;
    user.ExpectMessageBox(L"指定清单计算规则路径找不到!")
        .ExpectMessageBox(L"默认计算方式没有找到!")
        .ExpectMessageBox(L"指定清单计算规则路径找不到!");
    EXPECT_EQ(control()->GetJSGZDataSet_String(L"201", L"20101", 1), CString(L"2010101\\;2010102\\;"));
}

TEST_F(RuleText, ThePhysicalQuantityRulesComeFromTheirOwnTableAndFile)
{
    ScriptedUser user;
    CTiming::ClearRecords();
    EXPECT_EQ(control()->GetSwlDataSet_String(L"201", L"20101", 0), CString(L"2010101\\3;2010102\\2;"));
    for (const auto& r : CTiming::Records())
        EXPECT_NE(r.name, CString(_T("CGJ_UIControl::GetJSGZDataSet_String")));
}

TEST_F(RuleText, ARuleKeepsTheChoicesItsSubItemOffers)
{
    struct Case
    {
        const wchar_t* parmId;
        const wchar_t* defValue;
        const wchar_t* listData;
        const wchar_t* rule;
        const wchar_t* kept;
    };
    const Case cases[] = {
        {L"2010102", L"1", L"2,3", L"3,5,1", L"3,1"},
        {L"2010102", L"1", L"2,3", L"1,5", L"1,"}, // the separator goes by the place in the rule read
        {L"2010102", L"", L"2", L"2,2", L"2,"},    // a repeated choice needs a repeated offer
        {L"2010102", L"1", L"1", L"1,1", L"1,1"},
        {L"2010102", L"", L"", L"1,2", L""},
        {L"2010102", L"1", L"2", L"", L""},
        {L"2010101", L"", L"", L"3,5,1", L"3,5,1"}, // sub-items 01 and 04 keep their rule whole
        {L"2010104", L"", L"", L"3,5", L"3,5"},
        {L"13010203", L"1", L"", L"1,9", L"1,"},
    };
    for (const Case& c : cases)
    {
        CString rule = c.rule;
        EXPECT_EQ(control()->ReFreshRuleInfo(c.parmId, c.defValue, c.listData, rule), 1);
        EXPECT_EQ(rule, CString(c.kept))
            << zvtest::Utf8(std::wstring(c.parmId)) << " " << zvtest::Utf8(std::wstring(c.rule));
    }
}
