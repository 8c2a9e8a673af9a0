#pragma once
// The module loaded in the host with a project of three floors open, a schematic view and
// an own-drawn section bound to it: what drawing and storing a section needs.
#include "HostSession.h"
#include "SectionProbe.h"
#include "SqliteProbe.h"
#include "TestProject.h"

#include "CommonUiLib/CVectorViewParm.h"
#include "ComponentService/CZVUI_Context.h"

#include <gtest/gtest.h>

#include <string>

namespace zvtest
{
class SectionFixture : public ::testing::Test
{
protected:
    HostSession host;
    TestProject project;
    CVectorViewParm view;
    SectionProbe section;

    void SetUp() override
    {
        project.WithStandardFloors().Create();
        section.SetVectorPoint(&view, 201);
    }
    void TearDown() override { CZVUI_Context::Instance()->SetSoftRunMode(0); }

    Rows Query(const std::string& sql) const { return ReadRows(project.File(L"project.zvdb"), sql); }
    const CArray<CDrawable*>& Drawn() { return view.GetDocument()->GetDrawableObjs(); }

    static Outline Rectangle() { return Outline({P(0, 0), P(300, 0), P(300, 500), P(0, 500)}, {0, 0, 0, 0}); }
    // The 400 x 300 rectangle with a half circle up to y = 500 on its top edge.
    static Outline ArchedRectangle()
    {
        return Outline({P(0, 0), P(400, 0), P(400, 300), P(0, 300)}, {0, 0, 1, 0});
    }

    // The section drawn for the type; its VectorInfo, or "<rejected>".
    std::wstring Draw(Outline outline, AcGePoint3d insert, int comType = 201)
    {
        section.SetVectorPoint(&view, comType);
        CString info = _T("<rejected>");
        section.DrawOwnDrawVector(outline.points, outline.bulges, insert, 1, _T("柱截面"), info);
        return info.GetString();
    }
};

// The VectorInfo up to and including its "$".
inline std::wstring Head(const std::wstring& info)
{
    return info.substr(0, info.find(L'$') + 1);
}
} // namespace zvtest
