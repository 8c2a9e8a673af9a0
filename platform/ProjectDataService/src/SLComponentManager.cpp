/*
 * Keeps the current floor and component of the open project and answers questions about components
 * from its tables. Each current id holds for the project connection whose serial was noted when it
 * was set; the getters and setters drop both once that serial differs. Names, types and floors are
 * read from the database at each call. For a schematic, the manager finds the component's vector
 * id, loads the description from the project or the system data, and replaces names in its section
 * coordinates by the component's numeric values.
 */
#include "ProjectDataService/CSLComponentManager.h"

#include "LogicData/CComParmsSet_ParmName.h"
#include "LogicData/CZVVectorEntityInfo.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_FloorTable.h"
#include "ProjectDataService/CAccessProject_ProjectInfoTable.h"
#include "ProjectDataService/CComponentInfo.h"
#include "ProjectDataService/CProject_ManageVectorGraph.h"
#include "SysDataService/CAccessSysData_VectorGraphTable.h"
#include "SysDataService/CConnectManager.h"
#include "TableAccess.h"

#include <cwctype>
#include <map>

using namespace ProjectDataServiceDetail;

CSLComponentManager* CSLComponentManager::m_pInstance = nullptr;

CSLComponentManager::CSLComponentManager() = default;
// Defaulted here, where the included headers make the record types complete, as deleting them
// through unique_ptr requires.
CSLComponentManager::~CSLComponentManager() = default;

CSLComponentManager* CSLComponentManager::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CSLComponentManager;
    return m_pInstance;
}

void CSLComponentManager::Release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

// Both ids are dropped together when the project connection is no longer the one they were set on,
// since the same number could mean another row there. The noted serial is left alone; a successful
// setter renews it.
void CSLComponentManager::ForgetStale()
{
    if (CConnectManager::Instance()->GetConnectSerial(CZvDataBase::Project) != m_nConnectSerial)
    {
        m_nCurFloorID = FLOOR_ID_NONE;
        m_nCurComID = 0;
    }
}

int CSLComponentManager::GetCurFloorID()
{
    ForgetStale();
    return m_nCurFloorID;
}

int CSLComponentManager::SetCurFloorID(int floorId)
{
    // Must come before the new serial is noted below. Otherwise a component id left from the
    // former connection would look current as soon as a floor is set on the new one.
    ForgetStale();
    if (floorId != FLOOR_ID_NONE && !CAccessProject_FloorTable().HasFloor(floorId))
        return 0;
    m_nCurFloorID = floorId;
    m_nConnectSerial = CConnectManager::Instance()->GetConnectSerial(CZvDataBase::Project);
    return 1;
}

int CSLComponentManager::GetCurComID()
{
    ForgetStale();
    return m_nCurComID;
}

int CSLComponentManager::SetCurComID(int comId)
{
    ForgetStale();
    // 0 clears the choice and needs no lookup; any other id must belong to a component with a
    // positive type.
    if (comId != 0 && GetComType(comId) <= 0)
        return 0;
    m_nCurComID = comId;
    m_nConnectSerial = CConnectManager::Instance()->GetConnectSerial(CZvDataBase::Project);
    return 1;
}

int CSLComponentManager::GetComType(int comId)
{
    int type = 0, floor = 0;
    CString name;
    return CAccessProject_ComponentsTable().GetComponentInfo(comId, type, floor, name) ? type : 0;
}

// Returns 0 and leaves floorId as it was when the component cannot be read, because the lookup
// fills locals first.
int CSLComponentManager::GetFloorId(int comId, int& floorId)
{
    int type = 0, floor = 0;
    CString name;
    if (!CAccessProject_ComponentsTable().GetComponentInfo(comId, type, floor, name))
        return 0;
    floorId = floor;
    return 1;
}

int CSLComponentManager::GetComName(int comId, CString& name)
{
    int type = 0, floor = 0;
    CString read;
    if (!CAccessProject_ComponentsTable().GetComponentInfo(comId, type, floor, read))
        return 0;
    name = read;
    return 1;
}

// An unknown component gives an empty name, as the other overload does not touch its output on
// failure.
CString CSLComponentManager::GetComName(int comId)
{
    CString name;
    GetComName(comId, name);
    return name;
}

const CComponentInfo* CSLComponentManager::GetComponentInfo_const(int comId)
{
    int type = 0, floor = 0;
    CString name;
    if (!CAccessProject_ComponentsTable().GetComponentInfo(comId, type, floor, name))
        return nullptr;
    // One record per component is kept and refilled, so a pointer returned earlier for the same id
    // shows the new values. The map owns it; callers must not delete it.
    std::unique_ptr<CComponentInfo>& info = m_infos[comId];
    if (!info)
        info = std::make_unique<CComponentInfo>();
    info->m_nComID = comId;
    info->m_nComType = type;
    info->m_nFloorID = floor;
    info->m_strComName = name;
    return info.get();
}

namespace
{
// The quantity schematic whose description the component takes: 1 and its id, else 0.
int ComponentVectorID(int comId, int& vectorId)
{
    CConnect_sqlite* connection = Connection(CZvDataBase::Project);
    CString text;
    // The insertion reads the parameter rows in order, a later "VectorID" row over an
    // earlier, and never takes a node-diagram row for one.
    if (QueryValue(connection,
                   _T("SELECT parmvalue FROM comparmsset_comid WHERE comid = ?1 AND parmname = ?2 AND ")
                   _T("InputMode <> 6 ORDER BY id DESC LIMIT 1"),
                   {comId, CComParmsSet_ParmName::VectorID}, _T("parmvalue"), text))
    {
        // A "VectorID" row decides alone: if its text converts to 0 or less the result is 0,
        // without falling back to the schematic values below.
        vectorId = _wtoi(text);
        return vectorId > 0 ? 1 : 0;
    }
    int id = 0;
    if (!QueryValue(connection,
                    _T("SELECT vectorid FROM vectorparms_comid WHERE comid = ?1 ORDER BY id LIMIT 1"),
                    {comId}, _T("vectorid"), id) ||
        id <= 0)
        return 0;
    // The rows may belong to the rebar twin, which has no description of its own.
    vectorId = CProject_ManageVectorGraph::GJVectorID2SLVectorID(id);
    return 1;
}

// The component's numeric schematic values by name: what the coordinate expressions of
// its schematic's description stand for.
std::map<CString, CString> NumericVectorValues(int comId)
{
    std::map<CString, CString> values;
    std::unique_ptr<CZVSQLTableCtrl> cursor =
        Query(Connection(CZvDataBase::Project),
              _T("SELECT parmname, parmvalue FROM vectorparms_comid WHERE comid = ?1 ORDER BY id"), {comId});
    while (cursor && cursor->TableNextRow())
    {
        CString name, value;
        cursor->GetAsString(_T("parmname"), name);
        cursor->GetAsString(_T("parmvalue"), value);
        wchar_t* end = nullptr;
        value.Trim();
        // An empty text has to be skipped here, because wcstod would stop at its terminating zero
        // and it would pass as a number. For a repeated name the first numeric row wins; an
        // earlier non-numeric one does not block it.
        if (value.IsEmpty() || values.count(name))
            continue;
        // The number must use up the whole text: "300" is kept, while "300*2" stops at the "*" and
        // is left out.
        std::wcstod(value.GetString(), &end);
        if (end && *end == 0)
            values.emplace(name, value);
    }
    return values;
}

// The expression with every name of a value put in as that value; "N" stays, the count
// of a repeated edge group that is put in later.
CString PutIn(const CString& expression, const std::map<CString, CString>& values)
{
    // With B = 300, "B/2+H" becomes "(300)/2+H" when H has no value. The parentheses keep signs
    // right: "A-B" with B = -50 gives "A-(-50)". A name is taken at its full length, so "B1" is
    // looked up as "B1" and not as B followed by 1.
    CString out;
    const int n = expression.GetLength();
    for (int i = 0; i < n;)
    {
        const wchar_t c = expression[i];
        if (!(std::iswalpha(c) || c == L'_'))
        {
            out += c;
            ++i;
            continue;
        }
        int j = i + 1;
        while (j < n && (std::iswalnum(expression[j]) || expression[j] == L'_'))
            ++j;
        const CString name = expression.Mid(i, j - i);
        const auto found = name == _T("N") ? values.end() : values.find(name);
        out += found == values.end() ? name : _T("(") + found->second + _T(")");
        i = j;
    }
    return out;
}

CZVVectorEntityInfo_Pt* PutIn(const CZVVectorEntityInfo_Pt* pt, const std::map<CString, CString>& values)
{
    // A missing point stays missing in the copy; otherwise the result is a new object for the
    // receiver to own.
    if (!pt)
        return nullptr;
    return new CZVVectorEntityInfo_Pt(PutIn(pt->GetPtX(), values), PutIn(pt->GetPtY(), values),
                                      PutIn(pt->GetPtZ(), values));
}

// A copy of the edge with the values put in; null for a kind that carries no expression.
CZVVectorEntityInfo_Bian* PutIn(CZVVectorEntityInfo_Bian* edge, const std::map<CString, CString>& values)
{
    if (auto* line = dynamic_cast<CZVVectorEntityInfo_Line*>(edge))
        return new CZVVectorEntityInfo_Line(PutIn(line->GetPtStart(), values),
                                            PutIn(line->GetPtEnd(), values));
    if (auto* circle = dynamic_cast<CZVVectorEntityInfo_Clrcle*>(edge))
        return new CZVVectorEntityInfo_Clrcle(PutIn(circle->GetPtCenter(), values),
                                              PutIn(circle->GetPtVer(), values),
                                              PutIn(circle->GetRadio(), values));
    if (auto* arc = dynamic_cast<CZVVectorEntityInfo_ArcDD*>(edge))
        return new CZVVectorEntityInfo_ArcDD(PutIn(arc->GetPtStart(), values),
                                             PutIn(arc->GetPtHigh(), values), PutIn(arc->GetPtEnd(), values));
    if (auto* group = dynamic_cast<CZVVectorEntityInfo_XHNBian*>(edge))
    {
        auto* copy = new CZVVectorEntityInfo_XHNBian;
        for (INT_PTR k = 0; k < group->GetBianPtArr()->GetSize(); ++k)
            copy->AddPoint(PutIn(group->GetBianPtArr()->GetAt(k), values));
        // Bulges are carried over as they are; values are put into the points alone.
        for (INT_PTR k = 0; k < group->GetBianBugleArr()->GetSize(); ++k)
            copy->AddBulge(group->GetBianBugleArr()->GetAt(k));
        return copy;
    }
    return nullptr;
}

// The section's coordinates in the component's values, so that its outline has the
// component's sizes.
void PutInComponentValues(CZVVectorEntityInfo& info, int comId)
{
    CArray<CZVVectorEntityInfo_SimEnt*>* entries = info.GetVectorDrawInfo();
    const std::map<CString, CString> values = NumericVectorValues(comId);
    if (!entries || values.empty())
        return;
    for (CZVVectorEntityInfo_SimEnt* entry : *entries)
    {
        auto* section = dynamic_cast<CZVVectorEntityInfo_JM*>(entry);
        if (!section)
            continue;
        CArray<CZVVectorEntityInfo_Bian*>* edges = section->GetBianArr();
        for (INT_PTR k = 0; k < edges->GetSize(); ++k)
            if (CZVVectorEntityInfo_Bian* copy = PutIn(edges->GetAt(k), values))
            {
                // The old edge goes after its copy is finished, since the copy is built from its
                // expressions. Where no copy was made, the original edge stays in the array.
                delete edges->GetAt(k);
                edges->SetAt(k, copy);
            }
    }
}
} // namespace

// Returns the component's schematic description with its values put in, or null when it has no
// vector id or the description cannot be read. The result belongs to m_vectorInfos, and a later
// call for the same component refills the same object.
CZVVectorEntityInfo* CSLComponentManager::GetVectorEntityInfo(int comId)
{
    int vectorId = 0;
    if (!ComponentVectorID(comId, vectorId))
        return nullptr;
    void* bytes = nullptr;
    long length = 0;
    // Ids from the base upwards are the project's own schematics; lower ones are looked up in the
    // system data.
    if (vectorId >= OWN_VECTOR_ID_BASE)
    {
        std::unique_ptr<CZVSQLTableCtrl> cursor =
            Query(Connection(CZvDataBase::Project),
                  _T("SELECT vectorinfo FROM vectorgraph WHERE vectorid = ?1"), {vectorId});
        BYTE* data = nullptr;
        int size = 0;
        if (cursor && cursor->TableNextRow() && cursor->GetAsBlob(_T("vectorinfo"), data, size))
        {
            bytes = data;
            length = size;
        }
        else
            delete[] data;
    }
    else
        CAccessSysData_VectorGraphTable().GetVectorInfo_VectorID(vectorId, bytes, length);
    std::unique_ptr<CZVVectorEntityInfo>& info = m_vectorInfos[comId];
    if (!info)
        info = std::make_unique<CZVVectorEntityInfo>();
    const int read = info->ReadFromBuffer(static_cast<const unsigned char*>(bytes), length);
    // Both sources leave a byte array to be freed here, and it is released before the result is
    // tested so that a failed read frees it too.
    delete[] static_cast<BYTE*>(bytes);
    if (!read)
        return nullptr;
    // Comes after the read because it overwrites the expressions with numbers. Each call starts
    // again from the stored description, so changed component values take effect.
    PutInComponentValues(*info, comId);
    return info.get();
}

// _wtoi reads the leading digits: "11G" gives 11 and the result 1, "03G" gives 3 and the result 0.
// A project without a stored edition also gives 0.
int CSLComponentManager::IsGreaterThan03G()
{
    CString edition;
    if (!CAccessProject_ProjectInfoTable().GetProjectInfo_ParmValue(ProjectCodeEditionParm, edition))
        return 0;
    // Editions are named by their year: "03G", "11G", "16G".
    return _wtoi(edition) > 3 ? 1 : 0;
}
