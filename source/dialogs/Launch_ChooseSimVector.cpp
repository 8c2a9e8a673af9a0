// The launchers of the schematic gallery choosers.
#include "CDialog_ChooseSimVector.h"
#include "CDialog_ChooseSimVectorExtra.h"
#include "SL_UIFunction.h"
#include "TModalLauncher.h"

#include "LogicData/CProject_VectorParmsTable.h"

#include <memory>

namespace
{
// Both plain overloads end here. A null filter means SetFilter is never called, while an empty
// filter is still passed on. vectorId and parmXml preset the dialog and are assigned here only
// after OK.
int ChooseSimVector(int followTree, int comType, const CString& name, const CString* filter, int& vectorId,
                    CString& parmXml)
{
    // Declared before the launcher and so destroyed after it: the dialog is given a bare pointer
    // to this table.
    std::unique_ptr<CProject_VectorParmsTable> table = DiagramChooser::ParmTable(parmXml);
    TModalLauncher<CDialog_ChooseSimVector> launcher;
    CDialog_ChooseSimVector& dlg = launcher.Dialog();
    dlg.SetParmTable(table.get());
    if (filter)
        dlg.SetFilter(*filter);
    dlg.SetParam(followTree, comType, name, vectorId);
    if (!launcher.Run())
        return 0;
    vectorId = dlg.GetVectorID();
    parmXml = DiagramChooser::TableXml(*table);
    return 1;
}
} // namespace

namespace SL_UIFunction
{
int GetChooseSimVector(int followTree, int comType, CString name, CString filter, int& vectorId,
                       CString& parmXml)
{
    // The pointer is to this function's own copy of the filter, which lives until the modal run is
    // over.
    return ChooseSimVector(followTree, comType, name, &filter, vectorId, parmXml);
}

int GetChooseSimVector(int followTree, int comType, CString name, int& vectorId, CString& parmXml)
{
    return ChooseSimVector(followTree, comType, name, nullptr, vectorId, parmXml);
}

int GetChooseSimVector_Extra(int followTree, int comType, CString name, int& vectorId, CString& parmXml)
{
    std::unique_ptr<CProject_VectorParmsTable> table = DiagramChooser::ParmTable(parmXml);
    TModalLauncher<CDialog_ChooseSimVectorExtra> launcher;
    CDialog_ChooseSimVectorExtra& dlg = launcher.Dialog();
    dlg.SetParmTable(table.get());
    dlg.SetParam(followTree, comType, name, vectorId);
    if (!launcher.Run())
        return 0;
    vectorId = dlg.GetVectorID();
    // Must come before the save below: the id is returned separately, but the options reach the
    // caller only as rows of the table.
    dlg.WriteOptions(table.get());
    // the option rows are there now, so the table comes back whole
    CString xml;
    table->SaveDataSetXMLBuf_NoDelete(xml);
    parmXml = xml;
    return 1;
}
} // namespace SL_UIFunction
