#include "main_window.h"

#include "editor_state.h"
#include "level_names.h"
#include "notebook_pages.h"
#include "pmsupport/load_cfg.h"
#include "pmsupport/logo_about.h"
#include "pmsupport/window_position.h"
#include "profile_writer.h"
#include "size_tabs.h"
#include "stp_res.h"

namespace {

void build_notebook(HWND dlg) {
  editor_state& e = editor();
  e.notebook = WinWindowFromID(dlg, STP_MAIN_NOTEBOOK);
  for (int page = 1; page <= page_count; ++page) {
    ULONG page_id = LONGFROMMR(
        WinSendMsg(e.notebook, BKM_INSERTPAGE, MPFROMLONG(0), MPFROM2SHORT(BKA_MAJOR, BKA_LAST)));
    char tab[STP_TAB_TEXT_SIZE];
    get_page_tab(page, tab);
    WinSendMsg(e.notebook, BKM_SETTABTEXT, MPFROMLONG(page_id), MPFROMP(tab));
    HWND window = WinLoadDlg(e.notebook, e.notebook, page_procs[page], pm_program().language,
                             STP_PAGE_DIALOGS[page], nullptr);
    WinSetWindowPos(window, 0, 0, 0, 0, 0, SWP_MOVE);
    WinSendMsg(e.notebook, BKM_SETPAGEWINDOWHWND, MPFROMLONG(page_id), MPFROMHWND(window));
    e.pages[static_cast<std::size_t>(page)] = window;
  }
  size_tabs(e.notebook);
}

void add_sysmenu_items(HWND dlg) {
  struct item_text {
    USHORT id;
    const char* text;
  };
  for (const item_text& i : {item_text{sysmenu_save, "Save"}, item_text{sysmenu_help_contents, "Help contents"},
                             item_text{sysmenu_about, "About"}}) {
    MENUITEM item{MIT_END, MIS_TEXT | MIS_SYSCOMMAND, 0, i.id, 0, 0};
    add_sysmenu_item(dlg, &item, i.text);
  }
}

void send_help(ULONG message) {
  if (HWND help = pm_program().help) WinSendMsg(help, message, MPVOID, MPVOID);
}

void show_about(HWND owner) {
  WinDlgBox(HWND_DESKTOP, owner, about_dlg_proc, pm_program().language, STP_DLG_PRODINFO, nullptr);
}

// The pages give no level while the profile named none and the sysop has
// picked none; every reader refuses such a profile. Turn to the level list,
// say why nothing was saved and open the list, so the sysop picks one.
bool level_is_chosen() {
  if (!level_name(settings().ig_level).empty()) return true;
  editor_state& e = editor();
  ULONG page = LONGFROMMR(WinSendMsg(e.notebook, BKM_QUERYPAGEID, MPFROMLONG(0), MPFROM2SHORT(BKA_FIRST, 0)));
  for (int n = 1; n < 7 && page; ++n)
    page = LONGFROMMR(WinSendMsg(e.notebook, BKM_QUERYPAGEID, MPFROMLONG(page), MPFROM2SHORT(BKA_NEXT, 0)));
  if (page) WinSendMsg(e.notebook, BKM_TURNTOPAGE, MPFROMLONG(page), MPVOID);
  nolevel_msg();
  HWND list = WinWindowFromID(e.pages[7], STP_P7_LEVEL);
  WinSetFocus(HWND_DESKTOP, list);
  WinSendMsg(list, CBM_SHOWLIST, MPFROMLONG(TRUE), MPVOID);
  return false;
}

// Save: the pages back, then the writer. true when everything is stored.
bool save_command(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  get_page_values(hwnd, msg, mp1, mp2);
  if (!level_is_chosen()) return false;
  save_cfg(hwnd, msg, mp1, mp2);
  return changed_flag() == 0;
}

// Quit button and WM_CLOSE. The editor stays open on Cancel, on No to the
// plain question, and when a save the sysop asked for did not succeed.
void quit_flow(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  get_page_values(hwnd, msg, mp1, mp2);
  if (changed_flag()) {
    ULONG answer = changes_msg();
    if (answer == MBID_YES) {
      if (!save_command(hwnd, msg, mp1, mp2)) return;
    } else if (answer != MBID_NO) {
      return;  // Cancel, or no answer at all: keep the changes on screen
    }
  } else if (quit_msg() != MBID_YES) {
    return;
  }
  if (editor().save_pos) save_win_pos(hwnd);
  WinPostMsg(hwnd, WM_QUIT, MPVOID, MPVOID);
}

MRESULT command(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (SHORT1FROMMP(mp1)) {
    case STP_MAIN_SAVE: save_command(hwnd, msg, mp1, mp2); break;
    case STP_MAIN_QUIT: quit_flow(hwnd, msg, mp1, mp2); break;
    case STP_MAIN_CONFIGURE:
      WinDlgBox(HWND_DESKTOP, 0, options_dlg_proc, pm_program().language, STP_DLG_SETTINGS, nullptr);
      break;
    case STP_ID_HELP: send_help(HM_EXT_HELP); break;
    case STP_MAIN_ICON_BUTTON: show_about(hwnd); break;
    default: break;  // Enter and Escape (1 and 2) must not close the window
  }
  return MRFROMLONG(0);
}

MRESULT system_command(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (SHORT1FROMMP(mp1)) {
    case sysmenu_save: save_command(hwnd, msg, mp1, mp2); return MRFROMLONG(0);
    case sysmenu_help_contents: send_help(HM_HELP_CONTENTS); return MRFROMLONG(0);
    case sysmenu_about: show_about(0); return MRFROMLONG(0);
    default: return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace

void add_sysmenu_item(HWND frame, PMENUITEM item, PCSZ text) {
  HWND sysmenu = WinWindowFromID(frame, FID_SYSMENU);
  USHORT button = SHORT1FROMMR(WinSendMsg(sysmenu, MM_ITEMIDFROMPOSITION, MPFROMSHORT(0), MPVOID));
  MENUITEM pull_down{};
  WinSendMsg(sysmenu, MM_QUERYITEM, MPFROM2SHORT(button, FALSE), MPFROMP(&pull_down));
  WinSendMsg(pull_down.hwndSubMenu, MM_INSERTITEM, MPFROMP(item), MPFROMP(text));
}

MRESULT EXPENTRY main_dlg_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      editor().main_window = hwnd;
      load_cfg(hwnd, msg, mp1, mp2, 0);  // the editor opens whatever the profile holds
      add_sysmenu_items(hwnd);
      build_notebook(hwnd);
      return MRFROMLONG(FALSE);
    case WM_COMMAND: return command(hwnd, msg, mp1, mp2);
    case WM_SYSCOMMAND: return system_command(hwnd, msg, mp1, mp2);
    case WM_HELP: send_help(HM_EXT_HELP); return MRFROMLONG(0);
    case WM_ERASEBACKGROUND: return MRFROMLONG(TRUE);
    case WM_CLOSE: quit_flow(hwnd, msg, mp1, mp2); return MRFROMLONG(0);
    default: return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}
