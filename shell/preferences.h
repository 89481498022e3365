// The shell's own keys in application "ZNShell" of ZARNO.INI and the
// dialog that edits them.
#pragma once
#include "pm/os2pm.h"
#include "shell_options.h"

// Reads Log, Show_Exec, Save_Pos and Def-Sets from the open profile; a
// missing Def-Sets is written back as 128 empty bytes.
void read_preferences(HINI profile, shell_preferences& preferences);
// Writes Def-Sets (128 bytes), Log, Show_Exec and Save_Pos in this order.
// false when ZARNO.INI cannot be opened.
bool write_preferences(const shell_preferences& preferences);

MRESULT EXPENTRY shell_settings_dlg_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
