#pragma once
// A project of three floors with drawings whose component entities the check compares
// with the components table, and a check run whose floors the test chooses in place of
// the user, as a derived class of another module would.
#include "CRepairComId.h"
#include "HostSession.h"
#include "ScriptedUser.h"
#include "TestDrawings.h"
#include "TestLogs.h"
#include "TestProject.h"
#include "repair/CDlgRepairResult.h"

#include "CadBase/CErrLog.h"
#include "CustomEntities/CZvAcEntity.h"
#include "DialogKernel/ZVERROR.h"
#include "LogicData/CProgressDlg_Control.h"
#include "ObjectARX/AcAp.h"
#include "ObjectARX/HostControl.h"
#include "SysDataService/CConnectManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zvtest
{
class CCheckRun : public CRepairComId
{
public:
    explicit CCheckRun(std::vector<int> floors = {}) : m_floors(std::move(floors)) {}
    int DoUI() override
    {
        for (int f : m_floors)
            m_aFloorId.append(f);
        return 1;
    }
    const CArray<GjInfo>& Errors() const { return m_arrError; }
    int Mode() const { return m_iMode; }
    const std::map<int, CString>& FloorNames() const { return m_mapFloorName; }
    using CRepairComId::CheckComIdAttempt;
    using CRepairComId::FindComIdFromName;
    using CRepairComId::HasComId;

private:
    std::vector<int> m_floors;
};

class RepairFixture : public ::testing::Test
{
protected:
    HostSession host;
    TestProject project;
    ScriptedUser user;

    void SetUp() override
    {
        project.WithStandardFloors()
            .AddComponent(501, 201, 1, L"KZ1")
            .AddComponent(502, 201, 2, L"KZ2")
            .AddComponent(503, 302, 3, L"KL3");
        project.Create();
        // one entity right and one wrong in floors 1 and 2; floor 3 all right
        WriteDrawing(project.File(L"1F.dwg"), {{ComponentSpec::Entity, 201, 501, L"KZ1", L""},
                                               {ComponentSpec::Entity, 201, 901, L"KZ9", L""}});
        WriteDrawing(project.File(L"2F.dwg"), {{ComponentSpec::Entity, 201, 502, L"KZ2", L""},
                                               {ComponentSpec::Entity, 202, 502, L"KZ2", L""}});
        WriteDrawing(project.File(L"3F.dwg"), {{ComponentSpec::Beam, 302, 503, L"KL3", L""}});
        ZVERROR::Clear();
        ZvCls::oth::CErrLog::Instance()->Clear();
        ArxHost::ClearDwgReads();
        CProgressDlg_Control::ClearHistory();
    }
    void TearDown() override { CRepairComId::ReleaseDlg(); }

    static CString Path(const wchar_t* name)
    {
        return CConnectManager::Instance()->GetFileDir(0) + _T("\\") + name;
    }
    static HWND ResultWindow()
    {
        return CRepairComId::m_pDlgRepairResult ? CRepairComId::m_pDlgRepairResult->m_hWnd : nullptr;
    }
    static std::vector<std::wstring> CadErrors() { return LoggedTexts(1111); }
    static std::vector<std::wstring> ProgressTexts()
    {
        std::vector<std::wstring> out;
        for (const auto& t : CProgressDlg_Control::History())
            out.push_back(t.GetString());
        return out;
    }
    static std::wstring HandleText(const AcDbHandle& h)
    {
        ACHAR buf[17];
        h.getIntoAsciiBuffer(buf, 17);
        return buf;
    }
};
} // namespace zvtest
