#pragma once
// The module loaded in the host with a project of three floors open, and what the
// construction-method base needs about it: project templates in the application's
// "工程模板库", bill/quota items of components written and read back by file, the
// sections of components, and the error log.
#include "HostSession.h"
#include "SqliteProbe.h"
#include "TestLogs.h"
#include "TestProject.h"
#include "TestTexts.h"

#include "LogicData/CComParmsSet_ParmName.h"
#include "LogicData/CProject_QDDE_UITable.h"
#include "ProjectDataService/CAccessProject_ComponentQDDETable.h"
#include "ProjectDataService/CProjectSchema.h"
#include "SysDataService/CConnectManager.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class ZfBaseFixture : public ::testing::Test
{
public:
    // A bill/quota item: its row type and its code.
    struct Item
    {
        int rowType;
        std::wstring code;
        bool operator==(const Item& other) const { return rowType == other.rowType && code == other.code; }
        friend void PrintTo(const Item& item, std::ostream* os)
        {
            *os << item.rowType << ":" << Win32::ToUtf8(item.code);
        }
    };
    using Items = std::vector<Item>;

protected:
    zvtest::HostSession host;
    zvtest::TestProject project;

    void SetUp() override
    {
        ZvCls::oth::CErrLog::Instance()->Clear();
        project.WithStandardFloors().Create();
    }
    void TearDown() override { CConnectManager::Instance()->DisConnectDataBase(8); }

    std::filesystem::path BaseFile() const { return project.File(L"project.zvzf"); }
    std::filesystem::path ProjectFile() const { return project.File(L"project.zvdb"); }
    std::filesystem::path TemplateFolder() const { return host.AppFolder() / "工程模板库"; }
    static bool Slot8Connected() { return CConnectManager::Instance()->IsConnected(8) != FALSE; }

    // A project template of that name: the project schema and the statements.
    std::filesystem::path MakeTemplate(const std::wstring& name, const std::string& sql) const
    {
        const std::filesystem::path file = TemplateFolder() / Win32::NativePath(name);
        std::filesystem::create_directories(file.parent_path());
        EXPECT_TRUE(zvtest::MakeDataBase(file, Win32::ToUtf8(CProjectSchema::GetSQL().GetString()) + sql))
            << Win32::ToUtf8(name);
        return file;
    }
    // The statements that give a component of a file made by SQL these items, from item id
    // firstId on, each with one item feature.
    static std::string ItemsSQL(int comId, int firstId, const Items& items)
    {
        std::string sql;
        for (size_t k = 0; k < items.size(); ++k)
        {
            const std::string id = std::to_string(firstId + (int)k);
            sql += "INSERT INTO component_qdde_comid (id, comid, rowtype, sortid) VALUES (" + id + ", " +
                   std::to_string(comId) + ", " + std::to_string(items[k].rowType) + ", " +
                   std::to_string(k + 1) + ");INSERT INTO component_qdde_info (id, deid) VALUES (" + id +
                   ", '" + Win32::ToUtf8(items[k].code) +
                   "');INSERT INTO component_qdde_xmtz (infoid, parmname) VALUES (" + id + ", '特征');";
        }
        return sql;
    }
    // A base of the project's own made directly, in place of any there was: the schema and
    // the statements.
    void MakeBase(const std::string& sql) const
    {
        std::filesystem::remove(BaseFile());
        ASSERT_TRUE(
            zvtest::MakeDataBase(BaseFile(), Win32::ToUtf8(CProjectSchema::GetSQL().GetString()) + sql));
    }

    // Gives the component of connection n's file these items in place of its own.
    static void SetItems(int n, int comId, const Items& items)
    {
        auto set = std::make_unique<CProject_QDDE_UITable>();
        set->InitFieldStr();
        for (const Item& item : items)
        {
            const int row = set->InsertRow(0);
            set->SetAsInteger(CProject_QDDE_UITable::CFieldInfo::RowType, row, item.rowType);
            set->SetAsString(CProject_QDDE_UITable::CFieldInfo::DEID, row, item.code.c_str());
        }
        ASSERT_EQ(CAccessProject_ComponentQDDETable(n).SetComID_NewQDDEDataSet(comId, set.get()), 1) << comId;
    }
    // The same on the base, connected for the call.
    void SetBaseItems(int comId, const Items& items) const
    {
        ASSERT_EQ(CConnectManager::Instance()->ConnectDataBase(8, BaseText()), 1);
        SetItems(8, comId, items);
        CConnectManager::Instance()->DisConnectDataBase(8);
    }
    // The component's items in the file, in their order.
    static Items ItemsIn(const std::filesystem::path& file, int comId)
    {
        Items items;
        for (const auto& row :
             zvtest::ReadRows(file, "SELECT c.rowtype, i.deid FROM component_qdde_comid c JOIN "
                                    "component_qdde_info i ON i.id = c.id WHERE c.comid = " +
                                        std::to_string(comId) + " ORDER BY c.sortid, c.id"))
            items.push_back(Item{std::stoi(row[0]), Win32::FromUtf8(row[1])});
        return items;
    }
    Items ProjectItems(int comId) const { return ItemsIn(ProjectFile(), comId); }

    // The component's section: a "VectorID" parameter row with the schematic's id.
    void SetSection(int comId, int vectorId) const
    {
        ASSERT_EQ(CConnectManager::Instance()->GetConnectCtrl(0)->ExecuteSQL(
                      _T("INSERT INTO comparmsset_comid (comid, parmname, parmvalue) VALUES (?1, ?2, ?3)"),
                      {comId, CString(CComParmsSet_ParmName::VectorID), vectorId}),
                  1);
    }

    CString BaseText() const { return CString(Win32::FromNative(BaseFile().string()).c_str()); }
    zvtest::Rows BaseQuery(const std::string& sql) const { return zvtest::ReadRows(BaseFile(), sql); }
    static std::vector<std::wstring> Logged() { return zvtest::LoggedTexts(1000); }
};
