// The start-up logo and the product-information dialog.
#pragma once
#include "pm/os2pm.h"

// "LogoDisplayTime" of "PM_ControlPanel" in the user profile as an integer
// (strtol rules; absent or empty: 0).
LONG read_logo_display_time();

// Start-up logo: keeps the display time and, when it is not 0, shows the
// product-information dialog modeless and centred. Returns the dialog, or
// 0 when no logo is shown.
HWND start_logo();

MRESULT EXPENTRY logo_dlg_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY about_dlg_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

inline constexpr ULONG logo_timer_id = 0x7FFE;
inline constexpr ULONG credit_timer_id = 0x7FFD;
inline constexpr ULONG credit_interval_ms = 5000;
