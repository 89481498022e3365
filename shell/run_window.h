// The terminal window a run with "Show Zarno-Execution" is shown in.
#pragma once
#include "os2base/process.h"
#include "pm/os2pm.h"

// Titled "Zarno", centred over the shell's window and kept whole on the
// screen, with the closing line in the shell's language.
os2::terminal_window run_window(HWND main_dialog);
