// Ids of the module's resources (dialog templates, controls, strings).
#pragma once

// Dialog templates
#define IDD_DIALOG_REPAIRRESULT 215
#define IDD_DIALOG_CHOOSE_FLOOR 266

// Controls
#define IDC_STATIC_INFO 1000
