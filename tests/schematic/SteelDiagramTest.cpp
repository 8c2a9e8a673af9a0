// Rebar shape documents. Invariants: an item's diagram id chooses its source (99999 custom:
// nothing loaded; above iLogIdBase the project's customised diagrams; else the system
// library); a loaded document carries the operator's transform and the item's values in
// the text parameters of exactly the same names; a diagram that is missing, empty or does
// not open answers 0 and leaves the caller's document, or pointer, as it was.
#include "CSteelVectorOpr.h"

#include "HostSession.h"
#include "ScriptedUser.h"
#include "TestProject.h"
#include "TestSystemData.h"

#include "LogicData/CJtBase.h"
#include "ProjectDataService/CProject_CustomizeSteelDiagramTable.h"
#include "SysDataService/CConnectManager.h"
#include "VectorViewLib/CGraphicDocument.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

using namespace zvtest;

namespace
{
// The last id still served by the system library. The tests step over it with kBase + 1, + 2 and +
// 3, which belong to the project's table.
const int kBase = CProject_CustomizeSteelDiagramTable::CFieldInfo::iLogIdBase;

// An item whose diagram id and parameter values are fixed by the test, so no stored rebar item is
// needed to drive the operator.
class Item : public CJtBase
{
public:
    Item(int id, std::map<CString, CString> values) : m_id(id), m_values(std::move(values)) {}
    int GetDiagramID() const override { return m_id; }
    std::map<CString, CString> GetTextParmValues() const override { return m_values; }

private:
    int m_id;
    std::map<CString, CString> m_values;
};

// Re-declares the inherited document functions as public so the tests can call them, and shows the
// operator's transform and graphic.
class SteelProbe : public CSteelVectorOpr
{
public:
    SteelProbe() = default;
    explicit SteelProbe(int margin) : CSteelVectorOpr(margin) {}
    using CSteelVectorOpr::GetCustomSteelVectorDocument;
    using CSteelVectorOpr::GetSteelVectorDocument;
    using CSteelVectorOpr::GetSteelVectorDocumentV2;
    using CSteelVectorOpr::ReplaceParm;
    // The address of the operator's own member. The tests compare it to see whose transform a
    // document carries, and it is valid only while the probe lives.
    const CVectorViewCoordTran* Tran() const { return &m_CoordTran; }
    const CVectorGraphic& Graphic() const { return m_VectorGraphic; }
};

// The parameter texts of a document, "name=text" in drawing order.
std::vector<std::string> Texts(const CGraphicDocument& doc)
{
    // A plain CText is passed over, so a document with only fixed captions gives an empty list.
    // The kind check is what makes the downcast below it valid.
    std::vector<std::string> out;
    for (const CDrawable* d : doc.GetDrawableObjs())
        if (d->IsKindOf(RUNTIME_CLASS(CTextParm)))
        {
            const auto* t = static_cast<const CTextParm*>(d);
            out.push_back(Utf8(t->GetParmName()) + "=" + Utf8(t->GetText()));
        }
    return out;
}

// A diagram whose texts L1 and L2 tell where it came from.
Image Diagram(const std::wstring& source)
{
    // With the source "sys" the two texts are L1=sys1 and L2=sys2, so a text that was not replaced
    // betrays the library it was read from.
    return RectSchematic(1000, 100, {{L"L1", source + L"1"}, {L"L2", source + L"2"}});
}

class SteelDiagrams : public ::testing::Test
{
protected:
    HostSession host;
    TestProject project;
    std::unique_ptr<TestSystemData> sysData;

    void SetUp() override
    {
        sysData = std::make_unique<TestSystemData>(host.SysDataFolder());
        // The two ids around the border are stored in both libraries, with "wrong" in the one that
        // must not be read: kBase + 1 here, kBase in the project. Reading the wrong table
        // therefore gives L2=wrong2 instead of a plain failure. Ids 8 and 9 exist but hold an
        // empty image and bytes that are no diagram.
        sysData->AddSteelDiagram(7, Diagram(L"sys"))
            .AddSteelDiagram(kBase, Diagram(L"base"))
            .AddSteelDiagram(kBase + 1, Diagram(L"wrong"))
            .AddSteelDiagram(8, Image{})
            .AddSteelDiagram(
                9, Image{'n', 'o', 't', ' ', 'a', ' ', 'd', 'i', 'a', 'g', 'r', 'a', 'm', '!', '!', '!'})
            .Create();
        project.WithStandardFloors().Create();
        AddCustomised(kBase + 1, Diagram(L"prj"));
        AddCustomised(kBase, Diagram(L"wrong"));
        // A row with an empty image, as opposed to kBase + 3, which has no row at all. Both must
        // answer 0.
        AddCustomised(kBase + 2, Image{});
    }
    void AddCustomised(int id, const Image& image)
    {
        // Needs the project open, since the row goes through connection 0. The image is bound as a
        // parameter because it is binary data that cannot be written into the statement's text.
        ASSERT_EQ(CConnectManager::Instance()->GetConnectCtrl(0)->ExecuteSQL(
                      L"INSERT INTO customize_steeldiagram (id, diagram) VALUES (?1, ?2)",
                      {id, CZVSqlValue(image)}),
                  1);
    }
};

// A document the caller already had.
void Preset(CGraphicDocument& doc)
{
    doc.AddDrawable(new CTextParm(CGePoint2d(0, 0), L"old", L"L1", 50, Gdiplus::Color::Green));
}
} // namespace

TEST_F(SteelDiagrams, TheIdChoosesTheSourceInBothForms)
{
    struct Case
    {
        const char* what;
        int id;
        int result;
        std::vector<std::string> texts; // of the loaded document; the preset ones when nothing loads
    };
    // The one text that Preset puts into a document. The cases below also use it as the mark for
    // "nothing was loaded", so no diagram may produce exactly this list.
    const std::vector<std::string> untouched = {"L1=old"};
    const Case cases[] = {
        {"custom", CSteelVectorOpr::CustomDiagramId, 1, untouched},
        {"system library", 7, 1, {"L1=1500", "L2=sys2"}},
        {"iLogIdBase itself is the system's", kBase, 1, {"L1=1500", "L2=base2"}},
        {"one above is the project's", kBase + 1, 1, {"L1=1500", "L2=prj2"}},
        {"missing in the system library", 6, 0, untouched},
        {"missing in the project", kBase + 3, 0, untouched},
        {"empty in the system library", 8, 0, untouched},
        {"empty in the project", kBase + 2, 0, untouched},
        {"an image that does not open", 9, 0, untouched},
    };
    // "l2" differs from the diagram's "L2" in case only: L2 keeps the diagram's text.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // L1 is in both the item and the diagram and becomes 1500. L9 has no text in the diagram
        // and must add none.
        const Item item(c.id, {{L"L1", L"1500"}, {L"l2", L"9"}, {L"L9", L"0"}});
        SteelProbe op;

        CGraphicDocument mine;
        Preset(mine);
        EXPECT_EQ(op.GetSteelVectorDocumentV2(&item, &mine), c.result);
        EXPECT_EQ(Texts(mine), c.texts);
        // The preset document has no transform, so a null here shows that a call which loads
        // nothing does not attach one either.
        EXPECT_EQ(mine.GetVectorViewCoordTran(), c.texts == untouched ? nullptr : op.Tran());

        CGraphicDocument keep;
        Preset(keep);
        CGraphicDocument* pointer = &keep;
        // This form takes the pointer by reference and, when a diagram loads, points it at a new
        // document. The custom id answers 1 with the pointer unchanged, so the result alone does
        // not tell whether there is a new document to delete.
        EXPECT_EQ(op.GetSteelVectorDocument(&item, pointer), c.result);
        if (c.texts == untouched)
            EXPECT_EQ(pointer, &keep);
        else
        {
            ASSERT_NE(pointer, &keep);
            // The new document belongs to the caller, hence the owner here. The replaced pointer
            // led to a local object, which must not be deleted.
            std::unique_ptr<CGraphicDocument> created(pointer);
            EXPECT_EQ(Texts(*created), c.texts);
            EXPECT_EQ(created->GetVectorViewCoordTran(), op.Tran());
        }
        EXPECT_EQ(Texts(keep), untouched);
    }
}

TEST_F(SteelDiagrams, WithoutTheSystemDataOrTheProjectNothingIsFound)
{
    // Closing the project takes away only the customised diagrams. The system data goes
    // afterwards, so each source is missed by an id that belongs to it.
    project.Close();
    SteelProbe op;
    const Item customised(kBase + 1, {});
    CGraphicDocument* pointer = nullptr;
    EXPECT_EQ(op.GetSteelVectorDocument(&customised, pointer), 0);
    EXPECT_EQ(pointer, nullptr);
    sysData.reset();
    const Item system(7, {});
    CGraphicDocument doc;
    EXPECT_EQ(op.GetSteelVectorDocumentV2(&system, &doc), 0);
    EXPECT_TRUE(doc.GetDrawableObjs().IsEmpty());
}

TEST_F(SteelDiagrams, TheMarginConstructorZoomsByPixelsAroundADiagram)
{
    // Without a margin the graphic is still tied to the operator's transform, but zooming by
    // pixels stays off. The margin constructor switches it on.
    SteelProbe plain;
    EXPECT_EQ(plain.Graphic().GetVectorViewCoordTran(), plain.Tran());
    EXPECT_EQ(plain.Graphic().GetZoomByPixs(), 0);

    SteelProbe framed(20);
    EXPECT_EQ(framed.Graphic().GetVectorViewCoordTran(), framed.Tran());
    EXPECT_EQ(framed.Graphic().GetZoomAllMargin(), 20);
    EXPECT_EQ(framed.Graphic().GetZoomByPixs(), 1);

    // The 1000 x 100 bar fills the 400 pixels of the view but for 20 on each side.
    const Item item(7, {});
    CGraphicDocument doc;
    ASSERT_EQ(framed.GetSteelVectorDocumentV2(&item, &doc), 1);
    // A second graphic working on the operator's own transform, so that the zoom can be read back
    // through framed.Tran(). The cast is needed because the probe gives the transform out as
    // const.
    CVectorGraphic graphic(const_cast<CVectorViewCoordTran*>(framed.Tran()));
    graphic.SetZoomAllMargin(20);
    graphic.SetZoomByPixs(1);
    ASSERT_EQ(graphic.ZoomAll(doc), 1);
    CGePoint2d min, max;
    ASSERT_EQ(doc.GetExtents(min, max), 1);
    // The margins leave 400 - 2 * 20 = 360 pixels for 1000 units, or 0.36 pixel per unit. The left
    // edge lands on 20 and the right one on 20 + 360 = 380.
    EXPECT_EQ(framed.Tran()->DrawingToClient(min).x, 20);
    EXPECT_EQ(framed.Tran()->DrawingToClient(max).x, 380);
}

TEST_F(SteelDiagrams, ReplaceParmWritesOnlyTheNamesTheItemHas)
{
    SteelProbe op;
    CGraphicDocument doc;
    doc.AddDrawable(new CTextParm(CGePoint2d(0, 0), L"a", L"L1", 50, Gdiplus::Color::Green));
    doc.AddDrawable(new CText(CGePoint2d(0, 0), L"L1", 50, Gdiplus::Color::Green));
    doc.AddDrawable(new CTextParm(CGePoint2d(0, 0), L"b", L"L2", 50, Gdiplus::Color::Green));
    doc.AddDrawable(new CTextParm(CGePoint2d(0, 0), L"c", L"L1", 50, Gdiplus::Color::Green));
    // L1 occurs twice and both texts must change. L2 is unknown to the item and keeps "b", while
    // L3 has no text in the document and is ignored.
    const Item item(7, {{L"L1", L"250"}, {L"L3", L"1"}});
    EXPECT_EQ(op.ReplaceParm(&item, &doc), 1);
    EXPECT_EQ(Texts(doc), (std::vector<std::string>{"L1=250", "L2=b", "L1=250"}));
    // Drawables keep the order they were added in, so index 1 is the plain text. Its content
    // happens to be a parameter's name, but only the name of a CTextParm counts.
    EXPECT_EQ(static_cast<const CText*>(doc.GetDrawableObjs()[1])->GetText(), CString(L"L1"));
}
