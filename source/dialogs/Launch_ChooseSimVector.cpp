// The launchers of the schematic gallery choosers.
#include "CDialog_ChooseSimVector.h"
#include "SL_UIFunction.h"
#include "TModalLauncher.h"

#include "LogicData/CProject_VectorParmsTable.h"

#include <memory>

namespace
{
std::unique_ptr<CProject_VectorParmsTable> ParmTable(const CString& xml)
{
    auto table = std::make_unique<CProject_VectorParmsTable>();
    table->InitFieldStr();
    table->LoadDataSetXMLBuf(xml, 1);
    return table;
}

// The table as the caller gets it back: the empty text for a table without rows.
CString TableXml(const NDataModelDataSet& table)
{
    CString xml;
    if (table.GetRowCount() > 0)
        table.SaveDataSetXMLBuf_NoDelete(xml);
    return xml;
}

int ChooseSimVector(int followTree, int comType, const CString& name, const CString* filter, int& vectorId,
                    CString& parmXml)
{
    std::unique_ptr<CProject_VectorParmsTable> table = ParmTable(parmXml);
    TModalLauncher<CDialog_ChooseSimVector> launcher;
    CDialog_ChooseSimVector& dlg = launcher.Dialog();
    dlg.SetParmTable(table.get());
    if (filter)
        dlg.SetFilter(*filter);
    dlg.SetParam(followTree, comType, name, vectorId);
    if (!launcher.Run())
        return 0;
    vectorId = dlg.GetVectorID();
    parmXml = TableXml(*table);
    return 1;
}
} // namespace

namespace SL_UIFunction
{
int GetChooseSimVector(int followTree, int comType, CString name, CString filter, int& vectorId,
                       CString& parmXml)
{
    return ChooseSimVector(followTree, comType, name, &filter, vectorId, parmXml);
}

int GetChooseSimVector(int followTree, int comType, CString name, int& vectorId, CString& parmXml)
{
    return ChooseSimVector(followTree, comType, name, nullptr, vectorId, parmXml);
}
} // namespace SL_UIFunction
