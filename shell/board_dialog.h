// The board file read at set-up and the board selection dialog.
#pragma once
#include "pm/os2pm.h"

constexpr int max_selected_boards = 200;

// Reads SYSFILE.DAT into shell().boards; when it cannot be opened, the
// "Can't open" box asks the program to quit (through the window).
void read_boards(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

MRESULT EXPENTRY loading_dlg_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY board_dlg_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
