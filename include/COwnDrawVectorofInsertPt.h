#pragma once
// The own-drawn section of a component whose insertion point has an elevation of its own.
// Besides the section it works out where the insertion point lies against the section
// ("Top", "Bottom" or "Between"), the signed offsets from the section's top and bottom to
// it, and its elevation: the component's reference elevation attribute plus the offset
// from that reference. The elevation is drawn as the editable parameter text
// "Insert_Pt_Bg" beside the label "插入点标高:"; its message, the InsertPtBgMsgInfo
// (top names + "#" + bottom names + "#" + position, e.g. "H2;#H1;#Between"), tells later
// edits which height dimensions lie above and below the point.
//
// One object serves one section drawing, on the host's UI thread.
#include "COwnDrawVector.h"

#include <map>

class COwnDrawVectorofInsertPt : public COwnDrawVector
{
public:
    // Which attribute of a component type holds the reference elevation, and whether it
    // is that of the section's top (the offset from the top is added) or its bottom.
    class InsertBgParm
    {
    public:
        CString m_strParmName;
        int m_bFromTop = 0;
    };

    COwnDrawVectorofInsertPt();
    // The base drawing with the elevation: 1 with the section, its labels, the elevation
    // text (for a type with a reference elevation) and info; 0 when the base answers 0.
    int DrawOwnDrawVector(AcArray<AcGePoint3d>& points, AcArray<double>& bulges, AcGePoint3d insertPt,
                          int checkArg, CString name, CString& info) override;
    ~COwnDrawVectorofInsertPt() override;

    void SetComId(int comId) { m_iComId = comId; }
    // 1 once the elevation text was drawn.
    int IsDrawVector() { return m_bDrawn; }
    // The elevation as drawn ("%.1f", e.g. 2750.0).
    CString GetParmValue() { return m_strParmValue; }
    void SetParmValue(CString value) { m_strParmValue = value; }
    // The three dimension-header fields of the last drawing (H1+H2;B1+B2;0;).
    CString GetVectorInfo() { return m_strVectorInfo; }
    void SetVectorInfo(CString info) { m_strVectorInfo = info; }
    double GetDbgValue() { return m_dDbg; }
    void SetDbgValue(double value) { m_dDbg = value; }
    double GetDibgValue() { return m_dDibg; }
    void SetDibgValue(double value) { m_dDibg = value; }
    // 1 when components of the type have an insertion-point elevation.
    int HasInsertBg(const int comType);

    void InitMap();
    // The H chain of the section's own levels (the insertion point's level left out).
    void ReListYArray(AcArray<AcGePoint3d>& points, AcArray<AcGePoint3d>& viewPoints);
    void ReleaseYArray();
    // Adds the spans of the H entries above the insertion point to dbg and of those below
    // it to dibg, signed so that reference + offset is the point's elevation, and sets the
    // position. The point is the one of the last drawing.
    void SpiltDibgDbg(double& dbg, double& dibg);
    // The offsets, and for a type with a reference elevation the label and the text.
    void DrawBGofInsertPt(AcGePoint3d insertPt);
    // The editable elevation text with the InsertPtBgMsgInfo as its message.
    void DrawParmTextForSs(AcGePoint3d pt, CString value, CString name);
    // A read-only text without a name.
    void DrawParmTextStatic(AcGePoint3d pt, CString text, CString name);
    // The editable text without message, drawn hidden.
    void DrawParmTextIsHide(AcGePoint3d pt, CString value, CString name);

protected:
    int m_iComId;
    CString m_strParmValue;
    CString m_strVectorInfo;
    double m_dDibg;
    double m_dDbg;
    int m_bDrawn;
    CArray<COwnDrawVector::CDrawInfoY*> m_arrSectionY; // records owned
    CString m_strPosition;
    std::map<int, InsertBgParm> m_mapInsertBg;

private:
    class CInsertPtSteps;
    CString InsertPtBgMsgInfo() const;
    double ElevationTextHeight() const;

    // The drawing's insertion point, and the one level of a section whose levels all
    // lie within the chain gap of one y (then m_arrSectionY is empty).
    AcGePoint3d m_ptDrawInsert;
    double m_dFlatLevel;
};
