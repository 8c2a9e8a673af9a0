// The floor batch update. Invariants: each listed floor's drawing is opened, the listed
// components are redrawn in it and it is saved; a floor whose drawing is not open after
// the open (it failed, or it was only handed to the host) is neither redrawn nor saved,
// and no other floor's drawing is taken for it; the editor ends on the drawing it
// started on; the wait cursor, the click filter without middle button and the unloaded
// axis grid last exactly as long as the batch.
#include "CCAD_UIWinhook.h"
#include "CManageAxisControl.h"
#include "FloorDrawingFixture.h"

#include "LogicData/CProgressDlg_Control.h"

#include <filesystem>

using namespace zvtest;
namespace fs = std::filesystem;

namespace
{
// A window that notes whether a posted click reached it.
class CClickTarget : public CWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_LBUTTONDOWN)
            ++clicks;
        return CWnd::WindowProc(message, wParam, lParam);
    }
    int clicks = 0;
};

// What the host looked like when the axis grid was unloaded and loaded again.
struct GuardState
{
    bool waitCursor = false;
    int middleButton = -1;
    bool clickSwallowed = false;
    int progressWindows = -1;
};
CClickTarget* g_target = nullptr;
std::vector<std::string> g_axisCalls;
GuardState g_atUnload, g_atLoad;

bool ClickSwallowed()
{
    ::SetForegroundWindow(acedGetAcadFrame()->m_hWnd);
    const int before = g_target->clicks;
    ::PostMessageW(g_target->m_hWnd, WM_LBUTTONDOWN, 0, 0);
    ArxHost::Pump();
    return g_target->clicks == before;
}

GuardState Observe(bool probeClick)
{
    GuardState s;
    s.waitCursor = ::GetCursor() == ::LoadCursorW(nullptr, IDC_WAIT);
    s.middleButton = CCAD_UIWinhook::m_bEnableMiddelButton;
    s.clickSwallowed = probeClick && ClickSwallowed();
    s.progressWindows = CProgressDlg_Control::OpenCount();
    return s;
}
void OnUnloadAxis()
{
    g_axisCalls.push_back("unload");
    g_atUnload = Observe(true);
}
void OnLoadAxis()
{
    g_axisCalls.push_back("load");
    g_atLoad = Observe(false); // the progress window is in the foreground then
}
} // namespace

class FloorBatch : public FloorDrawingFixture
{
protected:
    CClickTarget target;

    void SetUp() override
    {
        FloorDrawingFixture::SetUp();
        // the drawings carry old names; the table has the new ones
        project.AddComponent(511, 201, 1, L"首层边柱").AddComponent(512, 201, 2, L"2层边柱");
        WriteDrawing(project.File(L"1F.dwg"), {{ComponentSpec::Entity, 201, 501, L"旧1", L""},
                                               {ComponentSpec::Entity, 201, 511, L"旧1b", L""}});
        WriteDrawing(project.File(L"2F.dwg"), {{ComponentSpec::Entity, 201, 502, L"旧2", L""},
                                               {ComponentSpec::Entity, 201, 512, L"旧2b", L""}});
        WriteDrawing(project.File(L"3F.dwg"), {{ComponentSpec::Entity, 201, 503, L"旧3", L""}});
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = AfxGetInstanceHandle();
        wc.lpszClassName = L"ZvBatchClickTarget";
        AfxRegisterClass(&wc);
        ASSERT_TRUE(target.CreateEx(0, L"ZvBatchClickTarget", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 50,
                                    50, nullptr, nullptr));
        g_target = &target;
        g_axisCalls.clear();
        g_atUnload = g_atLoad = GuardState{};
        CManageAxisControl::RegistUnLoadAmCallBack(&OnUnloadAxis);
        CManageAxisControl::RegistLoadAmCallBack(&OnLoadAxis);
        CProgressDlg_Control::ClearHistory();
        CSLComponentManager::Instance()->SetCurFloorID(1);
    }
    void TearDown() override
    {
        CManageAxisControl::UnRegistUnLoadAmCallBack();
        CManageAxisControl::UnRegistLoadAmCallBack();
        g_target = nullptr;
        target.DestroyWindow();
    }

    // One record per floor: the ids of its first and second list.
    struct FloorRecord
    {
        UINT floorId;
        std::vector<UINT> first;
        std::vector<UINT> second;
    };
    void SetInfo(const std::vector<FloorRecord>& floors, size_t records = SIZE_MAX)
    {
        CFloorDwg_Control::CUpdataInfo info;
        for (size_t i = 0; i < floors.size(); ++i)
        {
            info.m_arrFloorId.Add(floors[i].floorId);
            if (i >= records)
                continue;
            CFloorDwg_Control::CUpdataFloorInfo rec;
            for (UINT id : floors[i].first)
                rec.m_arrComId1.Add(id);
            for (UINT id : floors[i].second)
                rec.m_arrComId2.Add(id);
            info.m_arrFloorInfo.Add(rec);
        }
        mgr->SetUpdataAllFloorInfo(info);
        // the manager keeps a copy of its own
        info.m_arrFloorId.RemoveAll();
        info.m_arrFloorInfo.RemoveAll();
    }
    static std::vector<std::wstring> ProgressTexts()
    {
        std::vector<std::wstring> out;
        for (const auto& t : CProgressDlg_Control::History())
            out.push_back(t.GetString());
        return out;
    }
    static std::vector<std::wstring> CheckedFloors()
    {
        std::vector<std::wstring> out;
        for (const auto& e : QuickCheckEntries())
            if (e.text.Find(_T("comid检测开始")) == 0)
                out.push_back(e.text.GetString());
        return out;
    }
    void ExpectGuardsOff()
    {
        EXPECT_NE(::GetCursor(), ::LoadCursorW(nullptr, IDC_WAIT));
        EXPECT_EQ(CCAD_UIWinhook::m_bEnableMiddelButton, 1);
        EXPECT_FALSE(ClickSwallowed());
        EXPECT_EQ(CProgressDlg_Control::OpenCount(), 0);
    }
};

TEST_F(FloorBatch, RedrawsAndSavesEveryListedFloorWithTheGuardsInPlaceAndEndsWhereItStarted)
{
    StartManager(L"1");
    ArxHost::SetApplicationContext(true);
    UserOpens(L"AllFloor.Dwg");
    SetInfo({{1, {501}, {}}, {2, {}, {502}}, {3, {503}, {503}}});
    ExpectGuardsOff();

    mgr->UpdataAllFloorDwgFile();

    EXPECT_EQ(NamesInFile(L"1F.dwg"), (std::vector<std::wstring>{L"首层柱", L"旧1b"}));
    EXPECT_EQ(NamesInFile(L"2F.dwg"), (std::vector<std::wstring>{L"2层柱", L"旧2b"}));
    EXPECT_EQ(NamesInFile(L"3F.dwg"), (std::vector<std::wstring>{L"3层柱"}));
    EXPECT_EQ(CheckedFloors(), (std::vector<std::wstring>{L"comid检测开始(简洁模式),floorid=1",
                                                          L"comid检测开始(简洁模式),floorid=2",
                                                          L"comid检测开始(简洁模式),floorid=3"}));
    EXPECT_EQ(ProgressTexts(),
              (std::vector<std::wstring>{L"正在更新首层层", L"正在更新2层层", L"正在更新3层层"}));
    EXPECT_EQ(OpenTitles(), (std::vector<std::wstring>{L"AllFloor.Dwg"}));
    EXPECT_EQ(Current(), L"AllFloor.Dwg");

    EXPECT_EQ(g_axisCalls, (std::vector<std::string>{"unload", "load"}));
    for (const GuardState* s : {&g_atUnload, &g_atLoad})
    {
        EXPECT_TRUE(s->waitCursor);
        EXPECT_EQ(s->middleButton, 0);
    }
    EXPECT_TRUE(g_atUnload.clickSwallowed);
    EXPECT_EQ(g_atUnload.progressWindows, 0); // the progress window comes after the axis grid is gone
    EXPECT_EQ(g_atLoad.progressWindows, 1);   // and goes after it is back
    ExpectGuardsOff();
}

TEST_F(FloorBatch, InSingleDocumentModeEachFloorReplacesTheDrawingAndTheFirstComesBack)
{
    StartManager(L"0");
    ASSERT_EQ(mgr->OpenDwgFile(Path(L"2F.dwg"), 1), 1);
    SetInfo({{1, {501, 511}, {}}, {3, {}, {503}}});
    mgr->UpdataAllFloorDwgFile();
    EXPECT_EQ(NamesInFile(L"1F.dwg"), (std::vector<std::wstring>{L"首层柱", L"首层边柱"}));
    EXPECT_EQ(NamesInFile(L"3F.dwg"), (std::vector<std::wstring>{L"3层柱"}));
    EXPECT_EQ(NamesInFile(L"2F.dwg"), (std::vector<std::wstring>{L"旧2", L"旧2b"}));
    EXPECT_EQ(OpenTitles(), (std::vector<std::wstring>{L"2F.dwg"}));
    EXPECT_EQ(g_axisCalls, (std::vector<std::string>{"unload", "load"}));
    ExpectGuardsOff();
}

TEST_F(FloorBatch, WithNoFloorCurrentEveryRedrawnFloorIsSavedBeforeTheNextReplacesIt)
{
    const struct
    {
        const wchar_t* mdi;
        bool appContext;
    } modes[] = {{L"0", false}, {L"1", true}};
    for (const auto& m : modes)
    {
        SCOPED_TRACE(Utf8(std::wstring(L"bOpenForMDI ") + m.mdi));
        WriteDrawing(project.File(L"1F.dwg"), {{ComponentSpec::Entity, 201, 501, L"旧1", L""}});
        WriteDrawing(project.File(L"3F.dwg"), {{ComponentSpec::Entity, 201, 503, L"旧3", L""}});
        StartManager(m.mdi);
        ArxHost::SetApplicationContext(m.appContext);
        ASSERT_EQ(mgr->OpenDwgFile(Path(L"2F.dwg"), 1), 1);
        CSLComponentManager::Instance()->SetCurFloorID(FLOOR_ID_NONE);
        ZVERROR::Clear();
        SetInfo({{1, {501}, {}}, {3, {}, {503}}});

        mgr->UpdataAllFloorDwgFile();

        EXPECT_EQ(NamesInFile(L"1F.dwg"), (std::vector<std::wstring>{L"首层柱"}));
        EXPECT_EQ(NamesInFile(L"3F.dwg"), (std::vector<std::wstring>{L"3层柱"}));
        // each saved drawing had its component ids checked, for the floor it belongs to
        EXPECT_EQ(CheckedFloors(), (std::vector<std::wstring>{L"comid检测开始(简洁模式),floorid=1",
                                                              L"comid检测开始(简洁模式),floorid=3"}));
        EXPECT_EQ(Current(), L"2F.dwg");
        ExpectGuardsOff();
        CloseAll();
    }
}

TEST_F(FloorBatch, AnUpdateInfoOfNoFloorOfTheTableOpensNothingAndReturnsToTheStart)
{
    struct Case
    {
        const char* what;
        bool setInfo;
        std::vector<FloorRecord> floors;
    };
    const Case cases[] = {
        {"no update info given", false, {}},
        {"no floor of the table", true, {{42, {501}, {}}}},
        {"an empty floor list", true, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        StartManager(L"1");
        ArxHost::SetApplicationContext(true);
        UserOpens(L"2F.dwg");
        if (c.setInfo)
            SetInfo(c.floors);
        ZVERROR::Clear();
        g_axisCalls.clear();
        mgr->UpdataAllFloorDwgFile();
        EXPECT_FALSE(Traced(_T("OpenDwgFileA"), 1001)); // no floor was opened
        EXPECT_TRUE(Traced(_T("CFloorDwg_Control::CloseOtherDwgFile count: 1 name = ") + Path(L"2F.dwg"), 1));
        EXPECT_EQ(OpenTitles(), (std::vector<std::wstring>{L"2F.dwg"}));
        EXPECT_EQ(g_axisCalls, (std::vector<std::string>{"unload", "load"}));
        EXPECT_EQ(NamesInFile(L"1F.dwg"), (std::vector<std::wstring>{L"旧1", L"旧1b"}));
        ExpectGuardsOff();
        CloseAll();
    }
}

TEST_F(FloorBatch, AFloorListedTwiceTakesTheRecordOfItsFirstPositionAndAFloorWithoutRecordIsPassedOver)
{
    StartManager(L"1");
    ArxHost::SetApplicationContext(true);
    UserOpens(L"AllFloor.Dwg");
    const std::string before3F = ReadBytes(project.File(L"3F.dwg"));
    // floor 2 twice (first record wins), floor 3 without a record of its own
    SetInfo({{2, {502}, {}}, {2, {512}, {}}, {3, {503}, {}}}, 2);
    mgr->UpdataAllFloorDwgFile();
    EXPECT_EQ(NamesInFile(L"2F.dwg"), (std::vector<std::wstring>{L"2层柱", L"旧2b"}));
    EXPECT_EQ(ReadBytes(project.File(L"3F.dwg")), before3F);
    EXPECT_EQ(ProgressTexts(), (std::vector<std::wstring>{L"正在更新2层层"}));
}

TEST_F(FloorBatch, AFloorWhoseDrawingDoesNotOpenIsPassedOverWithoutAMessage)
{
    StartManager(L"1");
    ArxHost::SetApplicationContext(true);
    project.AddFloor(5, L"5层", L"5F.dwg", 5); // no file
    UserOpens(L"AllFloor.Dwg");
    SetInfo({{5, {501}, {}}, {1, {501}, {}}});
    mgr->UpdataAllFloorDwgFile(); // any message box would fail the test
    EXPECT_EQ(NamesInFile(L"1F.dwg"), (std::vector<std::wstring>{L"首层柱", L"旧1b"}));
    // in the floor table's order
    EXPECT_EQ(ProgressTexts(), (std::vector<std::wstring>{L"正在更新首层层", L"正在更新5层层"}));
    EXPECT_EQ(OpenTitles(), (std::vector<std::wstring>{L"AllFloor.Dwg"}));
}

TEST_F(FloorBatch, AnOpenHandedToTheHostIsNotTakenForTheFloorsDrawing)
{
    // In a command's context the open is deferred: the current drawing is floor 1's,
    // which also holds a stray entity of floor 2's component. It must stay as it is.
    StartManager(L"1");
    WriteDrawing(project.File(L"1F.dwg"), {{ComponentSpec::Entity, 201, 501, L"旧1", L""},
                                           {ComponentSpec::Entity, 201, 502, L"旧2", L""}});
    AcApDocument* f1 = UserOpens(L"1F.dwg");
    const std::string before1F = ReadBytes(project.File(L"1F.dwg"));
    SetInfo({{2, {502}, {}}});
    ZVERROR::Clear();
    mgr->UpdataAllFloorDwgFile();
    EXPECT_EQ(ReadBytes(project.File(L"1F.dwg")), before1F);
    std::vector<std::wstring> names;
    for (const auto& e : ModelSpace(f1->database()))
        names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"旧1", L"旧2"}));
    EXPECT_EQ(NamesInFile(L"2F.dwg"), (std::vector<std::wstring>{L"旧2", L"旧2b"}));
    EXPECT_TRUE(Traced(_T("CFloorDwg_Control::UpdataAllFloorDwgFile 图纸未打开:") + Path(L"2F.dwg"), 1001));
    EXPECT_TRUE(CheckedFloors().empty()); // nothing was saved
    EXPECT_EQ(g_axisCalls, (std::vector<std::string>{"unload", "load"}));
    ExpectGuardsOff();
}
