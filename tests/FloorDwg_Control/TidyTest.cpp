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
    void SetUp() override
    {
        FloorDrawingFixture::SetUp();
        StartManager(L"1");
    }
};

TEST_F(FloorTidy, TheCleanUpPurgesTheFourTablesOfTheCurrentDrawingAndKeepsWhatIsReferenced)
{
    {
        TestDrawing d;
        d.Add({ComponentSpec::Entity, 201, 501, L"首层柱", L"KZ"});
        d.Insert(d.Block(L"门"));
        d.Block(L"没用的块");
        d.Linetype(L"DASHED");
        d.Linetype(L"HIDDEN");
        auto* line = new AcDbLine;
        line->setLinetype(L"DASHED");
        d.Append(line);
        d.Db()->setTextstyle(d.TextStyle(L"HZ"));
        d.TextStyle(L"旧字体");
        d.DimStyle(L"ISO");
        d.Layer(L"空层"); // layers are not the clean-up's
        d.Save(project.File(L"1F.dwg"));
    }
    UserOpens(L"2F.dwg");
    AcDbDatabase* db = UserOpens(L"1F.dwg")->database();
    ASSERT_EQ(Current(), L"1F.dwg");
    mgr->ClearCurDataBase_Trash();

    EXPECT_EQ(RecordNames(db, SymbolTable::Blocks), (Names{ACDB_MODEL_SPACE, L"门"}));
    EXPECT_EQ(RecordNames(db, SymbolTable::DimStyles), (Names{L"Standard"}));
    EXPECT_EQ(RecordNames(db, SymbolTable::Linetypes),
              (Names{L"ByBlock", L"ByLayer", L"Continuous", L"DASHED"}));
    EXPECT_EQ(RecordNames(db, SymbolTable::TextStyles), (Names{L"Standard", L"HZ"}));
    EXPECT_EQ(RecordNames(db, SymbolTable::Layers), (Names{L"0", L"KZ", L"空层"}));
    EXPECT_EQ(ModelSpace(db).size(), 3u);
    EXPECT_EQ(ArxHost::LockCount(acDocManager->curDocument()), 0);
}

TEST_F(FloorTidy, WithoutADocumentTheCleanUpDoesNothing)
{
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
    layers->close();
    ASSERT_EQ(d.Db()->setClayer(kz), Acad::eOk);
    EXPECT_EQ(mgr->ReSetAmLockMode(d.Db(), false), 1);
    EXPECT_EQ(RecordName(d.Db()->clayer()), L"0");
    EXPECT_EQ(mgr->ReSetAmLockMode(nullptr, true), 0);
}

// The private walk over the host's drawing windows.
class CFloorDwg_ControlTestPeer
{
public:
    static CMDIChildWnd* Next(CFloorDwg_Control* mgr) { return mgr->GetNextMDIChildWnd(); }
};

TEST_F(FloorTidy, TheWindowWalkFindsTheDrawingWindowsInTurnAndStartsOverAfterTheLast)
{
    AcApDocument* first = UserOpens(L"1F.dwg");
    AcApDocument* second = UserOpens(L"2F.dwg");
    CWnd commandLine;
    ASSERT_TRUE(commandLine.CreateEx(0, L"STATIC", L"命令行", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20,
                                     acedGetAcadFrame()->m_hWnd, nullptr));
    ZvCls::oth::CErrLog::Instance()->Clear();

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
    EXPECT_EQ(visited, (std::vector<std::wstring>{L"1F.dwg", L"2F.dwg", L"命令行", L"1F.dwg"}));

    // The window the walk stopped at goes: the walk starts over.
    EXPECT_EQ(CFloorDwg_ControlTestPeer::Next(mgr), ArxHost::DocumentWindow(second));
    ArxHost::SetApplicationContext(true);
    ASSERT_EQ(acDocManager->appContextCloseDocument(second), Acad::eOk);
    ArxHost::SetApplicationContext(false);
    EXPECT_EQ(CFloorDwg_ControlTestPeer::Next(mgr), ArxHost::DocumentWindow(first));
    commandLine.DestroyWindow();
}
