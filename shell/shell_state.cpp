/*
 * Owns the one shell_state and offers helpers built on it and on pm_program(); a reset assigns
 * over the same object, so references from shell() stay valid.
 */
#include "shell_state.h"

#include "pmsupport/pm_program.h"
#include "shl_res.h"

namespace {
shell_state state;
}

shell_state& shell() { return state; }

void reset_shell_state() { state = shell_state{}; }

// Values are matched by position, so this list must keep the order of enum toggle.
toggle_values profile_toggles() {
  const engine_settings& p = pm_program().settings;
  return {p.VERBOSE, p.AUTOKILL, p.AUTOADOPT, p.PICTST, p.CHKID,
          p.ADOPTID, p.KILLDUPES, p.VIRCHK, p.VIRKILL, p.ARCTEST};
}

void show_extended_help() {
  if (HWND help = pm_program().help) WinSendMsg(help, HM_EXT_HELP, MPVOID, MPVOID);
}

MRESULT shell_dlg_default(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_HELP || (msg == WM_COMMAND && SHORT1FROMMP(mp1) == SHL_ID_HELP)) show_extended_help();
  // Help commands end here too, after the help was shown.
  if (msg == WM_HELP || msg == WM_COMMAND) return MRFROMLONG(0);
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
