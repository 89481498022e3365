// The fourteen notebook pages: each fills its controls from the settings
// when it is created; get_page_values reads them all back.
#pragma once
#include "pm/os2pm.h"

MRESULT EXPENTRY page_sysop_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY page_lists_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY page_full_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY page_new_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY page_spec_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY page_misc1_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY page_misc2_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY page_misc3_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY page_unpack1_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY page_unpack2_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY page_virus_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY page_integrity_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY page_test1_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY page_test2_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// The page procedures by page number (entry 0 unused), for the main
// window to load the pages with.
extern const PFNWP page_procs[15];

// Reads every page back into the settings and sets the changed flag when
// any control differs from its stored value. The arguments are ignored.
void get_page_values(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
