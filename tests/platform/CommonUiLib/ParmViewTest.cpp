// The schematic parameter view: parameter values by name, and their way into and out of
// a schematic parameter set, and the user's edit of a value in place.
#include "CommonUiLib/CVectorViewParm_Parms.h"
#include "DataSetLib/NDataModelDataSet.h"
#include "VectorViewDriver.h"

#include <gtest/gtest.h>

namespace
{
// A set with the fields of a schematic parameter table, in another order and case.
void AddVectorFields(NDataModelDataSet& set)
{
    set.AddField(L"ParmName", 15, 0);
    set.AddField(L"parmvalue", 15, 0);
    set.AddField(L"MSGINFO", 15, 0);
    set.AddField(L"parmid", 3, 0);
    set.AddField(L"vectorid", 3, 0);
    set.AddField(L"parmmode", 15, 0);
    set.AddField(L"datatype", 3, 0);
}

void Draw(CVectorViewParm_Parms& view)
{
    CGraphicDocument* doc = view.GetDocument();
    doc->AddDrawable(new CLine(CGePoint2d(0, 0), CGePoint2d(1, 0), 0xFFFFFFFF, L"A1"));
    doc->AddDrawable(new CTextParm(CGePoint2d(0, 0), L"400", L"B", 60, 0xFF008000, L"[0-9]+", L"", 2));
    doc->AddDrawable(new CTextParm(CGePoint2d(0, 0), L"4C22", L"jbzj", 60, 0xFF008000, L"", L"角筋"));
    doc->AddDrawable(new CTextParm(CGePoint2d(0, 0), L"400", L"B", 60, 0xFF008000)); // B shown twice
    doc->AddDrawable(new CText(CGePoint2d(0, 0), L"B", 60, 0xFFFFFFFF));             // a plain text
    view.SetValue(L"20101");
}
} // namespace

TEST(ParmView, ReadsAndWritesParameterValuesByName)
{
    CVectorViewParm_Parms view;
    Draw(view);
    EXPECT_EQ(view.GetParmValue(L"B"), CString(L"400"));
    EXPECT_EQ(view.GetParmValue(L"b"), CString(L""));
    EXPECT_EQ(view.SetParmValue(L"B", L"450"), 1);
    EXPECT_EQ(static_cast<CTextParm*>(view.GetDocument()->GetDrawableObjs()[3])->GetText(), CString(L"450"));
    EXPECT_EQ(static_cast<CText*>(view.GetDocument()->GetDrawableObjs()[4])->GetText(), CString(L"B"));
    EXPECT_EQ(view.SetParmValue(L"A1", L"1"), 0); // an edge is no parameter text
}

TEST(ParmView, FillsTheSetFromTheSchematicMessageIncludedAndBack)
{
    CVectorViewParm_Parms view;
    Draw(view);
    NDataModelDataSet set;
    AddVectorFields(set);
    set.InsertRow(0); // rows of an earlier schematic go
    set.SetAsString(L"parmname", 1, L"old");
    ASSERT_EQ(view.GetVectorDataSet_GraphSL(&set), 1);
    ASSERT_EQ(set.GetRowCount(), 2);
    const wchar_t* fields[] = {L"parmid",   L"vectorid",  L"parmmode", L"datatype",
                               L"parmname", L"parmvalue", L"msginfo"};
    const wchar_t* rows[2][7] = {{L"1", L"20101", L"Text", L"2", L"B", L"400", L""},
                                 {L"2", L"20101", L"Text", L"0", L"jbzj", L"4C22", L"角筋"}};
    for (int r = 0; r < 2; ++r)
        for (int f = 0; f < 7; ++f)
            EXPECT_EQ(set.GetAsString(fields[f], r + 1), CString(rows[r][f])) << r << " " << f;

    set.SetAsString(L"parmvalue", 1, L"500");
    set.SetAsString(L"msgInfo", 2, L"四角");
    const int row = set.InsertRow(0);
    set.SetAsString(L"parmname", row, L"missing"); // no partner: passed over
    ASSERT_EQ(view.SetParmValue_DataSet_GraphSL(&set), 1);
    EXPECT_EQ(view.GetParmValue(L"B"), CString(L"500"));
    EXPECT_EQ(static_cast<CTextParm*>(view.GetDocument()->GetDrawableObjs()[3])->GetText(), CString(L"500"));
    EXPECT_EQ(static_cast<CTextParm*>(view.GetDocument()->GetDrawableObjs()[2])->GetMsgInfo(),
              CString(L"四角"));

    // a set without msgInfo leaves the messages alone
    NDataModelDataSet plain;
    plain.AddField(L"parmname", 15, 0);
    plain.AddField(L"parmvalue", 15, 0);
    plain.InsertRow(0);
    plain.SetAsString(L"parmname", 1, L"jbzj");
    plain.SetAsString(L"parmvalue", 1, L"8C25");
    view.SetParmValue_DataSet_GraphSL(&plain);
    EXPECT_EQ(static_cast<CTextParm*>(view.GetDocument()->GetDrawableObjs()[2])->GetMsgInfo(),
              CString(L"四角"));
    EXPECT_EQ(view.GetParmValue(L"jbzj"), CString(L"8C25"));
    EXPECT_EQ(view.GetVectorDataSet_GraphSL(nullptr), 0);
    EXPECT_EQ(view.SetParmValue_DataSet_GraphSL(nullptr), 0);
}

TEST(ParmView, AcceptsAnEditThatKeepsTheParametersRule)
{
    CVectorViewParm_Parms view;
    Draw(view);
    auto* b = static_cast<CTextParm*>(view.GetDocument()->GetDrawableObjs()[1]);
    auto* bars = static_cast<CTextParm*>(view.GetDocument()->GetDrawableObjs()[2]);
    EXPECT_EQ(view.OnAcceptEditData(b, L"45x"), 0);
    EXPECT_EQ(b->GetText(), CString(L"400"));
    EXPECT_EQ(view.OnAcceptEditData(b, L"450"), 1);
    EXPECT_EQ(b->GetText(), CString(L"450"));
    EXPECT_EQ(view.OnAcceptEditData(bars, L"任何文字"), 1); // no rule
    view.SetEnableEditParm(0);
    EXPECT_EQ(view.OnAcceptEditData(b, L"460"), 0);
    view.ResetVectorView();
    EXPECT_EQ(view.GetDocument()->GetDrawableObjs().GetSize(), 0);
}

// The user's in-place edit: a double click on an editable text opens an editor over it,
// Enter or leaving it offers the typed text to the rule, Esc drops it; labels, and a view
// that only shows, open none; a schematic loaded anew under the editor takes nothing.
TEST(ParmView, TheUserEditsAParameterTextInPlace)
{
    CWnd window;
    ASSERT_TRUE(
        window.CreateEx(0, nullptr, L"view", WS_POPUP | WS_VISIBLE, 0, 0, 500, 400, nullptr, nullptr));
    CVectorViewParm_Parms view;
    ASSERT_TRUE(view.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, RECT{10, 10, 410, 310}, &window, 5000));
    CGraphicDocument* doc = view.GetDocument();
    doc->AddDrawable(new CLine(CGePoint2d(0, 0), CGePoint2d(1000, 0), 0xFFFFFFFF, L"A1"));
    doc->AddDrawable(new CTextParm(CGePoint2d(0, 100), L"400", L"B", 60, 0xFF008000, L"[0-9]+"));
    doc->AddDrawable(new CTextParm(CGePoint2d(0, 300), L"4C22", L"jbzj", 60, 0xFF008000));
    auto* label = new CTextParm(CGePoint2d(0, 500), L"标高", L"bg", 60, 0xFF008000);
    label->SetStyle(CTextParm::Style_NoEdit);
    doc->AddDrawable(label);
    view.ZoomAll();
    zvtest::VectorViewDriver user(view.m_hWnd);

    user.EditParm(L"B", L"450");
    EXPECT_FALSE(user.IsEditing());
    EXPECT_EQ(user.ParmText(L"B"), L"450");
    user.EditParm(L"B", L"45x"); // the rule refuses it
    EXPECT_EQ(user.ParmText(L"B"), L"450");
    user.EditParm(L"jbzj", L"4C25");
    EXPECT_EQ(user.ParmText(L"jbzj"), L"4C25");

    user.DoubleClickParm(L"B");
    ASSERT_TRUE(user.IsEditing());
    user.Type(L"999");
    user.PressKey(VK_ESCAPE);
    EXPECT_FALSE(user.IsEditing());
    EXPECT_EQ(user.ParmText(L"B"), L"450");

    user.DoubleClickParm(L"B");
    user.Type(L"500");
    ::SetFocus(window.m_hWnd); // leaving the editor keeps what was typed
    EXPECT_FALSE(user.IsEditing());
    EXPECT_EQ(user.ParmText(L"B"), L"500");

    user.DoubleClickParm(L"bg");
    EXPECT_FALSE(user.IsEditing());
    view.SetEnableEditParm(0);
    user.DoubleClickParm(L"B");
    EXPECT_FALSE(user.IsEditing());
    view.SetEnableEditParm(1);

    user.DoubleClickParm(L"B");
    ASSERT_TRUE(user.IsEditing());
    user.Type(L"600");
    view.ResetVectorView();
    user.PressKey(VK_RETURN);
    EXPECT_FALSE(user.IsEditing());
    EXPECT_TRUE(user.ParmTexts().empty());
}
