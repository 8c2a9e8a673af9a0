/*
 * Implements the setters of the component entities and the way they are saved to and read from a
 * drawing. Each class with fields of its own adds a part to the record after its base's part: a
 * version number, then the fields. One Fields template per such class drives both directions, with
 * a FieldReader or a FieldWriter passed over it, so the order of the calls in Fields is the
 * record's layout. ReadOwn and WriteOwn handle the version around that walk. Most setters go
 * through Assign, which needs the entity open for write.
 */
#include "CustomEntities/CZvAcEntity.h"

#include "ObjectARX/AcDbRecordReader.h"

#include <cmath>
#include <limits>

ACRX_CONS_DEFINE_MEMBERS(CZvAcEntity, AcDbEntity)
ACRX_CONS_DEFINE_MEMBERS(CZvAcDotPolyEnt, CZvAcEntity)
ACRX_CONS_DEFINE_MEMBERS(CZvAcLineEnt, CZvAcEntity)
ACRX_CONS_DEFINE_MEMBERS(CZvAcLiang, CZvAcLineEnt)
ACRX_CONS_DEFINE_MEMBERS(CZvAcPole, CZvAcDotPolyEnt)
ACRX_CONS_DEFINE_MEMBERS(CZvAcOuterCom, CZvAcDotPolyEnt)
ACRX_CONS_DEFINE_MEMBERS(CZvAcDuJi, CZvAcDotPolyEnt)
ACRX_CONS_DEFINE_MEMBERS(CZvAcLiangZZ, CZvAcEntity)
ACRX_CONS_DEFINE_MEMBERS(CZvAcDwhEnt, CZvAcEntity)
ACRX_CONS_DEFINE_MEMBERS(CZvAcDoor, CZvAcDwhEnt)
ACRX_CONS_DEFINE_MEMBERS(CZvAcWindow, CZvAcDwhEnt)
ACRX_CONS_DEFINE_MEMBERS(CZvAcQiangHole, CZvAcDwhEnt)
ACRX_CONS_DEFINE_MEMBERS(CZvAcHabitacle, CZvAcDwhEnt)
ACRX_CONS_DEFINE_MEMBERS(CZvAcWQWBX, CZvAcEntity)
ACRX_CONS_DEFINE_MEMBERS(CZvAcManPu, CZvAcEntity)
ACRX_CONS_DEFINE_MEMBERS(CZvAcBanJinArea, CZvAcEntity)

namespace
{
// Drawings are read by class name: the classes exist from the library's load on.
const bool s_classesRegistered = []
{
    CZvAcEntity::desc();
    CZvAcDotPolyEnt::desc();
    CZvAcLineEnt::desc();
    CZvAcLiang::desc();
    CZvAcPole::desc();
    CZvAcOuterCom::desc();
    CZvAcDuJi::desc();
    CZvAcLiangZZ::desc();
    CZvAcDwhEnt::desc();
    CZvAcDoor::desc();
    CZvAcWindow::desc();
    CZvAcQiangHole::desc();
    CZvAcHabitacle::desc();
    CZvAcWQWBX::desc();
    CZvAcManPu::desc();
    CZvAcBanJinArea::desc();
    return true;
}();

// Each class writes a version before its fields, so that later fields can be added.
// Version 2 added the component entity's parent, version 3 its lock, version 4 a line
// entity's left width and kind and an opening's kind.
constexpr Adesk::Int16 kFieldsVersion = 4;

// The two directions of a class's field list: a reader fills the fields, a writer puts them.
// The reader is of the filer's own class when it reads a drawing file (no virtual calls).
template <class Filer> struct FieldReader
{
    Filer* filer;
    Adesk::Int16 version; // of the record read: fields added later are read from theirs on
    void operator()(int& v)
    {
        // The record holds 32 bits whatever the size of int, so the value passes through a
        // variable of that type.
        Adesk::Int32 t = 0;
        filer->readInt32(&t);
        v = t;
    }
    void operator()(bool& v) { filer->readBool(&v); }
    void operator()(double& v) { filer->readDouble(&v); }
    void operator()(CString& v) { filer->readString(v); }
    void operator()(AcGePoint3d& v) { filer->readPoint3d(&v); }
    void operator()(AcDbObjectId& v) { filer->readSoftPointerId(&v); }
    // an outline: a count, then a point and a bulge per vertex
    void operator()(AcGePoint3dArray& points, AcGeDoubleArray& bulges)
    {
        Adesk::UInt32 n = 0;
        filer->readUInt32(&n);
        // The entity may already hold an outline, which the one read must replace, not extend.
        points.removeAll();
        bulges.removeAll();
        // The count comes from the record, so the status is tested on each round: a record that
        // ends early stops the loop instead of letting it run to the count. Point and bulge are
        // appended together, which keeps the arrays equal in length even then.
        for (Adesk::UInt32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i)
        {
            AcGePoint3d p;
            double b = 0.0;
            filer->readPoint3d(&p);
            filer->readDouble(&b);
            points.append(p);
            bulges.append(b);
        }
    }
};

struct FieldWriter
{
    AcDbDwgFiler* filer;
    // The current version, so the version tests in the Fields templates all pass and the newest
    // layout is written.
    Adesk::Int16 version = kFieldsVersion;
    void operator()(const int& v) { filer->writeInt32(v); }
    void operator()(const bool& v) { filer->writeBool(v); }
    void operator()(const double& v) { filer->writeDouble(v); }
    void operator()(const CString& v) { filer->writeString(v); }
    void operator()(const AcGePoint3d& v) { filer->writePoint3d(v); }
    void operator()(const AcDbObjectId& v) { filer->writeSoftPointerId(v); }
    void operator()(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges)
    {
        filer->writeUInt32((Adesk::UInt32)points.length());
        // One count serves both arrays; SetOutline and the reader keep them equal in length.
        for (int i = 0; i < points.length(); ++i)
        {
            filer->writePoint3d(points[i]);
            filer->writeDouble(bulges[i]);
        }
    }
};

// A class's part of a record, after its base's part (whose status is base): the version,
// then its fields.
template <class Filer, class Walk>
Acad::ErrorStatus ReadOwnFrom(Acad::ErrorStatus base, Filer* filer, Walk walk)
{
    // Zero is below the lowest valid version, so a version that was not read is refused below.
    Adesk::Int16 version = 0;
    if (base == Acad::eOk)
        filer->readInt16(&version);
    // Accepts versions 1 to 4. A record of version 5 would hold fields unknown here, and reading
    // on would take them for the next class's part. A failure of the base part is passed on as
    // eFilerError, whatever its own code was.
    if (base != Acad::eOk || filer->filerStatus() != Acad::eOk || version < 1 || version > kFieldsVersion)
        return Acad::eFilerError;
    FieldReader<Filer> in{filer, version};
    walk(in);
    return filer->filerStatus();
}

// The walk is a generic lambda, so it is compiled once for the file's reader and once for the
// general filer; fileReader decides at run time which one is used.
template <class Walk> Acad::ErrorStatus ReadOwn(Acad::ErrorStatus base, AcDbDwgFiler* filer, Walk walk)
{
    if (AcDbRecordReader* file = filer->fileReader())
        return ReadOwnFrom(base, file, walk);
    return ReadOwnFrom(base, filer, walk);
}

template <class Walk> Acad::ErrorStatus WriteOwn(AcDbDwgFiler* filer, Walk walk)
{
    // Must be the version FieldWriter carries, since the reader decides from this number which
    // fields follow.
    filer->writeInt16(kFieldsVersion);
    FieldWriter out{filer};
    walk(out);
    return filer->filerStatus();
}
} // namespace

const ACHAR* const CZvAcLiangZZ::LIANGZZ_NAME = L"LIANGZZ";

// ---- every component entity ------------------------------------------------------------

CZvAcEntity::CZvAcEntity(int comType, const CString& name) : m_nComType(comType), m_strName(name) {}

int CZvAcEntity::GetComId(int& comId) const
{
    if (!m_bHasComId)
        return 0;
    comId = m_nComId;
    return 1;
}

Acad::ErrorStatus CZvAcEntity::SetComId(int comId)
{
    // The flag, not the value, says whether an id is carried: after SetComId(0) the entity has a
    // ComId, and it is 0.
    Assign(m_bHasComId, true);
    return Assign(m_nComId, comId);
}

Acad::ErrorStatus CZvAcEntity::ClearComId()
{
    Assign(m_bHasComId, false);
    // The id goes back to 0 with the flag, so that the GetComId without an argument gives 0 for an
    // entity that carries none.
    return Assign(m_nComId, 0);
}

Acad::ErrorStatus CZvAcEntity::SetComType(int comType)
{
    return Assign(m_nComType, comType);
}

Acad::ErrorStatus CZvAcEntity::SetName(const CString& name)
{
    return Assign(m_strName, name);
}

Acad::ErrorStatus CZvAcEntity::SetBasePoint(const AcGePoint3d& point)
{
    return Assign(m_ptBase, point);
}

// The commas evaluate from left to right, so the fields go out and come in as listed. New fields
// belong at the end, behind a test of their version. From a version 2 record the parent is read
// and the lock keeps the value it had.
template <class Self, class Io> void CZvAcEntity::Fields(Self& self, Io& io)
{
    io(self.m_nComType), io(self.m_bHasComId), io(self.m_nComId), io(self.m_strName), io(self.m_ptBase);
    if (io.version >= 2)
        io(self.m_parentId);
    if (io.version >= 3)
        io(self.m_bLocked);
}

namespace
{
// One reader shared by all component entities of the process.
CZvAcEntity::ComponentReader s_componentReader = nullptr;
}

void CZvAcEntity::SetComponentReader(ComponentReader reader)
{
    s_componentReader = reader;
}

Acad::ErrorStatus CZvAcEntity::UpdateFromDb(int mode)
{
    // Comes before the tests, so the entity must be open for write even when nothing turns out to
    // apply.
    assertWriteEnabled();
    if (mode != 1 || !m_bHasComId || !s_componentReader)
        return Acad::eNotApplicable;
    const ComponentRecord record = s_componentReader(m_nComId);
    // Nothing has been changed yet, so an entity whose component is gone keeps its last type and
    // name.
    if (!record.found)
        return Acad::eNotApplicable;
    m_nComType = record.comType;
    m_strName = record.name;
    return Acad::eOk;
}

Acad::ErrorStatus CZvAcEntity::SetParentId(AcDbObjectId parent)
{
    return Assign(m_parentId, parent);
}

Acad::ErrorStatus CZvAcEntity::SetLocked(bool locked)
{
    return Assign(m_bLocked, locked);
}

Acad::ErrorStatus CZvAcEntity::dwgInFields(AcDbDwgFiler* filer)
{
    // The base's dwgInFields is an argument, so it has run and consumed its part before ReadOwn
    // looks for this class's version.
    Acad::ErrorStatus es =
        ReadOwn(AcDbEntity::dwgInFields(filer), filer, [&](auto& in) { Fields(*this, in); });
    // A record may hold an id with the flag off; the id is dropped to keep the rule that no ComId
    // means 0.
    if (!m_bHasComId)
        m_nComId = 0;
    return es;
}

Acad::ErrorStatus CZvAcEntity::dwgOutFields(AcDbDwgFiler* filer) const
{
    // The parts are written in the order dwgInFields reads them, base first.
    AcDbEntity::dwgOutFields(filer);
    return WriteOwn(filer, [&](FieldWriter& out) { Fields(*this, out); });
}

// ---- section outlines ------------------------------------------------------------------

Acad::ErrorStatus CZvAcDotPolyEnt::SetOutline(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges)
{
    // Tested before either array is stored, so 4 points with 3 bulges leave the old outline as it
    // was.
    if (points.length() != bulges.length())
        return Acad::eInvalidInput;
    Assign(m_points, points);
    return Assign(m_bulges, bulges);
}

template <class Self, class Io> void CZvAcDotPolyEnt::Fields(Self& self, Io& io)
{
    // One call for both arrays, because the record interleaves them: a count, then point and bulge
    // by turns. It has no version test, since the layout is the same in versions 1 to 4.
    io(self.m_points, self.m_bulges);
}

Acad::ErrorStatus CZvAcDotPolyEnt::dwgInFields(AcDbDwgFiler* filer)
{
    // The base call reads the component fields with their own version number, so a record of this
    // class holds two versions, one before each part.
    return ReadOwn(CZvAcEntity::dwgInFields(filer), filer, [&](auto& in) { Fields(*this, in); });
}

Acad::ErrorStatus CZvAcDotPolyEnt::dwgOutFields(AcDbDwgFiler* filer) const
{
    CZvAcEntity::dwgOutFields(filer);
    return WriteOwn(filer, [&](FieldWriter& out) { Fields(*this, out); });
}

// ---- beams and their supports ------------------------------------------------------------

Acad::ErrorStatus CZvAcLineEnt::SetAxis(const AcGePoint3d& start, const AcGePoint3d& end)
{
    Assign(m_ptStart, start);
    return Assign(m_ptEnd, end);
}

Acad::ErrorStatus CZvAcLineEnt::SetSection(double width, double height)
{
    if (width < 0 || height < 0)
        return Acad::eNegativeValueNotAllowed;
    Assign(m_dWidth, width);
    // Sets the left width anew, so SetLeftWidth has to come after SetSection. SetSection(300, 600)
    // gives 150; SetLeftWidth(100) then puts 100 left of the axis and 200 right of it.
    Assign(m_dLeftWidth, width / 2);
    return Assign(m_dHeight, height);
}

Acad::ErrorStatus CZvAcLineEnt::SetLeftWidth(double leftWidth)
{
    if (leftWidth < 0)
        return Acad::eNegativeValueNotAllowed;
    return Assign(m_dLeftWidth, leftWidth);
}

Acad::ErrorStatus CZvAcLineEnt::SetBJM(int bjm)
{
    return Assign(m_nBJM, bjm);
}

template <class Self, class Io> void CZvAcLineEnt::Fields(Self& self, Io& io)
{
    io(self.m_ptStart), io(self.m_ptEnd), io(self.m_dWidth), io(self.m_dHeight);
    // Versions 1 to 3 end with the height; dwgInFields supplies the two missing values.
    if (io.version >= 4)
        io(self.m_dLeftWidth), io(self.m_nBJM);
}

Acad::ErrorStatus CZvAcLineEnt::dwgInFields(AcDbDwgFiler* filer)
{
    // Records older than the left width are of entities centred on their axis.
    m_dLeftWidth = std::numeric_limits<double>::quiet_NaN();
    // An older record does not set this field, and an object read into again would keep its former
    // value.
    m_nBJM = 0;
    const Acad::ErrorStatus es =
        ReadOwn(CZvAcEntity::dwgInFields(filer), filer, [&](auto& in) { Fields(*this, in); });
    // NaN marks a left width that was not read; 0 could not, being a valid one. A version 3 record
    // of width 300 gets 150, while a version 4 record with left width 0 keeps 0.
    if (std::isnan(m_dLeftWidth))
        m_dLeftWidth = m_dWidth / 2;
    return es;
}

Acad::ErrorStatus CZvAcLineEnt::dwgOutFields(AcDbDwgFiler* filer) const
{
    CZvAcEntity::dwgOutFields(filer);
    return WriteOwn(filer, [&](FieldWriter& out) { Fields(*this, out); });
}

Acad::ErrorStatus CZvAcLiangZZ::SetWidth(double width)
{
    // Zero is accepted, here as in the other size setters.
    if (width < 0)
        return Acad::eNegativeValueNotAllowed;
    return Assign(m_dWidth, width);
}

template <class Self, class Io> void CZvAcLiangZZ::Fields(Self& self, Io& io)
{
    io(self.m_dWidth);
}

Acad::ErrorStatus CZvAcLiangZZ::dwgInFields(AcDbDwgFiler* filer)
{
    return ReadOwn(CZvAcEntity::dwgInFields(filer), filer, [&](auto& in) { Fields(*this, in); });
}

Acad::ErrorStatus CZvAcLiangZZ::dwgOutFields(AcDbDwgFiler* filer) const
{
    CZvAcEntity::dwgOutFields(filer);
    return WriteOwn(filer, [&](FieldWriter& out) { Fields(*this, out); });
}

// ---- openings ------------------------------------------------------------------------------

Acad::ErrorStatus CZvAcDwhEnt::SetSize(double width, double height)
{
    // Both sizes are tested before either is stored, so a refused call leaves the old pair
    // together.
    if (width < 0 || height < 0)
        return Acad::eNegativeValueNotAllowed;
    Assign(m_dWidth, width);
    return Assign(m_dHeight, height);
}

Acad::ErrorStatus CZvAcDwhEnt::SetHostComId(int comId)
{
    return Assign(m_nHostComId, comId);
}

Acad::ErrorStatus CZvAcDwhEnt::SetDwhType(int type)
{
    return Assign(m_nDwhType, type);
}

template <class Self, class Io> void CZvAcDwhEnt::Fields(Self& self, Io& io)
{
    // The host is stored as a component id, a plain number, not as an object id like the parent.
    io(self.m_dWidth), io(self.m_dHeight), io(self.m_nHostComId);
    if (io.version >= 4)
        io(self.m_nDwhType);
}

Acad::ErrorStatus CZvAcDwhEnt::dwgInFields(AcDbDwgFiler* filer)
{
    // A record older than version 4 has no kind and must read as 0, even into an object that had
    // another kind before.
    m_nDwhType = 0;
    return ReadOwn(CZvAcEntity::dwgInFields(filer), filer, [&](auto& in) { Fields(*this, in); });
}

Acad::ErrorStatus CZvAcDwhEnt::dwgOutFields(AcDbDwgFiler* filer) const
{
    CZvAcEntity::dwgOutFields(filer);
    // Written in the newest layout: an opening read from a version 3 record is saved with its
    // kind, 0 unless it was set since.
    return WriteOwn(filer, [&](FieldWriter& out) { Fields(*this, out); });
}
