/*
 * Builds a complete working environment around each test: a host session, then a system database
 * written into the host's folder, then a project with its floors. SetUp fills these in that order,
 * and derived fixtures add their own catalogue data through Customise. Tests write with Exec
 * through the host's open connection, but read back with Query from the project file itself, so
 * they check what was really stored.
 */
#pragma once
// The module loaded in the host, a project with three floors open and the standard
// system data connected: what a component insertion needs.
#include "CGJ_UIControl.h"
#include "HostSession.h"
#include "SqliteProbe.h"
#include "TestProject.h"
#include "TestSystemData.h"

#include "ComponentService/CZVUI_Context.h"
#include "SysDataService/CConnectManager.h"

#include <gtest/gtest.h>

#include <memory>

class ComponentFixture : public ::testing::Test
{
protected:
    // The members are destroyed in reverse order, so the system data and the project go while the
    // host session still exists.
    zvtest::HostSession host;
    zvtest::TestProject project;
    std::unique_ptr<zvtest::TestSystemData> sysData;

    void SetUp() override
    {
        sysData = std::make_unique<zvtest::TestSystemData>(host.SysDataFolder());
        Customise(*sysData);
        sysData->WithStandardCatalogue().Create();
        project.WithStandardFloors().Create();
        // The lap-joint forms of the column on the settings floor.
        Exec(
            L"INSERT INTO floor_djxs (floorid, comtype, zjmin, zjmax, djxs) VALUES (1, 201, 12, 14, '绑扎'), "
            L"(1, 201, 16, 32, '电渣压力焊')");
    }
    void TearDown() override
    {
        // The callbacks and the run mode live outside the fixture object; left set, they would
        // carry over into the next test.
        CGJ_UIControl::UnRegistCallBackFun();
        CZVUI_Context::Instance()->SetSoftRunMode(0);
    }
    // Extra system data of a test, before the standard catalogue.
    virtual void Customise(zvtest::TestSystemData&) {}

    void Exec(const wchar_t* sql)
    {
        // A failed assertion returns from Exec only; the calling test is marked failed but runs
        // on.
        ASSERT_EQ(CConnectManager::Instance()->GetConnectCtrl(0)->ExecuteSQL(sql), 1);
    }
    zvtest::Rows Query(const std::string& sql) const
    {
        return zvtest::ReadRows(project.File(L"project.zvdb"), sql);
    }
    zvtest::Rows ParmRows(int comId) const
    {
        return Query(
            "SELECT parmname, parmvalue, InputMode, InvalidMsg FROM comparmsset_comid WHERE comid = " +
            std::to_string(comId) + " ORDER BY id");
    }
    zvtest::Rows VectorRows(int comId) const
    {
        return Query(
            "SELECT vectorid, parmmode, datatype, parmname, parmvalue, msgInfo FROM vectorparms_comid "
            "WHERE comid = " +
            std::to_string(comId) + " ORDER BY id");
    }
    std::string Note(int comId) const
    {
        zvtest::Rows rows = Query("SELECT bz FROM components WHERE id = " + std::to_string(comId));
        return rows.empty() ? "<none>" : rows[0][0];
    }
    size_t Count(const std::string& table, int comId) const
    {
        // The components table is searched by its own id, other tables by their comid column.
        return Query("SELECT id FROM " + table + " WHERE " + (table == "components" ? "id" : "comid") +
                     " = " + std::to_string(comId))
            .size();
    }
};
