#pragma once
// A project of three floors with one drawing each (and the all-floors drawing), the
// components the drawings' entities stand for, a host with the module loaded and a user
// who fails the test at any message box nobody expects.
#include "CFloorDwg_Control.h"
#include "HostSession.h"
#include "ScriptedUser.h"
#include "TestDrawings.h"
#include "TestLogs.h"
#include "TestProject.h"

#include "CadBase/CErrLog.h"
#include "CustomEntities/CZvAcEntity.h"
#include "DialogKernel/ZVERROR.h"
#include "LogicData/ZvConfig.h"
#include "ObjectARX/AcAp.h"
#include "ObjectARX/AcEd.h"
#include "ObjectARX/HostControl.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "SysDataService/CConnectManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zvtest
{
class FloorDrawingFixture : public ::testing::Test
{
protected:
    HostSession host;
    TestProject project;
    ScriptedUser user;
    CFloorDwg_Control* mgr = nullptr;

    void SetUp() override
    {
        project.WithStandardFloors()
            .AddComponent(501, 201, 1, L"首层柱")
            .AddComponent(502, 201, 2, L"2层柱")
            .AddComponent(503, 201, 3, L"3层柱");
        AddFloors();
        project.Create();
        WriteDrawing(project.File(L"1F.dwg"), {{ComponentSpec::Entity, 201, 501, L"首层柱", L""}});
        WriteDrawing(project.File(L"2F.dwg"), {{ComponentSpec::Entity, 201, 502, L"2层柱", L""}});
        WriteDrawing(project.File(L"3F.dwg"), {{ComponentSpec::Entity, 201, 503, L"3层柱", L""}});
        WriteDrawing(project.File(L"AllFloor.Dwg"), {{ComponentSpec::Entity, 201, 504, L"全楼", L""}});
        CFloorDwg_Control::RemoveLastError();
        ZVERROR::Clear();
        ZvCls::oth::CErrLog::Instance()->Clear();
        ArxHost::ClearDwgReads();
    }

    // Floors a suite adds to the three standard ones before the project is made.
    virtual void AddFloors() {}

    // A fresh manager in multi-document ("1") or single-document ("0") mode, or with the
    // configuration's "bOpenForMDI" missing (nullptr).
    void StartManager(const wchar_t* openForMDI)
    {
        CString config = ZvConfig::GetConfigPath();
        ::DeleteFileW(config);
        if (openForMDI)
            ::WritePrivateProfileStringW(L"Debug", L"bOpenForMDI", openForMDI, config);
        CFloorDwg_Control::Release();
        mgr = CFloorDwg_Control::Instance();
    }
    static CString Path(const wchar_t* name)
    {
        return CConnectManager::Instance()->GetFileDir(0) + _T("\\") + name;
    }
    static AcApDocument* UserOpens(const wchar_t* name)
    {
        AcApDocument* doc = ArxHost::UserOpenDocument(Path(name).GetString());
        EXPECT_NE(doc, nullptr) << Utf8(std::wstring(name));
        return doc;
    }
    static std::vector<std::wstring> OpenTitles()
    {
        std::vector<std::wstring> out;
        std::unique_ptr<AcApDocumentIterator> it(acDocManager->newAcApDocumentIterator());
        for (; !it->done(); it->step())
            out.push_back(it->document()->docTitle());
        return out;
    }
    static std::wstring Current()
    {
        AcApDocument* doc = acDocManager->curDocument();
        return doc ? doc->docTitle() : L"(none)";
    }
    static short Var(const wchar_t* name)
    {
        resbuf rb;
        EXPECT_EQ(acedGetVar(name, &rb), RTNORM);
        EXPECT_EQ(rb.restype, RTSHORT);
        return rb.resval.rint;
    }
    static void SetVar(const wchar_t* name, short value)
    {
        resbuf rb;
        rb.restype = RTSHORT;
        rb.resval.rint = value;
        acedSetVar(name, &rb);
    }
    // Adds a component entity to the drawing's model space.
    static void AddEntity(AcDbDatabase* db, int comType, int comId, const wchar_t* name)
    {
        AcDbBlockTable* bt = nullptr;
        AcDbBlockTableRecord* ms = nullptr;
        ASSERT_EQ(db->getBlockTable(bt, AcDb::kForRead), Acad::eOk);
        ASSERT_EQ(bt->getAt(ACDB_MODEL_SPACE, ms, AcDb::kForWrite), Acad::eOk);
        auto* ent = new CZvAcEntity(comType, name);
        ent->SetComId(comId);
        ASSERT_EQ(ms->appendAcDbEntity(ent), Acad::eOk);
        ent->close();
        ms->close();
        bt->close();
    }
    // The names the entities of a drawing file carry, in model-space order.
    std::vector<std::wstring> NamesInFile(const wchar_t* name)
    {
        std::vector<std::wstring> out;
        for (const auto& e : ModelSpaceOfFile(project.File(name)))
            out.push_back(e.name);
        return out;
    }
    // The entries of the quick component-id checks in the DialogKernel log.
    static std::vector<zvcommon::CLogFile::Entry> QuickCheckEntries()
    {
        std::vector<zvcommon::CLogFile::Entry> out;
        bool inside = false;
        for (const auto& e : ZVERROR::Entries())
        {
            if (e.text.Find(_T("comid检测开始(简洁模式)")) == 0)
                inside = true;
            if (inside)
                out.push_back(e);
            if (e.text == _T("comid检测结束"))
                inside = false;
        }
        return out;
    }
    static void CloseAll()
    {
        bool was = acDocManager->isApplicationContext();
        ArxHost::SetApplicationContext(true);
        while (acDocManager->documentCount())
            acDocManager->appContextCloseDocument(acDocManager->curDocument());
        ArxHost::SetApplicationContext(was);
    }
};
} // namespace zvtest
