#pragma once
// The system metrics and the frame-control values of the user interface (what WinUser.h
// declares on Windows), for the grids that draw buttons in their cells.
#include "Win32/WinDef.h"

// System metrics, as Windows gives them at 96 dpi.
#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
int GetSystemMetrics(int index);

// The types and states of DrawFrameControl's controls.
#define DFC_CAPTION 1
#define DFC_MENU 2
#define DFC_SCROLL 3
#define DFC_BUTTON 4
#define DFCS_SCROLLUP 0x0000
#define DFCS_SCROLLDOWN 0x0001
#define DFCS_SCROLLCOMBOBOX 0x0005
#define DFCS_BUTTONCHECK 0x0000
#define DFCS_BUTTONRADIO 0x0004
#define DFCS_BUTTONPUSH 0x0010
#define DFCS_INACTIVE 0x0100
#define DFCS_PUSHED 0x0200
#define DFCS_CHECKED 0x0400
