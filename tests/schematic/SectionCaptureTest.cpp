// The interactive captures of an own-drawn section, answered as a user would at the
// command line. Invariants: the capture holds the document lock throughout and the click
// filter only while the keyword is asked; a cancel at any prompt ends it with 0, storing
// nothing; lines drawn with the tool are gone once they were analysed, selected entities
// stay; the component layers of kind 1001 are out of sight only while the user selects;
// a capture that stored nothing never answers 1.
#include "CaptureFixture.h"

using namespace zvtest;
using ArxHost::PromptReply;

TEST_F(SectionCapture, DrawingWithTheToolStoresTheSectionAndErasesTheLines)
{
    user.ExpectPrompt(kName, PromptReply::Typed(L"异形柱")).ExpectPrompt(kKeyword, PromptReply::Typed(L"n"));
    UserDraws({P(1000, 1000), P(1300, 1000), P(1300, 1500), P(1000, 1500)});
    // While picking the insertion point the user types an offset of (50, 50).
    user.ExpectPrompt(kInsert,
                      [](const ArxHost::PromptRecord&)
                      {
                          CManagePtOffset::Instance()->SetPtOffset(50, 50);
                          return PromptReply::Picked(P(1100, 1200));
                      });

    ASSERT_EQ(section.DrawVector(outId, 1), 1);
    EXPECT_EQ(outId, OWN_VECTOR_ID_BASE);
    EXPECT_EQ(section.InsertPoint(), P(1150, 1250));
    // The section measured from its insertion point.
    EXPECT_EQ(section.ChainX(), (std::vector<ChainEntry>{{L"B1", 1000, 1150}, {L"B2", 1150, 1300}}));
    EXPECT_EQ(section.TopNames(), L"H2;");
    EXPECT_EQ(Query("SELECT vectorid, comtype, name FROM vectorgraph"),
              (Rows{{"10000000", "201", "异形柱"}}));
    EXPECT_EQ(Erased(), (std::vector<bool>{true, true, true, true}));
    // The offset was used once and forgotten.
    double dx = -1, dy = -1;
    CManagePtOffset::Instance()->GetPtOffset(dx, dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(CManagePtOffset::Instance()->IsDlgVisible(), 0);
    EXPECT_EQ(ArxHost::GraphicsFlushes(), 1);
    EXPECT_EQ(ArxHost::DisplayUpdates(), 1);

    // The document stayed locked throughout; clicks were filtered at the keyword only.
    const auto& asked = ArxHost::Prompts();
    ASSERT_EQ(asked.size(), 8u);
    for (const ArxHost::PromptRecord& p : asked)
        EXPECT_GE(p.documentLocks, 1) << Utf8(p.prompt);
    EXPECT_EQ(asked[1].windowFilters, asked[0].windowFilters + 1);
    EXPECT_EQ(asked[2].windowFilters, asked[0].windowFilters);
    EXPECT_EQ(asked[7].windowFilters, asked[0].windowFilters);
    EXPECT_EQ(asked[1].keywords, L"Y N");
    EXPECT_EQ(ArxHost::LockCount(doc), 0);
}

TEST_F(SectionCapture, EnterAtTheKeywordSelectsAndTheSelectedEntitiesStay)
{
    // An axis line of kind 1001 crosses the outline: it is out of sight while the user
    // selects, so that a window over the section cannot take it.
    CAccessProject_LayerInfoTable::CLayerInfo axis;
    axis.m_nFloorID = 1;
    axis.m_nComType = 1001;
    axis.m_strLayer = L"AXIS";
    ASSERT_EQ(CAccessProject_LayerInfoTable().AddLayerInfo(axis), 1);
    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(Db()->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbLayerTableRecord;
    record->setName(L"AXIS");
    ASSERT_EQ(table->add(record), Acad::eOk);
    record->close();
    table->close();
    AcDbObjectIdArray picked = Rectangle300x500At(0, 0);
    picked.append(AddLine(P(150, -100), P(150, 600), L"AXIS"));
    auto axisIsOff = [this]
    {
        AcDbLayerTable* t = nullptr;
        AcDbLayerTableRecord* r = nullptr;
        Db()->getLayerTable(t, AcDb::kForRead);
        t->getAt(L"AXIS", r, AcDb::kForRead);
        const bool off = r->isOff();
        r->close();
        t->close();
        return off;
    };

    user.ExpectPrompt(kName, PromptReply::Typed(L"墙"))
        .ExpectPrompt(kKeyword, PromptReply::Enter())
        .ExpectPrompt(kSelect,
                      [&](const ArxHost::PromptRecord&)
                      {
                          EXPECT_TRUE(axisIsOff());
                          return PromptReply::Selected(picked);
                      })
        .ExpectPrompt(kInsert, PromptReply::Picked(P(0, 0)));
    CZVUI_Context::Instance()->SetSoftRunMode(1);
    ASSERT_EQ(section.DrawVector(outId, 0), 1);
    EXPECT_EQ(outId, OWN_VECTOR_ID_BASE + 1);
    // A rectangle, not halves of one: the axis line was not taken.
    EXPECT_EQ(section.ChainX(), (std::vector<ChainEntry>{{L"B1", 0, 300}}));
    EXPECT_FALSE(axisIsOff());
    EXPECT_EQ(Erased(), (std::vector<bool>{false, false, false, false, false}));
}

struct CancelCase
{
    const char* what;
    std::vector<std::pair<const wchar_t*, PromptReply>> replies;
    std::vector<bool> erased; // the model space afterwards
};

void PrintTo(const CancelCase& c, std::ostream* os)
{
    *os << c.what;
}

class SectionCaptureCancelled : public SectionCapture, public ::testing::WithParamInterface<CancelCase>
{
};

TEST_P(SectionCaptureCancelled, EndsWithZeroStoringNothing)
{
    const CancelCase& c = GetParam();
    Rectangle300x500At(0, 0); // ready for a selection
    for (const auto& [prompt, reply] : c.replies)
        user.ExpectPrompt(prompt, reply);
    EXPECT_EQ(section.DrawVector(outId, 1), 0);
    EXPECT_EQ(outId, -7);
    EXPECT_EQ(Stored(), 0u);
    EXPECT_TRUE(user.MessageBoxes().empty());
    EXPECT_EQ(Erased(), c.erased);
    EXPECT_EQ(ArxHost::LockCount(doc), 0);
}

namespace
{
const PromptReply kCancel = PromptReply::Cancel();
const std::vector<bool> kUntouched{false, false, false, false};

std::vector<std::pair<const wchar_t*, PromptReply>>
AfterDrawing(std::vector<std::pair<const wchar_t*, PromptReply>> tail)
{
    std::vector<std::pair<const wchar_t*, PromptReply>> r = {
        {kName, PromptReply::Typed(L"柱")},        {kKeyword, PromptReply::Typed(L"N")},
        {kFirst, PromptReply::Picked(P(0, 0))},    {kNext, PromptReply::Picked(P(100, 0))},
        {kNext, PromptReply::Picked(P(100, 100))}, {kNext, PromptReply::Typed(L"C")}};
    r.insert(r.end(), tail.begin(), tail.end());
    return r;
}
} // namespace

INSTANTIATE_TEST_SUITE_P(
    AtEachPrompt, SectionCaptureCancelled,
    ::testing::Values(
        CancelCase{"at the name", {{kName, kCancel}}, kUntouched},
        CancelCase{"at the keyword", {{kName, PromptReply::Typed(L"柱")}, {kKeyword, kCancel}}, kUntouched},
        CancelCase{"by an error at the keyword",
                   {{kName, PromptReply::Typed(L"柱")}, {kKeyword, PromptReply::WithStatus(RTERROR)}},
                   kUntouched},
        CancelCase{
            "at the tool's first point",
            {{kName, PromptReply::Typed(L"柱")}, {kKeyword, PromptReply::Typed(L"N")}, {kFirst, kCancel}},
            kUntouched},
        CancelCase{"in the tool after two lines, which the tool takes back",
                   {{kName, PromptReply::Typed(L"柱")},
                    {kKeyword, PromptReply::Typed(L"N")},
                    {kFirst, PromptReply::Picked(P(0, 0))},
                    {kNext, PromptReply::Picked(P(100, 0))},
                    {kNext, PromptReply::Picked(P(100, 100))},
                    {kNext, kCancel}},
                   {false, false, false, false, true, true}},
        CancelCase{"at the insertion point after drawing: the lines stay unanalysed",
                   AfterDrawing({{kInsert, kCancel}}),
                   {false, false, false, false, false, false, false}},
        CancelCase{"by Enter at the insertion point",
                   AfterDrawing({{kInsert, PromptReply::Enter()}}),
                   {false, false, false, false, false, false, false}},
        CancelCase{
            "at the selection",
            {{kName, PromptReply::Typed(L"柱")}, {kKeyword, PromptReply::Typed(L"Y")}, {kSelect, kCancel}},
            kUntouched},
        CancelCase{"by selecting nothing",
                   {{kName, PromptReply::Typed(L"柱")},
                    {kKeyword, PromptReply::Enter()},
                    {kSelect, PromptReply::Enter()}},
                   kUntouched}));

TEST_F(SectionCapture, CancellingTheInsertionPointAfterSelectingKeepsTheSelection)
{
    const AcDbObjectIdArray picked = Rectangle300x500At(0, 0);
    user.ExpectPrompt(kName, PromptReply::Typed(L"柱"))
        .ExpectPrompt(kKeyword, PromptReply::Typed(L"y"))
        .ExpectPrompt(kSelect, PromptReply::Selected(picked))
        .ExpectPrompt(kInsert, PromptReply::Cancel());
    EXPECT_EQ(section.DrawVector(outId, 1), 0);
    EXPECT_EQ(outId, -7);
    EXPECT_EQ(Stored(), 0u);
    EXPECT_EQ(Erased(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(SectionCapture, ASelectionThatBoundsNoSectionIsToldApart)
{
    const AcDbObjectId column =
        AppendEntity(Db(), new CZvAcEntity(201, L"KZ1")); // no line, arc or polyline among them
    AcDbObjectIdArray open;
    open.append(AddLine(P(0, 0), P(100, 0)));
    open.append(AddLine(P(100, 0), P(100, 100)));
    AcDbObjectIdArray onlyColumn;
    onlyColumn.append(column);
    user.ExpectPrompt(kName, PromptReply::Typed(L"柱"))
        .ExpectPrompt(kKeyword, PromptReply::Enter())
        .ExpectPrompt(kSelect, PromptReply::Selected(onlyColumn))
        .ExpectMessageBox(L"截面不合法!")
        .ExpectPrompt(kName, PromptReply::Typed(L"柱"))
        .ExpectPrompt(kKeyword, PromptReply::Enter())
        .ExpectPrompt(kSelect, PromptReply::Selected(open))
        .ExpectMessageBox(L"截面不封闭!");
    EXPECT_EQ(section.DrawVector(outId, 1), 0);
    EXPECT_EQ(section.DrawVector(outId, 1), 0);
    EXPECT_EQ(outId, -7);
    for (const ShownRecord& box : user.MessageBoxes())
        EXPECT_EQ(box.type & MB_ICONMASK, (UINT)MB_ICONWARNING);
}

TEST_F(SectionCapture, AnOutlineTheSectionRefusesIsToldAndADegenerateOneStoresNothing)
{
    // A sliver 0.8 high: its long borders come within the tolerance of each other.
    user.ExpectPrompt(kName, PromptReply::Typed(L"薄片")).ExpectPrompt(kKeyword, PromptReply::Typed(L"N"));
    UserDraws({P(0, 0), P(300, 0), P(300, 0.8)});
    user.ExpectPrompt(kInsert, PromptReply::Picked(P(0, 0))).ExpectMessageBox(L"自定义截面不合理。");
    EXPECT_EQ(section.DrawVector(outId, 0), 0);

    // A triangle smaller than the tolerance loses every vertex: nothing to store, and the
    // capture says so, without a message.
    user.ExpectPrompt(kName, PromptReply::Typed(L"点")).ExpectPrompt(kKeyword, PromptReply::Typed(L"N"));
    UserDraws({P(0, 0), P(0.5, 0), P(0, 0.5)});
    user.ExpectPrompt(kInsert, PromptReply::Picked(P(0, 0)));
    EXPECT_EQ(section.DrawVector(outId, 1), 0);
    EXPECT_EQ(outId, -7);
    EXPECT_EQ(Stored(), 0u);
    EXPECT_EQ(Erased(), (std::vector<bool>(6, true)));
    EXPECT_EQ(user.MessageBoxes().size(), 1u);
}

TEST_F(SectionCapture, WithoutAViewNothingIsAsked)
{
    SectionProbe unbound;
    EXPECT_EQ(unbound.DrawVector(outId, 1), 0);
    EXPECT_EQ(unbound.DrawVector_BySelect(_T("柱"), outId), 0);
    EXPECT_TRUE(ArxHost::Prompts().empty());
}
