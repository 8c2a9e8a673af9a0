#pragma once
// A new project in a fresh temporary folder, open as connection 0 while the test runs.
#include "SqliteProbe.h"
#include "TempDir.h"

#include "ProjectDataService/CAccessProject_FloorTable.h"
#include "ProjectDataService/CProjectFolder.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "SysDataService/CConnectManager.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

class ProjectFixture : public ::testing::Test
{
protected:
    zvtest::TempDir dir{"zvproject"};
    // The project folder, made by the creation, with a name outside ASCII.
    std::wstring folder = dir.wpath() + L"\\工程一";

    void SetUp() override
    {
        ASSERT_EQ(CProjectFolder::CreateProject(folder.c_str(), _T("办公楼")), 1);
        ASSERT_EQ(CProjectFolder::OpenProject(folder.c_str()), 1);
    }
    void TearDown() override
    {
        CProjectFolder::CloseProject();
        CSLComponentManager::Release();
        CConnectManager::Release();
    }

    std::filesystem::path Folder() const { return std::filesystem::path(Win32::NativePath(folder)); }
    std::filesystem::path DataBase() const { return Folder() / "project.zvdb"; }
    zvtest::Rows Query(const std::string& sql) const { return zvtest::ReadRows(DataBase(), sql); }

    int AddFloor(int id, const wchar_t* name, const wchar_t* file, int showId)
    {
        int floorId = id;
        EXPECT_EQ(CAccessProject_FloorTable().AddFloor(floorId, name, file, showId), 1);
        return floorId;
    }
};
