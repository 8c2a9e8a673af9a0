// The repair result dialog. Invariants: it shows exactly the records of the last run, one
// row each with the name, the floor ("Unknow" for a floor the table lacks), the type's
// name and the error text with the repair in brackets, and a summary of both counts; the
// module keeps one such dialog, reused by every run and destroyed at unload; it keeps the
// host's focus while the mouse is over it.
#include "RepairFixture.h"

#include "ObjectARX/AcUi.h"
#include "resource.h"

using namespace zvtest;

class RepairResult : public RepairFixture
{
protected:
    // A run over the drawings of the floors given, then ShowResult.
    static void ShowRunOf(const std::vector<int>& floors)
    {
        CCheckRun run(floors);
        run.CheckComId();
    }
    struct Column
    {
        std::wstring text;
        int format;
        int width;
    };
    static std::vector<Column> Columns(HWND list)
    {
        std::vector<Column> out;
        int n = (int)::SendMessageW(list, LVM_GETCOLUMNCOUNT_ZV, 0, 0);
        for (int c = 0; c < n; ++c)
        {
            wchar_t buf[64] = L"";
            LVCOLUMNW col{};
            col.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH;
            col.pszText = buf;
            col.cchTextMax = 64;
            ::SendMessageW(list, LVM_GETCOLUMNW, (WPARAM)c, reinterpret_cast<LPARAM>(&col));
            out.push_back({buf, col.fmt, col.cx});
        }
        return out;
    }
};

TEST_F(RepairResult, ShowsOneRowPerRecordWithFloorTypeAndTextAndTheSummary)
{
    AcDbDatabase db(false, true);
    ASSERT_EQ(db.readDwgFile(Path(L"2F.dwg"), _SH_DENYNO), Acad::eOk);
    CCheckRun run({1});
    run.CheckComId();        // floor 1: KZ9, ComId 901 without row
    run.CheckComId(42, &db); // floor 2's drawing taken for a floor the table does not have
    ASSERT_EQ(run.ShowResult(), 1);

    HWND dlg = ResultWindow();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(::IsWindowVisible(dlg));
    EXPECT_TRUE(::IsWindowEnabled(dlg));
    DialogDriver d(dlg);
    EXPECT_EQ(d.TemplateId(), IDD_DIALOG_REPAIRRESULT);
    EXPECT_EQ(d.Caption(), L"详细错误信息");
    EXPECT_EQ(d.Text(IDOK), L"关闭");

    HWND list = d.Control(IDC_LIST_REPAIRRESULT);
    RECT rc;
    ::GetClientRect(list, &rc);
    const int w = rc.right - rc.left;
    const auto columns = Columns(list);
    ASSERT_EQ(columns.size(), 4u);
    const std::vector<std::wstring> headers = {L"属性名称", L"楼层", L"构件类型", L"说明"};
    const int widths[] = {w / 6, w / 6, w / 6, w / 2};
    for (size_t c = 0; c < 4; ++c)
    {
        SCOPED_TRACE(c);
        EXPECT_EQ(columns[c].text, headers[c]);
        EXPECT_EQ(columns[c].format, LVCFMT_CENTER);
        EXPECT_EQ(columns[c].width, widths[c]);
    }
    const DWORD exStyle = (DWORD)::SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0);
    EXPECT_EQ(exStyle & (LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT),
              (DWORD)(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT));

    EXPECT_EQ(d.ListRows(IDC_LIST_REPAIRRESULT),
              (std::vector<std::vector<std::wstring>>{
                  {L"KZ9", L"首层层", L"框架柱", L"找不到comid=901()"},
                  {L"KZ2", L"Unknow", L"框架柱", L"floorid不对应:42->2()"},
                  {L"KZ2", L"Unknow", L"构造柱", L"comtype不对应:202->201floorid不对应:42->2()"}}));
    EXPECT_EQ(d.Text(IDC_STATIC_REPAIRINFO), L"共检查到 3 个,修复 0 个");
}

TEST_F(RepairResult, ACheckThatFindsNothingShowsAnEmptyList)
{
    ShowRunOf({3});
    ASSERT_NE(ResultWindow(), nullptr);
    DialogDriver d(ResultWindow());
    EXPECT_TRUE(d.ListRows(IDC_LIST_REPAIRRESULT).empty());
    EXPECT_EQ(d.Text(IDC_STATIC_REPAIRINFO), L"共检查到 0 个,修复 0 个");
    EXPECT_TRUE(Traced(_T("共检测出:0个错误,修复:0个错误,"), 0, 0));
}

TEST_F(RepairResult, ALaterRunReusesTheDialogAndReplacesTheListAndBothCounts)
{
    ShowRunOf({1, 2});
    HWND dlg = ResultWindow();
    ASSERT_NE(dlg, nullptr);
    DialogDriver d(dlg);
    EXPECT_EQ(d.ListRows(IDC_LIST_REPAIRRESULT).size(), 2u);
    d.Click(IDOK); // "关闭" hides it; the dialog stays for the next run
    EXPECT_FALSE(::IsWindowVisible(dlg));
    ASSERT_EQ(ResultWindow(), dlg);

    ShowRunOf({2});
    EXPECT_EQ(ResultWindow(), dlg);
    EXPECT_TRUE(::IsWindowVisible(dlg));
    auto rows = d.ListRows(IDC_LIST_REPAIRRESULT);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][1], L"2层层");
    EXPECT_EQ(d.Text(IDC_STATIC_REPAIRINFO), L"共检查到 1 个,修复 0 个");

    // records that a rule repaired count, and show which rule
    CArray<CRepairComId::GjInfo> records;
    CRepairComId::GjInfo info;
    info.name = _T("KZ7");
    info.floorId = 3;
    info.comType = 9999; // no such type: no name
    info.errorText = _T("找不到comid=7");
    info.repaired = 1;
    info.repairText = _T("comid重建成功");
    records.Add(info);
    info.repaired = 0;
    info.repairText.Empty();
    records.Add(info);
    CRepairComId::m_pDlgRepairResult->SetGjInfoArray(records);
    EXPECT_EQ(d.ListRows(IDC_LIST_REPAIRRESULT), (std::vector<std::vector<std::wstring>>{
                                                     {L"KZ7", L"3层层", L"", L"找不到comid=7(comid重建成功)"},
                                                     {L"KZ7", L"3层层", L"", L"找不到comid=7()"}}));
    EXPECT_EQ(d.Text(IDC_STATIC_REPAIRINFO), L"共检查到 2 个,修复 1 个");
}

TEST_F(RepairResult, ReleaseClosesDestroysAndDeletesTheDialogWhateverBecameOfItsWindow)
{
    ShowRunOf({1});
    HWND first = ResultWindow();
    ASSERT_NE(first, nullptr);
    CRepairComId::ReleaseDlg();
    EXPECT_FALSE(::IsWindow(first));
    EXPECT_EQ(CRepairComId::m_pDlgRepairResult, nullptr);
    CRepairComId::ReleaseDlg(); // nothing left to release

    // a window that went without the module: the object is deleted all the same, and a
    // later run makes the dialog anew
    ShowRunOf({1});
    ::DestroyWindow(ResultWindow());
    ShowRunOf({1});
    ASSERT_NE(ResultWindow(), nullptr);
    EXPECT_TRUE(::IsWindowVisible(ResultWindow()));
    EXPECT_EQ(DialogDriver(ResultWindow()).ListRows(IDC_LIST_REPAIRRESULT).size(), 1u);
    ::DestroyWindow(ResultWindow());
    CRepairComId::ReleaseDlg();
    EXPECT_EQ(CRepairComId::m_pDlgRepairResult, nullptr);

    // the module's unload releases a dialog still shown
    ShowRunOf({1});
    HWND shown = ResultWindow();
    host.Unload();
    EXPECT_FALSE(::IsWindow(shown));
    EXPECT_EQ(CRepairComId::m_pDlgRepairResult, nullptr);
}

TEST_F(RepairResult, KeepsTheFocusWhileTheMouseIsOverIt)
{
    ShowRunOf({1});
    HWND dlg = ResultWindow();
    ASSERT_NE(dlg, nullptr);
    RECT rc;
    ::GetClientRect(dlg, &rc);
    POINT inside{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    CRepairComId::m_pDlgRepairResult->ClientToScreen(&inside);
    POINT outside{rc.right + 5, rc.bottom + 5};
    CRepairComId::m_pDlgRepairResult->ClientToScreen(&outside);

    auto keepsFocus = [&](POINT cursor)
    {
        ::SetCursorPos(cursor.x, cursor.y);
        return ::SendMessageW(dlg, WM_ACAD_KEEPFOCUS, 0, 0);
    };
    // each answer is what the previous query found
    EXPECT_EQ(keepsFocus(inside), 1);
    EXPECT_EQ(keepsFocus(outside), 1);
    EXPECT_EQ(keepsFocus(outside), 0);

    // a mouse move over the dialog while it has lost the focus activates it again
    ::SetActiveWindow(acedGetAcadFrame()->m_hWnd);
    MSG key{dlg, WM_KEYDOWN, 'A', 0, 0, {0, 0}};
    EXPECT_FALSE(CRepairComId::m_pDlgRepairResult->PreTranslateMessage(&key));
    EXPECT_NE(::GetActiveWindow(), dlg);
    MSG move{dlg, WM_MOUSEMOVE, 0, 0, 0, {0, 0}};
    EXPECT_FALSE(CRepairComId::m_pDlgRepairResult->PreTranslateMessage(&move));
    EXPECT_EQ(::GetActiveWindow(), dlg);
    EXPECT_EQ(keepsFocus(outside), 1);
}
