#include "CustomEntities/CZvAcEntity.h"

ACRX_CONS_DEFINE_MEMBERS(CZvAcEntity, AcDbEntity)
ACRX_CONS_DEFINE_MEMBERS(CZvAcDotPolyEnt, CZvAcEntity)
ACRX_CONS_DEFINE_MEMBERS(CZvAcLiang, CZvAcEntity)
ACRX_CONS_DEFINE_MEMBERS(CZvAcLiangZZ, CZvAcEntity)
ACRX_CONS_DEFINE_MEMBERS(CZvAcDwhEnt, CZvAcEntity)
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
    CZvAcLiang::desc();
    CZvAcLiangZZ::desc();
    CZvAcDwhEnt::desc();
    CZvAcWQWBX::desc();
    CZvAcManPu::desc();
    CZvAcBanJinArea::desc();
    return true;
}();

// Each class writes a version before its fields, so that later fields can be added.
// Version 2 added the component entity's parent.
constexpr Adesk::Int16 kFieldsVersion = 2;

bool ReadVersion(AcDbDwgFiler* filer, Adesk::Int16* version = nullptr)
{
    Adesk::Int16 v = 0;
    filer->readInt16(&v);
    if (version)
        *version = v;
    return filer->filerStatus() == Acad::eOk && v >= 1 && v <= kFieldsVersion;
}
} // namespace

const ACHAR* const CZvAcLiangZZ::LIANGZZ_NAME = L"LIANGZZ";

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
    assertWriteEnabled();
    m_nComId = comId;
    m_bHasComId = true;
    return Acad::eOk;
}

Acad::ErrorStatus CZvAcEntity::ClearComId()
{
    assertWriteEnabled();
    m_nComId = 0;
    m_bHasComId = false;
    return Acad::eOk;
}

Acad::ErrorStatus CZvAcEntity::SetComType(int comType)
{
    assertWriteEnabled();
    m_nComType = comType;
    return Acad::eOk;
}

Acad::ErrorStatus CZvAcEntity::SetName(const CString& name)
{
    assertWriteEnabled();
    m_strName = name;
    return Acad::eOk;
}

Acad::ErrorStatus CZvAcEntity::SetBasePoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    m_ptBase = point;
    return Acad::eOk;
}

Acad::ErrorStatus CZvAcEntity::SetParentId(AcDbObjectId parent)
{
    assertWriteEnabled();
    m_parentId = parent;
    return Acad::eOk;
}

Acad::ErrorStatus CZvAcEntity::dwgInFields(AcDbDwgFiler* filer)
{
    Adesk::Int16 version = 0;
    if (AcDbEntity::dwgInFields(filer) != Acad::eOk || !ReadVersion(filer, &version))
        return Acad::eFilerError;
    Adesk::Int32 type = 0, comId = 0;
    bool has = false;
    filer->readInt32(&type);
    filer->readBool(&has);
    filer->readInt32(&comId);
    filer->readString(m_strName);
    filer->readPoint3d(&m_ptBase);
    m_parentId.setNull();
    if (version >= 2)
        filer->readSoftPointerId(&m_parentId);
    m_nComType = type;
    m_bHasComId = has;
    m_nComId = has ? comId : 0;
    return filer->filerStatus();
}

Acad::ErrorStatus CZvAcEntity::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbEntity::dwgOutFields(filer);
    filer->writeInt16(kFieldsVersion);
    filer->writeInt32(m_nComType);
    filer->writeBool(m_bHasComId);
    filer->writeInt32(m_nComId);
    filer->writeString(m_strName);
    filer->writePoint3d(m_ptBase);
    filer->writeSoftPointerId(m_parentId);
    return filer->filerStatus();
}

Acad::ErrorStatus CZvAcDotPolyEnt::SetOutline(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges)
{
    if (points.length() != bulges.length())
        return Acad::eInvalidInput;
    assertWriteEnabled();
    m_points = points;
    m_bulges = bulges;
    return Acad::eOk;
}

Acad::ErrorStatus CZvAcDotPolyEnt::dwgInFields(AcDbDwgFiler* filer)
{
    if (CZvAcEntity::dwgInFields(filer) != Acad::eOk || !ReadVersion(filer))
        return Acad::eFilerError;
    Adesk::UInt32 n = 0;
    filer->readUInt32(&n);
    m_points.removeAll();
    m_bulges.removeAll();
    for (Adesk::UInt32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i)
    {
        AcGePoint3d p;
        double b = 0.0;
        filer->readPoint3d(&p);
        filer->readDouble(&b);
        m_points.append(p);
        m_bulges.append(b);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus CZvAcDotPolyEnt::dwgOutFields(AcDbDwgFiler* filer) const
{
    CZvAcEntity::dwgOutFields(filer);
    filer->writeInt16(kFieldsVersion);
    filer->writeUInt32((Adesk::UInt32)m_points.length());
    for (int i = 0; i < m_points.length(); ++i)
    {
        filer->writePoint3d(m_points[i]);
        filer->writeDouble(m_bulges[i]);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus CZvAcLiang::SetAxis(const AcGePoint3d& start, const AcGePoint3d& end)
{
    assertWriteEnabled();
    m_ptStart = start;
    m_ptEnd = end;
    return Acad::eOk;
}

Acad::ErrorStatus CZvAcLiang::SetSection(double width, double height)
{
    if (width < 0 || height < 0)
        return Acad::eNegativeValueNotAllowed;
    assertWriteEnabled();
    m_dWidth = width;
    m_dHeight = height;
    return Acad::eOk;
}

Acad::ErrorStatus CZvAcLiang::dwgInFields(AcDbDwgFiler* filer)
{
    if (CZvAcEntity::dwgInFields(filer) != Acad::eOk || !ReadVersion(filer))
        return Acad::eFilerError;
    filer->readPoint3d(&m_ptStart);
    filer->readPoint3d(&m_ptEnd);
    filer->readDouble(&m_dWidth);
    filer->readDouble(&m_dHeight);
    return filer->filerStatus();
}

Acad::ErrorStatus CZvAcLiang::dwgOutFields(AcDbDwgFiler* filer) const
{
    CZvAcEntity::dwgOutFields(filer);
    filer->writeInt16(kFieldsVersion);
    filer->writePoint3d(m_ptStart);
    filer->writePoint3d(m_ptEnd);
    filer->writeDouble(m_dWidth);
    filer->writeDouble(m_dHeight);
    return filer->filerStatus();
}

Acad::ErrorStatus CZvAcLiangZZ::SetWidth(double width)
{
    if (width < 0)
        return Acad::eNegativeValueNotAllowed;
    assertWriteEnabled();
    m_dWidth = width;
    return Acad::eOk;
}

Acad::ErrorStatus CZvAcLiangZZ::dwgInFields(AcDbDwgFiler* filer)
{
    if (CZvAcEntity::dwgInFields(filer) != Acad::eOk || !ReadVersion(filer))
        return Acad::eFilerError;
    filer->readDouble(&m_dWidth);
    return filer->filerStatus();
}

Acad::ErrorStatus CZvAcLiangZZ::dwgOutFields(AcDbDwgFiler* filer) const
{
    CZvAcEntity::dwgOutFields(filer);
    filer->writeInt16(kFieldsVersion);
    filer->writeDouble(m_dWidth);
    return filer->filerStatus();
}

Acad::ErrorStatus CZvAcDwhEnt::SetSize(double width, double height)
{
    if (width < 0 || height < 0)
        return Acad::eNegativeValueNotAllowed;
    assertWriteEnabled();
    m_dWidth = width;
    m_dHeight = height;
    return Acad::eOk;
}

Acad::ErrorStatus CZvAcDwhEnt::SetHostComId(int comId)
{
    assertWriteEnabled();
    m_nHostComId = comId;
    return Acad::eOk;
}

Acad::ErrorStatus CZvAcDwhEnt::dwgInFields(AcDbDwgFiler* filer)
{
    if (CZvAcEntity::dwgInFields(filer) != Acad::eOk || !ReadVersion(filer))
        return Acad::eFilerError;
    Adesk::Int32 host = 0;
    filer->readDouble(&m_dWidth);
    filer->readDouble(&m_dHeight);
    filer->readInt32(&host);
    m_nHostComId = host;
    return filer->filerStatus();
}

Acad::ErrorStatus CZvAcDwhEnt::dwgOutFields(AcDbDwgFiler* filer) const
{
    CZvAcEntity::dwgOutFields(filer);
    filer->writeInt16(kFieldsVersion);
    filer->writeDouble(m_dWidth);
    filer->writeDouble(m_dHeight);
    filer->writeInt32(m_nHostComId);
    return filer->filerStatus();
}
