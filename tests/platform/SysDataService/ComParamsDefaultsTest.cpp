// Whether a parameter's value differs from the system default: by the rows of one rebar
// mode, and by the project's mode with the rows common to every mode behind it.
//
// Invariants: a value equal to the default is unchanged, any other text changed; a
// parameter without a default, or no system data, counts as unchanged.
#include "SysDataFixture.h"
#include "SqliteProbe.h"
#include "TempDir.h"

#include "SysDataService/CAccessSysData_ComParamsSetTable.h"
#include "SysDataService/CConnectManager.h"
#include "SysDataService/CSysDataFile.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

class ComParamsDefaults : public SysDataFixture
{
protected:
    void SetUp() override
    {
        MakeSysData(
            "INSERT INTO comparamsset (comtype, SubComType, parmname, parmvalue, gangjin_mode) VALUES "
            "(1201, 0, 'MG1', '40d', 0), (1201, 0, 'MG1', '35d', 1), (1201, 2, 'MG1', '30d', 0), "
            "(1201, 0, 'bhc', '20', 0), (1201, 0, 'only1', 'a', 1);");
    }
};

TEST_F(ComParamsDefaults, AValueIsChangedWhenItDiffersFromTheDefaultOfItsModeOrTheCommonOne)
{
    struct Case
    {
        int mode, comType, sub;
        const wchar_t* name;
        const wchar_t* value;
        int changed, changedNew;
    };
    const Case cases[] = {
        {0, 1201, 0, L"MG1", L"40d", 0, 0}, {0, 1201, 0, L"MG1", L"35d", 1, 1},
        {1, 1201, 0, L"MG1", L"35d", 0, 0}, {1, 1201, 0, L"MG1", L"40d", 1, 1},
        {0, 1201, 2, L"MG1", L"30d", 0, 0}, {0, 1201, 2, L"MG1", L"40d", 1, 1},
        {1, 1201, 0, L"bhc", L"25", 0, 1}, // mode 1 has no row: only the common one speaks
        {1, 1201, 0, L"bhc", L"20", 0, 0},  {0, 1201, 0, L"only1", L"b", 0, 0},
        {1, 1201, 0, L"only1", L"b", 1, 1}, {0, 1201, 0, L"none", L"x", 0, 0},
        {0, 302, 0, L"MG1", L"x", 0, 0},
    };
    CAccessSysData_ComParamsSetTable defaults;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.sub << " " << Win32::ToUtf8(c.name) << "="
                                        << Win32::ToUtf8(c.value));
        EXPECT_EQ(defaults.CheckValueHasChange(c.mode, c.comType, c.sub, c.name, c.value), c.changed);
        EXPECT_EQ(defaults.CheckValueHasChangeNew(c.mode, c.comType, c.sub, c.name, c.value), c.changedNew);
    }
    CConnectManager::Release();
    EXPECT_EQ(defaults.CheckValueHasChange(0, 1201, 0, L"MG1", L"x"), 0);
    EXPECT_EQ(defaults.CheckValueHasChangeNew(0, 1201, 0, L"MG1", L"x"), 0);
}
