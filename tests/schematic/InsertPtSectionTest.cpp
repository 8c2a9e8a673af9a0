// The own-drawn section with the elevation of its insertion point. Invariants: the
// offsets from the section's top and bottom, added to a reference at that top or bottom,
// give the insertion point's elevation; the elevation text "Insert_Pt_Bg" carries the
// names of the heights above and below the point and its position; a type without a
// reference elevation is drawn and described as a plain section; the point that counts is
// the one handed to the drawing, whether a capture or a program draws.
#include "SectionFixture.h"

#include "COwnDrawVectorofInsertPt.h"

#include "ScriptedUser.h"
#include "TestDrawings.h"

#include "CommonUiLib/CVectorViewParm_Parms.h"
#include "LogicData/CProject_VectorParmsTable.h"
#include "ObjectARX/HostControl.h"
#include "ObjectARX/UserInput.h"
#include "ProjectDataService/CProject_ManageVectorGraph.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "ProjectDataService/ProjectDataServiceDef.h"
#include "SysDataService/CConnectManager.h"
#include "UtilityOps/CTiming.h"

#include <optional>

using namespace zvtest;

namespace
{
// A column and a slab of the second floor with their reference elevations.
constexpr int kColumn = 301; // type 101, "dbg" 3000
constexpr int kSlab = 302;   // type 601, "dibg" -100

struct Placed
{
    double x, y;
    bool operator==(const Placed&) const = default;
};

void PrintTo(const Placed& p, std::ostream* os)
{
    *os << "(" << p.x << ", " << p.y << ")";
}

// The texts of the elevation, as the document holds them.
struct ElevationTexts
{
    const CTextParm* label = nullptr;
    const CTextParm* value = nullptr;
};

ElevationTexts FindElevation(const CArray<CDrawable*>& drawn)
{
    ElevationTexts found;
    for (CDrawable* d : drawn)
    {
        if (!d->IsKindOf(RUNTIME_CLASS(CTextParm)))
            continue;
        auto* text = static_cast<const CTextParm*>(d);
        if (text->GetText() == L"插入点标高:")
            found.label = text;
        if (text->GetParmName() == L"Insert_Pt_Bg")
            found.value = text;
    }
    return found;
}

Placed At(const CTextParm* text)
{
    return {text->GetPosition().x, text->GetPosition().y};
}
} // namespace

class InsertPtSection : public SectionFixture
{
protected:
    CVectorViewParm_Parms parmView;
    COwnDrawVectorofInsertPt builder;

    void SetUp() override
    {
        project.WithStandardFloors().AddComponent(kColumn, 101, 2, L"KZ1").AddComponent(kSlab, 601, 2, L"B1");
        project.Create();
        Exec(L"INSERT INTO comparmsset_comid (comid, parmname, parmvalue) VALUES (301, 'dbg', '3000'), "
             L"(301, 'jdbg', '-999'), (302, 'dibg', '-100')");
    }
    void Exec(const wchar_t* sql)
    {
        ASSERT_EQ(CConnectManager::Instance()->GetConnectCtrl(0)->ExecuteSQL(sql), 1);
    }

    int DrawWith(COwnDrawVectorofInsertPt& b, AcGePoint3d insert, int comType, std::optional<int> comId,
                 CString& info)
    {
        parmView.ResetVectorView();
        b.SetVectorPoint(&parmView, comType);
        if (comId)
            b.SetComId(*comId);
        Outline o = Rectangle();
        return b.DrawOwnDrawVector(o.points, o.bulges, insert, 1, _T(""), info);
    }
};

struct ElevationCase
{
    const char* what;
    AcGePoint3d insert;
    int comType;
    std::optional<int> comId;
    const wchar_t* message; // "" when no elevation is drawn
    double dbg, dibg;
    const wchar_t* parmValue; // GetParmValue
    const wchar_t* shown;
    Placed label, value;
};

void PrintTo(const ElevationCase& c, std::ostream* os)
{
    *os << c.what;
}

class InsertPtSectionCases : public InsertPtSection, public ::testing::WithParamInterface<ElevationCase>
{
};

// The rectangle (0,0)-(300,500). h is a third of the section's height over a thousand:
// the label stands 2h above the top, the value 2.2h right of the label.
const ElevationCase kElevationCases[] = {
    {"inside, from the top",
     P(150, 250),
     101,
     kColumn,
     L"H2;#H1;#Between",
     -250,
     250,
     L"2750.0",
     L"2750",
     {0, 832},
     {365.2, 832}},
    {"on the bottom edge",
     P(150, 0),
     101,
     kColumn,
     L"H1;#;#Bottom",
     -500,
     0,
     L"2500.0",
     L"2500",
     {0, 832},
     {365.2, 832}},
    {"on the top edge lies between",
     P(150, 500),
     101,
     kColumn,
     L";#H1;#Between",
     0,
     500,
     L"3000.0",
     L"3000",
     {0, 832},
     {365.2, 832}},
    {"above the section keeps the first position",
     P(150, 600),
     101,
     kColumn,
     L";#H1;H2;#Top",
     0,
     600,
     L"3000.0",
     L"3000",
     {0, 1000},
     {440, 1000}},
    {"from the bottom",
     P(150, 250),
     601,
     kSlab,
     L"H2;#H1;#Between",
     -250,
     250,
     L"150.0",
     L"150",
     {0, 832},
     {365.2, 832}},
    {"the attribute of another component is missing",
     P(150, 250),
     101,
     kSlab,
     L"H2;#H1;#Between",
     -250,
     250,
     L"-250.0",
     L"-250",
     {0, 832},
     {365.2, 832}},
    {"without SetComId the offset alone",
     P(150, 250),
     101,
     std::nullopt,
     L"H2;#H1;#Between",
     -250,
     250,
     L"-250.0",
     L"-250",
     {0, 832},
     {365.2, 832}},
    {"a type without reference elevation", P(150, 250), 201, kColumn, L"", -250, 250, L"", L"", {}, {}},
};

TEST_P(InsertPtSectionCases, TheElevationOfTheInsertionPoint)
{
    const ElevationCase& c = GetParam();
    CString info;
    ASSERT_EQ(DrawWith(builder, c.insert, c.comType, c.comId, info), 1);
    EXPECT_DOUBLE_EQ(builder.GetDbgValue(), c.dbg);
    EXPECT_DOUBLE_EQ(builder.GetDibgValue(), c.dibg);
    EXPECT_EQ(builder.GetParmValue(), CString(c.parmValue));
    // The text's header, whatever is drawn.
    const CString header = builder.GetVectorInfo();
    EXPECT_EQ(info.Left(header.GetLength()), header);
    EXPECT_EQ(info.Mid(header.GetLength(), 6), CString(L"0;0;A1"));

    const ElevationTexts texts = FindElevation(parmView.GetDocument()->GetDrawableObjs());
    if (*c.message == 0)
    {
        EXPECT_EQ(builder.IsDrawVector(), 0);
        EXPECT_EQ(texts.label, nullptr);
        EXPECT_EQ(texts.value, nullptr);
        EXPECT_EQ(builder.GetVectorInfo(), CString(L"H1+H2;B1+B2;0;"));
        return;
    }
    EXPECT_EQ(builder.IsDrawVector(), 1);
    ASSERT_NE(texts.label, nullptr);
    ASSERT_NE(texts.value, nullptr);
    EXPECT_EQ(texts.value->GetMsgInfo(), CString(c.message));
    EXPECT_EQ(texts.value->GetText(), CString(c.shown));
    EXPECT_EQ(texts.value->GetStyle(), CTextParm::Style_ForSS);
    EXPECT_EQ(texts.value->GetColor().GetValue(), 0xFF008000u);
    EXPECT_EQ(texts.label->GetParmName(), CString(L""));
    EXPECT_EQ(texts.label->GetStyle(), CTextParm::Style_NoEdit);
    EXPECT_EQ(texts.label->GetColor().GetValue(), 0xFF87CEEBu);
    EXPECT_EQ(At(texts.label), c.label);
    EXPECT_NEAR(At(texts.value).x, c.value.x, 1e-9);
    EXPECT_EQ(At(texts.value).y, c.value.y);
    // Both texts as high as the dimension texts of the section with its insertion point.
    const double height = (std::max(c.insert.y, 500.0) + 20) / 15 * 2;
    EXPECT_DOUBLE_EQ(texts.value->GetHeight(), height);
    EXPECT_DOUBLE_EQ(texts.label->GetHeight(), height);
}

INSTANTIATE_TEST_SUITE_P(Rectangle, InsertPtSectionCases, ::testing::ValuesIn(kElevationCases));

TEST_F(InsertPtSection, TheDrawingIsTimedAndItsHeaderKept)
{
    CTiming::ClearRecords();
    CString info;
    ASSERT_EQ(DrawWith(builder, P(150, 250), 101, kColumn, info), 1);
    EXPECT_EQ(builder.GetVectorInfo(), CString(L"H1+H2;B1+B2;0;"));
    EXPECT_EQ(info.Find(L"H1+H2;B1+B2;0;0;0;A1|A2|A3|A4|;$"), 0);
    std::vector<std::wstring> probes;
    for (const CTiming::Record& r : CTiming::Records())
        if (r.group == L"COwnDrawVectorofInsertPt")
            probes.push_back(r.name.GetString());
    // The elevation's probe ends inside the drawing's.
    EXPECT_EQ(probes, (std::vector<std::wstring>{L"COwnDrawVectorofInsertPt::DrawBGofInsertPt",
                                                 L"COwnDrawVectorofInsertPt::DrawOwnDrawVector"}));
}

TEST_F(InsertPtSection, TheElevationIsAParameterOfTheSchematicAndTheLabelIsNot)
{
    CString info;
    ASSERT_EQ(DrawWith(builder, P(150, 250), 101, kColumn, info), 1);
    parmView.SetValue(L"10000000");
    CProject_VectorParmsTable set;
    set.InitFieldStr();
    ASSERT_EQ(parmView.GetVectorDataSet_GraphSL(&set), 1);
    std::vector<std::wstring> names;
    for (int row = 1; row <= set.GetRowCount(); ++row)
        names.push_back(set.GetAsString(L"parmname", row).GetString());
    EXPECT_EQ(names, (std::vector<std::wstring>{L"B1", L"B2", L"H1", L"H2", L"Insert_Pt_Bg"}));
    EXPECT_EQ(set.GetAsString(L"parmvalue", 5), CString(L"2750"));
    EXPECT_EQ(set.GetAsString(L"msgInfo", 5), CString(L"H2;#H1;#Between"));

    // The user edits the elevation, never the label.
    const ElevationTexts texts = FindElevation(parmView.GetDocument()->GetDrawableObjs());
    EXPECT_EQ(parmView.OnAcceptEditData(const_cast<CTextParm*>(texts.value), L"2800"), 1);
    EXPECT_EQ(parmView.OnAcceptEditData(const_cast<CTextParm*>(texts.label), L"标高"), 0);
    EXPECT_EQ(texts.label->GetText(), CString(L"插入点标高:"));
}

TEST_F(InsertPtSection, ASecondDrawingRecomputesAndARejectedOneDrawsNoElevation)
{
    CString info;
    ASSERT_EQ(DrawWith(builder, P(150, 0), 101, kColumn, info), 1);
    // Above the second section: the position of the first drawing stays.
    ASSERT_EQ(DrawWith(builder, P(150, 600), 101, kColumn, info), 1);
    const ElevationTexts texts = FindElevation(parmView.GetDocument()->GetDrawableObjs());
    ASSERT_NE(texts.value, nullptr);
    EXPECT_EQ(texts.value->GetMsgInfo(), CString(L";#H1;H2;#Bottom"));
    EXPECT_DOUBLE_EQ(builder.GetDibgValue(), 600);
    EXPECT_EQ(builder.GetParmValue(), CString(L"3000.0"));

    parmView.ResetVectorView();
    Outline flat({P(0, 0), P(100, 0)}, {0, 0});
    info = L"kept";
    EXPECT_EQ(builder.DrawOwnDrawVector(flat.points, flat.bulges, P(0, 0), 1, _T(""), info), 0);
    EXPECT_EQ(info, CString(L"kept"));
    EXPECT_EQ(parmView.GetDocument()->GetDrawableObjs().GetSize(), 0);
    EXPECT_DOUBLE_EQ(builder.GetDibgValue(), 600);
}

TEST_F(InsertPtSection, FlatArcsMakeTheirOneLevelTheLowestAndTheHighest)
{
    // Two arcs so flat between (0,0) and (0.15,0) that every level lies within 1e-5 of
    // y 0: the section has no height entry of its own, only the insertion point gives
    // the chain one.
    struct Case
    {
        double y;
        const wchar_t* position;
    };
    for (const Case c : {Case{300, L"#Top"}, Case{-200, L"#Bottom"}})
    {
        Outline lens({P(0, 0), P(0.15, 0)}, {1.2e-4, 1.2e-4});
        parmView.ResetVectorView();
        COwnDrawVectorofInsertPt b;
        b.SetIsCADReg();
        b.SetVectorPoint(&parmView, 101);
        b.SetComId(kColumn);
        CString info;
        ASSERT_EQ(b.DrawOwnDrawVector(lens.points, lens.bulges, P(0.075, c.y), 1, _T(""), info), 1) << c.y;
        const ElevationTexts texts = FindElevation(parmView.GetDocument()->GetDrawableObjs());
        ASSERT_NE(texts.value, nullptr);
        EXPECT_EQ(texts.value->GetMsgInfo().Right(CString(c.position).GetLength()), CString(c.position))
            << c.y;
    }
}

TEST_F(InsertPtSection, HasInsertBgKnowsTheTypesWithAReferenceElevation)
{
    for (int type : {501, 104, 107, 113, 805, 601, 602, 603, 814, 106, 502, 608, 101, 102, 105, 813, 811})
        EXPECT_EQ(builder.HasInsertBg(type), 1) << type;
    for (int type : {0, 103, 201, 504, 604, 999})
        EXPECT_EQ(builder.HasInsertBg(type), 0) << type;
}

// The same section stored by the capture (the user picks the rectangle and the insertion
// point) and by a program's direct CreateOwnDrawVector.
class InsertPtSectionStored : public InsertPtSection
{
protected:
    ScriptedUser user;

    // The stored image's elevation text: its value and message.
    std::pair<std::wstring, std::wstring> StoredElevation(int vectorId)
    {
        void* stored = nullptr;
        long length = 0;
        EXPECT_EQ(CProject_ManageVectorGraph::GetSLVectorData(vectorId, stored, length), 1);
        CGraphicDocument reopened;
        EXPECT_EQ(reopened.OpenDocument(stored, length), 1);
        delete[] static_cast<BYTE*>(stored);
        const ElevationTexts texts = FindElevation(reopened.GetDrawableObjs());
        if (!texts.value || !texts.label || texts.label->IsEditable())
            return {};
        return {texts.value->GetText().GetString(), texts.value->GetMsgInfo().GetString()};
    }
};

TEST_F(InsertPtSectionStored, ACaptureAndAProgramStoreTheSameElevation)
{
    AcApDocument* doc = OpenBlankDocument(project.Folder() / "截面.dwg");
    ASSERT_NE(doc, nullptr);
    CSLComponentManager::Instance()->SetCurFloorID(1);
    AcDbObjectIdArray picked;
    const AcGePoint3d corners[] = {P(0, 0), P(300, 0), P(300, 500), P(0, 500)};
    for (int i = 0; i < 4; ++i)
        picked.append(AppendEntity(doc->database(), new AcDbLine(corners[i], corners[(i + 1) % 4])));
    user.ExpectPrompt(L"请输入截面名称", ArxHost::PromptReply::Typed(L"异形柱"))
        .ExpectPrompt(L"是否提取图形", ArxHost::PromptReply::Enter())
        .ExpectPrompt(L"选择对象", ArxHost::PromptReply::Selected(picked))
        .ExpectPrompt(L"请选择截面的插入点", ArxHost::PromptReply::Picked(P(150, 250)));

    COwnDrawVectorofInsertPt captured;
    captured.SetVectorPoint(&parmView, 101);
    captured.SetComId(kColumn);
    int capturedId = -1;
    ASSERT_EQ(captured.DrawVector(capturedId, 0), 1);

    COwnDrawVectorofInsertPt direct;
    parmView.ResetVectorView();
    direct.SetIsCADReg();
    direct.SetVectorPoint(&parmView, 101);
    direct.SetComId(kColumn);
    int directId = -1;
    Outline o = Rectangle();
    ASSERT_EQ(direct.CreateOwnDrawVector(o.points, o.bulges, P(150, 250), 0, _T("异形柱"), directId), 1);

    const std::pair<std::wstring, std::wstring> expected{L"2750", L"H2;#H1;#Between"};
    EXPECT_EQ(StoredElevation(capturedId), expected);
    EXPECT_EQ(StoredElevation(directId), expected);
    EXPECT_EQ(captured.GetParmValue(), direct.GetParmValue());
    EXPECT_DOUBLE_EQ(direct.GetDbgValue(), -250);
    EXPECT_EQ(Query("SELECT vectorid, name FROM vectorgraph ORDER BY vectorid"),
              (Rows{{"10000000", "异形柱"}, {"10000002", "异形柱"}}));
}
