#pragma once
// The floor-drawing project with what the component-id refresh and the consistency
// report work from: the layer table that names each layer's component type, system data
// from which components of the column type can be inserted, and a reading of the
// project log.
#include "FloorDrawingFixture.h"
#include "SqliteProbe.h"
#include "TestSystemData.h"

#include "ProjectDataService/CAccessProject_LayerInfoTable.h"
#include "Win32/Platform.h"

#include <memory>
#include <sstream>

namespace zvtest
{
class ComIdDrawingFixture : public FloorDrawingFixture
{
protected:
    std::unique_ptr<TestSystemData> sysData;

    // The layers of the project's layer table and the component type each holds.
    struct LayerType
    {
        const wchar_t* layer;
        int comType;
    };
    static constexpr LayerType kLayers[] = {
        {L"KZ", 201},                     // columns: the system data can insert them
        {L"KZ-锁", 201},                  // a layer the drawings lock
        {L"KL", 302},                     // beams
        {L"Q", 401},                      // walls: no system defaults, so no insertion
        {L"FJ", 701},                     // rooms
        {L"DM", 702},                     // floor finishes
        {L"X1001", 1001},                 // types never bound
        {L"X301", 301},   {L"WCZ", 1450}, // a type without a component operator
    };

    void SetUp() override
    {
        sysData = std::make_unique<TestSystemData>(host.SysDataFolder());
        sysData->WithStandardCatalogue().Create();
        FloorDrawingFixture::SetUp();
        for (const LayerType& l : kLayers)
        {
            CAccessProject_LayerInfoTable::CLayerInfo info;
            info.m_nFloorID = 1;
            info.m_nComType = l.comType;
            info.m_strLayer = l.layer;
            ASSERT_EQ(CAccessProject_LayerInfoTable().AddLayerInfo(info), 1);
        }
        ::DeleteFileW(Path(L"prject.log"));
    }

    // The texts of the project log's lines, without their dates, in order.
    std::vector<std::wstring> ProjectLog() const
    {
        std::vector<std::wstring> out;
        std::istringstream in(ReadBytes(project.File(L"prject.log")));
        std::string line;
        while (std::getline(in, line))
        {
            std::wstring text = Win32::FromAnsi(line);
            size_t at = text.find(L"...");
            if (at == std::wstring::npos)
                continue;
            text = text.substr(at + 3);
            while (!text.empty() && (text.back() == L'\r' || text.back() == L' '))
                text.pop_back();
            out.push_back(text);
        }
        return out;
    }
    static std::wstring HandleText(AcDbHandle handle)
    {
        ACHAR buf[17] = {};
        handle.getIntoAsciiBuffer(buf);
        return buf;
    }
    // The components of a floor, "id type name" in id order.
    std::vector<std::string> ComponentsOf(int floorId) const
    {
        std::vector<std::string> out;
        for (const auto& row : ReadRows(project.File(L"project.zvdb"),
                                        "SELECT id, comtype, comname FROM components WHERE floorid = " +
                                            std::to_string(floorId) + " ORDER BY id"))
            out.push_back(row[0] + " " + row[1] + " " + row[2]);
        return out;
    }
};
} // namespace zvtest
