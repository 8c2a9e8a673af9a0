// The drawing consistency report. Invariants: each component entity that disagrees with
// the components table gets one line in the error log (code 11) in the format of its case,
// in model-space order; entities the refresh does not bind are never reported; the user
// sees how many entities are wrong, summed over floors; nothing is changed.
#include "ComIdDrawingFixture.h"

#include <map>

using namespace zvtest;

namespace
{
const unsigned long kReportCode = 11;

// Filtering by code keeps other entries of the shared log, such as file errors, out of the
// comparison, while the order of logging is kept for the tests that compare whole lists.
std::vector<std::wstring> ReportLines()
{
    return LoggedTexts(kReportCode);
}

// Replaces the first "{h}" with the handle text.
std::wstring WithHandle(std::wstring line, const std::wstring& handle)
{
    // The 3 passed to replace is the length of "{h}", so with the handle "2A" the text "句柄:{h}
    // 构件ID" becomes "句柄:2A 构件ID". A line without the mark comes back unchanged. The parameter is a
    // copy, so the case table keeps its template.
    size_t at = line.find(L"{h}");
    return at == std::wstring::npos ? line : line.replace(at, 3, handle);
}
} // namespace

class ConsistencyReport : public ComIdDrawingFixture
{
protected:
    // Two more components that the cases lean on. 511 is of type 302, so drawing it as 201 gives
    // "201 To 302". 541 gives floor 1 the name KZ3, which makes that name a known one that belongs
    // to another component than 501.
    void AddFloors() override { project.AddComponent(511, 302, 1, L"KL1").AddComponent(541, 201, 1, L"KZ3"); }
};

TEST_F(ConsistencyReport, EachCaseHasItsLineAndWhatTheRefreshDoesNotBindIsNeverReported)
{
    using K = ComponentSpec;
    struct Case
    {
        // More than a label: the loop compares it with "agrees" and "a sub-entity" to link those
        // two entities, so rewording either text there means changing the loop too.
        const char* what;
        ComponentSpec spec;
        const wchar_t* line; // nullptr: not reported
    };
    // The order of the rows is the order in model space and so the order of the expected lines.
    // "agrees" has to stand before "a sub-entity", which becomes part of it. An entity wrong in
    // two ways still gets one line: 511 drawn as 201 also bears the name KZ3 where the table has
    // KL1, and just the type is reported.
    const Case cases[] = {
        {"agrees", {K::Entity, 201, 501, L"首层柱", L"KZ"}, nullptr},
        {"the table's type differs",
         {K::Entity, 201, 511, L"KZ3", L"KZ"},
         L"句柄:{h} 构件ID:511 构件类型:201 To 302 楼层:1 错误类型:构件类型不对应"},
        {"no row of its id",
         {K::Entity, 201, 99999, L"首层柱", L"KZ"},
         L"句柄:{h} 构件ID:99999 构件类型:201 To 0 楼层:0 错误类型:构件类型不对应"},
        {"another floor's component",
         {K::Entity, 201, 502, L"2层柱", L"KZ"},
         L"句柄:{h} 构件ID:502 构件类型:201 楼层:1 To 2 错误类型:楼层不对应"},
        {"no name",
         {K::Entity, 201, 501, L"", L"KZ"},
         L"获取构件名称失败:ComType:201,Handle:{h},没有办法获取构件名称"},
        {"a name the floor does not have",
         {K::Entity, 201, 501, L"无此名", L"KZ"},
         L"句柄:{h} 构件ID:501 构件类型:201 构件名称:无此名  错误类型:构件名称搜索失败!"},
        {"the name of another component",
         {K::Entity, 201, 501, L"KZ3", L"KZ"},
         L"句柄:{h} 构件ID:501 构件类型:201 构件名称:KZ3 To 首层柱  错误类型:构件名称对应失败!"},
        {"a locked layer",
         {K::Entity, 201, 502, L"2层柱", L"KZ-锁"},
         L"句柄:{h} 构件ID:502 构件类型:201 楼层:1 To 2 错误类型:楼层不对应"},
        {"a beam that agrees", {K::Beam, 302, 511, L"KL1", L"KL"}, nullptr},
        {"a support", {K::Support, 302, 99999, L"KL1", L""}, nullptr},
        {"type 1001", {K::Entity, 1001, 99999, L"X", L"X1001"}, nullptr},
        {"type 301", {K::Entity, 301, 99999, L"X", L"X301"}, nullptr},
        {"a floor finish with a negative id", {K::Entity, 702, -5, L"地面1", L"DM"}, nullptr},
        {"an unknown layer", {K::Entity, 201, 99999, L"X", L"未知层"}, nullptr},
        {"a type without operator", {K::Entity, 1450, 99999, L"X", L"WCZ"}, nullptr},
        {"no id", {K::Entity, 201, std::nullopt, L"首层柱", L"KZ"}, nullptr},
        {"a sub-entity", {K::Entity, 201, 99999, L"X", L"KZ"}, nullptr},
    };
    TestDrawing d;
    std::vector<std::wstring> expected;
    AcDbObjectId whole;
    for (const Case& c : cases)
    {
        const AcDbObjectId id = d.Add(c.spec);
        if (std::string(c.what) == "agrees")
            whole = id;
        if (std::string(c.what) == "a sub-entity")
            d.MakePartOf(id, whole);
        // The handle exists once the entity has been added, so the expected line can't be
        // completed in the table itself.
        if (c.line)
            expected.push_back(WithHandle(c.line, HandleText(id.handle())));
    }
    d.LockLayer(L"KZ-锁");
    StartManager(L"1");
    const auto before = ModelSpace(d.Db());

    // Starting at -1 tells assigning from adding: seven of the seventeen cases have a line, so the
    // result must be 7, where adding to the start value would give 6.
    int count = -1;
    EXPECT_EQ(mgr->CheckDwgCADGj(1, d.Db(), count), 1);

    EXPECT_EQ(ReportLines(), expected);
    EXPECT_EQ(count, (int)expected.size());
    const auto after = ModelSpace(d.Db());
    // Stops the test on a lost or extra entity, since the loop below indexes both lists with the
    // same i.
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_TRUE(after[i].comId == before[i].comId && after[i].name == before[i].name) << i;
}

TEST_F(ConsistencyReport, AnAgreeingDrawingLeavesTheCountAndNoDrawingAtAllGivesZero)
{
    TestDrawing d;
    d.Add({ComponentSpec::Entity, 201, 501, L"首层柱", L"KZ"});
    StartManager(L"1");
    // A drawing without errors does not write the count, so the 7 survives. Whoever calls this
    // must set the variable first and can't read a zero as the answer.
    int count = 7;
    EXPECT_EQ(mgr->CheckDwgCADGj(1, d.Db(), count), 1);
    EXPECT_EQ(count, 7);
    AcDbDatabase empty(false, true); // no model space
    EXPECT_EQ(mgr->CheckDwgCADGj(1, &empty, count), 0);
    EXPECT_TRUE(ReportLines().empty());
}

TEST_F(ConsistencyReport, TheCurrentDrawingIsClearAfterARefresh)
{
    // One entity agrees and three do not: 502 belongs to floor 2, 旧名 is not a name of floor 1, and
    // 99999 has no row. That makes the 3 in the message box.
    WriteDrawing(project.File(L"1F.dwg"), {{ComponentSpec::Entity, 201, 501, L"首层柱", L"KZ"},
                                           {ComponentSpec::Entity, 201, 502, L"KZ3", L"KZ"},
                                           {ComponentSpec::Entity, 201, 501, L"旧名", L"KZ"},
                                           {ComponentSpec::Entity, 201, 99999, L"KZ新", L"KZ"}});
    StartManager(L"1");
    ArxHost::SetApplicationContext(true);
    UserOpens(L"1F.dwg");
    CSLComponentManager::Instance()->SetCurFloorID(1);
    user.ExpectMessageBox(L" 3 错误构件");
    EXPECT_EQ(mgr->CheckCurDWG_CADGJ(), 1);
    EXPECT_EQ(ReportLines().size(), 3u);

    CFloorDwg_Control::CUpdataInfo info;
    info.m_arrFloorId.Add(1);
    info.m_bUpdateFromDb = 1;
    // The refresh takes no arguments, so its floor list has to be stored here before it is
    // started.
    mgr->SetUpdataAllFloorInfo(info);
    mgr->ReFreshComIDAllFloor();
    // The three lines of the first check would otherwise still be in the log and spoil the empty
    // report expected below.
    ZvCls::oth::CErrLog::Instance()->Clear();

    EXPECT_EQ(mgr->CheckCurDWG_CADGJ(), 1); // no message box: the user would fail the test
    EXPECT_TRUE(ReportLines().empty());
}

TEST_F(ConsistencyReport, OverAllFloorsTheUserSeesTheSumOfTheirCounts)
{
    // floor 1 open in the editor, the others read from their files
    WriteDrawing(project.File(L"1F.dwg"), {{ComponentSpec::Entity, 201, 502, L"2层柱", L"KZ"}});
    WriteDrawing(project.File(L"2F.dwg"), {{ComponentSpec::Entity, 201, 503, L"3层柱", L"KZ"},
                                           {ComponentSpec::Entity, 201, 99999, L"X", L"KZ"}});
    StartManager(L"1");
    ArxHost::SetApplicationContext(true);
    UserOpens(L"1F.dwg");
    const std::string file2 = ReadBytes(project.File(L"2F.dwg"));
    // One error from 1F.dwg and two from 2F.dwg, shown in a single box after all floors and not in
    // one box per floor.
    user.ExpectMessageBox(L" 3 错误构件");
    EXPECT_EQ(mgr->CheckAllDwgCADGj(), 1);
    const auto lines = ReportLines();
    ASSERT_EQ(lines.size(), 3u);
    // the floors in the table's order, each drawing as its own floor's
    EXPECT_NE(lines[0].find(L"构件ID:502 构件类型:201 楼层:1 To 2"), std::wstring::npos);
    EXPECT_NE(lines[1].find(L"构件ID:503 构件类型:201 楼层:2 To 3"), std::wstring::npos);
    EXPECT_NE(lines[2].find(L"构件ID:99999"), std::wstring::npos);
    // Equal bytes show that a drawing checked from its file is not written back.
    EXPECT_EQ(ReadBytes(project.File(L"2F.dwg")), file2);
    // The title list still holds 1F.dwg alone, so the other floors were checked without opening
    // documents for them.
    EXPECT_EQ(OpenTitles(), (std::vector<std::wstring>{L"1F.dwg"}));
}
