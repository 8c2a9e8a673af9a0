// The schematic gallery and the coded library tree of CommonUiLib.
//
// Invariants: thumbnail i shows file i, whatever the file holds; a click on a thumbnail
// selects it and tells the parent its index, a double click also accepts it, a click
// beside them does nothing; the chosen schematic's parameters reach the set by name and
// no other row changes; the gallery frees every file it was given.
#include "ScriptedUser.h"

#include "CommonUiLib/CLeftIncludeTree.h"
#include "CommonUiLib/CVectorDiagramList.h"
#include "DataSetLib/NDataModelDataSet.h"
#include "LogicData/CProject_VectorParmsTable.h"
#include "VectorViewLib/CDrawable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zvtest;

namespace
{
constexpr int kGalleryId = 5000;

// The window that holds the gallery: it hears what the gallery tells it.
class GalleryHolder : public CWnd
{
public:
    struct Heard
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        bool operator==(const Heard&) const = default;
    };
    std::vector<Heard> m_heard;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_DIAGRAMLIST_SELECT || message == WM_DIAGRAMLIST_ACCEPT)
        {
            m_heard.push_back({message, wParam, lParam});
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// A picture with parameter texts (name, value, data type), a label among them.
CMemFile* Picture(const std::vector<std::tuple<const wchar_t*, const wchar_t*, int>>& parms)
{
    CGraphicDocument document;
    double y = 0;
    for (const auto& [name, value, dataType] : parms)
    {
        document.AddDrawable(
            new CTextParm(CGePoint2d(0, y), value, name, 50, Gdiplus::Color::Green, L"", L"说明", dataType));
        y -= 100;
    }
    auto* label = new CTextParm(CGePoint2d(0, y), L"标签", L"L", 50, Gdiplus::Color::White);
    label->SetStyle(CTextParm::Style_NoEdit);
    document.AddDrawable(label);
    auto* file = new CMemFile(1024);
    document.StoreToMemFile(file);
    file->SeekToBegin();
    return file;
}

CMemFile* Junk()
{
    auto* file = new CMemFile(1024);
    file->Write("junk", 4);
    file->SeekToBegin();
    return file;
}
} // namespace

class DiagramList : public ::testing::Test
{
protected:
    GalleryHolder holder;
    CVectorDiagramList gallery;

    void SetUp() override
    {
        ASSERT_TRUE(holder.CreateEx(0, nullptr, L"holder", WS_POPUP | WS_VISIBLE, 50, 40, 700, 500, nullptr,
                                    nullptr));
        ASSERT_TRUE(gallery.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 610, 460), &holder,
                                   kGalleryId));
        gallery.SetDiaWidth(300);
        gallery.SetDiaHeight(220);
        gallery.SetDiaCount(4);
        gallery.InitDia();
    }
    void Show(std::vector<CMemFile*> files, int keep = 1)
    {
        CArray<CMemFile*> list;
        for (CMemFile* f : files)
            list.Add(f);
        gallery.SetVectorFiles(list, keep);
        EXPECT_EQ(list.GetSize(), 0); // taken
    }
    GalleryDriver User() { return GalleryDriver(gallery.m_hWnd); }
};

TEST_F(DiagramList, ThumbnailsLieInRowsOfTheGivenCountAndSize)
{
    Show({Picture({{L"A", L"1", 0}}), Junk(), Picture({{L"C", L"3", 0}}), Picture({}),
          Picture({{L"E", L"5", 0}})});
    ASSERT_EQ(gallery.GetItemCount(), 5);
    RECT r{};
    ASSERT_TRUE(gallery.GetItemRect(4, r)); // the second row's first
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 10 + 220 + 10);
    EXPECT_EQ(r.right - r.left, 300);
    EXPECT_EQ(r.bottom - r.top, 220);
    ASSERT_TRUE(gallery.GetItemRect(3, r));
    EXPECT_EQ(r.left, 10 + 3 * 310);
    EXPECT_FALSE(gallery.GetItemRect(5, r));
    EXPECT_EQ(gallery.HitTest(POINT{5, 5}), -1); // between the edge and the first
    EXPECT_EQ(gallery.HitTest(POINT{320, 100}), 1);
    // a file that holds no picture keeps its place
    EXPECT_EQ(gallery.GetItemDocument(1), nullptr);
    EXPECT_EQ(User().ParmValue(2, L"C"), L"3");
    EXPECT_EQ(User().ParmValue(4, L"E"), L"5");
    // the fourth lies beyond the window's right edge: the user scrolls to it
    User().Click(3);
    EXPECT_EQ(gallery.GetSelItem(), 3);
    ASSERT_TRUE(gallery.GetItemRect(3, r));
    EXPECT_GE(r.left, 0);
    EXPECT_LE(r.right, 600);
    gallery.ReSetVectorPos();
    ASSERT_TRUE(gallery.GetItemRect(0, r));
    EXPECT_EQ(r.left, 10);
}

TEST_F(DiagramList, ClicksSelectAndTellTheParentTheIndex)
{
    Show({Picture({{L"A", L"1", 0}}), Picture({{L"B", L"2", 0}}), Picture({{L"C", L"3", 0}})});
    EXPECT_EQ(gallery.GetSelItem(), -1);
    using Heard = GalleryHolder::Heard;
    User().Click(2);
    User().ClickBeside();
    User().DoubleClick(1);
    EXPECT_EQ(holder.m_heard, (std::vector<Heard>{{WM_DIAGRAMLIST_SELECT, kGalleryId, 2},
                                                  {WM_DIAGRAMLIST_SELECT, kGalleryId, 1},
                                                  {WM_DIAGRAMLIST_ACCEPT, kGalleryId, 1}}));
    EXPECT_EQ(gallery.GetSelItem(), 1);

    // selection kept over a refill only when asked and when the new list has it
    Show({Picture({}), Picture({})}, 1);
    EXPECT_EQ(gallery.GetSelItem(), 1);
    Show({Picture({}), Picture({})}, 0);
    EXPECT_EQ(gallery.GetSelItem(), -1);
    gallery.SetSelectItem(1);
    Show({Picture({})}, 1);
    EXPECT_EQ(gallery.GetSelItem(), -1);
    gallery.SetSelectItem(7);
    EXPECT_EQ(gallery.GetSelItem(), -1);
    gallery.FreeVectorFiles();
    EXPECT_EQ(gallery.GetItemCount(), 0);
    EXPECT_EQ(gallery.GetSelItem(), -1);
}

TEST_F(DiagramList, TheChosenSchematicsParametersReachTheSetByName)
{
    CProject_VectorParmsTable set;
    set.InitFieldStr();
    auto add = [&](const wchar_t* name, const wchar_t* value, int dataType)
    {
        const int row = set.InsertRow(0);
        set.SetAsString(_T("parmname"), row, name);
        set.SetAsString(_T("parmvalue"), row, value);
        set.SetAsInteger(_T("datatype"), row, dataType);
        set.SetAsString(_T("msgInfo"), row, L"旧");
    };
    add(L"B", L"999", 2);
    add(L"keep", L"x", 0);
    add(L"B", L"888", 0); // a name twice: both rows take the value
    Show({Picture({{L"A", L"1", 0}}), Picture({{L"B", L"400", 2}, {L"H", L"600", 2}, {L"B", L"1", 0}}),
          Junk()});
    EXPECT_EQ(gallery.GetCurSelItemVectorParm2DataSet(), 0); // no set yet
    gallery.SetSelVectorDataSet(&set);
    EXPECT_EQ(gallery.GetCurSelItemVectorParm2DataSet(), 0); // nothing selected
    gallery.SetSelectItem(2);
    EXPECT_EQ(gallery.GetCurSelItemVectorParm2DataSet(), 0); // no picture
    EXPECT_EQ(set.GetRowCount(), 3);

    gallery.SetSelectItem(1);
    EXPECT_EQ(gallery.GetCurSelItemVectorParm2DataSet(), 1);
    std::vector<std::wstring> rows;
    for (int r = 1; r <= set.GetRowCount(); ++r)
        rows.push_back((set.GetAsString(_T("parmid"), r) + L"|" + set.GetAsString(_T("parmmode"), r) + L"|" +
                        set.GetAsString(_T("datatype"), r) + L"|" + set.GetAsString(_T("parmname"), r) +
                        L"|" + set.GetAsString(_T("parmvalue"), r) + L"|" + set.GetAsString(_T("msgInfo"), r))
                           .GetString());
    // the first text of a name counts; the label is no parameter
    EXPECT_EQ(rows, (std::vector<std::wstring>{L"||2|B|400|旧", L"||0|keep|x|旧", L"||0|B|400|旧",
                                               L"4|Text|2|H|600|说明"}));
}

TEST_F(DiagramList, TheCodedTreeHangsEachRowUnderTheCodeThatLeadsIt)
{
    CTreeCtrl tree;
    ASSERT_TRUE(
        tree.Create(WC_TREEVIEWW, L"", WS_CHILD | WS_VISIBLE, CRect(620, 10, 690, 400), &holder, 5001));
    NDataModelDataSet set;
    set.AddField(L"libcode", ftWideString, 0);
    set.AddField(L"des", ftWideString, 0);
    const std::vector<std::pair<const wchar_t*, const wchar_t*>> rows = {
        {L"01", L"矩形"}, {L"0101", L"普通"}, {L"010101", L"细分"}, {L"0102", L"加腋"},
        {L"02", L"圆形"}, {L"", L"无码"},     {L"0201", L"空心"},   {L"03", L"异形"}};
    for (const auto& [code, text] : rows)
    {
        const int row = set.InsertRow(0);
        set.SetAsString(L"libcode", row, code);
        set.SetAsString(L"des", row, text);
    }
    CLeftIncludeTree builder(L"libcode", L"des", 1);
    EXPECT_EQ(builder.BuildTree(nullptr, &tree), 0);
    ASSERT_EQ(builder.BuildTree(&set, &tree), 1);
    DialogDriver user(holder.m_hWnd);
    EXPECT_EQ(user.TreeTexts(5001), (std::vector<std::wstring>{L"矩形", L"  普通", L"    细分", L"  加腋",
                                                               L"圆形", L"无码", L"空心", L"异形"}));
    HTREEITEM item = user.TreeItem(5001, {L"矩形", L"普通", L"细分"});
    EXPECT_EQ(builder.GetNodeCode(tree.GetItemData(item)), CString(L"010101"));
    EXPECT_EQ(builder.GetNodeCode(tree.GetItemData(user.TreeItem(5001, {L"空心"}))), CString(L"0201"));
    EXPECT_EQ(builder.GetNodeCode(0), CString());
    EXPECT_EQ(builder.GetNodeCode(99), CString());
    // built again: the tree holds the new rows only
    set.DeleteRow(1);
    ASSERT_EQ(builder.BuildTree(&set, &tree), 1);
    EXPECT_EQ(user.TreeTexts(5001).front(), L"普通");
    // a set without the fields leaves the tree as it was
    CLeftIncludeTree wrong(L"code", L"des", 0);
    EXPECT_EQ(wrong.BuildTree(&set, &tree), 0);
    EXPECT_EQ(user.TreeTexts(5001).size(), 7u);
}
