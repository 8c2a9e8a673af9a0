#pragma once
// The symbol tables besides blocks and layers: linetypes, text styles and dimension
// styles. A database makes each when it is first asked for (AcDbDatabase::getLinetypeTable
// and the like), with the records every drawing has.
#include "ObjectARX/AcDb.h"

class AcDbLinetypeTableRecord : public AcDbSymbolTableRecord
{
public:
    ACRX_DECLARE_MEMBERS(AcDbLinetypeTableRecord)
    // The names of the linetypes every drawing has.
    static const ACHAR* const kByBlock;    // "ByBlock"
    static const ACHAR* const kByLayer;    // "ByLayer"
    static const ACHAR* const kContinuous; // "Continuous"

    const ACHAR* comments() const { return m_strComments; }
    Acad::ErrorStatus setComments(const ACHAR* text);
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    CString m_strComments;
};

class AcDbLinetypeTable : public AcDbSymbolTable
{
public:
    ACRX_DECLARE_MEMBERS(AcDbLinetypeTable)
    using AcDbSymbolTable::getAt;
    Acad::ErrorStatus getAt(const ACHAR* name, AcDbLinetypeTableRecord*& record, AcDb::OpenMode mode,
                            bool openErased = false) const;
};

class AcDbTextStyleTableRecord : public AcDbSymbolTableRecord
{
public:
    ACRX_DECLARE_MEMBERS(AcDbTextStyleTableRecord)
    static const ACHAR* const kStandard; // "Standard"

    double textSize() const { return m_dTextSize; }
    Acad::ErrorStatus setTextSize(double size);
    const ACHAR* fileName() const { return m_strFileName; }
    Acad::ErrorStatus setFileName(const ACHAR* name);
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    double m_dTextSize = 0.0;
    CString m_strFileName = L"txt";
};

class AcDbTextStyleTable : public AcDbSymbolTable
{
public:
    ACRX_DECLARE_MEMBERS(AcDbTextStyleTable)
    using AcDbSymbolTable::getAt;
    Acad::ErrorStatus getAt(const ACHAR* name, AcDbTextStyleTableRecord*& record, AcDb::OpenMode mode,
                            bool openErased = false) const;
};

class AcDbDimStyleTableRecord : public AcDbSymbolTableRecord
{
public:
    ACRX_DECLARE_MEMBERS(AcDbDimStyleTableRecord)
    static const ACHAR* const kStandard; // "Standard"

    // The text style of the dimension texts (null: the drawing's current one); a
    // dimension style keeps its text style from being purged.
    AcDbObjectId dimtxsty() const { return m_textStyle; }
    Acad::ErrorStatus setDimtxsty(AcDbObjectId style);
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    AcDbObjectId m_textStyle;
};

class AcDbDimStyleTable : public AcDbSymbolTable
{
public:
    ACRX_DECLARE_MEMBERS(AcDbDimStyleTable)
    using AcDbSymbolTable::getAt;
    Acad::ErrorStatus getAt(const ACHAR* name, AcDbDimStyleTableRecord*& record, AcDb::OpenMode mode,
                            bool openErased = false) const;
};

// ---- viewports and views ----------------------------------------------------------------

class AcDbViewport;

namespace ArxDb
{
// The stand-in's own: what a view of model space is, as viewport records, view records
// and the editor's display keep it. The centre is in view coordinates (the target at the
// origin, x to the right of the screen, y up), height and width in drawing units.
struct ViewFields
{
    AcGePoint2d center{0.0, 0.0};
    double height = 100.0;
    double width = 160.0;
    AcGePoint3d target;
    AcGeVector3d viewDirection{0.0, 0.0, 1.0};
    double viewTwist = 0.0;
    double lensLength = 50.0;
    double frontClipDistance = 0.0;
    double backClipDistance = 0.0;
    bool frontClipEnabled = false;
    bool backClipEnabled = false;
    bool frontClipAtEye = true;
    bool perspectiveEnabled = false;
    double elevation = 0.0;
    int renderMode = 0; // AcDb::RenderMode
    AcGePoint3d ucsOrigin;
    AcGeVector3d ucsXAxis{1.0, 0.0, 0.0};
    AcGeVector3d ucsYAxis{0.0, 1.0, 0.0};
};
} // namespace ArxDb

// What viewport and view records share: the view they show.
class AcDbAbstractViewTableRecord : public AcDbSymbolTableRecord
{
public:
    ACRX_DECLARE_MEMBERS(AcDbAbstractViewTableRecord)
    AcGePoint2d centerPoint() const { return m_view.center; }
    void setCenterPoint(const AcGePoint2d& center);
    double height() const { return m_view.height; }
    void setHeight(double height);
    double width() const { return m_view.width; }
    void setWidth(double width);
    AcGePoint3d target() const { return m_view.target; }
    void setTarget(const AcGePoint3d& target);
    // From the target towards the viewer.
    AcGeVector3d viewDirection() const { return m_view.viewDirection; }
    void setViewDirection(const AcGeVector3d& direction);
    // The view along an axis: top (0, 0, 1), bottom, front (0, -1, 0), back, left
    // (-1, 0, 0), right.
    Acad::ErrorStatus setViewDirection(AcDb::OrthographicView view);
    // The view's rotation about its direction, radians.
    double viewTwist() const { return m_view.viewTwist; }
    void setViewTwist(double angle);
    double lensLength() const { return m_view.lensLength; }
    void setLensLength(double length);
    double frontClipDistance() const { return m_view.frontClipDistance; }
    void setFrontClipDistance(double distance);
    double backClipDistance() const { return m_view.backClipDistance; }
    void setBackClipDistance(double distance);
    bool frontClipEnabled() const { return m_view.frontClipEnabled; }
    void setFrontClipEnabled(bool enabled);
    bool backClipEnabled() const { return m_view.backClipEnabled; }
    void setBackClipEnabled(bool enabled);
    bool frontClipAtEye() const { return m_view.frontClipAtEye; }
    void setFrontClipAtEye(bool atEye);
    bool perspectiveEnabled() const { return m_view.perspectiveEnabled; }
    void setPerspectiveEnabled(bool enabled);
    double elevation() const { return m_view.elevation; }
    Acad::ErrorStatus setElevation(double elevation);
    AcDb::RenderMode renderMode() const { return (AcDb::RenderMode)m_view.renderMode; }
    void setRenderMode(AcDb::RenderMode mode);
    // The user coordinate system that goes with the view.
    Acad::ErrorStatus getUcs(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis) const;
    Acad::ErrorStatus setUcs(const AcGePoint3d& origin, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis);

    // The stand-in's own: every field at once.
    const ArxDb::ViewFields& viewFields() const { return m_view; }
    void setViewFields(const ArxDb::ViewFields& view);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    ArxDb::ViewFields m_view;
};

// A viewport of model space; "*Active" is the one the editor shows.
class AcDbViewportTableRecord : public AcDbAbstractViewTableRecord
{
public:
    ACRX_DECLARE_MEMBERS(AcDbViewportTableRecord)
};

class AcDbViewportTable : public AcDbSymbolTable
{
public:
    ACRX_DECLARE_MEMBERS(AcDbViewportTable)
    using AcDbSymbolTable::getAt;
    Acad::ErrorStatus getAt(const ACHAR* name, AcDbViewportTableRecord*& record, AcDb::OpenMode mode,
                            bool openErased = false) const;
};

// A named view.
class AcDbViewTableRecord : public AcDbAbstractViewTableRecord
{
public:
    ACRX_DECLARE_MEMBERS(AcDbViewTableRecord)
};

class AcDbViewTable : public AcDbSymbolTable
{
public:
    ACRX_DECLARE_MEMBERS(AcDbViewTable)
    using AcDbSymbolTable::getAt;
    Acad::ErrorStatus getAt(const ACHAR* name, AcDbViewTableRecord*& record, AcDb::OpenMode mode,
                            bool openErased = false) const;
};
