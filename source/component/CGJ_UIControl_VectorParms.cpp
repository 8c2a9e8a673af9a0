// Schematic parameters read from the schematic store through the service's view.
#include "CGJ_UIControl.h"

#include "CVectorViewParm_SLParms.h"

#include "LogicData/CProject_VectorParmsTable.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CSLComponentManager.h"

#include <memory>

namespace
{
CString IdText(int vectorId)
{
    CString id;
    id.Format(_T("%d"), vectorId);
    return id;
}
} // namespace

int CGJ_UIControl::UpdataVectorParms(int comId, int vectorId)
{
    CProject_VectorParmsTable* raw = nullptr;
    CAccessProject_ComponentsTable().GetVectorParmDataSet(comId, raw);
    std::unique_ptr<CProject_VectorParmsTable> table(raw);
    if (!LoadVectorByRunMode(vectorId, IdText(vectorId)))
        return 0;
    if (table)
    {
        m_pVectorView->GetVectorDataSet_GraphSL(table.get());
        CSLComponentManager::Instance()->SetVectorParmDataSet(comId, table.get());
    }
    return 1;
}

CProject_VectorParmsTable* CGJ_UIControl::GetVectorParmsTable(int vectorId)
{
    auto table = std::make_unique<CProject_VectorParmsTable>();
    table->InitFieldStr();
    if (LoadVectorByRunMode(vectorId, IdText(vectorId)))
        m_pVectorView->GetVectorDataSet_GraphSL(table.get());
    return table.release();
}
