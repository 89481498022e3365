// The installer's dialogs and the installation they lead to.
#pragma once
#include "pm/os2pm.h"

MRESULT EXPENTRY language_dlg_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY progress_dlg_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY install_settings_dlg_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY notice_dlg_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Shows the notice file of the current directory, when there is one.
void show_notice(const char* file_name);

// The installation proper; 0 when every step ran, 5 when it stopped.
int install_files();

// The installer from start to end: its exit status.
int installer_main();
