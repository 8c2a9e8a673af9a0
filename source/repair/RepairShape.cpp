// The shape of a component against its entity: whether they agree, and the entity's
// section written into the component. Beams, openings and section bodies each have their
// own rule; entities of other classes are neither compared nor written.
#include "CRepairComId.h"
#include "CZVReg_GJVectorInfo.h"
#include "TZvAcDbOpenAcTion.h"

#include "CadBase/ZvFunEnt.h"
#include "CommonBase/ZvNumber.h"
#include "CommonBase/zvcommon.h"
#include "CustomEntities/CZvAcEntity.h"
#include "GeometryBase/CGeoTypeManage.h"
#include "GeometryBase/ZvPoly.h"
#include "LogicData/CComParmsSet_ParmName.h"
#include "LogicKernel/SLPubFun.h"
#include "ObjectARX/AcDbCurves.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "RebarProjectModule/CreateEntityPubFun.h"

#include <cmath>
#include <vector>

namespace
{
bool IsOpening(AcDbObjectId id)
{
    return ZvFun::ent::IsKindOf(id, CZvAcDoor::desc()) || ZvFun::ent::IsKindOf(id, CZvAcWindow::desc()) ||
           ZvFun::ent::IsKindOf(id, CZvAcQiangHole::desc()) ||
           ZvFun::ent::IsKindOf(id, CZvAcHabitacle::desc());
}

// Pile caps of these types are section bodies; the others are not compared.
bool IsBodyDuJi(AcDbObjectId id, bool& known)
{
    int comType = 0;
    // known separates a failed type lookup from a cap of another type; the returned false is the
    // same for both.
    known = SLPubFun::GetComTypeFromObjId(id, comType) != 0;
    return known && (comType == 504 || comType == 509);
}

// Rounds to a whole number, so 399.6 becomes "400"; WholeText, used for the catalogue, truncates
// and would give "399".
CString IntText(double value)
{
    CString text;
    text.Format(_T("%.0lf"), value);
    return text;
}

int SetParm(int comId, LPCTSTR name, double value)
{
    return CSLComponentManager::Instance()->SetVectorParm(comId, name, IntText(value));
}

// The component's rebar note after its section changed.
void UpdateNote(int comId)
{
    CString strNote;
    // The summing gets only the component id, so the new sizes have to be stored before this runs;
    // if it fails, the note already stored stays.
    if (CComponentsContainer::ReSumGJBz_VectorInfo(comId, strNote))
        CAccessProject_ComponentsTable().SetComponentBz(comId, strNote);
}
} // namespace

// Returns 1 when the section was written or the class has no rule, 0 when the repair was refused
// or failed. IsKindOf also accepts derived classes, so the first matching test decides and the
// order of the tests matters.
int CRepairComId::RepairShape(AcDbObjectId id) const
{
    if (ZvFun::ent::IsKindOf(id, CZvAcPole::desc()))
        return RepairPole(id);
    if (ZvFun::ent::IsKindOf(id, CZvAcDuJi::desc()))
    {
        bool known = false;
        return IsBodyDuJi(id, known) ? RepairPole(id) : 0;
    }
    if (ZvFun::ent::IsKindOf(id, CZvAcLiang::desc()))
        return RepairLiang(id);
    if (IsOpening(id))
        return RepairDwh(id);
    // These entities are compared by outline in IsShapeSame but are not written back, so a repair
    // request answers 0.
    if (ZvFun::ent::IsKindOf(id, CZvAcOuterCom::desc()))
        return 0;
    return 1;
}

// Returns 1 for agreement and for classes without a rule, 0 for a difference or an entity that
// cannot be read. The comparison is with comId; the id stored on the entity plays no part in the
// result.
int CRepairComId::IsShapeSame(AcDbObjectId id, int comId) const
{
    if (ZvFun::ent::IsKindOf(id, CZvAcPole::desc()) || ZvFun::ent::IsKindOf(id, CZvAcOuterCom::desc()))
        return IsShapeSamePole(id, comId);
    if (ZvFun::ent::IsKindOf(id, CZvAcDuJi::desc()))
    {
        bool known = false;
        return IsBodyDuJi(id, known) ? IsShapeSamePole(id, comId) : 0;
    }
    if (ZvFun::ent::IsKindOf(id, CZvAcLiang::desc()))
        return IsShapeSameLiang(id, comId);
    if (IsOpening(id))
        return IsShapeSameDwh(id, comId);
    return 1;
}

// ---- beams -------------------------------------------------------------------------------

namespace
{
struct BeamSection
{
    double width = 0, leftWidth = 0, height = 0;
    int bjm = 0;
    // Only a beam whose left width is half its width has its component's section.
    bool Centred() const { return zvcommon::CompareDbl(width / 2, leftWidth) == 0; }
};

// On a failed open neither beam nor comId is touched, so callers test the result before they use
// either.
bool ReadBeam(AcDbObjectId id, BeamSection& beam, int& comId)
{
    TZvAcDbOpenAcTion<CZvAcLiang> openAction;
    CZvAcLiang* pBeam = nullptr;
    if (openAction.Open(pBeam, id, AcDb::kForRead, false, _T(""), 0) != Acad::eOk)
        return false;
    beam.width = pBeam->GetWidth();
    beam.leftWidth = pBeam->GetLeftWidth();
    beam.height = pBeam->GetHeight();
    beam.bjm = pBeam->IsBJM();
    comId = pBeam->GetComId();
    return true;
}
} // namespace

int CRepairComId::RepairLiang(AcDbObjectId id) const
{
    BeamSection beam;
    int comId = 0;
    // A beam that is off centre or has bjm set is refused here, while IsShapeSameLiang counts it
    // as agreeing, so the comparison does not report a beam this repair would turn down.
    if (!ReadBeam(id, beam, comId) || beam.bjm || !beam.Centred())
        return 0;
    if (!SetParm(comId, _T("B"), beam.width) || !SetParm(comId, _T("H"), beam.height))
        return 0;
    UpdateNote(comId);
    return 1;
}

int CRepairComId::IsShapeSameLiang(AcDbObjectId id, int comId) const
{
    BeamSection beam;
    int ownComId = 0;
    if (!ReadBeam(id, beam, ownComId))
        return 0;
    if (beam.bjm || !beam.Centred())
        return 1;
    CString strVector;
    CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::SL_ParmType,
                                          CComParmsSet_ParmName::VectorID, strVector);
    // Components with one of these three ids count as agreeing without a look at their width and
    // height.
    if (strVector == _T("10611") || strVector == _T("10511") || strVector == _T("11201"))
        return 1;
    // The component keeps the beam's height under Length, so Length is compared with GetHeight,
    // not with a span.
    CString strWidth, strLength;
    CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Vector_ParmType,
                                          CComParmsSet_ParmName::Width, strWidth);
    CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Vector_ParmType,
                                          CComParmsSet_ParmName::Length, strLength);
    // Compared as numbers, so "300" and "300.0" agree. _wtof turns an empty text into 0, which
    // differs from a beam 300 wide.
    return zvcommon::CompareDbl(beam.width, _wtof(strWidth)) == 0 &&
                   zvcommon::CompareDbl(beam.height, _wtof(strLength)) == 0
               ? 1
               : 0;
}

// ---- openings ----------------------------------------------------------------------------

namespace
{
struct OpeningSize
{
    // Only kind 0 is written or compared by size; the repair refuses other kinds and the
    // comparison passes them as the same.
    int kind = 0;
    double length = 0, height = 0;
};

bool ReadOpening(AcDbObjectId id, OpeningSize& size, int& comId)
{
    TZvAcDbOpenAcTion<CZvAcDwhEnt> openAction;
    CZvAcDwhEnt* pOpening = nullptr;
    if (openAction.Open(pOpening, id, AcDb::kForRead, false, _T(""), 0) != Acad::eOk)
        return false;
    size.kind = pOpening->GetDwhType();
    size.length = pOpening->GetLength();
    size.height = pOpening->GetHeight();
    comId = pOpening->GetComId();
    return true;
}

// A stored size agrees with the entity's in either form it is written in: as the
// comparison writes it (three decimals at most) or as the repair writes it (whole).
bool SameSize(const CString& stored, double value)
{
    // With a length of 900.4 the repair stores "900". Without the second form the comparison would
    // accept "900.4" alone and report the opening again right after its repair.
    return stored == zvcommon::SimpleStr(value, 3) || stored == IntText(value);
}
} // namespace

int CRepairComId::RepairDwh(AcDbObjectId id) const
{
    OpeningSize size;
    int comId = 0;
    if (!ReadOpening(id, size, comId) || size.kind)
        return 0;
    if (!SetParm(comId, _T("B"), size.length))
        return 0;
    // For a height of zero or less H keeps its stored value and the repair succeeds with B alone;
    // IsShapeSameDwh skips H under the same condition, so the two stay in step.
    if (size.height > 0 && !SetParm(comId, _T("H"), size.height))
        return 0;
    UpdateNote(comId);
    return 1;
}

int CRepairComId::IsShapeSameDwh(AcDbObjectId id, int comId) const
{
    OpeningSize size;
    int ownComId = 0;
    if (!ReadOpening(id, size, ownComId))
        return 0;
    if (size.kind)
        return 1;
    CSLComponentManager* manager = CSLComponentManager::Instance();
    CString strB;
    manager->GetVectorParmValue(comId, _T("B"), strB);
    if (!SameSize(strB, size.length))
        return 0;
    if (size.height > 0)
    {
        CString strH;
        manager->GetVectorParmValue(comId, _T("H"), strH);
        if (!SameSize(strH, size.height))
            return 0;
    }
    return 1;
}

// ---- section bodies ----------------------------------------------------------------------

namespace
{
bool ReadBodyOutline(AcDbObjectId id, AcDbPolyline& outline, int& comId)
{
    TZvAcDbOpenAcTion<CZvAcDotPolyEnt> openAction;
    CZvAcDotPolyEnt* pBody = nullptr;
    if (openAction.Open(pBody, id, AcDb::kForRead, false, _T(""), 0) != Acad::eOk)
        return false;
    comId = pBody->GetComId();
    return pBody->GetJmOrigin(outline);
}
} // namespace

// The outline is read from the entity, classified by CGeoTypeManage into a kind with its values,
// and registered by SetVector for the component. A failure at any step returns 0 and leaves the
// note as it was.
int CRepairComId::RepairPole(AcDbObjectId id) const
{
    AcDbPolyline outline;
    int comId = 0;
    if (!ReadBodyOutline(id, outline, comId))
        return 0;
    int comType = -1;
    // The lookup may have written to comType before failing. Setting -1 again makes
    // FindCatalogueShape skip its type cases and use the general list by kind.
    if (!SLPubFun::GetComTypeFromObjId(id, comType))
        comType = -1;
    CGeoTypeParam param;
    if (!CGeoTypeManage::GetGeoParam(param, outline) || !SetVector(comId, comType, param))
        return 0;
    UpdateNote(comId);
    return 1;
}

namespace
{
// The catalogue shape of a component type and outline kind: its mode and the parameter
// names in the order the kind lists its values. False for a pair the catalogue lacks.
bool FindCatalogueShape(int comType, int kind, int& mode, std::vector<CString>& names)
{
    using R = CZVReg_GJVectorInfo;
    // Returns true so that a case can be written as kind == 1 && set(...): for another kind the
    // expression is false and mode and names stay untouched.
    auto set = [&](int m, std::vector<CString> n)
    {
        mode = m;
        names = std::move(n);
        return true;
    };
    // Types with a case here do not fall back on the general list below: type 505 with kind 1 is
    // refused although the general list knows kind 1.
    switch (comType)
    {
    case 503:
        return kind == 1 && set(R::CDLJC_JX::m_iNum, {R::CDLJC_JX::m_strB, R::CDLJC_JX::m_strH});
    case 504:
        switch (kind)
        {
        case 1:
            return set(R::CCT_JX::m_iNum, {R::CCT_JX::m_strB, R::CCT_JX::m_strH});
        case 2:
            return set(R::CCT_Yuan::m_iNum, {R::CCT_Yuan::m_strR});
        case 11:
            return set(R::CCT_ZWBianX::m_iNum, {R::CCT_ZWBianX::m_strB});
        case 12:
            return set(R::CCT_ZLBianX::m_iNum, {R::CCT_ZLBianX::m_strB});
        case 13:
            return set(R::CCT_ZBBianX::m_iNum, {R::CCT_ZBBianX::m_strB});
        case 17:
            // The order follows the kind's values, not the numbering: SetVector pairs names and
            // values by position, so sorting these names would store sizes under the wrong
            // parameters without an error.
            return set(R::CCT_ZJB_SZX::m_iNum, {R::CCT_ZJB_SZX::m_strB2, R::CCT_ZJB_SZX::m_strH1,
                                                R::CCT_ZJB_SZX::m_strB1, R::CCT_ZJB_SZX::m_strH2});
        case 18:
            return set(R::CCT_ZDC_SZ::m_iNum,
                       {R::CCT_ZDC_SZ::m_strB1, R::CCT_ZDC_SZ::m_strB2, R::CCT_ZDC_SZ::m_strB3,
                        R::CCT_ZDC_SZ::m_strH1, R::CCT_ZDC_SZ::m_strH2});
        }
        return false;
    case 505:
        return kind == 2 && set(R::CRGWKZ_YX::m_iNum, {R::CRGWKZ_YX::m_zj});
    case 506:
        if (kind == 1)
            return set(R::CQTZ_JX::m_iNum, {R::CQTZ_JX::m_strB, R::CQTZ_JX::m_strH});
        return kind == 2 && set(R::CQTZ_YX::m_iNum, {R::CQTZ_YX::m_zj});
    case 512:
        // Four names for an outline kind that gives two values elsewhere: SetVector supplies the
        // first pair, B2 and H2, as the sizes less 800 and the second pair, B and H, as the sizes
        // themselves.
        return kind == 1 && set(R::CZD_JX::m_iNum, {R::CZD_JX::m_strB2, R::CZD_JX::m_strH2, R::CZD_JX::m_strB,
                                                    R::CZD_JX::m_strH});
    }
    // Reached by types without a case above, among them 509 and the -1 of a failed lookup. Type
    // 509 with kind 2 gets the one name of CZhu_Yuan; kinds 6, 10 and 11 are not listed and give
    // false.
    switch (kind)
    {
    case 1:
        return set(R::CZhu_JX::m_iNum, {R::CZhu_JX::m_strB, R::CZhu_JX::m_strH});
    case 2:
        return set(R::CZhu_Yuan::m_iNum, {R::CZhu_Yuan::m_strD});
    case 3:
        return set(R::CZhu_T::m_iNum, {R::CZhu_T::m_strB1, R::CZhu_T::m_strB, R::CZhu_T::m_strB2,
                                       R::CZhu_T::m_strH1, R::CZhu_T::m_strH2});
    case 4:
        return set(R::CZhu_L::m_iNum,
                   {R::CZhu_L::m_strB1, R::CZhu_L::m_strB2, R::CZhu_L::m_strH1, R::CZhu_L::m_strH2});
    case 5:
        return set(R::CZhu_BanYuan::m_iNum, {R::CZhu_BanYuan::m_strB, R::CZhu_BanYuan::m_strH});
    case 7:
        return set(R::CZhu_SZ::m_iNum, {R::CZhu_SZ::m_strB1, R::CZhu_SZ::m_strB2, R::CZhu_SZ::m_strB3,
                                        R::CZhu_SZ::m_strH1, R::CZhu_SZ::m_strH2, R::CZhu_SZ::m_strH3});
    case 8:
        return set(R::CZhu_Z::m_iNum, {R::CZhu_Z::m_strB1, R::CZhu_Z::m_strB2, R::CZhu_Z::m_strB3,
                                       R::CZhu_Z::m_strH1, R::CZhu_Z::m_strH2, R::CZhu_Z::m_strH3});
    case 9:
        return set(R::CZhu_TX::m_iNum, {R::CZhu_TX::m_strB1, R::CZhu_TX::m_strB2, R::CZhu_TX::m_strH});
    case 12:
        return set(R::CZhu_ZLBianX::m_iNum, {R::CZhu_ZLBianX::m_strB});
    case 13:
        return set(R::CZhu_ZBBianX::m_iNum, {R::CZhu_ZBBianX::m_strB});
    case 14:
        return set(R::CZhu_ZZX1::m_iNum,
                   {R::CZhu_ZZX1::m_strB1, R::CZhu_ZZX1::m_strB2, R::CZhu_ZZX1::m_strB3,
                    R::CZhu_ZZX1::m_strH1, R::CZhu_ZZX1::m_strH2, R::CZhu_ZZX1::m_strH3});
    case 15:
        return set(R::CZhu_ZZX2::m_iNum, {R::CZhu_ZZX2::m_strB1, R::CZhu_ZZX2::m_strB2, R::CZhu_ZZX2::m_strB3,
                                          R::CZhu_ZZX2::m_strH1, R::CZhu_ZZX2::m_strH2, R::CZhu_ZZX2::m_strH3,
                                          R::CZhu_ZZX2::m_strH4, R::CZhu_ZZX2::m_strH5});
    case 16:
        return set(R::CZhu_F::m_iNum,
                   {R::CZhu_F::m_strB1, R::CZhu_F::m_strB2, R::CZhu_F::m_strB3, R::CZhu_F::m_strH1,
                    R::CZhu_F::m_strH2, R::CZhu_F::m_strH3, R::CZhu_F::m_strH4});
    }
    return false;
}

// A size as the catalogue takes it: whole, truncated toward zero, but a value within 0.001
// below a whole number is that number (399.9999 is 400, not 399).
CString WholeText(double value)
{
    double whole = std::trunc(value);
    // For 399.9995 the gap to 400 is 0.0005, so it counts as 400; for 399.998 the gap is 0.002 and
    // the result stays 399.
    if (value >= 0 && whole + 1 - value < 0.001)
        whole += 1;
    CString text;
    text.Format(_T("%d"), (int)whole);
    return text;
}
} // namespace

// Turns a classified outline into parallel arrays of names and values and registers them under the
// catalogue mode. Returns 0 for a shape the catalogue lacks or a value count that does not fit,
// else the result of the registration.
int CRepairComId::SetVector(int comId, int comType, const CGeoTypeParam& param) const
{
    int mode = 0;
    std::vector<CString> names;
    if (!FindCatalogueShape(comType, param.m_iType, mode, names))
        return 0;
    std::vector<double> values = param.m_values;
    // Names and values are paired by position, so a differing count would shift sizes to other
    // names. Type 512 is exempt because its values are written twice further down.
    if (comType != 512 && values.size() != names.size())
        return 0;
    // A circle of 800 is registered as 400 for type 504; the other circle shapes take the value
    // undivided.
    if (comType == 504 && param.m_iType == 2 && !values.empty())
        values[0] /= 2; // the catalogue's circle takes its radius
    CStringArray arrName, arrValue;
    for (const CString& name : names)
        arrName.Add(name);
    // A 512 outline of 2000 by 1800 registers 1200, 1000, 2000, 1800 for B2, H2, B, H. The reduced
    // sizes have to go in first, because the names are listed in that order.
    if (comType == 512)
        for (double v : param.m_values)
            arrValue.Add(WholeText(v - 800));
    for (double v : values)
        arrValue.Add(WholeText(v));
    int vectorId = -1;
    CZVReg_GJVectorInfo reg;
    return reg.Reg_GJVectorInfo(comId, mode, vectorId, arrName, arrValue);
}

// Has the component's own section drawn and compares it with the entity's outline. If either
// cannot be had the answer is 0, the same as for a real difference.
int CRepairComId::IsShapeSamePole(AcDbObjectId id, int comId) const
{
    AcDbPolyline outline;
    int ownComId = 0;
    if (!ReadBodyOutline(id, outline, ownComId))
        return 0;
    AcDbPolyline section;
    if (!CreateEntityPubFun::GetSectionPolyLine(comId, section))
        return 0;
    return ZvPoly::IsSame(outline, section, 1.0) ? 1 : 0;
}
