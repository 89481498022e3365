// The option record shown in the notebook's controls and read back.
#pragma once
#include "pm/os2pm.h"

// Shows shell().options in the page controls and applies the enable rules.
void values_to_controls();
// Reads every page control back into shell().options (not the override
// set) and applies the enable rules.
void controls_to_values();
// Box 910 and the range spins follow box 550; spin 308 follows box 307.
void apply_enable_rules();

// The page window that holds a control of the notebook.
HWND page_of(USHORT control_id);
bool is_checked(USHORT control_id);
void set_checked(USHORT control_id, bool checked);
// The spin's value. With `settle` its field is made to show it first: a
// typed number outside the limits becomes the nearest limit, other text
// the last value.
LONG spin_value(USHORT control_id, bool settle = false);
// A range spin changed (or its field was left, `settle`): the tracked
// value takes it and the other spin's limits follow, so that start stays
// below end.
void start_spin_moved(bool settle);
void end_spin_moved(bool settle);
void set_spin(USHORT control_id, LONG low, LONG high, LONG value);
