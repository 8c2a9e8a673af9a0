// Ids of the module's resources (dialog templates, controls, strings).
#pragma once

// Dialog templates
#define IDD_DIALOG_REPAIRRESULT 215
#define IDD_DIALOG_CHOOSE_FLOOR_COMTYPE 237
#define IDD_DIALOG_CHOOSE_FLOOR 266

// Controls
#define IDC_BUTTON_SELALL 388
#define IDC_BUTTON_SELNONE 389
#define IDC_TREE_FLOOR 351
#define IDC_TREE_COMTYPE 352
#define IDC_CHECK_BYSTAGE 212
#define IDC_CHECK_APPLYPRIVATE 251
#define IDC_LIST_REPAIRRESULT 206
#define IDC_STATIC_REPAIRINFO 248
