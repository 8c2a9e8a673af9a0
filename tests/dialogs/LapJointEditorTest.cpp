// The lap-joint form editor through EditDjxs: the caller's lap-joint forms (data-set XML
// of the floor lap-joint table) shown in the lap-joint grid, edited, or replaced by the
// forms the project stores for the component type (button 217); after OK the grid's set
// as XML, after cancel the caller's text as it was.
#include "HostSession.h"
#include "SL_UIFunction.h"
#include "ScriptedUser.h"
#include "TestProject.h"
#include "resource.h"

#include "ProjectDataService/CAccessProject_FloorDJXSTable.h"
#include "SysDataService/CConnectManager.h"

#include <gtest/gtest.h>

#include <memory>

using namespace zvtest;

namespace
{
using Rows = std::vector<std::vector<std::wstring>>;
using Field = CProject_FloorDJXSTable::CFieldInfo;

// The rows of a lap-joint text: diameters from, to, and the joint.
Rows FormsOf(const CString& xml)
{
    // The helper owns the set that GetMiniDataSet hands out and frees it on return, so only the
    // copied strings leave.
    std::unique_ptr<CZV_StorageDataSet> set(CAccessProject_FloorDJXSTable::GetMiniDataSet());
    set->LoadDataSetXMLBuf(xml, 0);
    Rows rows;
    // Data-set rows count from 1 up to and including GetRowCount(); a set without rows gives empty
    // Rows.
    for (int r = 1; r <= set->GetRowCount(); ++r)
        rows.push_back({std::wstring(set->GetAsString(Field::zjmin, r)),
                        std::wstring(set->GetAsString(Field::zjmax, r)),
                        std::wstring(set->GetAsString(Field::djxs, r))});
    return rows;
}

// The reverse of FormsOf, with the cells in the same order, so Rows that pass through both can be
// compared directly.
CString XmlOf(const Rows& rows)
{
    std::unique_ptr<CZV_StorageDataSet> set(CAccessProject_FloorDJXSTable::GetMiniDataSet());
    for (const auto& r : rows)
    {
        // InsertRow returns the number of the new row, which the three writes then use. Each inner
        // vector needs three entries, because r[0] to r[2] are read without a size check.
        const int row = set->InsertRow(0);
        set->SetAsString(Field::zjmin, row, r[0].c_str());
        set->SetAsString(Field::zjmax, row, r[1].c_str());
        set->SetAsString(Field::djxs, row, r[2].c_str());
    }
    CString xml;
    set->SaveDataSetXMLBuf(xml);
    return xml;
}
} // namespace

class LapJointEditor : public ::testing::Test
{
protected:
    // Members are built in this order and destroyed in reverse, so the host is there before the
    // project and outlives it.
    HostSession host;
    TestProject project;
    // The caller's one form equals the first stored one, so it is the second row that tells a
    // fetched grid from an untouched one.
    const Rows callers{{L"6", L"14", L"绑扎"}};
    const Rows stored{{L"6", L"14", L"绑扎"}, {L"16", L"25", L"电渣压力焊"}};

    void SetUp() override
    {
        // The floors are added before Create, and the lap-joint rows go in afterwards through the
        // connection.
        project.AddFloor(1, L"首层", L"1F.dwg", 1).AddFloor(2, L"2层", L"2F.dwg", 2);
        project.Create();
        CConnect_sqlite* db = CConnectManager::Instance()->GetConnectCtrl(0);
        const LPCTSTR insert = _T("INSERT INTO floor_djxs (id, floorid, comtype, zjmin, zjmax, djxs) ")
                               _T("VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on half-filled
        // forms.
        ASSERT_TRUE(db->ExecuteSQL(insert, {1, 1, 302, 6, 14, _T("绑扎")}));
        ASSERT_TRUE(db->ExecuteSQL(insert, {2, 1, 302, 16, 25, _T("电渣压力焊")}));
        // Only the floor sets this row apart from the others, since its type is 302 too. A fetch
        // that filtered by type alone would give three rows instead of the two in stored.
        ASSERT_TRUE(db->ExecuteSQL(insert, {3, 2, 302, 28, 40, _T("直螺纹连接")})); // another floor
    }
};

// The user's steps are set up before EditDjxs is called, because they run while that call has the
// dialog open. The result is compared as rows, not as XML text.
TEST_F(LapJointEditor, OkWithoutEditsGivesTheFormsBackAsTheLibraryWritesThem)
{
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_BJJSSZ,
                      [&](DialogDriver& d)
                      {
                          EXPECT_EQ(d.Caption(), L"计算配置");
                          EXPECT_FALSE(d.IsVisible(IDC_CHECK_JSPZ));
                          EXPECT_TRUE(d.IsVisible(IDC_BUTTON_GETDJXS));
                          EXPECT_EQ(d.Text(IDC_BUTTON_GETDJXS), L"提取搭接形式");
                          EXPECT_EQ(d.Grid(IDC_GRID_JSPZ).Texts(), callers);
                          d.PressOK();
                      });
    EXPECT_EQ(FormsOf(SL_UIFunction::EditDjxs(XmlOf(callers), 302)), callers);
}

TEST_F(LapJointEditor, FetchedFormsReplaceTheGridAndGoBackWithLaterEdits)
{
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_BJJSSZ,
                      [&](DialogDriver& d)
                      {
                          GridDriver grid = d.Grid(IDC_GRID_JSPZ);
                          d.Click(IDC_BUTTON_GETDJXS);
                          EXPECT_EQ(grid.Texts(), stored);
                          // Column and row count from 0 here: column 2 is the joint and row 1 the
                          // form for 16 to 25, whose joint changes from 电渣压力焊 to 直螺纹连接.
                          grid.Pick(2, 1, L"直螺纹连接");
                          grid.PressEnter();
                          d.PressOK();
                      });
    EXPECT_EQ(FormsOf(SL_UIFunction::EditDjxs(XmlOf(callers), 302)),
              (Rows{{L"6", L"14", L"绑扎"}, {L"16", L"25", L"直螺纹连接"}}));
}

TEST_F(LapJointEditor, CancelGivesTheCallersTextAlsoAfterAFetch)
{
    // The text is kept in a variable so that the result can be compared with it character by
    // character, not only row by row.
    const CString xml = XmlOf(callers);
    for (bool fetch : {false, true})
    {
        SCOPED_TRACE(fetch);
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_BJJSSZ,
                          [&](DialogDriver& d)
                          {
                              // In the second pass the grid already holds the two stored forms
                              // when the user cancels, and they must not reach the result.
                              if (fetch)
                                  d.Click(IDC_BUTTON_GETDJXS);
                              d.PressCancel();
                          });
        EXPECT_EQ(std::wstring(SL_UIFunction::EditDjxs(xml, 302)), std::wstring(xml));
    }
}

TEST_F(LapJointEditor, AnEmptyTextOpensAnEmptyGridWithTheFacesColumns)
{
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_BJJSSZ,
                      [&](DialogDriver& d)
                      {
                          GridDriver grid = d.Grid(IDC_GRID_JSPZ);
                          EXPECT_TRUE(grid.Texts().empty());
                          CVirtualGridCtrl* g = grid.Object();
                          // The count is asserted first because the next line reads the third
                          // column. A failed ASSERT leaves only this lambda, so PressOK would then
                          // not be reached.
                          ASSERT_EQ(g->GetColCount(), 3);
                          EXPECT_EQ(g->GetColumn(2)->GetFieldName(), CString(Field::djxs));
                          d.PressOK();
                      });
    EXPECT_TRUE(FormsOf(SL_UIFunction::EditDjxs(_T(""), 302)).empty());
}

// SetUp stores forms for type 999 on neither floor, so the fetch finds nothing and must not clear
// the caller's row from the grid.
TEST_F(LapJointEditor, ATypeWithoutStoredFormsKeepsWhatTheGridHeld)
{
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_BJJSSZ,
                      [&](DialogDriver& d)
                      {
                          d.Click(IDC_BUTTON_GETDJXS);
                          EXPECT_EQ(d.Grid(IDC_GRID_JSPZ).Texts(), callers);
                          d.PressOK();
                      });
    EXPECT_EQ(FormsOf(SL_UIFunction::EditDjxs(XmlOf(callers), 999)), callers);
}
