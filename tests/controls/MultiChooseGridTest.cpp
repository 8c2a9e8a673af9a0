// The multi-choose grids as another module embeds them: a child of the holder's window
// over a list of components, worked by the scripted user's mouse and keys.
//
// Invariants: a plain click tells the holder the rows chosen before it (ascending), then
// leaves the clicked row alone chosen; Ctrl adds the anchor and the row, Shift the rows
// between the row and the largest chosen one; no row that the bound set lacks is ever
// handed out; the colours come from the settings file, read once; a failure while
// colouring is logged, never shown.
#include "CGridCtrl_Component.h"
#include "ControlNotify.h"
#include "GridHolder.h"
#include "HostSession.h"
#include "ModuleConstants.h"
#include "ScriptedUser.h"
#include "TestLogs.h"

#include "CommonBase/ZvMfcFun.h"
#include "DataSetLib/FieldType.h"
#include "DataSetLib/NDataModelDataSet.h"
#include "MFC/Gdi.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

using namespace zvtest;

namespace
{
constexpr int kGridId = 330;
const CString kLayout(_T("<GridSet><GridHeaderFace>")
                      _T("<Section Caption=\"编号\" ColumnName=\"id\" Width=\"60\" DisEnable=\"TRUE\"/>")
                      _T("<Section Caption=\"名称\" ColumnName=\"name\" Width=\"120\" DisEnable=\"TRUE\"/>")
                      _T("</GridHeaderFace></GridSet>"));

// The grid with its anchor and choice open to the test, to set the state a case starts
// from and read the one it leaves.
class ProbeGrid : public CGridCtrl_Component
{
public:
    int Anchor() const { return m_nLastRow; }
    void Start(const std::vector<UINT>& rows, int anchor)
    {
        m_arrMultiChoose.RemoveAll();
        for (UINT r : rows)
            m_arrMultiChoose.Add(r);
        m_nLastRow = anchor;
    }
    std::vector<UINT> Held() const
    {
        std::vector<UINT> rows;
        for (INT_PTR i = 0; i < m_arrMultiChoose.GetSize(); ++i)
            rows.push_back(m_arrMultiChoose.GetAt(i));
        return rows;
    }
    COLORREF CurBak() const { return m_crCurChooseBak; }
    COLORREF CurFro() const { return m_crCurChooseFro; }
};

std::vector<UINT> Rows(const CUIntArray& rows)
{
    std::vector<UINT> out;
    for (INT_PTR i = 0; i < rows.GetSize(); ++i)
        out.push_back(rows.GetAt(i));
    return out;
}

// The holder keeps the rows of each notification record too.
class MultiHolder : public GridHolder
{
public:
    std::vector<std::vector<UINT>> m_rows;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        auto* info = reinterpret_cast<GridNotifyInfo*>(lParam);
        if (info->hdr.code == GRIDN_MULTICHOOSE_CLICK || info->hdr.code == GRIDN_MULTICHOOSE_RCLICK)
            m_rows.push_back(Rows(info->arrRows));
        return GridHolder::OnNotify(wParam, lParam, result);
    }
};

void WriteColours(const std::filesystem::path& sysData, const std::vector<std::pair<LPCTSTR, LPCTSTR>>& keys)
{
    std::filesystem::create_directories(sysData);
    const CString file = SysDataFilePath(_T("\\SysData\\GridCtrlInfo.ini"));
    for (const auto& [key, value] : keys)
        ASSERT_EQ(ZvMfc::Fun::WriteIniFileInfo(_T("MultiColor"), key, value, file), 1);
}
} // namespace

class MultiChooseGrid : public ::testing::Test
{
protected:
    HostSession host;
    MultiHolder holder;
    std::unique_ptr<ProbeGrid> grid;
    NDataModelDataSet set;

    void SetUp() override
    {
        ASSERT_TRUE(holder.CreateEx(0, nullptr, L"holder", WS_POPUP | WS_VISIBLE, 50, 40, 600, 400, nullptr,
                                    nullptr));
        set.AddField(_T("id"), ftInteger, 0);
        set.AddField(_T("name"), ftWideString, 0);
        for (int i = 0; i < 8; ++i)
        {
            const int row = set.InsertRow(0);
            set.SetAsInteger(_T("id"), row, 101 + i);
            set.SetAsString(_T("name"), row, CString(_T("KZ")) + Number(i + 1));
        }
    }
    static CString Number(int n)
    {
        CString text;
        text.Format(_T("%d"), n);
        return text;
    }
    // A grid made after the settings file is written, bound to the set.
    void MakeGrid()
    {
        grid = std::make_unique<ProbeGrid>();
        ASSERT_TRUE(grid->Create(CRect(10, 10, 400, 300), &holder, kGridId));
        ASSERT_EQ(grid->LoadGridSet(kLayout), 1);
        grid->SetDataSet(&set);
        holder.m_notices.clear();
        holder.m_rows.clear();
    }
    GridDriver User() const { return GridDriver(grid->m_hWnd); }
};

// One table of the click rules: the state before, what the user does, the state after and
// what the holder heard.
TEST_F(MultiChooseGrid, ClicksAdd2ArrAndRightClicksFollowTheCtrlAndShiftRules)
{
    enum Action
    {
        Click,
        Add2Arr,
        RightClick
    };
    struct Case
    {
        const char* what;
        bool on;
        std::vector<UINT> keys;
        std::vector<UINT> before;
        int anchorBefore;
        Action action;
        int row;
        std::vector<UINT> after;
        int anchorAfter;
        std::optional<int> code;           // the notification the holder hears
        std::vector<UINT> recordRows = {}; // the record's rows when it hears one
    };
    const Case cases[] = {
        {"mode off: a click empties the choice", false, {}, {1, 2}, 1, Click, 3, {}, 1, std::nullopt},
        {"plain click", true, {}, {2, 5}, 5, Click, 3, {3}, 3, GRIDN_MULTICHOOSE_CLICK, {2, 5}},
        {"Ctrl-click adds the anchor and the row",
         true,
         {VK_CONTROL},
         {2},
         2,
         Click,
         5,
         {2, 5},
         5,
         std::nullopt},
        {"then Shift-click: from the largest chosen row",
         true,
         {VK_SHIFT},
         {2, 5},
         5,
         Click,
         3,
         {2, 3, 4, 5},
         3,
         std::nullopt},
        {"Shift-click with nothing chosen starts at row 0",
         true,
         {VK_SHIFT},
         {},
         -1,
         Click,
         4,
         {0, 1, 2, 3, 4},
         4,
         std::nullopt},
        {"Shift counts before Ctrl",
         true,
         {VK_CONTROL, VK_SHIFT},
         {6},
         6,
         Click,
         2,
         {2, 3, 4, 5, 6},
         2,
         std::nullopt},
        {"Ctrl-click without an anchor", true, {VK_CONTROL}, {}, -1, Click, 3, {3}, 3, std::nullopt},
        {"Ctrl-click on a chosen row keeps it chosen",
         true,
         {VK_CONTROL},
         {2, 5},
         5,
         Click,
         2,
         {2, 5},
         2,
         std::nullopt},
        {"Add2Arr in mode off empties the choice", false, {}, {1, 2}, 1, Add2Arr, 4, {}, 1, std::nullopt},
        {"Add2Arr without keys drops choice and anchor",
         true,
         {},
         {1, 2},
         1,
         Add2Arr,
         4,
         {},
         -1,
         std::nullopt},
        {"Add2Arr with Shift", true, {VK_SHIFT}, {1}, 1, Add2Arr, 3, {1, 2, 3}, 3, std::nullopt},
        {"Add2Arr with Ctrl", true, {VK_CONTROL}, {1}, 1, Add2Arr, 4, {1, 4}, 4, std::nullopt},
        {"right click with one row chosen moves the choice",
         true,
         {},
         {2},
         2,
         RightClick,
         5,
         {5},
         5,
         GRIDN_MULTICHOOSE_RCLICK},
        {"right click with two rows chosen changes nothing",
         true,
         {},
         {2, 5},
         5,
         RightClick,
         1,
         {2, 5},
         5,
         GRIDN_MULTICHOOSE_RCLICK},
        {"rows and an anchor past the set are dropped first",
         true,
         {VK_SHIFT},
         {2, 9, 11},
         10,
         Click,
         4,
         {2, 3, 4},
         4,
         std::nullopt},
        {"a record never names a row past the set",
         true,
         {},
         {3, 12},
         12,
         Click,
         1,
         {1},
         1,
         GRIDN_MULTICHOOSE_CLICK,
         {3}},
    };
    MakeGrid();
    GridDriver user = User();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        grid->NeedMultiChoose(c.on ? 1 : 0);
        grid->Start(c.before, c.anchorBefore);
        holder.m_notices.clear();
        holder.m_rows.clear();
        for (UINT key : c.keys)
            user.HoldKey(key);
        if (c.action == Click)
            user.Click(1, c.row);
        else if (c.action == Add2Arr)
            grid->Add2Arr(c.row);
        else
            user.RightClick(1, c.row);
        for (UINT key : c.keys)
            user.ReleaseKey(key);
        EXPECT_EQ(grid->Held(), c.after);
        EXPECT_EQ(grid->Anchor(), c.anchorAfter);
        const std::vector<int> codes = holder.Codes();
        if (c.code)
        {
            ASSERT_EQ(codes, std::vector<int>{*c.code});
            EXPECT_EQ(holder.m_notices[0].id, (UINT_PTR)kGridId);
            EXPECT_EQ(holder.m_notices[0].col, 1);
            EXPECT_EQ(holder.m_notices[0].row, c.row);
            if (*c.code == GRIDN_MULTICHOOSE_CLICK)
            {
                EXPECT_EQ(holder.m_rows[0], c.recordRows);
            }
        }
        else
            EXPECT_TRUE(codes.empty());
    }
}

TEST_F(MultiChooseGrid, TheParentSeesTheOldChoiceDuringAPlainClickAndARightClickKeepsTheLastRecord)
{
    MakeGrid();
    grid->NeedMultiChoose(1);
    GridDriver user = User();
    user.Click(1, 1);
    user.HoldKey(VK_CONTROL);
    user.Click(1, 4);
    user.ReleaseKey(VK_CONTROL);
    CUIntArray rows;
    rows.Add(99);
    EXPECT_EQ(grid->GetMultiChooseRowArr(rows), 1);
    EXPECT_EQ(Rows(rows), (std::vector<UINT>{1, 4}));
    EXPECT_EQ(grid->IsInMultiChoose(), 1);

    user.Click(0, 6); // plain: the holder hears {1, 4}
    EXPECT_EQ(holder.m_rows.back(), (std::vector<UINT>{1, 4}));
    EXPECT_EQ(grid->IsInMultiChoose(), 0);
    user.RightClick(0, 2); // one chosen: focus and choice move; the record's rows stay
    EXPECT_EQ(holder.m_rows.back(), (std::vector<UINT>{1, 4}));
    EXPECT_EQ(grid->GetRow(), 2);
    grid->GetMultiChooseRowArr(rows);
    EXPECT_EQ(Rows(rows), (std::vector<UINT>{2}));

    // Switched off, the choice goes; set focus makes the row anchor and choice.
    grid->NeedMultiChoose(0);
    grid->GetMultiChooseRowArr(rows);
    EXPECT_TRUE(Rows(rows).empty());
    CGridCell cell(1, 5);
    grid->SetCellFocused(cell);
    EXPECT_EQ(grid->Anchor(), 5);
    EXPECT_EQ(grid->Held(), (std::vector<UINT>{5}));
    grid->RemoveMultiChooseArray();
    EXPECT_TRUE(grid->Held().empty());
}

// A shorter set bound after a choice on a longer one: the rows it lacks never reach the
// caller.
TEST_F(MultiChooseGrid, ChosenRowsPastAShorterSetAreNotHandedOut)
{
    MakeGrid();
    grid->NeedMultiChoose(1);
    grid->Start({1, 6, 7}, 7);
    while (set.GetRowCount() > 5)
        set.DeleteRow(set.GetRowCount());
    grid->SetDataSet(&set);
    CUIntArray rows;
    grid->GetMultiChooseRowArr(rows);
    EXPECT_EQ(Rows(rows), (std::vector<UINT>{1}));
    EXPECT_EQ(grid->IsInMultiChoose(), 0);
    EXPECT_EQ(grid->Anchor(), -1);
}

TEST_F(MultiChooseGrid, ThePlainClickInvalidatesTheGridAndEveryClickInModeOnIsTraced)
{
    MakeGrid();
    grid->NeedMultiChoose(1);
    GridDriver user = User();
    ZvCls::oth::CErrLog::Instance()->Clear();
    const int before = Win32::InvalidateCount(grid->m_hWnd);
    user.Click(1, 2);
    EXPECT_GT(Win32::InvalidateCount(grid->m_hWnd), before);
    user.HoldKey(VK_CONTROL);
    user.Click(1, 4);
    user.Click(1, 5);
    user.ReleaseKey(VK_CONTROL);
    user.HoldKey(VK_SHIFT);
    user.Click(1, 7);
    user.ReleaseKey(VK_SHIFT);
    EXPECT_EQ(LoggedTexts(1000), (std::vector<std::wstring>{
                                     L"Ctrl:0,Shift:0 SelCount:1", L"Ctrl:-32767,Shift:0 SelCount:2",
                                     L"Ctrl:-32768,Shift:0 SelCount:3", L"Ctrl:0,Shift:-32767 SelCount:5"}));
    grid->NeedMultiChoose(0);
    user.Click(1, 1);
    EXPECT_EQ(LoggedTexts(1000).size(), 4u);
}

TEST_F(MultiChooseGrid, KeysAreShownToTheKeyModeInModeOnAndPassedOn)
{
    MakeGrid();
    grid->NeedMultiChoose(1);
    MSG msg{grid->m_hWnd, WM_KEYDOWN, VK_DOWN, 0, 0, POINT{0, 0}};
    EXPECT_EQ(grid->PreTranslateMessage(&msg), FALSE);
    grid->NeedMultiChoose(0);
    EXPECT_EQ(grid->PreTranslateMessage(&msg), FALSE);
}

// Colours by row state: mode off the focused row alone is marked; mode on chosen rows get
// the chosen background, the focused row its own colours, the others black text.
TEST_F(MultiChooseGrid, ColoursComeFromTheSettingsFileReadOnceWhenTheGridIsMade)
{
    WriteColours(host.SysDataFolder(), {{_T("CurChooseBak"), _T("0x112233")},
                                        {_T("CurChooseFro"), _T("445566")},
                                        {_T("ChooseFro"), _T("778899")},
                                        {_T("ChooseBak"), _T("AABBCC")}});
    MakeGrid();
    EXPECT_EQ(grid->GetChooseFroColor(), 0x778899u);
    GridDriver user = User();
    user.Click(0, 3);
    user.ClickOn(holder.m_hWnd); // the library's focus highlight out of the way
    EXPECT_EQ(user.CellBackground(0, 3), 0x112233u);
    EXPECT_EQ(user.CellTextColor(0, 3), 0x445566u);
    EXPECT_EQ(user.CellBackground(0, 2), 0xFFFFFFu);
    EXPECT_EQ(user.CellTextColor(0, 2), 0x000000u);

    grid->NeedMultiChoose(1);
    user.Click(0, 1);
    user.HoldKey(VK_CONTROL);
    user.Click(0, 4);
    user.ReleaseKey(VK_CONTROL);
    user.ClickOn(holder.m_hWnd);
    EXPECT_EQ(user.CellBackground(1, 1), 0xAABBCCu); // chosen
    EXPECT_EQ(user.CellTextColor(1, 1), 0x000000u);
    EXPECT_EQ(user.CellBackground(1, 4), 0x112233u); // chosen and focused
    EXPECT_EQ(user.CellTextColor(1, 4), 0x445566u);
    EXPECT_EQ(user.CellBackground(1, 2), 0xFFFFFFu); // neither
    EXPECT_EQ(user.CellTextColor(1, 2), 0x000000u);

    // Read once: a file changed later changes nothing of this grid.
    WriteColours(host.SysDataFolder(), {{_T("ChooseBak"), _T("010101")}});
    EXPECT_EQ(user.CellBackground(1, 1), 0xAABBCCu);
}

TEST_F(MultiChooseGrid, WithoutTheSettingsFileEveryColourIsWhatTheEmptyTextGives)
{
    ASSERT_FALSE(ZvMfc::Fun::CheckFile(SysDataFilePath(_T("\\SysData\\GridCtrlInfo.ini"))));
    MakeGrid();
    EXPECT_EQ(grid->CurBak(), 0u);
    EXPECT_EQ(grid->CurFro(), 0u);
    EXPECT_EQ(grid->GetChooseFroColor(), 0u);
    EXPECT_EQ(grid->GetChooseBakColor(), 0u);
}

TEST_F(MultiChooseGrid, PublicComponentsAreWrittenInTheirOwnColourUnlessFocused)
{
    WriteColours(host.SysDataFolder(), {{_T("CurChooseBak"), _T("F23336")},
                                        {_T("CurChooseFro"), _T("FFFFFF")},
                                        {_T("ChooseFro"), _T("FF0000")},
                                        {_T("ChooseBak"), _T("E6FFE6")}});
    MakeGrid();
    CUIntArray ids;
    ids.Add(103); // row 2
    ids.Add(106); // row 5
    grid->SetPublicGJ(ids);
    ids.RemoveAll(); // a copy is kept
    GridDriver user = User();
    user.Click(0, 5);
    user.ClickOn(holder.m_hWnd);
    EXPECT_EQ(user.CellTextColor(1, 2), 0xF23336u);
    EXPECT_EQ(user.CellTextColor(1, 5), 0x000000u);
    EXPECT_EQ(user.CellBackground(1, 5), 0xF23336u);
    EXPECT_EQ(user.CellTextColor(1, 3), 0x000000u);

    // A set without "id" leaves the base's colours.
    NDataModelDataSet names;
    names.AddField(_T("name"), ftWideString, 0);
    names.SetAsString(_T("name"), names.InsertRow(0), _T("KL1"));
    names.SetAsString(_T("name"), names.InsertRow(0), _T("KL2"));
    names.SetAsString(_T("name"), names.InsertRow(0), _T("KL3"));
    grid->SetDataSet(&names);
    user.ClickOn(holder.m_hWnd);
    EXPECT_EQ(user.CellTextColor(1, 2), 0x000000u);
}

TEST_F(MultiChooseGrid, AFailureWhileColouringIsLoggedOncePerCellAndShowsNothing)
{
    MakeGrid();
    grid->NeedMultiChoose(1);
    ScriptedUser nobody; // no message box may come
    ZVERROR::Clear();
    CDC dc;
    CDC::ThrowAtSetColor(1);
    grid->GetCellColors(CGridCell(1, 3), &dc);
    CDC::ThrowAtSetColor(0);
    EXPECT_EQ(TextsWithCode(ZVERROR::Entries(), 101), std::vector<std::wstring>{L"GetCellColors1,3"});
    EXPECT_TRUE(nobody.MessageBoxes().empty());
}

TEST(MultiChooseGridClass, IsMadeByItsClassName)
{
    HostSession host;
    CRuntimeClass* rc = CRuntimeClass::FromName("CGridCtrl_MultiChoose");
    ASSERT_NE(rc, nullptr);
    EXPECT_TRUE(rc->IsDerivedFrom(RUNTIME_CLASS(CGridCtrl_ParmsValue)));
    std::unique_ptr<CObject> made(rc->CreateObject());
    auto* grid = dynamic_cast<CGridCtrl_MultiChoose*>(made.get());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->IsInMultiChoose(), 0);
    EXPECT_EQ(CRuntimeClass::FromName("CGridCtrl_NoSuchGrid"), nullptr);
}
