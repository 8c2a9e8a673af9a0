#pragma once
// A system-data file of the test's own, made and connected: what the table tests stand on.
#include "SqliteProbe.h"
#include "TempDir.h"

#include "SysDataService/CConnectManager.h"
#include "SysDataService/CSysDataFile.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

#include <filesystem>

class SysDataFixture : public ::testing::Test
{
protected:
    zvtest::TempDir dir{"zvsysdata"};
    std::filesystem::path sysData;

    // A new file holding what sql inserts, connected.
    void MakeSysData(const char* sql)
    {
        sysData = dir.path() / "SysData" / "sysdata.zvdb";
        std::filesystem::create_directories(sysData.parent_path());
        const CString path(Win32::FromNative(sysData.string()).c_str());
        ASSERT_EQ(CSysDataFile::Create(path), 1);
        ASSERT_TRUE(zvtest::MakeDataBase(sysData, sql));
        ASSERT_EQ(CSysDataFile::Connect(path), 1);
    }
    void TearDown() override { CConnectManager::Release(); }
};
