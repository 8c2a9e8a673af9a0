// The stirrup tables of the system data: the limb types of a side and the pictures of
// whole stirrup sets.
//
// Invariants: the limb types come by id as a set of their own, whose changes never reach
// the system data, and filter on their side, kind and count as texts; a set's picture is
// found by its two "B*H" texts as written, whatever they hold; without the system data
// the set is null and the picture 0.
#include "SysDataFixture.h"
#include "SqliteProbe.h"
#include "TempDir.h"

#include "SysDataService/CAccessSysData_GJSetupVectorDiagramTable.h"
#include "SysDataService/CAccessSysData_GjzsTypeTable.h"
#include "SysDataService/CConnectManager.h"
#include "SysDataService/CSysDataFile.h"
#include "Win32/Platform.h"
#include "Win32/ZvText.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using F = CSysGjzsTypeTable::CFieldInfo;

std::vector<int> Ids(NDataModelDataSet& set)
{
    std::vector<int> ids;
    for (int r = 1; r <= set.GetRowCount(); ++r)
        ids.push_back(set.GetAsInteger(F::id, r));
    return ids;
}
} // namespace

class StirrupTables : public SysDataFixture
{
protected:
    void SetUp() override
    {
        MakeSysData("INSERT INTO gjzstype (id, gjtype, sidetype, zs, zstype, vectordiagramid) VALUES "
                    "(7, '2', '1', '4', 2, 907), (3, '2', '1', '4', 1, 903), (5, '2', '2', '4', 1, 905), "
                    "(9, '2', '1', '10', 1, 910), (11, '1', '1', '4', 1, 911), (12, '2', '1', '1', 1, 912);"
                    "INSERT INTO gjsetupvectordiagram (id, zs, zstype, vectordiagramid) VALUES "
                    "(4, '4*3', '2*1', 8042), (2, '4*3', '2*1', 8021), (6, '4*3', '1*1', 8011), "
                    "(8, '10*2', '1*1', 8101);");
    }
};

TEST_F(StirrupTables, TheLimbTypesComeByIdAndFilterAsTexts)
{
    std::unique_ptr<NDataModelDataSet> set(CAccessSysData_GjzsTypeTable().Get_GJZSType_DataSet());
    ASSERT_TRUE(set);
    EXPECT_EQ(Ids(*set), (std::vector<int>{3, 5, 7, 9, 11, 12}));
    EXPECT_EQ(set->GetAsInteger(F::zstype, 3), 2);
    EXPECT_EQ(set->GetAsInteger(F::vectordiagramid, 3), 907);

    struct Case
    {
        const wchar_t* side;
        const wchar_t* zs;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {L"1", L"4", {3, 7}},                     // kind "1" (row 11) left out
        {L"2", L"4", {5}},    {L"1", L"1", {12}}, // "1" is no beginning of "10"
        {L"1", L"10", {9}},   {L"2", L"10", {}},
    };
    for (const Case& c : cases)
    {
        set->ResetFilter(1);
        set->SetFilter(F::gjtype, _T("="), _T("2"));
        set->SetFilter(F::sidetype, _T("="), c.side);
        set->SetFilter(F::zs, _T("="), c.zs);
        set->DoFilter();
        EXPECT_EQ(Ids(*set), c.ids) << "side " << Win32::ToUtf8(c.side) << " zs " << Win32::ToUtf8(c.zs);
    }

    // the set is the caller's: what it changes stays out of the system data
    set->ResetFilter(1);
    set->DeleteRow(1);
    std::unique_ptr<NDataModelDataSet> again(CAccessSysData_GjzsTypeTable().Get_GJZSType_DataSet());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetRowCount(), 6);
}

TEST_F(StirrupTables, ASetsPictureIsFoundByItsTwoTextsAsWritten)
{
    struct Case
    {
        const wchar_t* limbs;
        const wchar_t* types;
        int id;
    };
    const Case cases[] = {
        {L"4*3", L"2*1", 8021}, // the first by id of two rows
        {L"4*3", L"1*1", 8011}, {L"10*2", L"1*1", 8101},
        {L"4*3", L"1*2", 0},    {L"04*3", L"2*1", 0},           // compared as written, not as numbers
        {L"", L"", 0},          {L"4*3' OR '1'='1", L"2*1", 0}, // a quote stays part of the text
    };
    for (const Case& c : cases)
        EXPECT_EQ(CAccessSysData_GJSetupVectorDiagramTable().Get_GJGBVectorDiagramID(c.limbs, c.types), c.id)
            << Win32::ToUtf8(c.limbs) << " " << Win32::ToUtf8(c.types);
}

TEST_F(StirrupTables, WithoutTheSystemDataThereIsNothing)
{
    CConnectManager::Instance()->DisConnectDataBase(CZvDataBase::Application);
    EXPECT_EQ(CAccessSysData_GjzsTypeTable().Get_GJZSType_DataSet(), nullptr);
    EXPECT_EQ(CAccessSysData_GJSetupVectorDiagramTable().Get_GJGBVectorDiagramID(L"4*3", L"2*1"), 0);
}
