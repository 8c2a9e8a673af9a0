// The editor's user input, answered by the scripted user. Invariants: a prompt gets what
// the host's command line would make of the user's reply (a refused reply is asked
// again); keywords and flags of acedInitGet hold for one input call; a selection holds
// only entities of the current drawing that the user can see; every prompt is recorded
// with what held while it waited and what it returned.
#include "ScriptedUser.h"
#include "TempDir.h"
#include "TestDrawings.h"
#include "TestHost.h"

#include "ObjectARX/AcAp.h"
#include "ObjectARX/AcEd.h"
#include "ObjectARX/AcedAds.h"
#include "ObjectARX/HostControl.h"
#include "ObjectARX/UserInput.h"

#include <gtest/gtest.h>

using namespace zvtest;
using ArxHost::PromptReply;

namespace
{
// Turns a character array into a string, so that EXPECT_EQ compares the text and not two
// addresses.
std::wstring Str(const ACHAR* text)
{
    return text;
}

AcGePoint3d Pt(double x, double y, double z = 0)
{
    return AcGePoint3d(x, y, z);
}
} // namespace

class UserInput : public ::testing::Test
{
protected:
    // Members are built in this order and destroyed in reverse, so the scripted user comes after
    // the host and goes before it.
    TestHost host;
    TempDir dir;
    ScriptedUser user;
};

TEST_F(UserInput, TextsAreCutAtABlankUnlessBlanksAreAllowedAndToTheBuffer)
{
    struct Case
    {
        int cronly;
        size_t buffer;
        PromptReply reply;
        int status;
        std::wstring text;
    };
    // With 0 the text ends at the first blank, with 1 blanks are kept. A buffer of 4 has room for
    // three characters and the terminator, so "ABCDEF" gives "ABC". Enter writes an empty text,
    // while a cancel or an error leaves the buffer alone.
    const Case cases[] = {
        {0, 256, PromptReply::Typed(L"柱 截面"), RTNORM, L"柱"},
        {1, 256, PromptReply::Typed(L"柱 截面"), RTNORM, L"柱 截面"},
        {1, 4, PromptReply::Typed(L"ABCDEF"), RTNORM, L"ABC"},
        {0, 256, PromptReply::Enter(), RTNORM, L""},
        {0, 256, PromptReply::Cancel(), RTCAN, L"<kept>"},
        {0, 256, PromptReply::WithStatus(RTERROR), RTERROR, L"<kept>"},
    };
    for (const Case& c : cases)
    {
        user.ExpectPrompt(L"名称", c.reply);
        // Refilled for each case, so a call that writes nothing can be told from one that writes
        // an empty text.
        ACHAR result[256] = L"<kept>";
        EXPECT_EQ(acedGetString(c.cronly, L"\n名称:", result, c.buffer), c.status) << Utf8(c.text);
        EXPECT_EQ(Str(result), c.text);
    }
    // One prompt for each case: none of these replies is refused and asked again.
    EXPECT_EQ(ArxHost::Prompts().size(), std::size(cases));
}

TEST_F(UserInput, KeywordsAreTakenInFullOrByTheirCapitalsAndOtherRepliesAreAskedAgain)
{
    struct Case
    {
        const wchar_t* keywords;
        int flags;
        std::vector<PromptReply> replies; // the last one is taken
        int status;
        std::wstring keyword;
    };
    // For "LType" the capitals are LT, so "lt" is taken while "L" is refused and asked again.
    // "close" matches in full, whatever the case, and the result has the spelling of the keyword
    // list. Enter answers RTNONE unless RSG_NONULL is set, which makes it a refused reply.
    const Case cases[] = {
        {L"Y N", 0, {PromptReply::Typed(L"y")}, RTNORM, L"Y"},
        {L"Y N", 0, {PromptReply::Typed(L"N")}, RTNORM, L"N"},
        {L"Y N", 0, {PromptReply::Enter()}, RTNONE, L""},
        {L"Y N", RSG_NONULL, {PromptReply::Enter(), PromptReply::Typed(L"n")}, RTNORM, L"N"},
        {L"Y N",
         0,
         {PromptReply::Typed(L"X"), PromptReply::Picked(Pt(1, 1)), PromptReply::Typed(L"Y")},
         RTNORM,
         L"Y"},
        {L"LType Close", 0, {PromptReply::Typed(L"L"), PromptReply::Typed(L"lt")}, RTNORM, L"LType"},
        {L"LType Close", 0, {PromptReply::Typed(L"close")}, RTNORM, L"Close"},
        {L"Y N", 0, {PromptReply::Cancel()}, RTCAN, L""},
    };
    for (const Case& c : cases)
    {
        // Each refused reply brings another prompt, so every reply needs its own expectation.
        for (const PromptReply& r : c.replies)
            user.ExpectPrompt(L"[是(Y)/否(N)]", r);
        // Empties the record, so that the count below covers this case alone.
        ArxHost::ClearPrompts();
        // Has to come just before the input call it is meant for, since that call uses it up.
        acedInitGet(c.flags, c.keywords);
        ACHAR result[256] = L"";
        EXPECT_EQ(acedGetKword(L"是否提取图形[是(Y)/否(N)]<Y>", result, 256), c.status) << Utf8(c.keyword);
        EXPECT_EQ(Str(result), c.keyword);
        const auto& asked = ArxHost::Prompts();
        ASSERT_EQ(asked.size(), c.replies.size());
        for (size_t i = 0; i < asked.size(); ++i)
        {
            // All but the last are refused: with three replies, prompts 0 and 1 are and prompt 2
            // is not.
            EXPECT_EQ(asked[i].refused, i + 1 < asked.size());
            // The keywords still hold when the same call asks again.
            EXPECT_EQ(asked[i].keywords, c.keywords);
        }
    }
    // The keywords held for that one call: a keyword prompt without them is an error, and
    // nobody is asked.
    ACHAR result[16] = L"";
    EXPECT_EQ(acedGetKword(L"\n再来:", result, 16), RTERROR);
    // The last case asked once, so a count still at 1 shows that this call added no prompt.
    EXPECT_TRUE(ArxHost::Prompts().size() == 1);
}

TEST_F(UserInput, PointsArePickedOrTypedAndAKeywordIsReadBackWithGetInput)
{
    ads_point base = {5, 5, 0}, p = {0, 0, 0};

    user.ExpectPrompt(L"插入点", PromptReply::Picked(Pt(10, 20, 3)));
    EXPECT_EQ(acedGetPoint(nullptr, L"\n插入点:", p), RTNORM);
    EXPECT_EQ(Pt(p[0], p[1], p[2]), Pt(10, 20, 3));
    EXPECT_FALSE(ArxHost::Prompts().back().hasBasePoint);

    // "abc" is no point and is refused. "30, -4" is taken in spite of its blank, with 0 for the
    // missing Z.
    user.ExpectPrompt(L"下一点", PromptReply::Typed(L"abc"))
        .ExpectPrompt(L"下一点", PromptReply::Typed(L"30, -4"));
    EXPECT_EQ(acedGetPoint(base, L"\n下一点:", p), RTNORM);
    EXPECT_EQ(Pt(p[0], p[1], p[2]), Pt(30, -4));
    EXPECT_TRUE(ArxHost::Prompts().back().hasBasePoint);
    EXPECT_EQ(ArxHost::Prompts().back().basePoint, Pt(5, 5));

    // The reply "c" counts as a keyword only because acedInitGet named C for this call.
    user.ExpectPrompt(L"下一点", PromptReply::Typed(L"c"));
    acedInitGet(0, L"C U");
    EXPECT_EQ(acedGetPoint(base, L"\n下一点或 [闭合(C)/放弃(U)]:", p), RTKWORD);
    ACHAR keyword[8] = L"";
    // A point call has no text buffer, so it returns RTKWORD and the keyword is fetched
    // separately.
    EXPECT_EQ(acedGetInput(keyword, 8), RTNORM);
    EXPECT_EQ(Str(keyword), L"C");

    user.ExpectPrompt(L"下一点", PromptReply::Enter());
    EXPECT_EQ(acedGetPoint(base, L"\n下一点:", p), RTNONE);
    // The last input ended with Enter and not with a keyword, so there is nothing to fetch.
    EXPECT_EQ(acedGetInput(keyword, 8), RTERROR);
    user.ExpectPrompt(L"下一点", PromptReply::Cancel());
    EXPECT_EQ(acedGetPoint(base, L"\n下一点:", p), RTCAN);
}

TEST_F(UserInput, ASelectionHoldsWhatTheUserCanSeeOfTheCurrentDrawing)
{
    AcApDocument* doc = OpenBlankDocument(dir.path() / "sel.dwg");
    ASSERT_NE(doc, nullptr);
    AcDbDatabase* db = doc->database();
    TestDrawing other;
    const AcDbObjectId elsewhere = other.AddLine();
    {
        AcDbLayerTable* table = nullptr;
        ASSERT_EQ(db->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
        auto* axis = new AcDbLayerTableRecord;
        axis->setName(L"AXIS");
        // Lines on this layer exist in the drawing but cannot be seen, so they cannot be picked.
        axis->setIsOff(true);
        ASSERT_EQ(table->add(axis), Acad::eOk);
        axis->close();
        table->close();
    }
    const AcDbObjectId a = AppendEntity(db, new AcDbLine(Pt(0, 0), Pt(1, 0)));
    const AcDbObjectId b = AppendEntity(db, new AcDbLine(Pt(1, 0), Pt(1, 1)));
    auto* hidden = new AcDbLine(Pt(0, 0), Pt(0, 1));
    hidden->setLayer(L"AXIS");
    const AcDbObjectId onAxis = AppendEntity(db, hidden);
    const AcDbObjectId gone = AppendEntity(db, new AcDbLine(Pt(2, 0), Pt(2, 1)));
    AcDbEntity* e = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(e, gone, AcDb::kForWrite), Acad::eOk);
    e->erase();
    e->close();

    AcDbObjectIdArray picked;
    // Six picks leave two: onAxis is on a layer that is off, gone is erased, elsewhere is in
    // another drawing and the second a is a repeat. The rest keep the order of picking.
    for (AcDbObjectId id : {a, onAxis, gone, elsewhere, b, a})
        picked.append(id);
    user.ExpectPrompt(L"选择对象", PromptReply::Selected(picked));
    ads_name ss;
    ASSERT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss), RTNORM);
    Adesk::Int32 n = 0;
    ASSERT_EQ(acedSSLength(ss, &n), RTNORM);
    std::vector<AcDbObjectId> got;
    for (Adesk::Int32 i = 0; i < n; ++i)
    {
        ads_name entity;
        AcDbObjectId id;
        ASSERT_EQ(acedSSName(ss, i, entity), RTNORM);
        ASSERT_EQ(acdbGetObjectId(id, entity), Acad::eOk);
        got.push_back(id);
    }
    EXPECT_EQ(got, (std::vector<AcDbObjectId>{a, b}));
    ads_name past;
    // Indexes run from 0 to n - 1, so n is the first one refused.
    EXPECT_EQ(acedSSName(ss, n, past), RTERROR);
    EXPECT_EQ(acedSSFree(ss), RTNORM);
    // Once freed, the name no longer stands for a set.
    EXPECT_EQ(acedSSLength(ss, &n), RTERROR);

    // Nothing visible picked, Enter alone, and Esc.
    AcDbObjectIdArray unseen;
    unseen.append(onAxis);
    user.ExpectPrompt(L"选择对象", PromptReply::Selected(unseen))
        .ExpectPrompt(L"选择对象", PromptReply::Enter())
        .ExpectPrompt(L"选择对象", PromptReply::Cancel());
    // With nothing to select the call fails instead of giving an empty set, so there is no set to
    // free.
    EXPECT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss), RTERROR);
    EXPECT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss), RTERROR);
    EXPECT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss), RTCAN);
}

TEST_F(UserInput, EachPromptRecordsWhatHeldWhileItWaitedAndWithoutAUserEveryPromptIsCancelled)
{
    AcApDocument* doc = OpenBlankDocument(dir.path() / "held.dwg");
    ASSERT_NE(doc, nullptr);
    ACHAR text[16] = L"";
    // It captures nothing, so it converts to a plain function pointer, and the removal below names
    // the same function as the registration.
    auto filter = [](MSG*) -> BOOL { return FALSE; };
    {
        // The lock lasts until the end of this scope, so the first prompt waits under it and the
        // second does not.
        AcAxDocLock lock;
        acedRegisterFilterWinMsg(filter);
        user.ExpectPrompt(L"A", PromptReply::Enter());
        acedGetString(0, L"A", text, 16);
        acedRemoveFilterWinMsg(filter);
    }
    user.ExpectPrompt(L"B", PromptReply::Enter());
    acedGetString(0, L"B", text, 16);
    const auto& asked = ArxHost::Prompts();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].windowFilters, 1);
    EXPECT_EQ(asked[0].documentLocks, 1);
    EXPECT_EQ(asked[1].windowFilters, 0);
    EXPECT_EQ(asked[1].documentLocks, 0);

    // Kept so that the scripted user can be put back once the prompt without a user is done.
    ArxHost::IPromptAgent* agent = ArxHost::GetPromptAgent();
    ArxHost::SetPromptAgent(nullptr);
    ads_point p;
    EXPECT_EQ(acedGetPoint(nullptr, L"\n无人:", p), RTCAN);
    ArxHost::SetPromptAgent(agent);
    // A prompt that nobody could answer is recorded all the same.
    EXPECT_EQ(ArxHost::Prompts().back().status, RTCAN);
}
