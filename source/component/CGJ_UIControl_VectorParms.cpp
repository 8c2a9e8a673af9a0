// Schematic parameters read from the schematic store through the service's view.
#include "CGJ_UIControl.h"

#include "CVectorViewParm_SLParms.h"

#include "ComponentService/CZVUI_Context.h"
#include "LogicData/CProject_VectorParmsTable.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CProject_ManageVectorGraph.h"
#include "ProjectDataService/CSLComponentManager.h"

#include <memory>

int CGJ_UIControl::LoadVectorOfRun(int vectorId)
{
    void* image = nullptr;
    long length = 0;
    const int runMode = CZVUI_Context::Instance()->GetSoftRunMode();
    if (runMode == 0)
    {
        int twin = 0;
        if (CProject_ManageVectorGraph::GetGraphicsVector(vectorId, twin))
            CProject_ManageVectorGraph::GetGJVectorData(twin, image, length);
        else
            CProject_ManageVectorGraph::GetSLVectorData(vectorId, image, length);
    }
    else if (runMode == 1)
        CProject_ManageVectorGraph::GetGJVectorData(vectorId, image, length);

    // Without an image the view is emptied, so that the schematic it held before never
    // passes for this one.
    m_pVectorView->GetDocument()->Reset();
    int loaded = 0;
    if (length > 0 && m_pVectorView->LoadFile(image, length))
    {
        CString id;
        id.Format(_T("%d"), vectorId);
        m_pVectorView->SetValue(id);
        loaded = 1;
    }
    delete[] static_cast<BYTE*>(image);
    return loaded;
}

int CGJ_UIControl::UpdataVectorParms(int comId, int vectorId)
{
    CProject_VectorParmsTable* raw = nullptr;
    CAccessProject_ComponentsTable().GetVectorParmDataSet(comId, raw);
    std::unique_ptr<CProject_VectorParmsTable> table(raw);
    if (!LoadVectorOfRun(vectorId))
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
    if (LoadVectorOfRun(vectorId))
        m_pVectorView->GetVectorDataSet_GraphSL(table.get());
    return table.release();
}
