// The preferences dialog: viewer command and saving the window position.
#pragma once
#include "pm/os2pm.h"

MRESULT EXPENTRY comment_settings_dlg_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Reads VIEWER and Save_Pos from the open profile; an absent VIEWER is
// stored as an empty block.
void read_preferences(HINI profile);
