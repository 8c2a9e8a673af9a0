// Clean-up of floor drawings. Invariants: the clean-up erases only symbol-table records
// that nothing in the drawing references and never what a drawing always keeps; clearing a
// document erases every entity of its model space and nothing else.
#include "FloorDrawingFixture.h"

#include "ObjectARX/AcDbSymbolTables.h"

using namespace zvtest;

class FloorTidy : public FloorDrawingFixture
{
protected:
    using Names = std::vector<std::wstring>;
    // Puts all tests of this class in multi-document mode and opens no drawing, which the test
    // without a document depends on.
    void SetUp() override
    {
        FloorDrawingFixture::SetUp();
        StartManager(L"1");
    }
};

TEST_F(FloorTidy, TheCleanUpPurgesTheFourTablesOfTheCurrentDrawingAndKeepsWhatIsReferenced)
{
    {
        // Pairs a used record with an unused one: 门 is inserted and 没用的块 is not, DASHED is on a
        // line and HIDDEN is not, HZ is the current text style and 旧字体 is not. ISO stands alone as
        // an unused dimension style.
        TestDrawing d;
        d.Add({ComponentSpec::Entity, 201, 501, L"首层柱", L"KZ"});
        d.Insert(d.Block(L"门"));
        d.Block(L"没用的块");
        d.Linetype(L"DASHED");
        d.Linetype(L"HIDDEN");
        // Not deleted here, because an entity appended to a database belongs to that database.
        auto* line = new AcDbLine;
        line->setLinetype(L"DASHED");
        d.Append(line);
        // No text uses HZ. Being the drawing's current style is the reference that must keep it,
        // so a clean-up that looked at entities alone would wrongly erase it.
        d.Db()->setTextstyle(d.TextStyle(L"HZ"));
        d.TextStyle(L"旧字体");
        d.DimStyle(L"ISO");
        d.Layer(L"空层"); // layers are not the clean-up's
        d.Save(project.File(L"1F.dwg"));
    }
    // Opened first so that 1F.dwg, opened after it, is the current drawing and the one the
    // clean-up works on.
    UserOpens(L"2F.dwg");
    AcDbDatabase* db = UserOpens(L"1F.dwg")->database();
    ASSERT_EQ(Current(), L"1F.dwg");
    mgr->ClearCurDataBase_Trash();

    EXPECT_EQ(RecordNames(db, SymbolTable::Blocks), (Names{ACDB_MODEL_SPACE, L"门"}));
    // Standard stays although nothing here refers to it, while ISO, equally unused, goes.
    EXPECT_EQ(RecordNames(db, SymbolTable::DimStyles), (Names{L"Standard"}));
    EXPECT_EQ(RecordNames(db, SymbolTable::Linetypes),
              (Names{L"ByBlock", L"ByLayer", L"Continuous", L"DASHED"}));
    EXPECT_EQ(RecordNames(db, SymbolTable::TextStyles), (Names{L"Standard", L"HZ"}));
    EXPECT_EQ(RecordNames(db, SymbolTable::Layers), (Names{L"0", L"KZ", L"空层"}));
    // The column, the inserted door and the line: purging records must not cost the drawing an
    // entity.
    EXPECT_EQ(ModelSpace(db).size(), 3u);
    // The document must be unlocked again once the clean-up returns.
    EXPECT_EQ(ArxHost::LockCount(acDocManager->curDocument()), 0);
}

TEST_F(FloorTidy, WithoutADocumentTheCleanUpDoesNothing)
{
    // Makes sure that the next call really meets the case without a document. Both calls pass by
    // returning without a crash, as neither gives a result.
    ASSERT_EQ(acDocManager->curDocument(), nullptr);
    mgr->ClearCurDataBase_Trash();
    mgr->ClearDocument_entity(nullptr);
}

TEST_F(FloorTidy, ClearingADocumentErasesEveryEntityOfItsModelSpace)
{
    {
        TestDrawing d;
        d.Add({ComponentSpec::Entity, 201, 502, L"2层柱", L""});
        d.Add({ComponentSpec::Beam, 301, 506, L"KL1", L"KL"});
        d.AddLine();
        d.Insert(d.Block(L"门"));
        d.Save(project.File(L"2F.dwg"));
    }
    AcApDocument* doc = UserOpens(L"2F.dwg");
    mgr->ClearDocument_entity(doc);
    auto entities = ModelSpace(doc->database());
    // Erased entities are still listed by ModelSpace, so the size stays at 4 and the erased flag
    // of each has to be looked at; an empty list is not what to expect.
    ASSERT_EQ(entities.size(), 4u);
    for (const auto& e : entities)
        EXPECT_TRUE(e.erased) << Utf8(e.className);
    // What the entities used stays: only entities go.
    EXPECT_EQ(RecordNames(doc->database(), SymbolTable::Blocks), (Names{ACDB_MODEL_SPACE, L"门"}));
    EXPECT_EQ(RecordNames(doc->database(), SymbolTable::Layers), (Names{L"0", L"KL"}));
}

TEST_F(FloorTidy, LayerZeroBecomesTheCurrentLayer)
{
    TestDrawing d;
    d.Layer(L"KZ");
    AcDbLayerTable* layers = nullptr;
    AcDbObjectId kz;
    d.Db()->getLayerTable(layers, AcDb::kForRead);
    layers->getAt(L"KZ", kz);
    // The table must be closed once the id is fetched, as an object left open for reading makes a
    // later open for writing fail.
    layers->close();
    // Another layer has to be current first, or finding layer 0 afterwards would prove nothing.
    ASSERT_EQ(d.Db()->setClayer(kz), Acad::eOk);
    // Whatever the name suggests, the effect held here is that the current layer becomes "0". The
    // second call shows that a null database gives 0 instead.
    EXPECT_EQ(mgr->ReSetAmLockMode(d.Db(), false), 1);
    EXPECT_EQ(RecordName(d.Db()->clayer()), L"0");
    EXPECT_EQ(mgr->ReSetAmLockMode(nullptr, true), 0);
}

// The private walk over the host's drawing windows.
class CFloorDwg_ControlTestPeer
{
public:
    // A private method can be called from here only as a friend of CFloorDwg_Control, so neither
    // the name of this class nor its place in the global namespace can change on its own.
    static CMDIChildWnd* Next(CFloorDwg_Control* mgr) { return mgr->GetNextMDIChildWnd(); }
};

TEST_F(FloorTidy, TheWindowWalkFindsTheDrawingWindowsInTurnAndStartsOverAfterTheLast)
{
    AcApDocument* first = UserOpens(L"1F.dwg");
    AcApDocument* second = UserOpens(L"2F.dwg");
    // A child of the frame that is not a drawing window. The walk must look at it, which its log
    // entry shows, but must not return it.
    CWnd commandLine;
    ASSERT_TRUE(commandLine.CreateEx(0, L"STATIC", L"命令行", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20,
                                     acedGetAcadFrame()->m_hWnd, nullptr));
    ZvCls::oth::CErrLog::Instance()->Clear();

    // The walk keeps its position between calls: first, second, then null when no drawing window
    // is left, and from the start again at the fourth call.
    EXPECT_EQ(CFloorDwg_ControlTestPeer::Next(mgr), ArxHost::DocumentWindow(first));
    EXPECT_EQ(CFloorDwg_ControlTestPeer::Next(mgr), ArxHost::DocumentWindow(second));
    EXPECT_EQ(CFloorDwg_ControlTestPeer::Next(mgr), nullptr); // the command line is no drawing window
    EXPECT_EQ(CFloorDwg_ControlTestPeer::Next(mgr), ArxHost::DocumentWindow(first));
    std::vector<std::wstring> visited;
    for (const auto& e : ZvCls::oth::CErrLog::Instance()->Entries())
    {
        visited.push_back(e.text.GetString());
        EXPECT_EQ(e.code, 1000u);
    }
    // One entry for each window looked at, also for the one that was not returned. The third call
    // visits 命令行 and ends with null, and the fourth begins again at 1F.dwg.
    EXPECT_EQ(visited, (std::vector<std::wstring>{L"1F.dwg", L"2F.dwg", L"命令行", L"1F.dwg"}));

    // The window the walk stopped at goes: the walk starts over.
    EXPECT_EQ(CFloorDwg_ControlTestPeer::Next(mgr), ArxHost::DocumentWindow(second));
    // appContextCloseDocument is meant for the application context, so the context is switched on
    // just for closing. The walk then has to cope with a remembered window that no longer exists.
    ArxHost::SetApplicationContext(true);
    ASSERT_EQ(acDocManager->appContextCloseDocument(second), Acad::eOk);
    ArxHost::SetApplicationContext(false);
    EXPECT_EQ(CFloorDwg_ControlTestPeer::Next(mgr), ArxHost::DocumentWindow(first));
    commandLine.DestroyWindow();
}

TEST_F(FloorTidy, ThePlanViewLooksStraightDownAndIsMadeFromTheActiveViewport)
{
    AcDbDatabase* db = UserOpens(L"1F.dwg")->database();
    {
        AcDbViewportTable* table = nullptr;
        AcDbViewportTableRecord* active = nullptr;
        ASSERT_EQ(db->getViewportTable(table, AcDb::kForRead), Acad::eOk);
        ASSERT_EQ(table->getAt(L"*Active", active, AcDb::kForWrite), Acad::eOk);
        // The record was opened on its own and stays open for writing after its table is closed.
        table->close();
        // From here on the fields get values of their own, so that the checks can tell a field
        // copied from the viewport from one left at its default.
        active->setViewDirection(AcGeVector3d(1, -1, 1));
        active->setTarget(AcGePoint3d(10, 20, 3));
        active->setBackClipDistance(-5);
        active->setBackClipEnabled(true);
        active->setElevation(2.5);
        active->setFrontClipAtEye(false);
        active->setFrontClipDistance(7);
        active->setLensLength(35);
        active->setPerspectiveEnabled(true);
        active->setRenderMode(AcDb::kGouraudShaded);
        active->setCenterPoint(AcGePoint2d(4, 4));
        active->setHeight(40);
        active->setWidth(64);
        active->setViewTwist(0.5);
        // Closing finishes the changes and frees the record, which PlanZoomCurDWG could not open
        // for writing while it is held here.
        active->close();
    }
    EXPECT_EQ(mgr->PlanZoomCurDWG(), 1);
    EXPECT_EQ(ArxHost::LockCount(acDocManager->curDocument()), 0);

    ASSERT_EQ(ArxHost::ViewsMadeCurrent().size(), 1u);
    const ArxDb::ViewFields& view = ArxHost::ViewsMadeCurrent()[0];
    EXPECT_EQ(view.target, AcGePoint3d(10, 20, 3));
    EXPECT_EQ(view.backClipDistance, -5);
    EXPECT_TRUE(view.backClipEnabled);
    EXPECT_EQ(view.elevation, 2.5);
    EXPECT_FALSE(view.frontClipAtEye);
    EXPECT_EQ(view.frontClipDistance, 7);
    EXPECT_EQ(view.lensLength, 35);
    EXPECT_TRUE(view.perspectiveEnabled);
    EXPECT_EQ(view.renderMode, AcDb::kGouraudShaded);
    EXPECT_EQ(view.ucsOrigin, AcGePoint3d(0, 0, 0));
    EXPECT_EQ(view.ucsXAxis, AcGeVector3d(-1, 0, 0));
    EXPECT_EQ(view.ucsYAxis, AcGeVector3d(0, 1, 0));
    // Centre and size are a new view record's own, and it looks down.
    const ArxDb::ViewFields fresh;
    EXPECT_EQ(view.center, fresh.center);
    EXPECT_EQ(view.height, fresh.height);
    EXPECT_EQ(view.width, fresh.width);
    EXPECT_EQ(view.viewDirection, AcGeVector3d(0, 0, 1));

    // The viewport record looks straight down, the rest of it kept, and the display
    // shows it.
    const ArxDb::ViewFields shown = ArxHost::DisplayedView(db);
    EXPECT_EQ(shown.viewDirection, AcGeVector3d(0, 0, 1));
    EXPECT_EQ(shown.target, AcGePoint3d(10, 20, 3));
    EXPECT_EQ(shown.height, 40);
    EXPECT_EQ(shown.viewTwist, 0.5);
}

TEST_F(FloorTidy, ThePlanViewChangesNothingWhenTheViewportTableDoesNotOpen)
{
    AcDbDatabase* db = UserOpens(L"1F.dwg")->database();
    const ArxDb::ViewFields before = ArxHost::DisplayedView(db);
    AcDbViewportTable* table = nullptr;
    // An object open for writing can't be opened a second time, so holding the table here makes
    // the method's own attempt fail.
    ASSERT_EQ(db->getViewportTable(table, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(mgr->PlanZoomCurDWG(), 0);
    // Closed before the displayed view is read again, so the comparison does not run while the
    // table is still held.
    table->close();
    EXPECT_TRUE(ArxHost::ViewsMadeCurrent().empty());
    EXPECT_EQ(ArxHost::DisplayedView(db).viewDirection, before.viewDirection);

    // Nor does it without a drawing.
    CloseAll();
    EXPECT_EQ(mgr->PlanZoomCurDWG(), 0);
    EXPECT_TRUE(ArxHost::ViewsMadeCurrent().empty());
}
