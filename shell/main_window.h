// The main dialog with its menu and the notebook of five option pages.
#pragma once
#include "pm/os2pm.h"

MRESULT EXPENTRY shell_dlg_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY boards_page_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY lists_page_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY pictures_page_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY checks_page_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY misc_page_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
