/*
 * Drives the main dialog of an editor for comments in picture files. The dialog procedure sets up
 * the fields, notes edits and passes menu commands to the handlers here. They share state through
 * zncom(), which holds the current file, and pm_program(), whose `changed` flag marks unsaved
 * text. Selecting a file or quitting while it is set first goes through settle_unsaved_changes.
 * Quitting ends in quit_editor, which posts WM_QUIT.
 */
#include "comment_dialog.h"

#include <cstdlib>

#include "cmt_res.h"
#include "comment_io.h"
#include "comment_settings.h"
#include "jpeg_file_dialogs.h"
#include "main_dialog_fields.h"
#include "os2base/files.h"
#include "pmsupport/load_cfg.h"
#include "pmsupport/logo_about.h"
#include "pmsupport/pm_program.h"
#include "pmsupport/window_position.h"
#include "viewer.h"
#include "zncom_values.h"

namespace {

constexpr ULONG menu_main = 1000;
constexpr ULONG dialog_settings = 500;

void send_help(ULONG request) {
  // Without a help instance the request is silently dropped.
  if (pm_program().help != NULLHANDLE) WinSendMsg(pm_program().help, request, MPVOID, MPVOID);
}

// The order counts: the menu, the limits and the text format are in place before load_comment runs
// for a file named at the start.
void init_dialog(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  zncom().main_dialog = hwnd;
  WinLoadMenu(hwnd, pm_program().language, menu_main);
  // Makes the frame take up the menu just loaded, which it does not do by itself.
  WinSendMsg(hwnd, WM_UPDATEFRAME, MPFROMLONG(FCF_MENU), MPVOID);
  // Only a gate: none of the values is used afterwards.
  if (!load_cfg(hwnd, msg, mp1, mp2, pm_program().constants->strict_profile ? 1 : 0))
    std::exit(5);
  WinSendDlgItemMsg(hwnd, field_comment, MLM_SETTEXTLIMIT, MPFROMLONG(comment_buffer), MPVOID);
  WinSendDlgItemMsg(hwnd, field_comment, MLM_FORMAT, MPFROMSHORT(MLFIE_CFTEXT), MPVOID);
  WinSendDlgItemMsg(hwnd, field_file, EM_SETTEXTLIMIT, MPFROMSHORT(1000), MPVOID);
  // The field's own filling at its creation counts as a change; nothing is
  // unsaved yet, also when the file named at the start cannot be shown.
  pm_program().changed = 0;
  if (!zncom().current_file.empty()) load_comment(hwnd, msg, mp1, mp2);
}

// Yes saves into the file shown, No goes on without saving; anything else
// (Cancel, a box that could not be shown, a save that failed) keeps the
// edited text.
bool settle_unsaved_changes(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  const ULONG answer = desc_ch_msg();
  if (answer == MBID_YES) {
    const std::string& file = take_current_file();
    if (file.empty()) return true;
    save_comment(hwnd, msg, mp1, mp2, file);
    // The result of the save is read from the flag: while it is set the text is still unsaved, and
    // the caller must not go on.
    return !pm_program().changed;
  }
  return answer == MBID_NO;
}

// Asks one question only: with unsaved text the save question also decides about quitting,
// otherwise a plain confirmation does.
void quit_flow(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (pm_program().changed) {
    if (settle_unsaved_changes(hwnd, msg, mp1, mp2)) quit_editor(hwnd);
    return;
  }
  if (quit_msg() == MBID_YES) quit_editor(hwnd);
}

void command(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  zncom_values& z = zncom();
  switch (SHORT1FROMMP(mp1)) {
    case cmd_select:
      if (pm_program().changed && !settle_unsaved_changes(hwnd, msg, mp1, mp2)) return;
      select_jpeg_file(hwnd, z.current_file);
      load_comment(hwnd, msg, mp1, mp2);
      return;
    case cmd_save:
      if (take_current_file().empty()) nosel_msg();
      else save_comment(hwnd, msg, mp1, mp2, z.current_file);
      return;
    case cmd_save_as: {
      if (take_current_file().empty()) {
        nosel_msg();
        return;
      }
      std::string target;
      save_as_jpeg_file(hwnd, target);
      // Without a target name the command ends here, leaving the current file and the text as they
      // were.
      if (target.empty()) return;
      // Another picture is replaced only when the sysop says so.
      if (target != z.current_file && os2::query_file_info(target).exists &&
          owr_msg(shown_name(target).c_str()) != MBID_YES)
        return;
      save_comment(hwnd, msg, mp1, mp2, target);
      z.current_file = target;
      show_file(target);
      return;
    }
    case cmd_quit:
      quit_flow(hwnd, msg, mp1, mp2);
      return;
    case cmd_view:
      if (take_current_file().empty()) nosel_msg();
      else if (z.viewer.empty()) noview_msg();
      else start_viewer(hwnd, msg, mp1, mp2, z.current_file);
      return;
    case cmd_preferences:
      WinDlgBox(HWND_DESKTOP, hwnd, comment_settings_dlg_proc, pm_program().language,
                dialog_settings, nullptr);
      return;
    case cmd_general_help:
      send_help(HM_EXT_HELP);
      return;
    case cmd_help_contents:
      send_help(HM_HELP_CONTENTS);
      return;
    case cmd_about:
      WinDlgBox(HWND_DESKTOP, hwnd, about_dlg_proc, pm_program().language,
                pm_program().constants->about_dialog, nullptr);
      return;
    default:
      return;
  }
}

}  // namespace

void quit_editor(HWND dialog) {
  // Saved while the window still exists; the posted WM_QUIT takes effect only when the message
  // loop fetches it.
  if (zncom().save_pos != 0) save_win_pos(dialog);
  WinPostMsg(dialog, WM_QUIT, MPVOID, MPVOID);
}

MRESULT EXPENTRY comment_dlg_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      init_dialog(hwnd, msg, mp1, mp2);
      // FALSE tells Presentation Manager that the focus was not set here, so it gives the focus to
      // the default control.
      return MRFROMLONG(FALSE);
    case WM_CONTROL:
      // Only the comment field counts as unsaved text; a change in the file field leaves the flag
      // alone.
      if (SHORT1FROMMP(mp1) == field_comment && SHORT2FROMMP(mp1) == MLN_CHANGE)
        pm_program().changed = 1;
      return MRFROMLONG(0);
    case WM_HELP:
      send_help(HM_EXT_HELP);
      return MRFROMLONG(0);
    case WM_CLOSE:
      // Closing the window asks the same questions as the quit command, so the dialog stays open
      // when the answer is against quitting.
      quit_flow(hwnd, msg, mp1, mp2);
      return MRFROMLONG(0);
    case WM_COMMAND:
      // Not passed on to WinDefDlgProc, even for unknown commands, because its default for
      // WM_COMMAND dismisses the dialog.
      command(hwnd, msg, mp1, mp2);
      return MRFROMLONG(0);
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}
