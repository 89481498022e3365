// A dialog of the tests' own with every control kind, two notebook pages,
// a menu, an icon and a help table, exported like a language library's.
#pragma once
#include <vector>
#include "pm/os2pm.h"

namespace fixture {

enum : USHORT {
  dlg_main = 100, dlg_page1 = 200, dlg_page2 = 300, menu_main = 500, icon_app = 1, help_table = 1000,
  id_text = 101, id_group = 102, id_icon = 103, id_help = 104, id_check = 105,
  id_alpha = 106, id_beta = 107, id_gamma = 108, id_delta = 109,
  id_entry = 110, id_readonly = 111, id_mle = 112, id_list = 113, id_combo = 114,
  id_spin = 115, id_notebook = 116,
  id_page_check = 201, id_page_entry = 202, id_page2_text = 301,
  id_file = 510, id_open = 511, id_quit = 512, id_help_menu = 520,
  panel_main = 10,
  dlg_book = 400, id_book_right = 401, id_book_top = 402,
  dlg_book_page = 410, id_book_page_text = 411, id_book_page_entry = 412,
  dlg_lists = 600, id_single = 601, id_multiple = 602, id_level = 603, id_name_combo = 604,
};

extern const zpm_resource resources[];

// What the fixture's procedure saw: message, low and high word of mp1.
struct event {
  ULONG msg;
  USHORT lo, hi;
  bool operator==(const event&) const = default;
};
std::vector<event>& events();

// The notebook's two page windows, set by WM_INITDLG.
extern HWND page_one, page_two;
// Help instance the Help button asks, when a test made one.
extern HWND help;

// Fills the controls at WM_INITDLG (list lines, combo lines, spin limits
// 1..10 at 5, notebook pages "One" and "Two"); dismisses on OK and Cancel
// with their ids; Help asks the help instance for extended help; logs
// WM_COMMAND, WM_CONTROL, WM_HELP and WM_TIMER.
MRESULT EXPENTRY main_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// A second dialog with two notebooks of fourteen pages with long tab texts:
// major tabs on the right, sized by BKM_SETDIMENSIONS from the widest
// text, and tabs on top with no dimensions set.
MRESULT EXPENTRY book_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// A third dialog of lists for the keyboard: a single-selection list of 30
// lines "Line 01" to "Line 30" that shows six at a time headless, a
// multiple-selection list of eight, a drop-down list of four levels and a
// drop-down combination box of three names, nothing selected; logs and
// dismisses as main_proc does.
MRESULT EXPENTRY lists_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace fixture
