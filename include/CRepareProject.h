#pragma once
// The project repair and upgrade passes that the application's other modules run over an
// open project: node-diagram settings that no longer resolve fall back to the system
// default, the special-schematic texts and the rebar notes are computed again, and the
// library node ids of the stored quota and bill items are looked up again in the
// project's quota and bill libraries. Each pass stands alone; components with ids up to
// 101 are never touched.
//
// A pass that connects a library (slot 3 or 4) because the slot did not hold the
// project's own leaves the slot disconnected when it ends. A library the project names
// with no plain file name, one that is missing or does not connect, and one without rows
// change nothing: the pass logs it and ends. The slot stays as it was unless the pass
// had connected the library, which it then lets go.
#include "TZvSingleton.h"
#include "MFC/Afx.h"

#include <map>

class CVectorViewParm_Parms;

class CRepareProject : public TZvSingleton<CRepareProject>
{
    friend class TZvSingleton<CRepareProject>;

public:
    // The component's node-diagram settings (parameter rows of input mode 6): a diagram
    // that still exists keeps its value and gets its parameters' XML refreshed; one that
    // is gone takes the system default of the same sub-type and name. 0 when the
    // component has no calculation settings, else 1.
    int UpdateGJ_JSSZ_JDT(int comType, int comId);
    // The special-schematic texts of the types 403, 505, 508, 806 and 807, into their
    // "VectorID" rows.
    void UpdateLouTi();
    // The rebar notes of every component whose type has them, summed from its section.
    void UpdateJmDiagram();
    // The quota items' node ids: their quota's id in the quota library, or -1.
    void UpdateRationRow();
    // In bill mode, the bill items' node ids: the bill's node in the bill library's rule
    // index, or CAccessQDData_RuleIndex_mTable::m_strCusNodeID.
    void UpdateNodeId();

protected:
    CRepareProject();
    virtual ~CRepareProject();
    CRepareProject(const CRepareProject&) {}
    CRepareProject& operator=(const CRepareProject&) { return *this; }

private:
    // The number of parameter rows of the stored rebar schematic, cached by id.
    int GetVectorCount(const int& vectorId);

    std::map<int, int> m_mapVectorCount;
    CVectorViewParm_Parms* m_pVectorView = nullptr;
};
