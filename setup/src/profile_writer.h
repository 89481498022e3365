// The editor's Save: every setting key into application ZARNO of
// ZARNO.INI.
#pragma once
#include "pm/os2pm.h"

// Writes VERSION and all 65 setting keys in the order of the key table and
// clears the changed flag. The flag stays set, the sysop's values stay
// unsaved and a box names the file, when the profile cannot be opened or any
// write fails (a write-protected profile included), so that Quit still
// asks. Writes nothing while the level names no level.
// The arguments are ignored.
void save_cfg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
