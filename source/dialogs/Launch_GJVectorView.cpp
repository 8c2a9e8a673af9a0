// The launcher of the component schematic viewer.
#include "CDialog_GJVectorView.h"
#include "SL_UIFunction.h"
#include "TModalLauncher.h"

#include "ProjectDataService/CSLComponentManager.h"

namespace SL_UIFunction
{
int ShowCurComIDVector(int comId, int& chosenComId)
{
    TModalLauncher<CDialog_GJVectorView> launcher;
    CDialog_GJVectorView& dlg = launcher.Dialog();
    dlg.SetComInfo(CSLComponentManager::Instance()->GetComType(comId), comId);
    if (!launcher.Run())
        return 0;
    chosenComId = dlg.GetSelComID();
    // A negative id after OK counts as no choice: the result is 0 although chosenComId has already
    // been overwritten, so test the return value first.
    return chosenComId >= 0 ? 1 : 0;
}
} // namespace SL_UIFunction
