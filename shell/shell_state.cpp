#include "shell_state.h"

#include "pmsupport/pm_program.h"

namespace {
shell_state state;
}

shell_state& shell() { return state; }

void reset_shell_state() { state = shell_state{}; }

toggle_values profile_toggles() {
  const engine_settings& p = pm_program().settings;
  return {p.VERBOSE, p.AUTOKILL, p.AUTOADOPT, p.PICTST, p.CHKID,
          p.ADOPTID, p.KILLDUPES, p.VIRCHK, p.VIRKILL, p.ARCTEST};
}

void show_extended_help() {
  if (HWND help = pm_program().help) WinSendMsg(help, HM_EXT_HELP, MPVOID, MPVOID);
}
