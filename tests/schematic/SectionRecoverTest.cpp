// The recovery of a stored own-drawn section, answered as a user would at the command
// line. Invariants: the section is redrawn through the object's own DrawOwnDrawVector under
// the stored name of the current run and written into the caller's memory file, and nothing
// is stored in the project; a cancel, an outline that bounds nothing and an outline the
// drawing rejects leave the memory file empty; a selected outline keeps every vertex.
#include "CaptureFixture.h"

#include "SysDataService/CConnectManager.h"
#include "Win32/WinBase.h"

#include <vector>

using namespace zvtest;
using ArxHost::PromptReply;

namespace
{
constexpr const wchar_t* kRecoverKeyword = L"\n是否提取图形[是(Y)/否(N)]<Y>";
const int kStored = 10000000;

// A section whose drawing notes the name it was drawn under.
class RecoverProbe : public SectionProbe
{
public:
    std::vector<std::wstring> drawnNames;
    int DrawOwnDrawVector(AcArray<AcGePoint3d>& points, AcArray<double>& bulges, AcGePoint3d insertPt,
                          int checkArg, CString name, CString& info) override
    {
        drawnNames.push_back(name.GetString());
        return SectionProbe::DrawOwnDrawVector(points, bulges, insertPt, checkArg, name, info);
    }
};

class SectionRecover : public SectionCapture
{
protected:
    RecoverProbe recover;
    CMemFile out;
    CString info = _T("<untouched>");

    void SetUp() override
    {
        SectionCapture::SetUp();
        recover.SetVectorPoint(&view, 201);
        // The stored pair: the quantity schematic and its rebar twin, each with its name.
        CConnect_sqlite* db = CConnectManager::Instance()->GetConnectCtrl(0);
        ASSERT_EQ(db->ExecuteSQL(
                      L"INSERT INTO vectorgraph (vectorid, comtype, name) VALUES (10000000, 201, '甲截面')"),
                  1);
        ASSERT_EQ(db->ExecuteSQL(L"INSERT INTO vectorgraph_graphics (vectorid, comtype, name) VALUES "
                                 L"(10000001, 201, '乙截面')"),
                  1);
    }
    // The rectangle 300 x 500 whose bottom edge is two lines: five vertices.
    AcDbObjectIdArray SplitRectangle()
    {
        AcDbObjectIdArray ids;
        ids.append(AddLine(P(0, 0), P(150, 0)));
        ids.append(AddLine(P(150, 0), P(300, 0)));
        ids.append(AddLine(P(300, 0), P(300, 500)));
        ids.append(AddLine(P(300, 500), P(0, 500)));
        ids.append(AddLine(P(0, 500), P(0, 0)));
        return ids;
    }
    // What the memory file holds, read back as a document: its drawables' count.
    int WrittenDrawables()
    {
        CGraphicDocument doc;
        if (!doc.OpenDocument(&out))
            return -1;
        return (int)doc.GetDrawableObjs().GetSize();
    }
};
} // namespace

TEST_F(SectionRecover, EnterSelectsAndTheSelectedOutlineKeepsItsCollinearVertex)
{
    const AcDbObjectIdArray picked = SplitRectangle();
    DWORD askedAt = 0, pickedAt = 0;
    user.ExpectPrompt(kRecoverKeyword,
                      [&](const ArxHost::PromptRecord&)
                      {
                          askedAt = ::GetTickCount();
                          return PromptReply::Enter();
                      })
        .ExpectPrompt(kSelect, PromptReply::Selected(picked))
        .ExpectPrompt(kInsert,
                      [&](const ArxHost::PromptRecord&)
                      {
                          pickedAt = ::GetTickCount();
                          CManagePtOffset::Instance()->SetPtOffset(10, 20);
                          return PromptReply::Picked(P(140, 230));
                      });
    view.GetDocument()->AddDrawable(new CText(CGePoint2d(0, 0), L"旧的", 10, Gdiplus::Color::White));

    ASSERT_EQ(recover.ReCoverVector(kStored, &out, info), 1);
    // The insertion point with the offset the user typed; the document redrawn from empty.
    EXPECT_EQ(recover.InsertPoint(), P(150, 250));
    EXPECT_EQ(Head(info.GetString()), L"H1+H2;B1+B2;0;0;0;A1|A2|A3|A4|A5|;$");
    EXPECT_EQ(recover.drawnNames, (std::vector<std::wstring>{L"甲截面"}));
    EXPECT_EQ(WrittenDrawables(), (int)Drawn().GetSize());
    for (const CDrawable* d : Drawn())
        EXPECT_FALSE(d->IsKindOf(RUNTIME_CLASS(CText)) && !d->IsKindOf(RUNTIME_CLASS(CTextParm)));
    // Half a second passed before the insertion point was asked.
    EXPECT_GE(pickedAt - askedAt, 500u);
    // The selection stays; nothing was stored.
    EXPECT_EQ(Erased(), std::vector<bool>(5, false));
    EXPECT_EQ(Stored(), 1u);
    EXPECT_EQ(ArxHost::GraphicsFlushes(), 1);
    EXPECT_EQ(ArxHost::DisplayUpdates(), 1);
    // Locked throughout; clicks filtered at the keyword only.
    const auto& asked = ArxHost::Prompts();
    ASSERT_EQ(asked.size(), 3u);
    for (const ArxHost::PromptRecord& p : asked)
        EXPECT_GE(p.documentLocks, 1) << Utf8(p.prompt);
    EXPECT_EQ(asked[0].keywords, L"Y N");
    EXPECT_EQ(asked[0].prompt, kRecoverKeyword);
    EXPECT_EQ(asked[1].windowFilters, asked[0].windowFilters - 1);
    EXPECT_EQ(asked[2].windowFilters, asked[1].windowFilters);
    EXPECT_EQ(ArxHost::LockCount(doc), 0);
}

TEST_F(SectionRecover, NDrawsTheOutlineWithTheTool)
{
    user.ExpectPrompt(kRecoverKeyword, PromptReply::Typed(L"N"));
    UserDraws({P(1000, 1000), P(1400, 1000), P(1400, 1300), P(1000, 1300)});
    user.ExpectPrompt(kInsert, PromptReply::Picked(P(1000, 1000)));
    CZVUI_Context::Instance()->SetSoftRunMode(1);

    ASSERT_EQ(recover.ReCoverVector(kStored + 1, &out, info), 1);
    EXPECT_EQ(Head(info.GetString()), L"H1;B1;0;0;0;A1|A2|A3|A4|;$");
    EXPECT_EQ(recover.drawnNames, (std::vector<std::wstring>{L"乙截面"}));
    EXPECT_GT(WrittenDrawables(), 0);
    // The tool's lines went into the outline.
    EXPECT_EQ(Erased(), std::vector<bool>(4, true));
    EXPECT_EQ(Stored(), 1u);
}

TEST_F(SectionRecover, TheNameIsTheStoredOneOfTheRunMode)
{
    struct Case
    {
        int mode;
        int vectorId;
        const wchar_t* name;
    };
    const Case cases[] = {
        {0, kStored, L"甲截面"},
        {1, kStored + 1, L"乙截面"},
        {0, kStored + 1, L""}, // no quantity schematic of that id
        {2, kStored, L""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mode);
        CZVUI_Context::Instance()->SetSoftRunMode(c.mode);
        const AcDbObjectIdArray picked = Rectangle300x500At(0, 0);
        user.ExpectPrompt(kRecoverKeyword, PromptReply::Typed(L"Y"))
            .ExpectPrompt(kSelect, PromptReply::Selected(picked))
            .ExpectPrompt(kInsert, PromptReply::Picked(P(0, 0)));
        recover.drawnNames.clear();
        EXPECT_EQ(recover.ReCoverVector(c.vectorId, &out, info), 1);
        EXPECT_EQ(recover.drawnNames, (std::vector<std::wstring>{c.name}));
    }
}

TEST_F(SectionRecover, ACancelAtEachPromptEndsWithZeroAndAnEmptyFile)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<const wchar_t*, PromptReply>> replies;
    };
    const std::vector<std::pair<const wchar_t*, PromptReply>> drawn = {
        {kRecoverKeyword, PromptReply::Typed(L"N")},
        {kFirst, PromptReply::Picked(P(0, 0))},
        {kNext, PromptReply::Picked(P(100, 0))},
        {kNext, PromptReply::Picked(P(100, 100))},
        {kNext, PromptReply::Typed(L"C")}};
    auto afterDrawing = [&](const PromptReply& reply)
    {
        auto r = drawn;
        r.push_back({kInsert, reply});
        return r;
    };
    const Case cases[] = {
        {"at the keyword", {{kRecoverKeyword, PromptReply::Cancel()}}},
        {"by an error at the keyword", {{kRecoverKeyword, PromptReply::WithStatus(RTERROR)}}},
        {"at the selection", {{kRecoverKeyword, PromptReply::Enter()}, {kSelect, PromptReply::Cancel()}}},
        {"by selecting nothing", {{kRecoverKeyword, PromptReply::Enter()}, {kSelect, PromptReply::Enter()}}},
        {"at the insertion point after selecting",
         {{kRecoverKeyword, PromptReply::Enter()},
          {kSelect, PromptReply::Selected(Rectangle300x500At(0, 0))},
          {kInsert, PromptReply::Cancel()}}},
        {"at the tool's first point",
         {{kRecoverKeyword, PromptReply::Typed(L"N")}, {kFirst, PromptReply::Cancel()}}},
        {"at the insertion point after drawing", afterDrawing(PromptReply::Cancel())},
        {"by Enter at the insertion point after drawing", afterDrawing(PromptReply::Enter())},
        {"by an error at the insertion point after drawing", afterDrawing(PromptReply::WithStatus(RTERROR))},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        for (const auto& [prompt, reply] : c.replies)
            user.ExpectPrompt(prompt, reply);
        EXPECT_EQ(recover.ReCoverVector(kStored, &out, info), 0);
        EXPECT_EQ(out.GetLength(), 0u);
        EXPECT_EQ(info, CString(L"<untouched>"));
        EXPECT_TRUE(recover.drawnNames.empty());
        EXPECT_EQ(user.Pending(), 0u);
    }
    EXPECT_TRUE(user.MessageBoxes().empty());
    // Whatever the tool drew is gone again; the rectangle to select stays.
    size_t alive = 0;
    for (const DrawnEntity& e : ModelSpace(Db()))
        alive += e.erased ? 0 : 1;
    EXPECT_EQ(alive, 4u);
    EXPECT_EQ(ArxHost::LockCount(doc), 0);
}

TEST_F(SectionRecover, ASelectionThatBoundsNoSectionIsToldAndARejectedOutlineIsNot)
{
    AcDbObjectIdArray open;
    open.append(AddLine(P(0, 0), P(100, 0)));
    open.append(AddLine(P(100, 0), P(100, 100)));
    AcDbObjectIdArray column;
    column.append(AppendEntity(Db(), new CZvAcEntity(201, L"KZ1")));
    user.ExpectPrompt(kRecoverKeyword, PromptReply::Enter())
        .ExpectPrompt(kSelect, PromptReply::Selected(column))
        .ExpectMessageBox(L"截面不合法!")
        .ExpectPrompt(kRecoverKeyword, PromptReply::Enter())
        .ExpectPrompt(kSelect, PromptReply::Selected(open))
        .ExpectMessageBox(L"截面不封闭!");
    EXPECT_EQ(recover.ReCoverVector(kStored, &out, info), 0);
    EXPECT_EQ(recover.ReCoverVector(kStored, &out, info), 0);
    for (const ShownRecord& box : user.MessageBoxes())
        EXPECT_EQ(box.caption, user.MessageBoxes()[0].caption);

    // Three points on one line: the drawing refuses the outline, silently.
    user.ExpectPrompt(kRecoverKeyword, PromptReply::Typed(L"N"));
    UserDraws({P(0, 0), P(100, 0), P(200, 0)});
    user.ExpectPrompt(kInsert, PromptReply::Picked(P(0, 0)));
    EXPECT_EQ(recover.ReCoverVector(kStored, &out, info), 0);
    EXPECT_EQ(recover.drawnNames.size(), 1u);
    EXPECT_EQ(out.GetLength(), 0u);
    EXPECT_EQ(info, CString(L"<untouched>"));
    EXPECT_EQ(user.MessageBoxes().size(), 2u);
}

TEST_F(SectionRecover, WithoutAViewNothingIsAsked)
{
    RecoverProbe unbound;
    EXPECT_EQ(unbound.ReCoverVector(kStored, &out, info), 0);
    EXPECT_TRUE(ArxHost::Prompts().empty());
}
