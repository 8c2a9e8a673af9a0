// Own-drawn sections: the drawing into the schematic view, with the dimension labels and
// the edge option lists.
#include "COwnDrawVector.h"

#include "CommonUiLib/CVectorViewParm.h"

#include <numbers>

namespace
{
const Gdiplus::Color kLabelColour(0xFFFFFFFF);
const Gdiplus::Color kTextColour(0xFF008000);

CGePoint2d P2(const AcGePoint3d& p)
{
    return CGePoint2d(p.x, p.y);
}

// Ticks, extension marks and texts scale with the section's height.
double TickHalf(double s)
{
    return s / 25 * 2;
}
double TextHeight(double s)
{
    return s / 15 * 2;
}
} // namespace

double COwnDrawVector::LabelSize() const
{
    const double height = m_arrInfoY[m_arrInfoY.GetSize() - 1]->m_dViewTo - m_arrInfoY[0]->m_dViewFrom;
    return height + 20;
}

int COwnDrawVector::DrawPLine(AcArray<AcGePoint3d>& points, AcArray<double>& bulges, CStringArray& names,
                              CStringArray& options, Gdiplus::Color colour)
{
    const int n = points.length();
    if (bulges.length() != n || names.GetSize() != n || options.GetSize() != n)
        return 0;
    CArray<CGePoint2d> viewPoints;
    CArray<double> viewBulges;
    for (int i = 0; i < n; ++i)
    {
        viewPoints.Add(P2(points[i]));
        viewBulges.Add(bulges[i]);
    }
    m_pView->AddPLine(viewPoints, viewBulges, colour, names, options, 1, 0);
    return 1;
}

void COwnDrawVector::DrawLine(AcGePoint3d p1, AcGePoint3d p2, Gdiplus::Color colour, CString text1,
                              CString text2)
{
    m_pView->AddLine(P2(p1), P2(p2), colour, text1, text2, 1, 0);
}

void COwnDrawVector::DrawArc(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3, Gdiplus::Color colour,
                             CString text1, CString text2)
{
    m_pView->AddArc(P2(p1), P2(p2), P2(p3), colour, text1, text2, 1, 0);
}

void COwnDrawVector::DrawArc(AcGePoint3d centre, float radius, float startAngle, float endAngle,
                             Gdiplus::Color colour)
{
    m_pView->AddArc(P2(centre), radius, startAngle, endAngle, colour, _T(""), _T(""), 0, 0);
}

void COwnDrawVector::DrawParmText(AcGePoint3d pt, CString value, CString name)
{
    const double s = LabelSize();
    value.TrimRight(_T('0'));
    value.TrimRight(_T('.'));
    m_pView->AddParmText(P2(pt), value, name, 0.0, kTextColour, TextHeight(s), 0);
}

int COwnDrawVector::DoDrawLabel()
{
    const CDrawInfoX* lastX = m_arrInfoX[m_arrInfoX.GetSize() - 1];
    const CDrawInfoY* lastY = m_arrInfoY[m_arrInfoY.GetSize() - 1];
    const double width = lastX->m_dViewTo - m_arrInfoX[0]->m_dViewFrom;
    const double height = lastY->m_dViewTo - m_arrInfoY[0]->m_dViewFrom;
    const double row = lastY->m_dViewTo + height / 25 * 5;
    const double column = lastX->m_dViewTo + width / 25 * 2;

    for (INT_PTR i = 0; i < m_arrInfoX.GetSize(); ++i)
    {
        const CDrawInfoX* e = m_arrInfoX[i];
        CString value;
        value.Format(_T("%f"), e->m_dTo - e->m_dFrom);
        DrawXLabel(AcGePoint3d(e->m_dViewFrom, row, 0), AcGePoint3d(e->m_dViewTo, row, 0), e->m_strName,
                   value, i % 2 == 1 ? 1 : 0);
    }
    for (const CDrawInfoY* e : m_arrInfoY)
    {
        CString value;
        value.Format(_T("%f"), e->m_dTo - e->m_dFrom);
        DrawYLabel(AcGePoint3d(column, e->m_dViewFrom, 0), AcGePoint3d(column, e->m_dViewTo, 0), e->m_strName,
                   value);
    }
    return 1;
}

namespace
{
// The pixel size of the text in the view window's device context.
SIZE MeasureText(CWnd* view, const CString& text)
{
    SIZE size{0, 0};
    HWND hwnd = view->GetSafeHwnd();
    HDC dc = ::GetDC(hwnd);
    ::GetTextExtentPoint32W(dc, text, text.GetLength(), &size);
    ::ReleaseDC(hwnd, dc);
    return size;
}

// The dimension line with a tick at 45 degrees through each end.
AcGeVector3d Tick(AcGePoint3d p1, AcGePoint3d p2, double s)
{
    AcGeVector3d t = (p2 - p1).normal() * TickHalf(s);
    t.rotateBy(std::numbers::pi / 4, AcGeVector3d(0, 0, 1));
    return t;
}
} // namespace

void COwnDrawVector::DrawDimensionLine(AcGePoint3d p1, AcGePoint3d p2, AcGeVector3d mark)
{
    const AcGeVector3d t = Tick(p1, p2, LabelSize());
    DrawLine(p1, p2, kLabelColour, _T(""), _T(""));
    DrawLine(p1 + t, p1 - t, kLabelColour, _T(""), _T(""));
    DrawLine(p2 + t, p2 - t, kLabelColour, _T(""), _T(""));
    DrawLine(p1 - mark, p1 + mark, kLabelColour, _T(""), _T(""));
    DrawLine(p2 - mark, p2 + mark, kLabelColour, _T(""), _T(""));
}

void COwnDrawVector::DrawXLabel(AcGePoint3d p1, AcGePoint3d p2, CString name, CString value, int odd)
{
    const double s = LabelSize();
    DrawDimensionLine(p1, p2, AcGeVector3d(0, TickHalf(s), 0));
    const SIZE size = MeasureText(m_pView, value);
    // Neighbouring texts are staggered: B1, B3, ... stand above the line.
    const double y = odd == 0 ? p1.y + TextHeight(s) : p1.y;
    const double x = p1.x + ((p2.x - p1.x) / 2 - ((double)size.cx * s / 15 / size.cy + 50) / 2);
    DrawParmText(AcGePoint3d(x, y, 0), value, name);
}

void COwnDrawVector::DrawYLabel(AcGePoint3d p1, AcGePoint3d p2, CString name, CString value)
{
    DrawDimensionLine(p1, p2, AcGeVector3d(TickHalf(LabelSize()), 0, 0));
    const SIZE size = MeasureText(m_pView, value);
    const double y = p1.y + (p2.y - p1.y) / 2 + size.cy / 2;
    DrawParmText(AcGePoint3d(p1.x, y, 0), value, name);
}

CString COwnDrawVector::GetVectorBianInfo()
{
    switch (m_iComType)
    {
    case 101:
    case 102:
    case 105:
    case 106:
    case 111:
        return _T("1$1|上面(不计算模板)\\1;下面(计算模板)\\2;侧面(计算模板)\\3;$做法1\\1;做法2\\2;做法3\\3;")
               _T("做法4\\4;")
               _T("不参与计算\\5;");
    case 104:
    case 107:
    case 112:
    case 113:
        return _T("1|上面(不计算模板)\\1;下面(计算模板)\\2;侧面(计算模板)\\3");
    case 201:
    case 203:
    case 204:
        return _T("1|做法1\\1;做法2\\2;做法3\\3;做法4\\4;不参与计算\\5");
    case 501:
    case 502:
        return _T("1|上面(不计算模板)\\1;下面(不计算模板)\\2;侧面(计算模板)\\3");
    case 601:
    case 602:
    case 603:
    case 604:
    case 605:
    case 606:
        return _T("1|其它\\1;底面\\2");
    case 608:
        return _T("2|上面(计算粉刷不计算模板)\\1;上面(不计算粉刷与模板)\\2;下面(计算粉刷与模板)\\3;")
               _T("侧面(计算粉刷与模板)\\4;");
    case 610:
        return _T("1|其它\\1;底面\\2;顶面\\3");
    case 801:
    case 802:
        return _T("1|靠墙\\1;栏杆\\2");
    case 805:
        return _T("1|做法1\\1;做法2\\2;做法3\\3;做法4\\4;做法5\\5;做法6\\6;做法7\\7;不参与计算\\8");
    case 811:
        return _T("3$1|上面(不计算模板)\\1;下面(计算模板)\\2;侧面(计算模板)\\3;$做法1\\1;做法2\\2;做法3\\3;")
               _T("做法4\\4;做法5\\5;做法6\\6;做法7\\7;不参与计算\\8");
    case 813:
        return _T("3$1|上面(不计算模板)\\1;下面(计算模板)\\2;侧面(计算模板)\\3;$做法1\\1;做法2\\2;做法3\\3;")
               _T("做法4\\4;不参与计算\\5;");
    case 814:
        return _T("4$1|上面(不计算模板)\\1;下面(计算模板)\\2;下面(不计算模板)\\3;侧面(计算模板)\\4;$")
               _T("做法1\\1;")
               _T("做法2\\2;做法3\\3;做法4\\4;不参与计算\\5;");
    default:
        return _T("");
    }
}
