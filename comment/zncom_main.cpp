/*
 * Brings the comment editor up, runs its message loop and takes it down again. Handles and
 * settings go into two program-wide objects, pm_program() and zncom(), which are reset first. Each
 * step builds on what earlier ones stored there: the queue needs the anchor block, and the dialog
 * needs the queue and the language module. A step that fails before the dialog is loaded prints a
 * message and returns 5.
 */
#include "zncom_main.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cmt_res.h"
#include "comment_dialog.h"
#include "comment_settings.h"
#include "main_dialog_fields.h"
#include "os2base/drives.h"
#include "version_info.h"
#include "pmsupport/logo_about.h"
#include "pmsupport/pm_help.h"
#include "pmsupport/pm_program.h"
#include "pmsupport/window_position.h"
#include "zncom_resources.h"
#include "zncom_values.h"

namespace {

constexpr ULONG dialog_main = 100;
constexpr ULONG icon_main = 200;

void error_line(const char* text) { os2::console_write(HF_STDERR, text); }

// The one icon handle serves both the window and its entry in the switch list.
void set_title_and_icon(HWND dialog) {
  char title[128];
  gen_title(version_info::version, title);
  // Module 0 means the program's own resources, where zncom_resources lists the icon under 200.
  const HPOINTER icon = WinLoadPointer(HWND_DESKTOP, 0, icon_main);
  WinSendMsg(dialog, WM_SETICON, MPFROMLONG(icon), MPVOID);
  WinSetWindowText(dialog, title);
  add_switch_entry(dialog, icon, "ZNCOM", version_info::version);
}

// Preferences and window position come from the same open profile, which is closed again before
// the message loop starts.
void read_program_profile(HWND dialog) {
  HINI profile = PrfOpenProfile(pm_program().hab, settings_profile_path().c_str());
  read_preferences(profile);
  restore_win_pos(profile, dialog);
  PrfCloseProfile(profile);
}

}  // namespace

int zncom_main(int argc, char** argv) {
  pm_program_reset(zncom_constants);
  // Assigned in place, so the reference taken next refers to the same object that zncom() returns
  // everywhere else.
  zncom() = zncom_values{};
  zncom_values& z = zncom();
  pm_program_state& program = pm_program();
  zpm_set_program_resources(zncom_resources);

  program.hab = WinInitialize(0);
  if (program.hab == 0) {
    error_line("Wininitialize failed !!\n");
    return 5;
  }
  z.queue = WinCreateMsgQueue(program.hab, 0);
  if (z.queue == 0) {
    error_line("Can't create messagequeue !!\n");
    return 5;
  }
  char failed[256] = "";
  // DosLoadModule returns 0 on success, so any other code enters this branch. `program.language`
  // is later the module the main dialog is loaded from.
  if (const APIRET rc = DosLoadModule(failed, sizeof failed, "CMT_RES", &program.language)) {
    char text[80];
    std::snprintf(text, sizeof text, "Error loading cmt_res.dll, code: %d\n", static_cast<int>(rc));
    error_line(text);
    return 5;
  }
  if (!read_instdir(program.instdir)) {
    os2::console_write(HF_STDOUT, "Error: ZARNO not installed correctly !!\n");
    os2::console_write(HF_STDOUT, "       Please run ZNINST again !!\n");
    DosBeep(1000, 100);
    return 5;
  }
  const char* tmp = std::getenv("TMP");
  // An empty TMP names no directory: the work copies would land in the root.
  if (tmp == nullptr || *tmp == '\0') {
    error_line("Environmentvariable TMP not set !!\n");
    return 5;
  }
  // Read as every program of the package reads TMP; a TMP that no drive
  // holds leaves it empty, so every save fails and says so.
  z.tmp_dir = os2::tmp_dos_dir();
  // A longer name than the field holds is cut like the field would cut it.
  if (argc > 1) z.current_file = full_file_name(argv[1]).substr(0, current_file_limit);

  // WM_INITDLG checks the profile and loads the first comment meanwhile.
  z.main_dialog = WinLoadDlg(HWND_DESKTOP, NULLHANDLE, comment_dlg_proc, program.language,
                             dialog_main, nullptr);
  const HWND dialog = z.main_dialog;
  // Help is not required: without an instance help_error runs and the start goes on, so the end
  // has to check the handle again.
  if (create_help() == NULLHANDLE) help_error();
  else WinAssociateHelpInstance(program.help, dialog);
  set_title_and_icon(dialog);
  read_program_profile(dialog);

  if (dialog == NULLHANDLE) {
    char text[80];
    std::snprintf(text, sizeof text, "Error loading Maindialog\nErrorcode: %#lx",
                  static_cast<unsigned long>(WinGetLastError(program.hab)));
    WinMessageBox(HWND_DESKTOP, NULLHANDLE, text, "VODuzaror", 0, MB_OK | MB_ERROR);
    return 5;
  }
  WinShowWindow(dialog, TRUE);
  start_logo();

  // WinGetMsg returns FALSE when WM_QUIT arrives, and that ends the loop.
  QMSG message{};
  while (WinGetMsg(program.hab, &message, NULLHANDLE, 0, 0)) WinDispatchMsg(program.hab, &message);

  // Torn down in reverse order of creation: the window goes before its queue, and the queue before
  // the anchor block it was created with.
  if (program.help != NULLHANDLE) WinDestroyHelpInstance(program.help);
  WinDestroyWindow(dialog);
  WinDestroyMsgQueue(z.queue);
  return WinTerminate(program.hab);
}
