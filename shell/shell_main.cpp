/*
 * Starts the shell step by step, runs its message loop and takes it down again. Each step relies
 * on what earlier ones left in pm_program() and shell(): the language library must be loaded
 * before the main dialog can come from it, and the preferences are read before that dialog exists.
 * The profile stays open across the dialog's creation because the window position is read from it
 * afterwards.
 */
#include "shell_main.h"

#include <cstdio>
#include <cstring>

#include "main_window.h"
#include "os2base/console.h"
#include "os2base/modules.h"
#include "pmsupport/logo_about.h"
#include "pmsupport/pm_help.h"
#include "pmsupport/pm_program.h"
#include "pmsupport/window_position.h"
#include "preferences.h"
#include "shell_resources.h"
#include "shell_state.h"
#include "shl_res.h"

namespace {

constexpr int exit_failure = 5;

// A start-up failure after the message queue exists.
int fail(HMQ hmq, HAB hab) {
  // The queue goes first, as it belongs to the anchor block released next.
  WinDestroyMsgQueue(hmq);
  WinTerminate(hab);
  return exit_failure;
}

int end_program(HWND dlg, HMQ hmq, HAB hab) {
  pm_program_state& pm = pm_program();
  if (pm.help) WinDestroyHelpInstance(pm.help);
  // Cleared before the dialog is destroyed: show_extended_help tests this handle and would
  // otherwise send to a destroyed window.
  pm.help = 0;
  if (dlg) WinDestroyWindow(dlg);
  WinDestroyMsgQueue(hmq);
  return WinTerminate(hab);
}

}  // namespace

int shell_main() {
  reset_shell_state();
  pm_program_reset(znshell_constants);
  zpm_set_program_resources(shell_resources);
  shell_state& s = shell();
  pm_program_state& pm = pm_program();

  HAB hab = WinInitialize(0);
  if (!hab) {
    std::fputs("Wininitialize failed !!\n", stderr);
    return exit_failure;
  }
  pm.hab = hab;
  HMQ hmq = WinCreateMsgQueue(hab, 0);
  if (!hmq) {
    std::fputs("Can't create messagequeue !!\n", stderr);
    return exit_failure;
  }
  if (!read_instdir(pm.instdir)) {
    std::fputs("Error: ZARNO not installed correctly !!\n", stdout);
    std::fputs("       Please run ZNINST again !!\n", stdout);
    // stdout may be buffered, so the text is pushed out before the beep.
    std::fflush(stdout);
    DosBeep(1000, 100);
    return fail(hmq, hab);
  }
  char fail_name[64] = {};
  APIRET rc = DosLoadModule(fail_name, sizeof fail_name, "SHL_RES", &pm.language);
  if (rc != NO_ERROR) {
    std::fprintf(stderr, "Error loading shl_res.dll, code: %d\n", static_cast<int>(rc));
    return fail(hmq, hab);
  }
  char title[256] = {};
  gen_title(shell_version, engine_version, title);
  s.title = title;

  HINI profile = PrfOpenProfile(hab, settings_profile_path().c_str());
  read_preferences(profile, s.preferences);

  HWND dlg = WinLoadDlg(HWND_DESKTOP, 0, shell_dlg_proc, pm.language, SHL_DLG_MAIN, nullptr);
  if (!dlg) {
    char text[128];
    std::snprintf(text, sizeof text, "Error loading Maindialog\nErrorcode: %#lx",
                  static_cast<unsigned long>(WinGetLastError(hab)));
    WinMessageBox(HWND_DESKTOP, 0, text, "ZNShell", 0, MB_OK | MB_ERROR);
    PrfCloseProfile(profile);
    return fail(hmq, hab);
  }
  // Loading the dialog can give a valid window although its set-up failed, so the handle alone
  // does not tell. The window must go before its message queue does.
  if (s.setup_failed) {
    PrfCloseProfile(profile);
    WinDestroyWindow(dlg);
    return fail(hmq, hab);
  }
  // A shell without help still runs: the user is told, and show_extended_help does nothing while
  // the handle is 0.
  if (!create_help()) help_error();
  else WinAssociateHelpInstance(pm.help, dlg);

  HPOINTER icon = WinLoadPointer(HWND_DESKTOP, 0, SHL_ICO_MAIN);
  WinSendMsg(dlg, WM_SETICON, MPFROMLONG(icon), MPVOID);
  WinSetWindowText(dlg, s.title.c_str());
  add_switch_entry(dlg, icon, "ZNShell", shell_version);
  // Placed before the window is shown, so it does not jump on the screen. This is the profile's
  // last use.
  restore_win_pos(profile, dlg);
  PrfCloseProfile(profile);
  WinShowWindow(dlg, TRUE);
  start_logo();

  // WinGetMsg returns FALSE for WM_QUIT, which ends the loop and leads to the orderly release
  // below.
  QMSG qmsg;
  while (WinGetMsg(hab, &qmsg, 0, 0, 0)) WinDispatchMsg(hab, &qmsg);
  return end_program(dlg, hmq, hab);
}
