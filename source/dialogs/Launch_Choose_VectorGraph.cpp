// The launcher of the schematic parameter chooser.
#include "CDialog_Choose_VectorGraph.h"
#include "SL_UIFunction.h"
#include "TModalLauncher.h"

namespace SL_UIFunction
{
// The second argument is ignored. vectorId and parmXml go in as presets, and GetResult fills them
// only after OK.
int GetChoose_VectorGraph(int comType, int, CString name, int& vectorId, CString& parmXml)
{
    TModalLauncher<CDialog_Choose_VectorGraph> launcher;
    CDialog_Choose_VectorGraph& dlg = launcher.Dialog();
    dlg.SetParam(comType, name, vectorId, parmXml);
    if (!launcher.Run())
        return 0;
    dlg.GetResult(vectorId, parmXml);
    return 1;
}
} // namespace SL_UIFunction
