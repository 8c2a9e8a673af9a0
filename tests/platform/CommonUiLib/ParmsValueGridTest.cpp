// The parameter layer of the grids: a pick-list column shows a stored value as its display
// text and stores a picked display text as its value, through the list its subclass loads.
#include "GridHolder.h"
#include "ScriptedUser.h"

#include "CommonUiLib/CGridCtrl_ParmsValue.h"
#include "DataSetLib/NDataModelDataSet.h"

#include <gtest/gtest.h>

using namespace zvtest;

namespace
{
// Every row offers the same list, as a subclass with one list would.
class YesNoGrid : public CGridCtrl_ParmsValue
{
public:
    void SetInputMode() override
    {
        SetListValue(_T("是\\1;否\\0"));
        GetColumn(1)->SetEditStyle(gePickList);
        GetColumn(1)->SetPickList(m_arrListText);
    }
};
} // namespace

TEST(ParmsValueGrid, APickListColumnShowsTheDisplayTextAndStoresTheValue)
{
    GridHolder holder;
    ASSERT_TRUE(
        holder.CreateEx(0, nullptr, L"holder", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
    YesNoGrid grid;
    ASSERT_TRUE(grid.Create(CRect(0, 0, 300, 200), &holder, 20));
    grid.AddColumn(_T("名称"), 80, _T("name"));
    grid.AddColumn(_T("值"), 80, _T("value"));
    NDataModelDataSet set;
    set.AddField(_T("name"), ftWideString, 0);
    set.AddField(_T("value"), ftWideString, 0);
    for (const wchar_t* value : {L"1", L"0", L"2"})
        set.SetAsString(_T("value"), set.InsertRow(0), value);
    grid.SetDataSet(&set);
    grid.SetAllowEdit(TRUE);

    GridDriver user(grid.m_hWnd);
    // A value the list lacks shows itself.
    EXPECT_EQ(user.Texts(),
              (std::vector<std::vector<std::wstring>>{{L"", L"是"}, {L"", L"否"}, {L"", L"2"}}));
    user.Pick(1, 2, L"否");
    user.PressEnter();
    EXPECT_EQ(set.GetAsString(_T("value"), 3), CString(_T("0")));
    // A column that is no pick list stores the text itself.
    user.Edit(0, 0, L"否");
    user.PressEnter();
    EXPECT_EQ(set.GetAsString(_T("name"), 1), CString(_T("否")));

    CString out;
    EXPECT_EQ(grid.GetParmListValue(CGridCell(1, 0), _T("是"), _T(""), out), 1);
    EXPECT_EQ(out, CString(_T("是")));
    EXPECT_EQ(grid.GetParmListValue(CGridCell(1, 0), _T("乙"), _T("甲\\a;乙\\b"), out), 1);
    EXPECT_EQ(out, CString(_T("b")));
}
