/*
 * Shows the board table as a list and turns the lines picked there into the stored selection.
 * List, shell().boards and options.selected are linked by position alone: line i, board i and flag
 * i belong together, so lines must stay in table order. read_boards fills the table at set-up; the
 * dialog copies the stored flags into the list when it opens, and take_selection copies them back
 * on OK.
 */
#include "board_dialog.h"

#include <cstdio>
#include <vector>

#include "board_file.h"
#include "notebook_values.h"
#include "pmsupport/pm_boxes.h"
#include "pmsupport/pm_program.h"
#include "shell_state.h"
#include "shl_res.h"

namespace {

void show_stored_selection(HWND dlg) {
  const shell_options& o = shell().options;
  WinCheckButton(dlg, SHL_BS_WORK, o.selection_mode == 1);
  WinCheckButton(dlg, SHL_BS_EXCLUDE, o.selection_mode != 1);
  const std::size_t count = shell().boards.size();
  for (std::size_t i = 0; i < count; ++i) {
    WinSendDlgItemMsg(dlg, SHL_BS_LIST, LM_SELECTITEM, MPFROMSHORT(static_cast<USHORT>(i)),
                      MPFROMSHORT(o.selected[i] ? TRUE : FALSE));
  }
}

// Table positions of the selected lines.
std::vector<std::size_t> selected_lines(HWND dlg) {
  std::vector<std::size_t> lines;
  SHORT at = LIT_FIRST;
  for (;;) {
    at = static_cast<SHORT>(SHORT1FROMMR(WinSendDlgItemMsg(
        dlg, SHL_BS_LIST, LM_QUERYSELECTION, MPFROMSHORT(static_cast<USHORT>(at)), MPVOID)));
    if (at < 0) break;
    lines.push_back(static_cast<std::size_t>(at));
  }
  return lines;
}

void take_selection(HWND dlg) {
  shell_options& o = shell().options;
  o.selection_mode = WinQueryButtonCheckstate(dlg, SHL_BS_WORK) ? 1 : 0;
  std::vector<std::size_t> lines = selected_lines(dlg);
  if (lines.size() > max_selected_boards) {
    sel_error();
    return;
  }
  o.selected.fill(0);
  for (std::size_t line : lines) o.selected[line] = 1;
  o.use_selection = 1;
  // The page procedure runs the enable rules only on a click, so they are run here once the box is
  // ticked from code.
  set_checked(SHL_P1_USE_SELECTION, true);
  apply_enable_rules();
  WinDismissDlg(dlg, DID_OK);
}

}  // namespace

void read_boards(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  const std::string& path = pm_program().settings.sysfile_path;
  if (!read_board_file(path, shell().boards)) {
    std::string text = "Can't open " + path + " !!";
    cfg_fatal(hwnd, msg, mp1, mp2, text.c_str());
  }
}

MRESULT EXPENTRY loading_dlg_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

MRESULT EXPENTRY board_dlg_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  shell_options& o = shell().options;
  switch (msg) {
    case WM_INITDLG:
      for (const shell_board& b : shell().boards) {
        char line[96];
        // The longest line fits: 6 characters for a number like -32768, a blank, 69 of name and
        // the NUL make 77 of the 96.
        std::snprintf(line, sizeof line, "%3d %s", b.number, b.name.c_str());
        WinSendDlgItemMsg(hwnd, SHL_BS_LIST, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_END)),
                          MPFROMP(line));
      }
      show_stored_selection(hwnd);
      return MRFROMLONG(FALSE);
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK:
          take_selection(hwnd);
          break;
        case DID_CANCEL:
          if (cancel_msg() == MBID_YES) WinDismissDlg(hwnd, DID_CANCEL);
          break;
        case SHL_BS_RESET:
          if (reset_msg() == MBID_YES) show_stored_selection(hwnd);
          break;
        case SHL_BS_CLEAR:
          // Clear empties the stored flags and redraws from them, while Reset only redraws.
          if (reset_msg() == MBID_YES) {
            o.selection_mode = 1;
            o.selected.fill(0);
            show_stored_selection(hwnd);
          }
          break;
        default:
          return shell_dlg_default(hwnd, msg, mp1, mp2);
      }
      return MRFROMLONG(0);
    default:
      return shell_dlg_default(hwnd, msg, mp1, mp2);
  }
}
