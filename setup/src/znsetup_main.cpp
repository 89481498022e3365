/*
 * Runs the editor from start-up to its exit status. Start-up goes step by step from the PM anchor
 * block and message queue through the language module and installation directory to the main
 * dialog, and a failed step gives back the queue and anchor block made so far. Then help, title,
 * icon and position are set, the window is shown and the message loop runs until WM_QUIT. The
 * program state and the editor state are shared with the dialog code, so they are filled before
 * the windows that use them exist.
 */
#include "znsetup_main.h"

#include <cstdio>

#include "version_info.h"
#include "editor_state.h"
#include "main_window.h"
#include "pmsupport/logo_about.h"
#include "pmsupport/pm_help.h"
#include "pmsupport/pm_program.h"
#include "pmsupport/window_position.h"
#include "program_resources.h"
#include "stp_res.h"

namespace {

constexpr int start_failure = 5;

// Position and Save_Pos from application ZNSetup; centred when none is kept.
void restore_position(HWND main) {
  // Both the Save_Pos switch and the window position come from the settings profile. If it cannot
  // be opened, save_pos keeps the value it already had.
  const std::string path = settings_profile_path();
  HINI profile = PrfOpenProfile(pm_program().hab, path.c_str());
  if (!profile) {
    center_window(main);
    return;
  }
  editor().save_pos = read_save_pos(profile);
  restore_win_pos(profile, main);
  PrfCloseProfile(profile);
}

// The queue goes first, because it belongs to the anchor block that WinTerminate ends.
void end_queue(HMQ queue, HAB hab) {
  WinDestroyMsgQueue(queue);
  WinTerminate(hab);
}

}  // namespace

int znsetup_main() {
  editor_reset();
  pm_program_state& program = pm_program();
  editor_state& e = editor();
  // Has to come before WinLoadPointer below, which looks up the icon by its id among these
  // resources.
  zpm_set_program_resources(znsetup_resources);

  program.hab = WinInitialize(0);
  if (!program.hab) {
    std::fputs("Wininitialize failed !!\n", stderr);
    return start_failure;
  }
  e.queue = WinCreateMsgQueue(program.hab, 0);
  if (!e.queue) {
    std::fputs("Can't create messagequeue !!\n", stderr);
    WinTerminate(program.hab);
    return start_failure;
  }
  char failed_module[64] = "";
  // The handle stored here is the module from which the main dialog template is loaded later.
  APIRET rc = DosLoadModule(failed_module, sizeof failed_module, "STP_RES", &program.language);
  if (rc != 0) {
    std::fprintf(stderr, "Error loading stp_res.dll, code: %d\n", static_cast<int>(rc));
    end_queue(e.queue, program.hab);
    return start_failure;
  }
  if (!read_instdir(program.instdir)) {
    std::fputs("Error: ZARNO not installed correctly !!\n", stdout);
    std::fputs("       Please run ZNINST again !!\n", stdout);
    std::fflush(stdout);
    DosBeep(1000, 100);
    end_queue(e.queue, program.hab);
    return start_failure;
  }

  HWND main = WinLoadDlg(HWND_DESKTOP, 0, main_dlg_proc, program.language, STP_DLG_MAIN, nullptr);
  if (!main) {
    char text[80];
    std::snprintf(text, sizeof text, "Error loading Maindialog\nErrorcode: %#lx",
                  static_cast<unsigned long>(WinGetLastError(program.hab)));
    WinMessageBox(HWND_DESKTOP, 0, text, "ZNSetup", 0, MB_OK | MB_ERROR);
    end_queue(e.queue, program.hab);
    return start_failure;
  }

  // Missing help does not stop the editor: the sysop is told and start-up goes on, which is why
  // the handle is tested again before it is destroyed.
  if (!create_help()) help_error();
  else WinAssociateHelpInstance(program.help, main);

  char title[128];
  gen_title(version_info::version, version_info::version, title);
  e.icon = WinLoadPointer(HWND_DESKTOP, 0, znsetup_icon_id);
  WinSendMsg(main, WM_SETICON, MPFROMLONG(e.icon), MPVOID);
  WinSetWindowText(main, title);
  add_switch_entry(main, e.icon, "ZNSetup", version_info::version);

  // Placed while still hidden, so that the window does not jump after it appears.
  restore_position(main);
  WinShowWindow(main, TRUE);
  e.logo = start_logo();

  QMSG qmsg;
  while (WinGetMsg(program.hab, &qmsg, 0, 0, 0)) WinDispatchMsg(program.hab, &qmsg);

  // Takes things down in reverse: help instance and window need the queue, and the queue needs the
  // anchor block.
  if (program.help) WinDestroyHelpInstance(program.help);
  WinDestroyWindow(main);
  WinDestroyMsgQueue(e.queue);
  // WinTerminate returns TRUE on success, so a normal run ends with status 1, not 0.
  return WinTerminate(program.hab);
}
