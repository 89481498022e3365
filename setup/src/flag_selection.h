// The flag selection dialog: a set of BBS area flags and whether an area
// must carry all of them or any one.
#pragma once
#include <cstdint>

#include "engine_settings.h"
#include "pm/os2pm.h"

struct flag_choice {
  flag_mask mask = 0;         // bit 31 = A0 ... bit 0 = D7
  std::int32_t combine = 0;   // 1: every flag of the mask, 0: one suffices
};

// What travels into and out of the dialog; the caller fills it before and
// reads it after. Cancel leaves it as it was filled.
flag_choice& current_flag_choice();

// Procedure of dialog 1400; ends with 1 (OK) or 2 (Cancel).
MRESULT EXPENTRY flag_dlg_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
