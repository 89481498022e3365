// Start: the engine run from the installation directory with the options
// of the notebook, waited for, and its result shown.
#pragma once
#include "pm/os2pm.h"
#include "os2base/process.h"

// The whole Start command of the main dialog.
void start_engine(HWND main_dialog);

// Runs the line built from shell().options and shows the result box; with
// "Show Zarno-Execution" its window opens over the main dialog. Returns
// what the run gave.
os2::run_result run_engine(HWND main_dialog);

// The ten current toggle values become the override set.
void keep_run_values();

MRESULT EXPENTRY altlist_dlg_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
