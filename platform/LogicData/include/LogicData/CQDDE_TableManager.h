#pragma once
// What the bill and quota rule managers share: one rule table held in memory.
#include "MFC/Afx.h"

#include <memory>

class NDataModelDataSet;

class CQDDE_TableManager
{
public:
    CQDDE_TableManager();
    virtual ~CQDDE_TableManager();
    CQDDE_TableManager(const CQDDE_TableManager&) = delete;
    CQDDE_TableManager& operator=(const CQDDE_TableManager&) = delete;

    // Loads the rule table: from xml (data-set XML) when it is not empty, else from the
    // table of that name in the system data (connection 1). 1 loaded; 0 when the source
    // cannot be read, and then the manager holds an empty table.
    int LoadXML(const CString& tableName, const CString& xml);
    // The table the manager holds, owned by it: valid while the manager lives.
    NDataModelDataSet* GetDataSet() { return m_pDataSet.get(); }

private:
    std::unique_ptr<NDataModelDataSet> m_pDataSet;
};
