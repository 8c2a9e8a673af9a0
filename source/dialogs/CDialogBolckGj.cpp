/*
 * Shows the dialog template as it stands, with no message handlers and no bound controls of its
 * own.
 */
#include "CDialogBolckGj.h"
#include "resource.h"

IMPLEMENT_DYNAMIC(CDialogBolckGj, CDialog)

BEGIN_MESSAGE_MAP(CDialogBolckGj, CDialog)
END_MESSAGE_MAP()

CDialogBolckGj::CDialogBolckGj(CWnd* parent) : CDialog(IDD_DIALOG_BLOCKGJ, parent) {}

CDialogBolckGj::~CDialogBolckGj() = default;

void CDialogBolckGj::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
}
