#pragma once
// What bill and quota items need beside a component insertion: calculation rules,
// attachment sizes and physical-quantity rules of a few types in the system data, the
// rule ini files that the project names, and the bill and quota libraries, connected.
//
// Calculation rules (SysDefRule; a type's block begins at id type * 100 + 1):
//   201  type row "201"; item 20101 体积 with sub-items 2010101 (initype "m3\体积",
//        default 1, choices 2) and 2010102 (default 1, choices 2,3); item 20102 模板
//        with 2010201 (default 1, choices 2) and 2010204; item 20103 超高模板 without
//        sub-items (its rules give "")
//   202  item 20201 体积, whose 5-character code ends the walk of 201's block
//   1301 type row; item 130101 挖土方 with sub-item 13010101
// Attachment sizes (QDDE_FJCC): 20101 (a heading row, then B 300 and H 500), 20102
//   (厚 20); the other types have none.
// Physical-quantity rules (Swl_SysDefRule): 201, item 20101 with 2010101 and 2010102.
// Rule files: bill rules "13清单规则" ([201] 2010101=1, 2010102=3,5,1, 2010201=2;
//   [1301] 13010101=2), quota rules "15定额规则" ([201] 2010101=2, 2010102=2,
//   2010201=1; [1301] 13010101=1), physical-quantity rules ([201] 2010101=3, 2010102=2).
// Bill library: 010502001 矩形柱 m3 (features 混凝土种类 "商品混凝土", 混凝土强度等级
//   "砼强度"; in the rule index for 201), 010502002 异形柱 without unit (feature 部位
//   "外墙"; not indexed), 011702002 矩形柱模板 m2 (feature 支撑高度 "3.6m"), 010503002
//   without features. Default bills of 201: 体积 -> 010502001 (items 体积|模板),
//   体积 -> 010502002 (体积), 模板 -> 011702002 (模板), 超高模板 -> "" (none).
// Special variables of 201: 砼强度. Quota library: 5-11 (ids 12 and 4), 5-12 (id 30).
// The project is in bill mode.
#include "TestTexts.h"
#include "ComponentFixture.h"
#include "ScriptedUser.h"

#include "DataSetLib/NDataModelDataSet.h"
#include "LogicData/CProject_QDDE_UITable.h"
#include "ProjectDataService/CAccessProject_ProjectInfoTable.h"
#include "SysDataService/CDEDataFile.h"
#include "SysDataService/CQDDataFile.h"
#include "Win32/Platform.h"

#include <string>
#include <vector>

class QddeFixture : public ComponentFixture
{
protected:
    using Q = CProject_QDDE_UITable::CFieldInfo;

    void Customise(zvtest::TestSystemData& data) override
    {
        data.AddSQL(
            L"INSERT INTO SysDefRule (id, parmid, parmname, initype, defvalue, listdata) VALUES "
            L"(20101, '201', '框架柱', '', '', ''), (20102, '20101', '体积', '', '', ''), "
            L"(20103, '2010101', '体积计算', 'm3\\体积', '1', '2'), (20104, '2010102', '扣减', '', '1', "
            L"'2,3'), "
            L"(20105, '20102', '模板', '', '', ''), (20106, '2010201', '模板计算', 'm2', '1', '2'), "
            L"(20107, '2010204', '超高', '', '', ''), (20108, '20103', '超高模板', '', '', ''), "
            L"(20201, '20201', '体积', '', '', ''), (20202, '2020101', '体积计算', '', '1', ''), "
            L"(130101, '1301', '基坑土方', '', '', ''), (130102, '130101', '挖土方', '', '', ''), "
            L"(130103, '13010101', '挖土方计算', 'm3', '1', '2');"
            L"INSERT INTO QDDE_FJCC (id, comtype, parmdisplayname, parmvalue) VALUES "
            L"(20101, '20101', '', ''), (20102, '2010101', 'B', '300'), (20103, '2010102', 'H', '500'), "
            L"(20104, '2010201', '厚', '20');"
            L"INSERT INTO Swl_SysDefRule (id, parmid, parmname, defvalue, listdata) VALUES "
            L"(20101, '20101', '体积', '', ''), (20102, '2010101', '体积计算', '1', '2,3'), "
            L"(20103, '2010102', '扣减', '1', '2');"
            L"INSERT INTO specialvariable (comtype, varname) VALUES (201, '砼强度');");
    }

    void SetUp() override
    {
        ComponentFixture::SetUp();
        CAccessProject_ProjectInfoTable info;
        info.SetProjectInfo_ParmValue(CAccessProject_ProjectInfoTable::CalRuleOfQDParm, L"13清单规则");
        info.SetProjectInfo_ParmValue(CAccessProject_ProjectInfoTable::CalRuleOfDEParm, L"15定额规则");
        info.SetProjectInfo_ParmValue(CAccessProject_ProjectInfoTable::QDModeParm, L"1");
        WriteRules("清单计算规则/13清单规则.ini", {{L"201", L"2010101", L"1"},
                                                   {L"201", L"2010102", L"3,5,1"},
                                                   {L"201", L"2010201", L"2"},
                                                   {L"1301", L"13010101", L"2"}});
        WriteRules("定额计算规则/15定额规则.ini", {{L"201", L"2010101", L"2"},
                                                   {L"201", L"2010102", L"2"},
                                                   {L"201", L"2010201", L"1"},
                                                   {L"1301", L"13010101", L"1"}});
        WriteRules("实物量计算规则/实物量清单计算规则.ini",
                   {{L"201", L"2010101", L"3"}, {L"201", L"2010102", L"2"}});
        MakeLibraries();
    }
    void TearDown() override
    {
        CConnectManager::Instance()->DisConnectDataBase(CZvDataBase::BillLibrary);
        CConnectManager::Instance()->DisConnectDataBase(CZvDataBase::QuotaLibrary);
        ComponentFixture::TearDown();
    }

    void WriteRules(const std::string& file, const std::vector<std::vector<std::wstring>>& entries)
    {
        const std::filesystem::path path = host.SysDataFolder() / file;
        std::filesystem::create_directories(path.parent_path());
        for (const auto& e : entries)
            ASSERT_TRUE(::WritePrivateProfileStringW(e[0].c_str(), e[1].c_str(), e[2].c_str(),
                                                     Win32::FromNative(path.string()).c_str()));
    }
    std::filesystem::path BillLibrary() const { return host.AppFolder() / "清单库" / "13清单.zvqd"; }

    void MakeLibraries()
    {
        const std::filesystem::path bills = BillLibrary();
        const std::filesystem::path quotas = host.AppFolder() / "定额库" / "15定额.zvde";
        std::filesystem::create_directories(bills.parent_path());
        std::filesystem::create_directories(quotas.parent_path());
        const CString billPath(Win32::FromNative(bills.string()).c_str());
        const CString quotaPath(Win32::FromNative(quotas.string()).c_str());
        ASSERT_EQ(CQDDataFile::Create(billPath), 1);
        ASSERT_EQ(CDEDataFile::Create(quotaPath), 1);
        ASSERT_TRUE(zvtest::MakeDataBase(
            bills,
            "INSERT INTO qd_bill (qdnumber, name, unit) VALUES ('010502001', '矩形柱', 'm3'), "
            "('010502002', '异形柱', ''), ('011702002', '矩形柱模板', 'm2'), ('010503002', '矩形梁', 'm3');"
            "INSERT INTO qd_att (qdnumber, parmname, parmvalue) VALUES ('010502001', '混凝土种类', "
            "'商品混凝土'), "
            "('010502001', '混凝土强度等级', '砼强度'), ('010502002', '部位', '外墙'), "
            "('011702002', '支撑高度', '3.6m');"
            "INSERT INTO qd_ruleindex_m (qdid, nodeid, comtype) VALUES ('010502001', 'N0105', 201);"
            "INSERT INTO qd_defaultvalue (comtype, itemname, qdkey, itemnames) VALUES "
            "(201, '体积', '010502001', '体积|模板'), (201, '体积', '010502002', '体积'), "
            "(201, '模板', '011702002', '模板'), (201, '超高模板', '', '超高模板');"));
        ASSERT_TRUE(zvtest::MakeDataBase(
            quotas, "INSERT INTO de_ration (id, denumber, name, unit) VALUES "
                    "(12, '5-11', '矩形柱', '10m3'), (4, '5-11', '矩形柱 泵送', '10m3'), "
                    "(30, '5-12', '异形柱', '10m3');"));
        ASSERT_EQ(CQDDataFile::Connect(billPath), 1);
        ASSERT_EQ(CDEDataFile::Connect(quotaPath), 1);
    }

    static std::unique_ptr<CProject_QDDE_UITable> NewSet()
    {
        auto set = std::make_unique<CProject_QDDE_UITable>();
        set->InitFieldStr();
        return set;
    }

    // The cells of the fields, row by row; "~" for an empty cell.
    static zvtest::Rows Cells(const NDataModelDataSet& set, const std::vector<LPCTSTR>& fields)
    {
        zvtest::Rows rows;
        for (int r = 1; r <= set.GetRowCount(); ++r)
        {
            std::vector<std::string> row;
            for (LPCTSTR f : fields)
                row.push_back(set.IsNull(f, r) ? "~" : zvtest::Utf8(set.GetAsString(f, r)));
            rows.push_back(row);
        }
        return rows;
    }
    // The features kept in a bill row's ItemCharacter: name and value of each.
    static zvtest::Rows Features(const NDataModelDataSet& set, int row)
    {
        BYTE* data = nullptr;
        int length = 0;
        set.GetAsBlob(Q::ItemCharacter, row, data, length);
        CZV_StorageDataSet features;
        const int read = features.Buffer2DataSet(data, length, DATASET_LOAD_REPLACE);
        delete[] data;
        EXPECT_EQ(read, 1);
        return Cells(features, {_T("parmname"), _T("parmvalue")});
    }
};
