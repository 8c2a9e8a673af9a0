// The launcher of the column node-diagram chooser.
#include "CDialog_ZhuBJJD_11G.h"
#include "SL_UIFunction.h"
#include "TModalLauncher.h"

#include "LogicData/CProject_VectorParmsTable.h"

#include <memory>

namespace SL_UIFunction
{
int GetChooseSimVector_11GZhu(int comType, CString name, int& vectorId, CString& parmXml)
{
    // Has to outlive the dialog, which gets a bare pointer to it, so it is declared ahead of the
    // launcher. After OK the same table is written out as parmXml.
    std::unique_ptr<CProject_VectorParmsTable> table = DiagramChooser::ParmTable(parmXml);
    TModalLauncher<CDialog_ZhuBJJD_11G> launcher;
    CDialog_ZhuBJJD_11G& dlg = launcher.Dialog();
    dlg.SetParam(comType, name, vectorId, table.get());
    if (!launcher.Run())
        return 0;
    vectorId = dlg.GetVectorID();
    parmXml = DiagramChooser::TableXml(*table);
    return 1;
}
} // namespace SL_UIFunction
