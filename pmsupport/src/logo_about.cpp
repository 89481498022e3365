/*
 * Shows a logo dialog that closes after a time read from the user profile, and runs an about
 * dialog whose credits alternate once F2 is pressed. start_logo puts the time into the shared
 * program state before it loads the dialog, because logo_dlg_proc reads it from there during
 * WM_INITDLG. OK and the logo's timer post WM_CLOSE, and that branch stops the timer and dismisses
 * the dialog.
 */
#include "pmsupport/logo_about.h"

#include <cstdlib>

#include "language_exports.h"
#include "pmsupport/pm_program.h"
#include "pmsupport/window_position.h"

LONG read_logo_display_time() {
  char text[80] = "";
  PrfQueryProfileString(HINI_USERPROFILE, "PM_ControlPanel", "LogoDisplayTime", "", text,
                        sizeof text);
  // strtol stops at the first character that cannot belong to the number: "12abc" gives 12, and an
  // empty text or an absent key gives 0, which start_logo takes as no logo.
  return static_cast<LONG>(std::strtol(text, nullptr, 10));
}

HWND start_logo() {
  pm_program_state& program = pm_program();
  program.logo_time = read_logo_display_time();
  if (program.logo_time == 0) return NULLHANDLE;
  HWND logo = WinLoadDlg(HWND_DESKTOP, NULLHANDLE, logo_dlg_proc, program.language,
                         program.constants->about_dialog, nullptr);
  if (logo == NULLHANDLE) return NULLHANDLE;
  center_window(logo);
  WinShowWindow(logo, TRUE);
  return logo;
}

MRESULT EXPENTRY logo_dlg_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  pm_program_state& program = pm_program();
  switch (msg) {
    case WM_INITDLG:
      // A negative time keeps the logo up until OK.
      if (program.logo_time > 0)
        program.logo_timer = WinStartTimer(program.hab, hwnd, logo_timer_id,
                                           static_cast<ULONG>(program.logo_time));
      return MRFROMLONG(FALSE);
    case WM_TIMER:
      WinPostMsg(hwnd, WM_CLOSE, MPVOID, MPVOID);
      return MRFROMLONG(0);
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) != DID_OK) break;
      WinPostMsg(hwnd, WM_CLOSE, MPVOID, MPVOID);
      return MRFROMLONG(0);
    case WM_CLOSE:
      WinStopTimer(program.hab, hwnd, program.logo_timer);
      WinDismissDlg(hwnd, TRUE);
      return MRFROMLONG(0);
    default:
      break;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

MRESULT EXPENTRY about_dlg_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  pm_program_state& program = pm_program();
  switch (msg) {
    case WM_INITDLG:
      program.credit_index = 0;
      center_window(hwnd);
      WinShowWindow(hwnd, TRUE);
      return MRFROMLONG(FALSE);
    case WM_CHAR:
      // Key-down and key-up alike: only the virtual key is looked at.
      if (SHORT2FROMMP(mp2) != VK_F2) break;
      // Restarting the timer makes the next full interval count from this key press, and the
      // posted WM_TIMER shows a pair at once instead of after credit_interval_ms.
      WinStopTimer(program.hab, hwnd, program.credit_timer);
      program.credit_timer = WinStartTimer(program.hab, hwnd, credit_timer_id, credit_interval_ms);
      WinPostMsg(hwnd, WM_TIMER, MPFROMSHORT(credit_timer_id), MPVOID);
      return MRFROMLONG(TRUE);
    case WM_TIMER:
      language_set_about(hwnd, program.credit_index);
      // The index alternates between two pairs: 0 + 1 is not above 1, so 1 follows; 1 + 1 is above
      // 1, so it wraps to 0.
      program.credit_index = program.credit_index + 1 > 1 ? 0 : program.credit_index + 1;
      return MRFROMLONG(0);
    case WM_HELP:
      if (program.help != NULLHANDLE) WinSendMsg(program.help, HM_EXT_HELP, MPVOID, MPVOID);
      return MRFROMLONG(0);
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) != DID_OK) break;
      WinPostMsg(hwnd, WM_CLOSE, MPVOID, MPVOID);
      return MRFROMLONG(0);
    case WM_CLOSE:
      WinStopTimer(program.hab, hwnd, program.credit_timer);
      WinDismissDlg(hwnd, 1);
      return MRFROMLONG(0);
    default:
      break;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
