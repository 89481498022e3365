#include "engine_run.h"

#include "command_line.h"
#include "notebook_values.h"
#include "os2base/drives.h"
#include "pmsupport/pm_program.h"
#include "run_window.h"
#include "shell_state.h"
#include "shl_res.h"

namespace {

constexpr LONG alt_field_limit = 255;
constexpr LONG alt_text_max = 254;

std::string field_text(HWND dlg, USHORT id) {
  char buffer[alt_text_max + 1];
  WinQueryDlgItemText(dlg, id, sizeof buffer, buffer);
  return buffer;
}

// The exit code the result box reports.
LONG result_code(const os2::run_result& r) {
  if (r.how == os2::run_result::outcome::not_started) return r.code >= 0 ? r.code : 127;
  return r.code;
}

}  // namespace

MRESULT EXPENTRY altlist_dlg_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  shell_options& o = shell().options;
  switch (msg) {
    case WM_INITDLG:
      WinSendDlgItemMsg(hwnd, SHL_AL_TITLE, EM_SETTEXTLIMIT, MPFROMSHORT(alt_field_limit), MPVOID);
      WinSetDlgItemText(hwnd, SHL_AL_TITLE, o.alternative_title.c_str());
      WinSendDlgItemMsg(hwnd, SHL_AL_NAME, EM_SETTEXTLIMIT, MPFROMSHORT(alt_field_limit), MPVOID);
      WinSetDlgItemText(hwnd, SHL_AL_NAME, o.alternative_name.c_str());
      return MRFROMLONG(FALSE);
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == DID_OK) {
        o.alternative_name = field_text(hwnd, SHL_AL_NAME);
        o.alternative_title = field_text(hwnd, SHL_AL_TITLE);
        WinDismissDlg(hwnd, DID_OK);
      }
      return MRFROMLONG(0);  // the dialog ends only with OK
    case WM_CLOSE:
      return MRFROMLONG(0);
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}

os2::run_result run_engine(HWND main_dialog) {
  shell_state& s = shell();
  const std::string& instdir = pm_program().instdir;
  engine_command_line line =
      build_command_line(s.options, profile_toggles(), board_numbers(s.boards), instdir);
  if (s.preferences.log) log_command_line(line.text());

  // The program comes from INSTDIR as a whole word and the options as
  // separate arguments: nothing in the line is ever read by a shell.
  std::vector<std::string> argv = {os2::to_linux(line.program)};
  argv.insert(argv.end(), line.words.begin(), line.words.end());
  os2::run_options how;
  how.stderr_file = os2::to_linux(instdir + "\\ZARNO.ERR");
  // With Show_Exec the sysop watches the run in a window of its own that
  // stays open; without it the output goes where nobody looks, as in the
  // minimised session.
  os2::run_result r = s.preferences.show_exec ? os2::run_program_in_window(argv, run_window(main_dialog), how)
                                              : os2::run_program(argv, how);

  if (r.ok()) znd_ex_ok();
  else znd_ex_error(result_code(r));
  if (s.preferences.show_exec) znd_ex_show();
  return r;
}

void keep_run_values() {
  shell_options& o = shell().options;
  o.override_set = o.current;
  o.override_in_force = 1;
}

void start_engine(HWND main_dialog) {
  controls_to_values();
  if (shell().options.alternative_list) {
    WinDlgBox(HWND_DESKTOP, main_dialog, altlist_dlg_proc, pm_program().language, SHL_DLG_ALTLIST, nullptr);
  }
  run_engine(main_dialog);
  keep_run_values();
}
