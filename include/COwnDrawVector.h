#pragma once
// Own-drawn sections: the outline of a component's cross-section, drawn or picked by the
// user in the drawing (or handed over by a program), turned into a parametric section
// schematic. The outline is validated and made to run counter-clockwise, measured into the
// dimension chains B1, B2, ... (widths) and H1, H2, ... (heights) from the insertion point,
// drawn with its dimensions into the schematic view, described by its VectorInfo text and
// stored in the project as a new own schematic.
//
// An outline is two parallel arrays: points, and one bulge per point for the segment to the
// next point, the last back to point 0 (tan(angle / 4) of the segment's arc, positive
// counter-clockwise; below 1e-4 in absolute value the segment is straight). The arrays
// handed in are changed in place: near-duplicate vertices dropped, reversed when clockwise.
//
// One object serves one section, on the host's UI thread.
#include "MFC/Afx.h"

#include "GDIPlus/GdiPlus.h"
#include "ObjectARX/AcDb.h"
#include "ObjectARX/AcGe.h"
#include "VectorViewLib/CGeVector2d.h"

class AcDbPolyline;
class CVectorViewParm;
class CVectorViewParm_Parms;

class COwnDrawVector
{
public:
    // One entry of a dimension chain: its levels (x for B, y for H) in section and in
    // view coordinates, and its name.
    class CDrawInfoX
    {
    public:
        double m_dFrom = 0.0;
        double m_dTo = 0.0;
        double m_dViewFrom = 0.0;
        double m_dViewTo = 0.0;
        CString m_strName;
    };
    class CDrawInfoY
    {
    public:
        double m_dFrom = 0.0;
        double m_dTo = 0.0;
        double m_dViewFrom = 0.0;
        double m_dViewTo = 0.0;
        CString m_strName;
    };

    COwnDrawVector();
    // Validates and orients the outline, builds the chains, draws the section into the
    // view's document (without clearing it) and sets info to its VectorInfo text. 1 done;
    // 0 when the outline is rejected or its levels all coincide in x or in y (info then
    // untouched, nothing drawn). name is not used here.
    virtual int DrawOwnDrawVector(AcArray<AcGePoint3d>& points, AcArray<double>& bulges, AcGePoint3d insertPt,
                                  int checkArg, CString name, CString& info);
    virtual ~COwnDrawVector();
    COwnDrawVector(const COwnDrawVector&) = delete;
    COwnDrawVector& operator=(const COwnDrawVector&) = delete;

    // Binds the view and the component type; before DrawVector and CreateOwnDrawVector.
    void SetVectorPoint(CVectorViewParm* view, int comType);
    // The outline comes from CAD data of a program: its self-intersection test is skipped.
    void SetIsCADReg();

    // The interactive capture: the section's name, then whether to pick ("Y", the
    // default) or draw ("N") the outline, then its insertion point. 1 when the section was
    // stored (outId its schematic id of the current run); 0 when cancelled, rejected or
    // nothing was stored.
    int DrawVector(int& outId, int removeVertices);
    // The capture from entities the user selects, which stay in the drawing.
    int DrawVector_BySelect(CString name, int& outId);
    // 1 when the outline can be a section; 0 for fewer than two points, arrays of
    // different lengths, or a flat run of straight parallel segments. Drops vertices closer
    // than 0.1 to the next one. The int is not consulted.
    int CheckVector(AcArray<AcGePoint3d>& points, AcArray<double>& bulges, int);
    // Draws (DrawOwnDrawVector), describes and stores the section as a new own schematic.
    // 1 with outId the id of the current run (run modes 0 and 1; another mode leaves it);
    // 0 when the drawing answered 0 or the store handed back no id (outId untouched).
    int CreateOwnDrawVector(AcArray<AcGePoint3d>& points, AcArray<double>& bulges, AcGePoint3d insertPt,
                            int checkArg, CString name, int& outId);
    // Captures the outline of a stored own schematic anew: the user picks ("Y", the
    // default) or draws ("N") it and its insertion point, the section is redrawn into the
    // view under the schematic's stored name and the view's document written into out.
    // Nothing is stored in the project. 1 done, with info its VectorInfo; 0 when cancelled
    // or rejected (out then untouched).
    int ReCoverVector(int vectorId, CMemFile* out, CString& info);

    // An own rebar schematic: the rebar's polyline scaled into a frame of 1000 by 450 view
    // units (shrunk to fit, never enlarged), dark blue, each non-empty segment text in
    // black beside its segment and each bend text (with "°") in red beside a red arc at
    // its bend, drawn into the view's reset document and stored into out. Segment texts:
    // one per segment (a closed polyline's closing segment counts); bend texts: consumed in
    // order by the segments that have a text and a segment after them. The result of the
    // store (nonzero when done); 0 when nothing could be built: a null polyline, view or
    // file, no vertex, an object used before, a text count that does not fit the segments.
    int BuildOwnGanJinVector(CVectorViewParm_Parms* view, const AcDbPolyline* polyline,
                             const CStringArray& segmentTexts, const CStringArray& bendTexts, CMemFile* out);
    // The same with every shape stretched to the whole frame and segment texts that no
    // check rule governs.
    int BuildCsSteelVector(CVectorViewParm_Parms* view, const AcDbPolyline* polyline,
                           const CStringArray& segmentTexts, const CStringArray& bendTexts, CMemFile* out);

protected:
    // Where a bend text stands: beside the bend points[1] between points[0] and points[2],
    // with the bend's arc drawn. 1; 0 (pos untouched) with fewer than three points.
    int BuildTextPos(CArray<CGePoint2d>& points, const double& height, const double& gap, CGePoint2d& pos);
    // Where a segment text stands, by the segment's direction, beside the box of its points.
    // 1; 0 (pos untouched) without points.
    int BuildTextPos(CArray<CGePoint2d>& points, CGeVector2d dir, const double& height, const double& gap,
                     CGePoint2d& pos);

    // What a subclass adds to the steps of DrawOwnDrawVector: the section's own levels
    // (before the insertion point joins them), the drawing after the labels, and the
    // dimension header once the text is written.
    class CDrawSteps
    {
    public:
        virtual ~CDrawSteps() = default;
        virtual void OnSectionLevels(AcArray<AcGePoint3d>&, AcArray<AcGePoint3d>&) {}
        virtual void OnLabelsDrawn(AcGePoint3d) {}
        virtual void OnInfoWritten(const CString&) {}
    };
    // The drawing of DrawOwnDrawVector with the subclass's additions.
    int DrawSection(AcArray<AcGePoint3d>& points, AcArray<double>& bulges, AcGePoint3d insertPt, int checkArg,
                    CString& info, CDrawSteps& steps);

    // 0 when the outline crosses itself (unless registered from CAD data); else 1 with the
    // outline made counter-clockwise in place.
    int ChangePolyDir(AcArray<AcGePoint3d>& points, AcArray<double>& bulges);

    // What a drawing does once the outline is validated and counter-clockwise: the chains
    // measured from insertPt, the centre point (when drawCentre is nonzero), the outline and
    // its labels drawn into the view, info set to the VectorInfo. 0 when a chain stays empty
    // (nothing drawn, info untouched). steps adds a subclass's parts.
    int DrawCheckedSection(const AcArray<AcGePoint3d>& points, const AcArray<double>& bulges,
                           AcGePoint3d insertPt, int drawCentre, CString& info, CDrawSteps& steps);

    // The dimension chains from the level points (and their view points), and the H names
    // above and below the insertion point.
    void ReListXYArray(const AcArray<AcGePoint3d>& points, const AcArray<AcGePoint3d>& viewPoints,
                       AcGePoint3d insertPt);
    void ReleaseXYArray();
    // "x,y,0;": the signed sums of the chain entries between the insertion point and pt.
    void GetPointValue_Center(AcGePoint3d pt, AcGePoint3d insertPt, CString& out);

    // Drawing into the view's document.
    int DrawPLine(AcArray<AcGePoint3d>& points, AcArray<double>& bulges, CStringArray& names,
                  CStringArray& options, Gdiplus::Color colour);
    void DrawLine(AcGePoint3d p1, AcGePoint3d p2, Gdiplus::Color colour, CString text1, CString text2);
    void DrawArc(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3, Gdiplus::Color colour, CString text1,
                 CString text2);
    void DrawArc(AcGePoint3d centre, float radius, float startAngle, float endAngle, Gdiplus::Color colour);
    void DrawParmText(AcGePoint3d pt, CString value, CString name);
    int DoDrawLabel();
    void DrawXLabel(AcGePoint3d p1, AcGePoint3d p2, CString name, CString value, int odd);
    void DrawYLabel(AcGePoint3d p1, AcGePoint3d p2, CString name, CString value);
    // The edge option list of the component type ("" for a type without one).
    CString GetVectorBianInfo();

    // Helpers over drawing entities and point lists, for subclasses and other modules.
    // The vertices of a line, arc, circle (two half circles) or polyline with their bulges;
    // both arrays are emptied first. 1; 0 when the entity cannot be opened, an arc's bulge
    // cannot be read, or it is of another kind (with a message).
    int GetLineInfo(AcDbObjectId id, AcArray<AcGePoint3d>& points, AcArray<double>& bulges);
    // A copy of every entity that can be opened for write, in model space, each broken at the
    // other given entities; pieces holds what the breaks left. 1; 0 when a break fails, and
    // then the copies and pieces are erased and pieces emptied: the drawing is as before.
    int BreakLineOrArcByOther(AcArray<AcDbObjectId>& ids, AcArray<AcDbObjectId>& pieces);
    // Shows the edge text of an outline of lines and arcs (closed back to its first point
    // when it is open). 1; 0 when an arc's mid-point cannot be found. Nothing is stored.
    int CreateVectorInfo(AcArray<AcDbObjectId> ids);
    // The point as a text over the level texts m_arrXText and m_arrYText, measured from
    // m_ptInsert: "x,y,0;".
    void GetPointValue_Center(AcGePoint3d pt, CString& out);
    // Reads the ends of every pair of entities and removes nothing. 1.
    int DelNoInterLine_Arc(AcArray<AcDbObjectId>& ids);
    // The points scaled down by ratio, the larger of their extents over 400 (1 when both
    // extents are 0); z stays.
    AcArray<AcGePoint3d> RarVectorPointArray(AcArray<AcGePoint3d>& points, double& ratio);
    // Moves the points, and pt with them, so that the points' extent is centred on the
    // origin (in x and y). 1.
    int TransForPoint(AcArray<AcGePoint3d>& points, AcGePoint3d& pt);

    int m_bIsCADReg;
    int m_iComType;
    CArray<COwnDrawVector::CDrawInfoX*> m_arrInfoX; // the B chain, ascending x; owned
    CArray<COwnDrawVector::CDrawInfoY*> m_arrInfoY; // the H chain, ascending y; owned
    CVectorViewParm* m_pView;                       // not owned
    AcGePoint3d m_ptInsert;
    CString m_strTopNames;    // H entries above the insertion point, each followed by ";"
    CString m_strBottomNames; // and below it
    CStringArray m_arrYText;
    CStringArray m_arrXText;
    CObArray m_arrObj1;
    CObArray m_arrObj2;

private:
    // Parts of the drawing and the text.
    void BuildLevelPoints(const AcArray<AcGePoint3d>& points, const AcArray<double>& bulges,
                          AcArray<AcGePoint3d>& levels);
    CString BuildEdgeText(const AcArray<AcGePoint3d>& points, const AcArray<double>& bulges,
                          AcGePoint3d insertPt, AcArray<double>& viewBulges, CStringArray& names,
                          CStringArray& options, CString& edgeNames);
    CString BuildInfoXml(const CString& edgeText);
    CString GetDimHeader();
    int BuildRebarVector(CVectorViewParm_Parms* view, const AcDbPolyline* polyline,
                         const CStringArray& segmentTexts, const CStringArray& bendTexts, CMemFile* out,
                         bool stretch);
    // The dimension line from p1 to p2 with a tick through each end and an extension mark
    // (from end - mark to end + mark) across it.
    void DrawDimensionLine(AcGePoint3d p1, AcGePoint3d p2, AcGeVector3d mark);
    int CaptureByDrawing(const CString& name, int& outId, int removeVertices);
    int AskInsertPoint();
    double LabelSize() const;
};
