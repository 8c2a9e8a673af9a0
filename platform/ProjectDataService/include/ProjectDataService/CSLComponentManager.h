#pragma once
// CSLComponentManager: the open project's current floor and current component, and
// component lookups by id. A singleton (Instance / Release), UI thread.
//
// The current floor and component belong to one connection of the project: after the
// project is closed or another is connected they read as none again.
#include "MFC/Afx.h"
#include "ProjectDataService/ProjectDataServiceDef.h"

#include <map>
#include <memory>

class CComponentInfo;
class CProject_VectorParmsTable;
class CZVVectorEntityInfo;
class NDataModelDataSet;

class CSLComponentManager
{
public:
    static CSLComponentManager* Instance();
    static void Release();

    // The current floor, FLOOR_ID_NONE when there is none.
    int GetCurFloorID();
    // 1 when the floor is now current: it exists in the open project, or is
    // FLOOR_ID_NONE (no current floor). 0, and nothing changes, for any other id.
    int SetCurFloorID(int floorId);
    // The current component, 0 when there is none.
    int GetCurComID();
    // 1 when the component is now current (it exists, or comId is 0 for none), else 0.
    int SetCurComID(int comId);

    // The component's type; 0 when the project has no such component.
    int GetComType(int comId);
    // 1 and the component's floor (name), or 0 and the reference untouched.
    int GetFloorId(int comId, int& floorId);
    int GetComName(int comId, CString& name);
    CString GetComName(int comId); // "" when there is none
    // The component as the project holds it now, kept by the manager (the caller does not
    // delete it): each call reads the component again into the same object, which lives
    // as long as the manager. Null when the project has no such component.
    const CComponentInfo* GetComponentInfo_const(int comId);

    // The entity description of the component's schematic, kept by the manager as
    // GetComponentInfo_const keeps its objects: the schematic is the one the component's
    // "VectorID" parameter names (the last such row), or, while the component has no such
    // row stored (during its insertion), the one its schematic parameter rows belong to.
    // The description is the project's for own-drawn schematics and the catalogue's for
    // the others. Null when there is no component, no schematic, or no readable description.
    CZVVectorEntityInfo* GetVectorEntityInfo(int comId);

    // ---- parameter sets ----
    // The component's parameter set as a new CSysComParamsSetTable (LogicData) that the
    // caller deletes, its rows in the set's order (a new component has none yet): 1; or 0
    // and null when there is no such component or its parameter rows cannot be read.
    int GetComParmDataSet(int comId, NDataModelDataSet*& set);
    // Replaces the component's parameter rows by the set's rows, in their order, all or
    // nothing. Cells are taken by field name; "id" is not taken (rows get ids of their
    // own). 1 stored; 0 for a null set, no such component, or a failed write.
    int SetComParmDataSet(int comId, NDataModelDataSet* set);
    // Fills the set with the system defaults of the type for the project's rebar mode
    // (system data, connection 1): every default row whose sub-type and name the set
    // lacks is appended in the defaults' order; rows the set has keep their values. The
    // floor is taken for floor-dependent defaults, of which the system data has none.
    // 1 done; 0 for a null set or without the system data.
    int SetDefaultComParmValue(int comId, int comType, int floorId, NDataModelDataSet* set);
    // The system default parameter set of the type for the project's rebar mode, as a new
    // CSysComParamsSetTable that the caller deletes (without rows for a type that has no
    // defaults): 1; 0 and null without the system data.
    int GetComParmsDataSet_ComType(int comType, NDataModelDataSet*& set);
    // The component's schematic parameter set as a new CProject_VectorParmsTable
    // (LogicData) that the caller deletes, its rows in stored order: 1; or 0 and null when
    // there is no such component or its rows cannot be read.
    int GetVectorParmDataSet(int comId, CProject_VectorParmsTable*& set);
    // Replaces the component's schematic parameter rows by the set's rows, as
    // SetComParmDataSet does, with the fields of CProject_VectorParmsTable.
    int SetVectorParmDataSet(int comId, NDataModelDataSet* set);
    // The component's schematic parameter of that name (its first row): 1 and value; 0
    // and value untouched without the component or the row.
    int GetVectorParmValue(int comId, const CString& name, CString& value);
    // Stores the value into the component's schematic parameter of that name (its first
    // row; a row is added when it has none): 1; 0 without the component or when the
    // write fails.
    int SetVectorParm(int comId, const CString& name, const CString& value);

    // ---- the project ----
    // Every write reaches the project database when it is made; saving checks that the
    // project is open and has no transaction still pending, so that the file on disk
    // holds everything. 1 saved, 0 no project or a transaction is open.
    int SaveProject();
    // The project's rebar mode (the project setting ProjectGangJinModeParm), 0 when unset.
    int GetProjectGangJinMode();
    static constexpr LPCTSTR ProjectGangJinModeParm = _T("GangJinMode");
    // Nonzero when the project follows an edition of the rebar code later than 03G (the
    // project setting ProjectCodeEditionParm: "03G", "11G", ...; 03G when unset).
    int IsGreaterThan03G();
    static constexpr LPCTSTR ProjectCodeEditionParm = _T("GJCodeEdition");

private:
    CSLComponentManager();
    ~CSLComponentManager();
    CSLComponentManager(const CSLComponentManager&) = delete;
    CSLComponentManager& operator=(const CSLComponentManager&) = delete;

    void ForgetStale(); // clears the current floor and component of an earlier connection

    int m_nCurFloorID = FLOOR_ID_NONE;
    int m_nCurComID = 0;
    unsigned m_nConnectSerial = 0; // the connection of the project they belong to
    std::map<int, std::unique_ptr<CComponentInfo>> m_infos;
    std::map<int, std::unique_ptr<CZVVectorEntityInfo>> m_vectorInfos;
    static CSLComponentManager* m_pInstance;
};
