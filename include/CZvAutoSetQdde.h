#pragma once
// The automatic bill and quota assignment: every component of the open project gets a copy
// of the bill/quota rows of the construction-method base's template component of its type
// (CZfBaseOpr). A component of the families 1xx and 2xx whose section is special-shaped
// gets the rows of the type's special-shaped variant (the base's template of type x 1000)
// when that variant has a bill or quota item. InsertComponent adds to the base a template
// row for every type of the application's type list that it lacks.
//
// The object keeps the base's template component of each type (the map, filled at the
// start of every run and never cleared). Connection 8 is connected only during
// SetQdde(..., 0), and disconnected before it returns however it ends; with noConnect
// nonzero, and for InsertComponent and GetComTypeComIdMap, the caller has it connected to
// the base.
#include "MFC/Afx.h"

#include <map>
#include <set>

class NDataModelDataSet;

class CZvAutoSetQdde
{
public:
    CZvAutoSetQdde();
    CZvAutoSetQdde(const CZvAutoSetQdde& other);
    CZvAutoSetQdde& operator=(const CZvAutoSetQdde& other);
    virtual ~CZvAutoSetQdde();

    // The project folder + "\project.zvzf".
    static CString GetZfBasePath();
    // For every row of the base's components table, in row order: map[comtype] = id (a
    // later row of a type overwrites an earlier one); the map is not cleared first.
    static void GetComTypeComIdMap(std::map<int, int>& comTypeComId);

    // Every floor and component type of the project.
    int SetQdde(int noConnect);
    // The types in their order, each over the floors in their order; types without a
    // template in the base are passed over. One project transaction holds the whole run.
    // 1 done; 0 when the base cannot be opened, there is no open project or a read or write
    // failed (logged), and then no component changed.
    int SetQdde(const CUIntArray& floorIds, const CUIntArray& comTypes, int noConnect);
    // Adds the missing types to the base, each with its special-shaped variant for the
    // families 1xx and 2xx: 1 done (also when nothing was missing), 0 failed (nothing added).
    int InsertComponent();

protected:
    // One floor and type: 1 done (also for a type without a template), 0 when a read or a
    // write failed.
    int SetQdde(int floorId, int comType);
    // 1 at the first row of the set that is a bill or quota item, else 0 (also for null).
    int HasQddeInfo(NDataModelDataSet* set);
    void InitMap();
    void GetFloorComType(CUIntArray& floorIds, CUIntArray& comTypes);
    void GetNotInComType(CUIntArray& comTypes);
    void GetExternComType(std::set<int>& comTypes);
    void GetProjectComType(CUIntArray& comTypes);

    std::map<int, int> m_mapComTypeComId;
};
