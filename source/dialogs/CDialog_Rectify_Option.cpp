/*
 * Shows a bit mask of tidy passes as check boxes and builds the mask again on OK. SetOptions has
 * to come before DoModal, as OnInitDialog ticks the boxes from the mask, and GetOptions gives the
 * result afterwards. The table of bits and control ids drives loading, select all, select none and
 * OK alike, so a box missing from it would be ignored by all of them.
 */
#include "CDialog_Rectify_Option.h"
#include "CDialog_Choose_Floor_Rectify.h"
#include "resource.h"

namespace
{
struct OptionBox
{
    int bit;
    int id;
};
// Bit order; the ids are the template's.
constexpr OptionBox kOptionBoxes[] = {
    {RECTIFY_CLEAR_SHORT, IDC_CHECK_RECTIFY_CLEARSHORT},
    {RECTIFY_REBUILD_ATTACH, IDC_CHECK_RECTIFY_ATTACH},
    {RECTIFY_MATCH_GRAPHICS, IDC_CHECK_RECTIFY_MATCH},
    {RECTIFY_CORNERS, IDC_CHECK_RECTIFY_CORNERS},
    {RECTIFY_AXIS_GRID, IDC_CHECK_RECTIFY_AXIS},
    {RECTIFY_DELETE_DUPLICATE, IDC_CHECK_RECTIFY_DUPLICATE},
};
} // namespace

IMPLEMENT_DYNAMIC(CDialog_Rectify_Option, CAcUiDialog)

BEGIN_MESSAGE_MAP(CDialog_Rectify_Option, CAcUiDialog)
ON_BN_CLICKED(IDC_BUTTON_RECTIFY_ALL, OnSelectAll)
ON_BN_CLICKED(IDC_BUTTON_RECTIFY_NONE, OnSelectNone)
ON_BN_CLICKED(IDOK, OnBnClickedOk)
END_MESSAGE_MAP()

CDialog_Rectify_Option::CDialog_Rectify_Option(CWnd* parent) : CAcUiDialog(IDD_DIALOG_RECTIFY_OPTION, parent)
{
}

CDialog_Rectify_Option::~CDialog_Rectify_Option() = default;

void CDialog_Rectify_Option::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_CHECK_RECTIFY_CLEARSHORT, m_chkClearShort);
    DDX_Control(dx, IDC_CHECK_RECTIFY_ATTACH, m_chkRebuildAttach);
    DDX_Control(dx, IDC_CHECK_RECTIFY_MATCH, m_chkMatchGraphics);
    DDX_Control(dx, IDC_CHECK_RECTIFY_CORNERS, m_chkCorners);
    DDX_Control(dx, IDC_CHECK_RECTIFY_AXIS, m_chkAxisGrid);
    DDX_Control(dx, IDC_CHECK_RECTIFY_DUPLICATE, m_chkDeleteDuplicate);
}

BOOL CDialog_Rectify_Option::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    // A mask of RECTIFY_CORNERS | RECTIFY_AXIS_GRID ticks those two boxes and clears the others.
    for (const OptionBox& box : kOptionBoxes)
        CheckDlgButton(box.id, (m_nOptions & box.bit) ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void CDialog_Rectify_Option::CheckAll(BOOL checked)
{
    // Changes only what is on screen; m_nOptions waits for OK.
    for (const OptionBox& box : kOptionBoxes)
        CheckDlgButton(box.id, checked ? BST_CHECKED : BST_UNCHECKED);
}

void CDialog_Rectify_Option::OnSelectAll()
{
    CheckAll(TRUE);
}

void CDialog_Rectify_Option::OnSelectNone()
{
    CheckAll(FALSE);
}

// The mask anew from the boxes: the bits of the boxes left unchecked are gone.
void CDialog_Rectify_Option::OnBnClickedOk()
{
    // Starting from 0 also drops any bit of the old mask that has no box.
    m_nOptions = 0;
    for (const OptionBox& box : kOptionBoxes)
        if (IsDlgButtonChecked(box.id) == BST_CHECKED)
            m_nOptions |= box.bit;
    // The message map sends IDOK to this handler, so closing the dialog is left to this call,
    // after the mask is complete.
    CAcUiDialog::OnOK();
}
