#pragma once
// Window procedures of the system control classes.
#include "Win32/WinUser.h"

LRESULT ZvButtonProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ZvStaticProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ZvEditProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ZvComboBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ZvListBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ZvDialogProc(HWND, UINT, WPARAM, LPARAM);
// Hands each common control class (list view, tree view, tab, progress) to add.
void ZvCommonControlClasses(void (*add)(const wchar_t* name, WNDPROC proc));
