#pragma once
// The registration service on a project of three floors, floor 1 current, with the
// system data of the standard catalogue and the catalogue rectangles and circles that
// registered outlines turn into: what another module's batch of registrations meets.
#include "../component/ComponentFixture.h"
#include "CRegGJ_GJInfo.h"
#include "ScriptedUser.h"
#include "TestTexts.h"

#include "ProjectDataService/CSLComponentManager.h"
#include "Win32/Platform.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class RegFixture : public ComponentFixture
{
protected:
    using Pairs = CArray<CRegGJ_GJInfo::ParmInfo>;

    CRegGJ_GJInfo* reg() { return CRegGJ_GJInfo::Instance(); }

    void Customise(zvtest::TestSystemData& data) override
    {
        using zvtest::RectSchematic;
        for (int type : {204, 302})
            data.AddDefault({type, L"hntdj", L"C30"});
        data.AddDefault({204, L"VectorID", L"20101"});
        data.AddDefault({504, L"VectorID", L"50401"});
        data.AddDefault({504, L"VectorID_Gj", L"50401"});
        data.AddDefault({103, L"VectorID", L"10301"});
        data.AddDefault({103, L"VectorID_Gj", L"10301"});
        // catalogue sections without rebar twin
        data.AddQuantitySchematic(20102, 201, RectSchematic(500, 500, {{L"D", L"500", 2}}));
        data.AddQuantitySchematic(50401, 504,
                                  RectSchematic(300, 200, {{L"B", L"300", 2}, {L"A", L"200", 2}}));
        data.AddQuantitySchematic(50402, 504, RectSchematic(300, 300, {{L"R", L"150", 2}}));
    }
    void SetUp() override
    {
        ComponentFixture::SetUp();
        ASSERT_EQ(CSLComponentManager::Instance()->SetCurFloorID(1), 1);
    }

    static Pairs MakePairs(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> pairs)
    {
        Pairs out;
        for (const auto& p : pairs)
        {
            CRegGJ_GJInfo::ParmInfo info;
            info.strParmName = p.first;
            info.strParmValue = p.second;
            out.Add(info);
        }
        return out;
    }
    // "name=value" of each pair, in order.
    static std::vector<std::string> Left(const Pairs& pairs)
    {
        std::vector<std::string> out;
        for (INT_PTR i = 0; i < pairs.GetSize(); ++i)
            out.push_back(zvtest::Utf8(std::wstring(pairs[i].strParmName)) + "=" +
                          zvtest::Utf8(std::wstring(pairs[i].strParmValue)));
        return out;
    }
    static std::string Sql(const std::string& text) { return "'" + text + "'"; }
    // The stored value of the component's parameter or schematic parameter ("<none>"
    // without such a row).
    std::string Parm(int comId, const std::string& name) const
    {
        zvtest::Rows rows =
            Query("SELECT parmvalue FROM comparmsset_comid WHERE comid = " + std::to_string(comId) +
                  " AND parmname = " + Sql(name) + " ORDER BY id");
        return rows.empty() ? "<none>" : rows[0][0];
    }
    std::string VParm(int comId, const std::string& name) const
    {
        zvtest::Rows rows =
            Query("SELECT parmvalue FROM vectorparms_comid WHERE comid = " + std::to_string(comId) +
                  " AND parmname = " + Sql(name) + " ORDER BY id");
        return rows.empty() ? "<none>" : rows[0][0];
    }
    std::string Name(int comId) const
    {
        zvtest::Rows rows = Query("SELECT comname FROM components WHERE id = " + std::to_string(comId));
        return rows.empty() ? "<none>" : rows[0][0];
    }
    std::string Type(int comId) const
    {
        zvtest::Rows rows = Query("SELECT comtype FROM components WHERE id = " + std::to_string(comId));
        return rows.empty() ? "<none>" : rows[0][0];
    }
    // A component as another module would have entered it earlier, with its defaults.
    int Existing(int comType, int floorId, const wchar_t* name)
    {
        int comId = 0;
        EXPECT_EQ(CGJ_UIControl::Instance()->InsertGJ(comType, floorId, name, 0, comId), 1);
        return comId;
    }
};
