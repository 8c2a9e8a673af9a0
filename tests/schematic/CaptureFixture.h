/*
 * Prepares an open blank drawing and a scripted user so that tests can run the interactive section
 * captures without anyone at the keyboard. A test queues the replies through user or UserDraws,
 * adds lines with AddLine or Rectangle300x500At, and runs the capture. Afterwards it looks at
 * Erased, Asked and Stored to see what became of the drawing, the prompts and the section table.
 */
#pragma once
// The own-drawn section bound to its view in an open blank drawing, answered at the
// command line by the scripted user: what the interactive captures need.
#include "SectionFixture.h"

#include "ScriptedUser.h"
#include "TestDrawings.h"

#include "CadBase/CManagePtOffset.h"
#include "CustomEntities/CZvAcEntity.h"
#include "ObjectARX/AcAp.h"
#include "ObjectARX/HostControl.h"
#include "ObjectARX/UserInput.h"
#include "ProjectDataService/CAccessProject_LayerInfoTable.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "ProjectDataService/ProjectDataServiceDef.h"

namespace zvtest
{
namespace prompts
{
constexpr const wchar_t* kName = L"请输入截面名称";
constexpr const wchar_t* kKeyword = L"是否提取图形[是(Y)/否(N)]<Y>";
constexpr const wchar_t* kFirst = L"指定第一点";
constexpr const wchar_t* kNext = L"指定下一点";
constexpr const wchar_t* kInsert = L"请选择截面的插入点";
constexpr const wchar_t* kSelect = L"选择对象";
} // namespace prompts

using ArxHost::PromptReply;
using namespace prompts;

class SectionCapture : public SectionFixture
{
protected:
    ScriptedUser user;
    AcApDocument* doc = nullptr;
    int outId = -7;

    // The base fixture goes first because the drawing is placed in its project folder. The prompts
    // are cleared last, so that Asked returns just those of the test itself.
    void SetUp() override
    {
        SectionFixture::SetUp();
        doc = OpenBlankDocument(project.Folder() / "截面.dwg");
        ASSERT_NE(doc, nullptr);
        CSLComponentManager::Instance()->SetCurFloorID(1);
        ArxHost::ClearPrompts();
    }
    void TearDown() override
    {
        CManagePtOffset::Release();
        SectionFixture::TearDown();
    }
    AcDbDatabase* Db() const { return doc->database(); }

    // The user draws the outline with the tool, point after point, and closes it.
    void UserDraws(std::initializer_list<AcGePoint3d> points)
    {
        // Four points make five replies: one for the first prompt, three for the next ones, and a
        // typed C that closes the outline.
        bool first = true;
        for (const AcGePoint3d& p : points)
        {
            user.ExpectPrompt(first ? kFirst : kNext, PromptReply::Picked(p));
            first = false;
        }
        user.ExpectPrompt(kNext, PromptReply::Typed(L"C"));
    }
    AcDbObjectId AddLine(AcGePoint3d a, AcGePoint3d b, const wchar_t* layer = L"0")
    {
        auto* line = new AcDbLine(a, b);
        line->setLayer(layer);
        return AppendEntity(Db(), line);
    }
    AcDbObjectIdArray Rectangle300x500At(double x, double y)
    {
        // The lines run end to end from the lower left corner, the last one ending where the first
        // began, so together they close.
        AcDbObjectIdArray ids;
        ids.append(AddLine(P(x, y), P(x + 300, y)));
        ids.append(AddLine(P(x + 300, y), P(x + 300, y + 500)));
        ids.append(AddLine(P(x + 300, y + 500), P(x, y + 500)));
        ids.append(AddLine(P(x, y + 500), P(x, y)));
        return ids;
    }
    std::vector<bool> Erased() const
    {
        // Erased entities stay in the list with their flag set, so positions still match the order
        // in which they were added.
        std::vector<bool> out;
        for (const DrawnEntity& e : ModelSpace(Db()))
            out.push_back(e.erased);
        return out;
    }
    std::vector<std::wstring> Asked() const
    {
        std::vector<std::wstring> out;
        for (const ArxHost::PromptRecord& p : ArxHost::Prompts())
            out.push_back(p.prompt);
        return out;
    }
    size_t Stored() const { return Query("SELECT vectorid FROM vectorgraph").size(); }
};
} // namespace zvtest
