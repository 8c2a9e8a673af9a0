// The tree grid of bill and quota items as another module makes it: by its class name, as
// a child of the holder's window, with its layout and an item set, worked by the scripted
// user's clicks.
//
// Invariants: every item row has a unit list and a check box per check-box column; the
// check box shows the column's field and GetDataSet writes every row's box back into that
// field and no other; the rule and attachment-size cells are empty for types numbered 50
// and up.
#include "CTreeGridCtrl_QDDE.h"
#include "GridHolder.h"
#include "HostSession.h"
#include "TreeGridDriver.h"

#include "DataSetLib/NDataModelDataSet.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace zvtest;

namespace
{
constexpr int kGridId = 340;
enum Col
{
    cName,
    cUnit,
    cQuantity,
    cSections,
    cExport
};
const CString kLayout(_T("<GridSet><GridHeaderFace>")
                      _T("<Section Caption=\"名称\" ColumnName=\"name\" Width=\"100\"/>")
                      _T("<Section Caption=\"单位\" ColumnName=\"unit\" Width=\"60\"/>")
                      _T("<Section Caption=\"计算规则\" ColumnName=\"quantity\" Width=\"80\"/>")
                      _T("<Section Caption=\"附加尺寸\" ColumnName=\"sections\" Width=\"80\"/>")
                      _T("<Section Caption=\"导出\" ColumnName=\"export\" Width=\"40\"/>")
                      _T("</GridHeaderFace></GridSet>"));

struct ItemRow
{
    std::wstring name;
    std::wstring unit;
    std::wstring comtype;
    std::wstring sections;
    std::wstring exportFlag;
    std::wstring outputFlag;
};

// A set with the flag fields asked for ("export", "output" or both).
std::unique_ptr<NDataModelDataSet> MakeSet(const std::vector<ItemRow>& rows, bool withExport, bool withOutput)
{
    auto set = std::make_unique<NDataModelDataSet>();
    for (LPCTSTR f : {_T("name"), _T("unit"), _T("comtype"), _T("quantity"), _T("sections")})
        set->AddField(f, ftWideString, 0);
    if (withExport)
        set->AddField(_T("export"), ftWideString, 0);
    if (withOutput)
        set->AddField(_T("output"), ftWideString, 0);
    for (const ItemRow& r : rows)
    {
        const int n = set->InsertRow(0);
        set->SetAsString(_T("name"), n, r.name.c_str());
        set->SetAsString(_T("unit"), n, r.unit.c_str());
        set->SetAsString(_T("comtype"), n, r.comtype.c_str());
        set->SetAsString(_T("quantity"), n, _T("q"));
        set->SetAsString(_T("sections"), n, r.sections.c_str());
        if (withExport)
            set->SetAsString(_T("export"), n, r.exportFlag.c_str());
        if (withOutput)
            set->SetAsString(_T("output"), n, r.outputFlag.c_str());
    }
    return set;
}
} // namespace

class QddeTreeGrid : public ::testing::Test
{
protected:
    HostSession host;
    GridHolder holder;
    std::unique_ptr<CTreeGridCtrl> grid;

    void SetUp() override
    {
        ASSERT_TRUE(holder.CreateEx(0, nullptr, L"holder", WS_POPUP | WS_VISIBLE, 50, 40, 800, 400, nullptr,
                                    nullptr));
        grid.reset(CTreeGridCtrl::CreateByClassName("CTreeGridCtrl_QDDE"));
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(grid->Create(CRect(10, 10, 700, 300), &holder, kGridId));
        ASSERT_EQ(Qdde()->LoadGridXML(kLayout), 1);
    }
    CTreeGridCtrl_QDDE* Qdde() { return dynamic_cast<CTreeGridCtrl_QDDE*>(grid.get()); }
    TreeGridDriver User() { return TreeGridDriver(grid->m_hWnd); }
};

TEST_F(QddeTreeGrid, MadeByNameItSetsUpUnitsRulesSizesAndCheckBoxesByType)
{
    ASSERT_NE(Qdde(), nullptr);
    EXPECT_STREQ(grid->GetRuntimeClass()->m_lpszClassName, "CTreeGridCtrl_QDDE");
    EXPECT_EQ(CTreeGridCtrl::CreateByClassName("CNoSuchGrid"), nullptr);
    EXPECT_EQ(Qdde()->SetDataSet(nullptr), 0);
    auto set = MakeSet({{L"墙", L"m3", L"249", L"B\\300;", L"1", L""},
                        {L"柱", L"m2", L"250", L"B\\300;", L"0", L""},
                        {L"梁", L"个", L"302", L"", L"x", L""}},
                       true, false);
    ASSERT_EQ(Qdde()->SetDataSet(set.get()), 1);
    TreeGridDriver user = User();
    const std::vector<std::vector<std::wstring>> texts = {
        {L"名称", L"单位", L"计算规则", L"附加尺寸"},
        {L"墙", L"m3", L"计算规则", L"附加尺寸"}, // type 249
        {L"柱", L"m2", L"", L""},                 // type 250
        {L"梁", L"个", L"计算规则", L""},         // 302: no sizes
    };
    for (int row = 0; row < 4; ++row)
        for (int col = cName; col <= cSections; ++col)
            EXPECT_EQ(user.CellText(row, col), texts[row][col]) << row << "," << col;
    EXPECT_TRUE(user.IsTicked(1, cExport));
    EXPECT_FALSE(user.IsTicked(2, cExport));
    EXPECT_FALSE(user.IsTicked(3, cExport)); // "x" leaves the box as it was drawn
    EXPECT_EQ(Qdde()->GetUnitArrInfo(),
              CString(_T("m\\m2\\m3\\mm\\mm*mm\\吨\\千克\\个\\根\\座\\榀\\块\\套\\只\\樘\\副\\项\\台次")));

    // The unit cell drops the 18 units and stores the one picked.
    auto* combo = dynamic_cast<CGridBtnCellCombo*>(grid->GetCell(1, cUnit));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetComboStyle(), 2);
    EXPECT_EQ(combo->GetDrawCtlType(0), (UINT)DFC_SCROLL);
    EXPECT_EQ(combo->GetDrawCtlState(0), (UINT)DFCS_SCROLLDOWN);
    EXPECT_EQ(combo->GetDrawCtlWidth(0), (int)(::GetSystemMetrics(SM_CXVSCROLL) * 1.2));
    user.ClickButton(1, cUnit);
    ASSERT_TRUE(user.IsListDropped());
    EXPECT_EQ(user.ListItems().size(), 18u);
    EXPECT_EQ(user.ListItems().back(), L"台次");
    user.PickFromCombo(3, cUnit, L"吨");
    EXPECT_FALSE(user.IsListDropped());
    EXPECT_EQ(user.CellText(3, cUnit), L"吨");
    EXPECT_EQ(set->GetAsString(_T("unit"), 3), CString(_T("吨")));
    EXPECT_EQ(set->GetAsString(_T("unit"), 1), CString(_T("m3")));
}

TEST_F(QddeTreeGrid, CheckBoxesTickedByTheUserAreWrittenBackIntoTheirField)
{
    struct Case
    {
        const char* what;
        bool withExport;
        bool withOutput;
        std::vector<std::wstring> columns; // the check-box columns of the layout
        std::vector<std::wstring> fields;  // the field each shows and writes
    };
    const std::vector<Case> cases = {
        {"a set with export", true, false, {L"export"}, {L"export"}},
        {"a set with output under an export column", false, true, {L"export"}, {L"output"}},
        {"a set with export under an output column", true, false, {L"output"}, {L"export"}},
        {"a set with both keeps both", true, true, {L"export", L"output"}, {L"export", L"output"}},
    };
    std::vector<std::unique_ptr<NDataModelDataSet>> sets; // the caller's, kept while bound
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CString layout = _T("<GridSet><GridHeaderFace><Section Caption=\"名称\" ColumnName=\"name\"/>");
        for (const std::wstring& col : c.columns)
            layout += CString(_T("<Section Caption=\"")) + col.c_str() + _T("\" ColumnName=\"") +
                      col.c_str() + _T("\" Width=\"40\"/>");
        ASSERT_EQ(Qdde()->LoadGridXML(layout + _T("</GridHeaderFace></GridSet>")), 1);
        auto set = MakeSet({{L"a", L"m", L"201", L"", L"1", L"0"},
                            {L"b", L"m", L"201", L"", L"0", L"1"},
                            {L"c", L"m", L"201", L"", L"1", L"1"}},
                           c.withExport, c.withOutput);
        ASSERT_EQ(Qdde()->SetDataSet(set.get()), 1);
        NDataModelDataSet* bound = set.get();
        sets.push_back(std::move(set));
        TreeGridDriver user = User();
        for (size_t k = 0; k < c.columns.size(); ++k)
            for (int j = 1; j <= 3; ++j)
                EXPECT_EQ(user.IsTicked(j, 1 + (int)k), bound->GetAsString(c.fields[k].c_str(), j) == _T("1"))
                    << Win32::ToUtf8(c.columns[k]) << " row " << j;
        // The user flips the boxes of the first and the last row and leaves the middle one.
        std::vector<std::vector<CString>> expected(c.columns.size());
        for (size_t k = 0; k < c.columns.size(); ++k)
            for (int j = 1; j <= 3; ++j)
            {
                const CString stored = bound->GetAsString(c.fields[k].c_str(), j);
                if (j != 2)
                    user.ClickButton(j, 1 + (int)k);
                expected[k].push_back(j != 2 ? (stored == _T("1") ? _T("0") : _T("1")) : stored);
            }
        ASSERT_EQ(Qdde()->GetDataSet(), bound);
        for (size_t k = 0; k < c.columns.size(); ++k)
            for (int j = 1; j <= 3; ++j)
                EXPECT_EQ(bound->GetAsString(c.fields[k].c_str(), j), expected[k][(size_t)j - 1])
                    << Win32::ToUtf8(c.fields[k]) << " row " << j;
        // A field no column is bound to, and the other columns, are untouched.
        EXPECT_EQ(bound->GetAsString(_T("quantity"), 1), CString(_T("q")));
        EXPECT_EQ(bound->GetAsString(_T("name"), 3), CString(_T("c")));
    }
}

TEST_F(QddeTreeGrid, WithoutASetNothingIsSetUpOrWritten)
{
    EXPECT_EQ(Qdde()->GetDataSet(), nullptr);
    EXPECT_EQ(grid->GetRowCount(), 1); // the header alone
    auto empty = MakeSet({}, true, false);
    EXPECT_EQ(Qdde()->SetDataSet(empty.get()), 1);
    EXPECT_EQ(grid->GetRowCount(), 1);
    EXPECT_EQ(Qdde()->GetDataSet(), empty.get());
}
