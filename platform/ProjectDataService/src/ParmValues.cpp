// What the parameter grids look up beside a parameter row: its pick list and check rule,
// the component's schematic, the values that "$" terms of parameters stand for, the
// elevation modes and the floors' elevations, and the concrete strengths.
#include "ProjectDataService/CAccessProject_FloorBGModeTable.h"
#include "ProjectDataService/CAccessProject_FloorTable.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "ProjectDataService/CProjectComponentsOpr.h"
#include "ProjectDataService/CProjectFloorOpr.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "ProjectDataService/CZVTransSLTQD2GJTQD.h"
#include "ProjectDataService/CZvComParamsOpr.h"
#include "CommonBase/ZvCalc.h"
#include "CommonBase/zvcommon.h"
#include "TableAccess.h"

#include <cwctype>

using namespace ProjectDataServiceDetail;

namespace
{
int CurrentFloorIfNone(int floorId)
{
    return floorId == FLOOR_ID_NONE ? CSLComponentManager::Instance()->GetCurFloorID() : floorId;
}

// The setting of the parameter from the system defaults: the row of the project's rebar
// mode first, else the first row by id.
CString ParmSetting(LPCTSTR column, int comType, const CString& parmName, const CString& subComType)
{
    const CString sql = CString(_T("SELECT ")) + column +
                        _T(" AS setting FROM comparamsset WHERE comtype = ?1 AND parmname = ?2 AND ")
                        _T("SubComType = ?3 ORDER BY (gangjin_mode = ?4) DESC, id LIMIT 1");
    const CString sub = subComType.IsEmpty() ? CString(_T("0")) : subComType;
    CString value;
    QueryValue(Connection(CZvDataBase::Application), sql,
               {comType, parmName, _wtoi(sub), CSLComponentManager::Instance()->GetProjectGangJinMode()},
               _T("setting"), value);
    return value;
}

// The floor's height ("cg") and bottom elevation ("ldmbg"), mm: 1, or 0 without the floor.
int FloorLevels(int dataBase, int floorId, double& height, double& bottom)
{
    std::unique_ptr<CZVSQLTableCtrl> cursor =
        Query(Connection(dataBase), _T("SELECT cg, ldmbg FROM floor WHERE id = ?1"), {floorId});
    if (!cursor || !cursor->TableNextRow())
        return 0;
    cursor->GetAsDouble(_T("cg"), height);
    cursor->GetAsDouble(_T("ldmbg"), bottom);
    return 1;
}
} // namespace

CString CZvComParamsOpr::GetListData(int comType, const CString& parmName, const CString& subComType)
{
    return ParmSetting(_T("ListData"), comType, parmName, subComType);
}

CString CZvComParamsOpr::GetCheckReg(int comType, const CString& parmName, const CString& subComType)
{
    return ParmSetting(_T("CheckReg"), comType, parmName, subComType);
}

namespace
{
CString FloorDefaultList(LPCTSTR field)
{
    CString list;
    QueryValue(Connection(CZvDataBase::Project),
               _T("SELECT listdata FROM floor_defaultlist WHERE parmname = ?1 ORDER BY id LIMIT 1"), {field},
               _T("listdata"), list);
    return list;
}
} // namespace

CString CZvComParamsOpr::Getlcxz()
{
    return FloorDefaultList(_T("lcxz"));
}
CString CZvComParamsOpr::GetCG()
{
    return FloorDefaultList(_T("cg"));
}
CString CZvComParamsOpr::GetTQD()
{
    return FloorDefaultList(_T("tqd"));
}
CString CZvComParamsOpr::GetZDJ()
{
    return FloorDefaultList(_T("zdj"));
}
CString CZvComParamsOpr::GetSJDJ()
{
    return FloorDefaultList(_T("sjdj"));
}
CString CZvComParamsOpr::Getbhc()
{
    return FloorDefaultList(_T("bhc"));
}
CString CZvComParamsOpr::Getbfl()
{
    return FloorDefaultList(_T("bfl"));
}
CString CZvComParamsOpr::GetKZDJ()
{
    return FloorDefaultList(_T("kzdj"));
}
CString CZvComParamsOpr::GetGJLX()
{
    return FloorDefaultList(_T("gjlx"));
}
CString CZvComParamsOpr::GetJDFF()
{
    return FloorDefaultList(_T("jdff"));
}

int CProjectComponentsOpr::GetVectorID(int comId)
{
    CString value;
    QueryValue(Connection(CZvDataBase::Project),
               _T("SELECT parmvalue FROM comparmsset_comid WHERE comid = ?1 AND parmname = 'VectorID' ")
               _T("ORDER BY id LIMIT 1"),
               {comId}, _T("parmvalue"), value);
    return _wtoi(value);
}

int CZVTransSLTQD2GJTQD::CheckTQDIsOk(const CString& text)
{
    if (text.GetLength() != 3 || (text[0] != L'C' && text[0] != L'c') || !std::iswdigit(text[1]) ||
        !std::iswdigit(text[2]))
        return 0;
    const int grade = _wtoi(text.Mid(1));
    return grade >= 15 && grade <= 80 && grade % 5 == 0 ? 1 : 0;
}

int CAccessProject_FloorBGModeTable::GetFloor_ComTypeBGMode(int floorId, int comType, int& mode)
{
    return QueryValue(
        Connection(m_nDataBase),
        _T("SELECT bgmode FROM floor_bgmode WHERE floorid = ?1 AND comtype = ?2 ORDER BY id LIMIT 1"),
        {CurrentFloorIfNone(floorId), comType}, _T("bgmode"), mode);
}

int CProjectFloorOpr::GetFloorCg(int floorId)
{
    double height = 0, bottom = 0;
    FloorLevels(CZvDataBase::Project, CurrentFloorIfNone(floorId), height, bottom);
    return (int)height;
}

double CProjectFloorOpr::GetFloorLDMBG(int floorId)
{
    double height = 0, bottom = 0;
    FloorLevels(CZvDataBase::Project, CurrentFloorIfNone(floorId), height, bottom);
    return bottom;
}

int CAccessProject_FloorTable::GetFloorDingBg(int floorId, int mode, double& value)
{
    double height = 0, bottom = 0;
    if (!FloorLevels(m_nDataBase, CurrentFloorIfNone(floorId), height, bottom))
        return 0;
    value = mode == 1 ? bottom + height : height;
    return 1;
}

CString CComponentsContainer::TransShowParmValue(int comId, const CString& parmName, const CString& value)
{
    int floorId = 0;
    double height = 0, bottom = 0;
    if (!CSLComponentManager::Instance()->GetFloorId(comId, floorId) ||
        !FloorLevels(CZvDataBase::Project, floorId, height, bottom))
        return CString();
    if (value == _T("$cg"))
        return zvcommon::SimpleStr(height, 3);
    if (value == _T("$qzbwdingbg") || value == _T("$banding"))
        return zvcommon::SimpleStr(bottom + height, 3);
    if (value == _T("$qzbwdibg"))
        return zvcommon::SimpleStr(bottom, 3);
    return CString();
}

double CComponentsContainer::CalCgExp(const CString& text, int floorHeight)
{
    CStringArray terms, values;
    terms.Add(_T("$cg"));
    values.Add(_T("(") + zvcommon::CStr(floorHeight) + _T(")"));
    return zvcommon::Calc(zvcommon::ReplaceParm(text, terms, values));
}

CString CComponentsContainer::TransComParms_ParmValue(int comId, const CString& value)
{
    if (value.GetLength() < 2 || value[0] != L'$')
        return value;
    CString stored;
    if (!QueryValue(
            Connection(CZvDataBase::Project),
            _T("SELECT parmvalue FROM comparmsset_comid WHERE comid = ?1 AND parmname = ?2 COLLATE NOCASE ")
            _T("ORDER BY id LIMIT 1"),
            {comId, value.Mid(1)}, _T("parmvalue"), stored))
        return value;
    return stored;
}
