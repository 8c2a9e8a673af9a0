#pragma once
// The application's component entities: every entity that stands for a component of
// the project carries its component id (ComId), its component type and its name, and
// keeps them through save and read. The layer an entity lies on names its component
// type in the project's layer table.
#include "ObjectARX/AcDb.h"

class AcDbPolyline;

class CZvAcEntity : public AcDbEntity
{
public:
    ACRX_DECLARE_MEMBERS(CZvAcEntity)
    // Provided, not defaulted, here and in each class below: the class's creator makes its
    // objects as new T(), which would zero the whole object before the members' own
    // initializers run (a drawing read makes thousands).
    CZvAcEntity() {}
    CZvAcEntity(int comType, const CString& name);

    // 1 and the ComId when the entity carries one, else 0 and comId untouched.
    int GetComId(int& comId) const;
    int GetComId() const { return m_nComId; } // 0 when it carries none
    bool HasComId() const { return m_bHasComId; }
    Acad::ErrorStatus SetComId(int comId);
    Acad::ErrorStatus ClearComId();
    int GetComType() const { return m_nComType; }
    Acad::ErrorStatus SetComType(int comType);
    CString GetName() const { return m_strName; }
    Acad::ErrorStatus SetName(const CString& name);
    AcGePoint3d GetBasePoint() const { return m_ptBase; }
    Acad::ErrorStatus SetBasePoint(const AcGePoint3d& point);
    // The component entity this one is a part of (a sub-entity); null for an entity that
    // stands on its own.
    AcDbObjectId GetParentId() const { return m_parentId; }
    Acad::ErrorStatus SetParentId(AcDbObjectId parent);
    // A locked component entity is one the application keeps from being edited.
    bool IsLocked() const { return m_bLocked; }
    Acad::ErrorStatus SetLocked(bool locked);
    // What the project holds of a component: found, its type and its name.
    struct ComponentRecord
    {
        bool found = false;
        int comType = 0;
        CString name;
    };
    using ComponentReader = ComponentRecord (*)(int comId);
    // The reader of the project's components that UpdateFromDb uses; the logic kernel
    // sets it when it loads. Null: no project to read from.
    static void SetComponentReader(ComponentReader reader);
    // Redraws the entity (open for write) from its component: it takes the component's
    // type and name. Mode 1 is the only mode. eOk; eNotApplicable without a ComId, a reader
    // or a component of that id, or for another mode.
    Acad::ErrorStatus UpdateFromDb(int mode);
    // An entity of no geometry of its own: the box of its base point.
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    // Sets a field of the entity, which must be open for write.
    template <class T, class V> Acad::ErrorStatus Assign(T& field, const V& value)
    {
        assertWriteEnabled();
        field = value;
        return Acad::eOk;
    }

private:
    // The class's own fields, listed once for reading and writing.
    template <class Self, class Io> static void Fields(Self& self, Io& io);

    int m_nComType = 0;
    int m_nComId = 0;
    bool m_bHasComId = false;
    CString m_strName;
    AcGePoint3d m_ptBase;
    AcDbObjectId m_parentId;
    bool m_bLocked = false;
};

// An entity with a section outline: vertices and one bulge per vertex for the segment
// to the next one, the last closing back to the first.
class CZvAcDotPolyEnt : public CZvAcEntity
{
public:
    ACRX_DECLARE_MEMBERS(CZvAcDotPolyEnt)
    using CZvAcEntity::CZvAcEntity;
    CZvAcDotPolyEnt() {}
    const AcGePoint3dArray& GetPoints() const { return m_points; }
    const AcGeDoubleArray& GetBulges() const { return m_bulges; }
    // The arrays must be of equal length (eInvalidInput otherwise).
    Acad::ErrorStatus SetOutline(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges);
    // The outline as a closed polyline in the plane of z = 0 (false when it has no vertex).
    bool GetOutline(AcDbPolyline& outline) const;
    // The section outline, as GetOutline gives it.
    bool GetJmOrigin(AcDbPolyline& outline) const { return GetOutline(outline); }
    // The box of the outline, arcs included; that of the base point without one.
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    template <class Self, class Io> static void Fields(Self& self, Io& io);

    AcGePoint3dArray m_points;
    AcGeDoubleArray m_bulges;
};

// An entity laid along an axis from start to end, with a section of a width and a height.
// The left width is the part of the width left of the axis (seen from start to end): half
// the width for an entity centred on its axis, which SetSection gives.
class CZvAcLineEnt : public CZvAcEntity
{
public:
    ACRX_DECLARE_MEMBERS(CZvAcLineEnt)
    using CZvAcEntity::CZvAcEntity;
    CZvAcLineEnt() {}
    AcGePoint3d GetStartPoint() const { return m_ptStart; }
    AcGePoint3d GetEndPoint() const { return m_ptEnd; }
    Acad::ErrorStatus SetAxis(const AcGePoint3d& start, const AcGePoint3d& end);
    double GetWidth() const { return m_dWidth; }
    double GetHeight() const { return m_dHeight; }
    double GetLeftWidth() const { return m_dLeftWidth; }
    Acad::ErrorStatus SetSection(double width, double height);
    Acad::ErrorStatus SetLeftWidth(double leftWidth);
    // The beams of a kind whose section is not their component's own (nonzero).
    int IsBJM() const { return m_nBJM; }
    Acad::ErrorStatus SetBJM(int bjm);
    // The entity in plan: the rectangle of its width around the axis, as a closed polyline
    // (false for an axis of no length).
    bool GetOutline(AcDbPolyline& outline) const;
    // The box of that rectangle; that of the axis for an axis of no length.
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    template <class Self, class Io> static void Fields(Self& self, Io& io);

    AcGePoint3d m_ptStart;
    AcGePoint3d m_ptEnd;
    double m_dWidth = 0.0;
    double m_dHeight = 0.0;
    double m_dLeftWidth = 0.0;
    int m_nBJM = 0;
};

// A beam.
class CZvAcLiang : public CZvAcLineEnt
{
public:
    ACRX_DECLARE_MEMBERS(CZvAcLiang)
    using CZvAcLineEnt::CZvAcLineEnt;
    CZvAcLiang() {}
};

// Section bodies: columns, the outline of an outer component and pile caps (独基).
class CZvAcPole : public CZvAcDotPolyEnt
{
public:
    ACRX_DECLARE_MEMBERS(CZvAcPole)
    using CZvAcDotPolyEnt::CZvAcDotPolyEnt;
    CZvAcPole() {}
};

class CZvAcOuterCom : public CZvAcDotPolyEnt
{
public:
    ACRX_DECLARE_MEMBERS(CZvAcOuterCom)
    using CZvAcDotPolyEnt::CZvAcDotPolyEnt;
    CZvAcOuterCom() {}
};

class CZvAcDuJi : public CZvAcDotPolyEnt
{
public:
    ACRX_DECLARE_MEMBERS(CZvAcDuJi)
    using CZvAcDotPolyEnt::CZvAcDotPolyEnt;
    CZvAcDuJi() {}
};

// A beam support; it lies on layer LIANGZZ_NAME and carries the ComId of its beam.
class CZvAcLiangZZ : public CZvAcEntity
{
public:
    ACRX_DECLARE_MEMBERS(CZvAcLiangZZ)
    static const ACHAR* const LIANGZZ_NAME; // "LIANGZZ"
    using CZvAcEntity::CZvAcEntity;
    CZvAcLiangZZ() {}
    double GetWidth() const { return m_dWidth; }
    Acad::ErrorStatus SetWidth(double width);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    template <class Self, class Io> static void Fields(Self& self, Io& io);

    double m_dWidth = 0.0;
};

// An opening in a host component: a door, a window, a wall hole or a niche.
class CZvAcDwhEnt : public CZvAcEntity
{
public:
    ACRX_DECLARE_MEMBERS(CZvAcDwhEnt)
    using CZvAcEntity::CZvAcEntity;
    CZvAcDwhEnt() {}
    double GetWidth() const { return m_dWidth; }
    // The opening's length along its wall: its width in plan.
    double GetLength() const { return m_dWidth; }
    double GetHeight() const { return m_dHeight; }
    Acad::ErrorStatus SetSize(double width, double height);
    // the ComId of the wall it lies in (0: none)
    int GetHostComId() const { return m_nHostComId; }
    Acad::ErrorStatus SetHostComId(int comId);
    // The kind of opening: 0 for one of a size of its own, nonzero for the kinds whose size
    // comes from elsewhere.
    int GetDwhType() const { return m_nDwhType; }
    Acad::ErrorStatus SetDwhType(int type);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    template <class Self, class Io> static void Fields(Self& self, Io& io);

    double m_dWidth = 0.0;
    double m_dHeight = 0.0;
    int m_nHostComId = 0;
    int m_nDwhType = 0;
};

class CZvAcDoor : public CZvAcDwhEnt
{
public:
    ACRX_DECLARE_MEMBERS(CZvAcDoor)
    using CZvAcDwhEnt::CZvAcDwhEnt;
    CZvAcDoor() {}
};

class CZvAcWindow : public CZvAcDwhEnt
{
public:
    ACRX_DECLARE_MEMBERS(CZvAcWindow)
    using CZvAcDwhEnt::CZvAcDwhEnt;
    CZvAcWindow() {}
};

class CZvAcQiangHole : public CZvAcDwhEnt
{
public:
    ACRX_DECLARE_MEMBERS(CZvAcQiangHole)
    using CZvAcDwhEnt::CZvAcDwhEnt;
    CZvAcQiangHole() {}
};

class CZvAcHabitacle : public CZvAcDwhEnt
{
public:
    ACRX_DECLARE_MEMBERS(CZvAcHabitacle)
    using CZvAcDwhEnt::CZvAcDwhEnt;
    CZvAcHabitacle() {}
};

// Entities that stand for no component of their own, though they derive from the
// component entity: the outer-wall outline, a full covering (满铺) and a slab-rebar area.
// They carry the fields of every component entity and nothing more.
class CZvAcWQWBX : public CZvAcEntity
{
public:
    ACRX_DECLARE_MEMBERS(CZvAcWQWBX)
    using CZvAcEntity::CZvAcEntity;
    CZvAcWQWBX() {}
};

class CZvAcManPu : public CZvAcEntity
{
public:
    ACRX_DECLARE_MEMBERS(CZvAcManPu)
    using CZvAcEntity::CZvAcEntity;
    CZvAcManPu() {}
};

class CZvAcBanJinArea : public CZvAcEntity
{
public:
    ACRX_DECLARE_MEMBERS(CZvAcBanJinArea)
    using CZvAcEntity::CZvAcEntity;
    CZvAcBanJinArea() {}
};
