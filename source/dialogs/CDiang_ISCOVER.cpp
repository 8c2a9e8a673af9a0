/*
 * Shows a modal question with no data to exchange; CreatDialog passes the launcher's result back
 * to its caller.
 */
#include "CDiang_ISCOVER.h"
#include "SL_UIFunction.h"
#include "TModalLauncher.h"
#include "resource.h"

CDiang_ISCOVER::CDiang_ISCOVER(CWnd* parent) : CDialog(IDD_DIALOG_ISCOVER, parent) {}

CDiang_ISCOVER::~CDiang_ISCOVER() = default;

void CDiang_ISCOVER::DoDataExchange(CDataExchange*) {}

namespace SL_UIFunction
{
int CreatDialog()
{
    TModalLauncher<CDiang_ISCOVER> launcher;
    return launcher.Run();
}
} // namespace SL_UIFunction
