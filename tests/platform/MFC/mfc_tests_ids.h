#pragma once
#define IDS_GREETING 101
#define IDS_SECOND 102
#define IDD_SAMPLE 100
#define IDC_NAME 1001
#define IDC_ALL 1002
#define IDC_KIND 1003
#define IDC_COUNT 1004
#define IDD_CONTROLS 110
#define IDC_TREE 1101
#define IDC_LIST 1102
#define IDC_TAB 1103
#define IDC_PROGRESS 1104
