// The program's help instance and its help table.
#pragma once
#include "pm/os2pm.h"

// Creates the help instance from the program's constants (help table of
// the program's own module, library, title) and keeps it in
// pm_program().help; returns it, 0 on failure.
HWND create_help();

// Help tables of the three programs (window id -> extended help panel),
// ended by a 0 row, for their resource tables (RT_HELPTABLE).
extern const HELPTABLE znsetup_help_table[];  // resource 5000
extern const HELPTABLE znshell_help_table[];  // resource 20000
extern const HELPTABLE zncom_help_table[];    // resource 5000
