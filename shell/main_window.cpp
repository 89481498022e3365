/*
 * Runs the main dialog: it sets up the shell when the dialog opens, then sends each menu command
 * to the code that carries it out. Set-up goes from configuration to board table to notebook pages
 * to the values shown on them, and each step needs the ones before it. Option values are shared
 * through shell().options; what the user ticks reaches them only when controls_to_values runs, as
 * it does before a save or a start.
 */
#include "main_window.h"

#include "board_dialog.h"
#include "engine_run.h"
#include "notebook_values.h"
#include "pmsupport/load_cfg.h"
#include "pmsupport/logo_about.h"
#include "pmsupport/pm_boxes.h"
#include "pmsupport/pm_program.h"
#include "pmsupport/window_position.h"
#include "preferences.h"
#include "settings_io.h"
#include "shell_state.h"
#include "shl_res.h"
#include "size_tabs.h"

namespace {

// Pages count from 1, as in s.pages and SHL_PAGE_DIALOGS, so slot 0 stays unused. The order here
// must match the dialogs' order, or a page would get another page's procedure.
const PFNWP page_procs[SHL_PAGE_COUNT + 1] = {nullptr, boards_page_proc, lists_page_proc,
                                               pictures_page_proc, checks_page_proc, misc_page_proc};

void set_up_notebook(HWND dlg) {
  shell_state& s = shell();
  s.notebook = WinWindowFromID(dlg, SHL_MAIN_NOTEBOOK);
  for (LONG page = 1; page <= SHL_PAGE_COUNT; ++page) {
    ULONG id = LONGFROMMR(WinSendMsg(s.notebook, BKM_INSERTPAGE, MPVOID,
                                     MPFROM2SHORT(BKA_MAJOR | BKA_AUTOPAGESIZE, BKA_LAST)));
    char tab[SHL_TAB_TEXT_SIZE] = {};
    get_page_tab(page, tab);
    WinSendMsg(s.notebook, BKM_SETTABTEXT, MPFROMLONG(id), MPFROMP(tab));
    HWND window = WinLoadDlg(s.notebook, s.notebook, page_procs[page], pm_program().language,
                             SHL_PAGE_DIALOGS[page], nullptr);
    WinSetWindowPos(window, 0, 0, 0, 0, 0, SWP_MOVE);
    WinSendMsg(s.notebook, BKM_SETPAGEWINDOWHWND, MPFROMLONG(id), MPFROMHWND(window));
    // page_of looks controls up through this table, so no value can be shown or read before the
    // page is stored.
    s.pages[page] = window;
  }
  size_tabs(s.notebook);
}

void initialise(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  shell_state& s = shell();
  s.main_dialog = hwnd;
  WinLoadMenu(hwnd, pm_program().language, SHL_MENU_MAIN);
  WinSendMsg(hwnd, WM_UPDATEFRAME, MPFROMLONG(FCF_MENU), MPVOID);
  // A failed configuration ends set-up here, before there is a board table or a notebook.
  if (!load_cfg(hwnd, msg, mp1, mp2, 1)) {
    s.setup_failed = true;
    return;
  }
  HWND notice = WinLoadDlg(HWND_DESKTOP, 0, loading_dlg_proc, pm_program().language,
                           SHL_DLG_LOADING, nullptr);
  // The notice is optional: when it cannot be loaded, the boards are read without it.
  if (notice) {
    center_window(notice);
    WinShowWindow(notice, TRUE);
  }
  read_boards(hwnd, msg, mp1, mp2);
  // The starting pair limits the spins when they are first filled: the end may not go below 1 + 1
  // = 2, the start not above 2 - 1 = 1.
  s.options.tracked_start = 1;
  s.options.tracked_end = 2;
  if (notice) WinDestroyWindow(notice);
  set_up_notebook(hwnd);
  // The file is tried only when a default set is named; with no name or a failed read, the
  // controls show the values already held.
  if (s.preferences.def_sets.empty() || !read_settings_file(s.preferences.def_sets))
    values_to_controls();
}

// Serves both the menu and WM_CLOSE. Answering No leaves before anything is saved or posted; the
// position is saved first, while the window is still there.
void quit(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (quit_msg() != MBID_YES) return;
  if (shell().preferences.save_pos) save_win_pos(hwnd);
  post_quit(hwnd, msg, mp1, mp2);
}

void command(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  HMODULE language = pm_program().language;
  switch (SHORT1FROMMP(mp1)) {
    case SHL_MN_SAVE: {
      std::string name = ask_save_file(hwnd);
      if (!name.empty()) {
        // Without this the file would get the values of the last transfer and not what the pages
        // show now.
        controls_to_values();
        write_settings_file(name);
      }
      break;
    }
    case SHL_MN_LOAD: {
      std::string name = ask_load_file(hwnd);
      if (!name.empty()) read_settings_file(name);
      break;
    }
    case SHL_MN_QUIT:
      quit(hwnd, msg, mp1, mp2);
      break;
    case SHL_MN_START:
      start_engine(hwnd);
      break;
    case SHL_MN_CONFIGURE:
      WinDlgBox(HWND_DESKTOP, hwnd, shell_settings_dlg_proc, language, SHL_DLG_SETTINGS, nullptr);
      break;
    case SHL_MN_BOARDS:
      WinDlgBox(HWND_DESKTOP, hwnd, board_dlg_proc, language, SHL_DLG_BOARDSEL, nullptr);
      break;
    case SHL_MN_RESET:
      // Nothing is read from the controls first, so ticks not yet stored are lost.
      if (reset_msg() == MBID_YES) values_to_controls();
      break;
    case SHL_MN_GENERAL_HELP:
      show_extended_help();
      break;
    case SHL_MN_HELP_CONTENTS:
      if (HWND help = pm_program().help) WinSendMsg(help, HM_HELP_CONTENTS, MPVOID, MPVOID);
      break;
    case SHL_MN_PRODINFO:
      WinDlgBox(HWND_DESKTOP, hwnd, about_dlg_proc, language, SHL_DLG_PRODINFO, nullptr);
      break;
    default:
      break;
  }
}

}  // namespace

MRESULT EXPENTRY shell_dlg_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      initialise(hwnd, msg, mp1, mp2);
      return MRFROMLONG(FALSE);
    case WM_COMMAND:
      command(hwnd, msg, mp1, mp2);
      return MRFROMLONG(0);
    case WM_CLOSE:
      quit(hwnd, msg, mp1, mp2);
      return MRFROMLONG(0);
    default:
      return shell_dlg_default(hwnd, msg, mp1, mp2);
  }
}
