// The own-drawn section with the elevation of its insertion point.
#include "COwnDrawVectorofInsertPt.h"
#include "schematic/SectionChains.h"

#include "CommonBase/ZvMfcFun.h"
#include "CommonBase/ZvNumber.h"
#include "CommonUiLib/CVectorViewParm.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "UtilityOps/CTiming.h"

#include <cmath>

namespace
{
const Gdiplus::Color kValueColour(0xFF008000);
const Gdiplus::Color kLabelColour(0xFF87CEEB);

CString Shown(CString text)
{
    // Zeros go before the point: "1200.0" becomes "1200." and then "1200", and "0.0" becomes "0".
    // A number needs its decimal point here, since "100" would shrink to "1".
    text.TrimRight(_T('0'));
    text.TrimRight(_T('.'));
    return text;
}
} // namespace

// The base drawing's steps with what the elevation adds to them.
class COwnDrawVectorofInsertPt::CInsertPtSteps : public COwnDrawVector::CDrawSteps
{
public:
    // Keeps a reference, so the owner must outlive the steps; DrawOwnDrawVector creates them as a
    // local for one drawing.
    explicit CInsertPtSteps(COwnDrawVectorofInsertPt& owner) : m_owner(owner) {}
    void OnSectionLevels(AcArray<AcGePoint3d>& levels, AcArray<AcGePoint3d>& viewLevels) override
    {
        m_owner.ReListYArray(levels, viewLevels);
    }
    void OnLabelsDrawn(AcGePoint3d insertPt) override { m_owner.DrawBGofInsertPt(insertPt); }
    void OnInfoWritten(const CString& header) override { m_owner.SetVectorInfo(header); }

private:
    COwnDrawVectorofInsertPt& m_owner;
};

// The registration and rebuild services draw without SetComId: component 0 has no
// attribute, so their elevation is the offset alone.
COwnDrawVectorofInsertPt::COwnDrawVectorofInsertPt()
    : m_iComId(0), m_dDibg(0.0), m_dDbg(0.0), m_bDrawn(0), m_strPosition(_T("Top")), m_ptDrawInsert(0, 0, 0),
      m_dFlatLevel(0.0)
{
    InitMap();
}

COwnDrawVectorofInsertPt::~COwnDrawVectorofInsertPt()
{
    // Frees the section chain, which this class owns beside the chains of the base.
    ReleaseYArray();
    m_mapInsertBg.clear();
}

void COwnDrawVectorofInsertPt::InitMap()
{
    struct Row
    {
        std::initializer_list<int> types;
        LPCTSTR name;
        int fromTop;
    };
    // Pairs component types with the attribute that holds their elevation. The last column is 1
    // where the offset from the top is added to it and 0 where the one from the bottom is. A type
    // not listed gets no elevation text.
    const Row rows[] = {
        {{501, 104, 107, 113, 805}, _T("jdbg"), 0},
        {{601, 602, 603, 814}, _T("dibg"), 0},
        {{106}, _T("dbg"), 0},
        {{502}, _T("jdbg"), 1},
        {{608, 101, 102, 105, 813, 811}, _T("dbg"), 1},
    };
    m_mapInsertBg.clear();
    for (const Row& row : rows)
        for (int type : row.types)
        {
            // The index operator creates the entry, so a type listed in two rows would keep the
            // later one.
            InsertBgParm& parm = m_mapInsertBg[type];
            parm.m_strParmName = row.name;
            parm.m_bFromTop = row.fromTop;
        }
}

int COwnDrawVectorofInsertPt::HasInsertBg(const int comType)
{
    return m_mapInsertBg.count(comType) ? 1 : 0;
}

int COwnDrawVectorofInsertPt::DrawOwnDrawVector(AcArray<AcGePoint3d>& points, AcArray<double>& bulges,
                                                AcGePoint3d insertPt, int checkArg, CString, CString& info)
{
    CTiming timing(_T("COwnDrawVectorofInsertPt::DrawOwnDrawVector"), true, _T("COwnDrawVectorofInsertPt"),
                   false);
    // The elevation enters the base drawing through these steps; the drawing order itself stays in
    // DrawCheckedSection.
    CInsertPtSteps steps(*this);
    return DrawSection(points, bulges, insertPt, checkArg, info, steps);
}

void COwnDrawVectorofInsertPt::ReleaseYArray()
{
    for (CDrawInfoY* e : m_arrSectionY)
        delete e;
    m_arrSectionY.RemoveAll();
}

// Builds an H chain without the insertion point, which m_arrInfoY includes. SpiltDibgDbg needs
// this one to tell where the point lies relative to the section.
void COwnDrawVectorofInsertPt::ReListYArray(AcArray<AcGePoint3d>& points, AcArray<AcGePoint3d>& viewPoints)
{
    ReleaseYArray();
    CArray<double> ys, viewYs;
    for (int i = 0; i < points.length() && i < viewPoints.length(); ++i)
    {
        ys.Add(points[i].y);
        viewYs.Add(viewPoints[i].y);
    }
    SectionChains::SortLevels(ys, viewYs);
    SectionChains::BuildChain(ys, viewYs, _T("H"), m_arrSectionY);
    // Kept for a section with no height, whose chain has no entry to read a level from.
    m_dFlatLevel = ys.IsEmpty() ? 0.0 : ys[0];
}

// Adds up the heights above and below the insertion point, so both arguments must come in as 0. It
// reads the name lists that ReListXYArray left and the point in m_ptDrawInsert.
void COwnDrawVectorofInsertPt::SpiltDibgDbg(double& dbg, double& dibg)
{
    CStringArray topNames, bottomNames;
    ZvMfc::Fun::SplitCString(m_strTopNames, _T(";"), topNames);
    ZvMfc::Fun::SplitCString(m_strBottomNames, _T(";"), bottomNames);

    // A section whose levels all lie at one y has no entry of its own: that y is its
    // lowest and its highest level.
    const double low = m_arrSectionY.IsEmpty() ? m_dFlatLevel : m_arrSectionY[0]->m_dFrom;
    const double high =
        m_arrSectionY.IsEmpty() ? m_dFlatLevel : m_arrSectionY[m_arrSectionY.GetSize() - 1]->m_dTo;

    for (const CDrawInfoY* e : m_arrInfoY)
    {
        const double span = e->m_dTo - e->m_dFrom;
        for (const CString& name : topNames)
            if (name == e->m_strName)
                dbg += span;
        for (const CString& name : bottomNames)
            if (name == e->m_strName)
                dibg += span;
    }

    // For a section from 0 to 500 with its point at 200, dbg comes in as 300 and dibg as 200. The
    // signs make them offsets from an edge to the point: -300 from the top, 200 from the bottom.
    const double y = m_ptDrawInsert.y;
    // Tested first, so a point exactly on the lowest level counts as "Bottom" and not as
    // "Between".
    if (low >= y)
    {
        dbg = -dbg;
        dibg = -dibg;
        m_strPosition = _T("Bottom");
    }
    else if (low <= y && y <= high)
    {
        dbg = -dbg;
        m_strPosition = _T("Between");
    }
    // Above the section both stay, and so does the position of an earlier drawing.
}

void COwnDrawVectorofInsertPt::DrawBGofInsertPt(AcGePoint3d insertPt)
{
    CTiming timing(_T("COwnDrawVectorofInsertPt::DrawBGofInsertPt"), true, _T("COwnDrawVectorofInsertPt"),
                   false);
    // The point handed to the drawing: a direct CreateOwnDrawVector leaves m_ptInsert.
    m_ptDrawInsert = insertPt;
    // Indexing without a check is possible because DrawCheckedSection has already returned if
    // either chain is empty.
    const double x0 = m_arrInfoX[0]->m_dFrom;
    const double yBottom = m_arrInfoY[0]->m_dFrom;
    const double yTop = m_arrInfoY[m_arrInfoY.GetSize() - 1]->m_dTo;
    const double span = yTop - yBottom;

    double dbg = 0.0, dibg = 0.0;
    SpiltDibgDbg(dbg, dibg);
    // Both offsets are set before the type is looked up, so they are there even for a type without
    // an elevation text.
    SetDbgValue(dbg);
    SetDibgValue(dibg);

    const auto found = m_mapInsertBg.find(m_iComType);
    if (found == m_mapInsertBg.end())
        return;
    const InsertBgParm& parm = found->second;
    CString text;
    CComponentsContainer::GetComAttribute(m_iComId, parm.m_strParmName, text);
    // An empty attribute text reads as 0 and leaves the offset alone. A bottom at 1000 with dibg
    // 200 gives 1200, and so does a top at 1500 with dbg -300.
    const double value = _wtof(text) + (parm.m_bFromTop == 1 ? dbg : dibg);

    // Whole view units, as an int would keep them, without an int's overflow on a huge section.
    const double h = std::trunc(span / 3000.0 * 1000.0);
    // A span of 500 gives h = 166, so the label stands 332 above the highest level and the value
    // 365.2 to its right.
    const double raise = 2 * h;
    DrawParmTextStatic(AcGePoint3d(x0, yTop + raise, 0), _T("插入点标高:"), _T(""));
    CString valueText;
    valueText.Format(_T("%.1f"), zvcommon::GetNear(value, 1));
    DrawParmTextForSs(AcGePoint3d(x0 + 2.2 * h, yTop + raise, 0), valueText, _T("Insert_Pt_Bg"));
    // Receives the text with its decimal, such as "1200.0"; the zeros are trimmed from a copy for
    // display.
    SetParmValue(valueText);
    m_bDrawn = 1;
}

// Joins the split and the position, for example "H2;#H1;#Between". It depends on SpiltDibgDbg
// having set the position for this drawing.
CString COwnDrawVectorofInsertPt::InsertPtBgMsgInfo() const
{
    return m_strTopNames + _T("#") + m_strBottomNames + _T("#") + m_strPosition;
}

// Text grows with the H chain: a height of 500 gives 520 / 15 * 2, about 69.3. The chain must not
// be empty.
double COwnDrawVectorofInsertPt::ElevationTextHeight() const
{
    const double height = m_arrInfoY[m_arrInfoY.GetSize() - 1]->m_dViewTo - m_arrInfoY[0]->m_dViewFrom;
    return (height + 20) / 15 * 2;
}

void COwnDrawVectorofInsertPt::DrawParmTextForSs(AcGePoint3d pt, CString value, CString name)
{
    CString shown = Shown(value);
    CTextParm* text = m_pView->AddParmTextForSS(CGePoint2d(pt.x, pt.y), shown, name, 0.0, kValueColour,
                                                ElevationTextHeight(), 0);
    // The message travels with the text object, so the split can be read from it later.
    text->SetMsgInfo(InsertPtBgMsgInfo());
}

void COwnDrawVectorofInsertPt::DrawParmTextStatic(AcGePoint3d pt, CString text, CString name)
{
    // Clears whatever name was passed, so the label carries none.
    name = _T("");
    CString shown = Shown(text);
    m_pView->AddParmTextNoEdit(CGePoint2d(pt.x, pt.y), shown, name, 0.0, kLabelColour, ElevationTextHeight(),
                               0);
}

void COwnDrawVectorofInsertPt::DrawParmTextIsHide(AcGePoint3d pt, CString value, CString name)
{
    CString shown = Shown(value);
    CTextParm* text = m_pView->AddParmTextForSS(CGePoint2d(pt.x, pt.y), shown, name, 0.0, kValueColour,
                                                ElevationTextHeight(), 0);
    // The text is added like a visible one and then hidden, so its value stays in the view.
    text->SetIsShow(0);
}
