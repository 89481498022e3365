// The headless window model: every window, control and dialog lives here,
// and the display backend only mirrors it.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "pm/pmwin.h"

namespace zpm {

enum class kind {
  desktop, frame, static_text, group_box, image, rect, push_button, check_box, radio_button,
  entry_field, mle, list_box, combo_box, spin_button, notebook, menu
};

struct list_item {
  std::string text;
  bool selected = false;
  ULONG handle = 0;
};

struct notebook_page {
  ULONG id = 0;
  USHORT style = 0;
  std::string tab_text, status_text;
  HWND window = 0;
  ULONG data = 0;
};

struct menu_entry {
  MENUITEM item{};
  std::string text;
};

struct window {
  HWND hwnd = 0, parent = 0, owner = 0;
  USHORT id = 0;
  kind k = kind::frame;
  ULONG style = 0;          // WS_* and class style
  ULONG frame_flags = 0;    // FCF_* of a dialog
  std::string text;         // code page 850
  LONG x = 0, y = 0, cx = 0, cy = 0;  // pixels, lower left, relative to parent
  ULONG minmax = 0;         // SWP_MINIMIZE / SWP_MAXIMIZE while in that state
  PFNWP proc = nullptr;
  HMODULE module = 0;       // where the template came from (icons, bitmaps)
  unsigned char words[24] = {};
  std::vector<HWND> children;  // template order
  HWND help_instance = 0;
  HPOINTER icon = 0;
  // The window a top-level window was opened for and is kept in front of
  // (a help window in front of the dialog that asked for it).
  HWND in_front_of = 0;
  // Texts hold the file system's own bytes (UTF-8), not code page 850:
  // the names of the file dialog.
  bool file_system_text = false;

  bool is_dialog = false, dismissed = false, destroying = false;
  ULONG result = 0;

  USHORT check = 0;         // buttons
  bool is_default = false;
  ULONG text_limit = 32;    // entry fields, combo boxes, MLEs
  bool changed = false;
  ULONG mle_format = MLFIE_CFTEXT;
  char* transfer = nullptr;  // MLM_SETIMPORTEXPORT buffer
  ULONG transfer_size = 0;
  std::vector<list_item> items;  // list boxes and combo boxes
  SHORT top_index = 0;
  // The line the keyboard is on, where the focus mark stands (LIT_NONE
  // until a key or a selection puts it on one); a single selection follows
  // it, a multiple selection picks by Space.
  SHORT cursor = LIT_NONE;
  bool list_showing = false;  // a drop-down list opened by the keyboard
  LONG low = 0, high = 0, value = 0;  // spin buttons
  std::string spin_text;              // what the spin field holds
  std::vector<notebook_page> pages;   // notebooks
  ULONG next_page_id = 1, top_page = 0;
  USHORT tab_cx = 0, tab_cy = 0;
  std::vector<menu_entry> entries;    // menus

  void* peer = nullptr;     // display widget, owned by the backend
};

// Lookup; nullptr for a handle that names no window.
window* find(HWND hwnd);
window& desktop();
// A new window with a fresh handle, child of parent (appended last).
window& create(kind k, HWND parent, HWND owner, USHORT id, ULONG style);
// Children in order, then the window: WM_DESTROY, backend release, removal.
void destroy(HWND hwnd);
// Every window handle in creation order (for the backend's sync).
std::vector<HWND> all_windows();
bool is_visible_chain(const window& w);  // visible itself and all parents
void mark_dirty();                       // the display needs a sync

void set_error(ERRORID code);
ERRORID take_error();

// The control procedures and helpers other files share.
MRESULT control_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT menu_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// Notifies the owner with WM_CONTROL (id, code), mp2 = the control.
void notify(window& control, USHORT code);
// Sets the text of any window the way WinSetWindowText does.
void set_text(window& w, std::string text);
std::string get_text(const window& w);  // the text WinQueryWindowText gives

// Resources.
const zpm_dialog_template* find_dialog(HMODULE hmod, ULONG id);
const zpm_menu_template* find_menu(HMODULE hmod, ULONG id);
const zpm_image* find_image(HMODULE hmod, ULONG type, ULONG id);
const HELPTABLE* find_help_table(HMODULE hmod, ULONG id);
const zpm_image* pointer_image(HPOINTER p);
std::string template_text(const char* text, unsigned codepage);
HPOINTER load_pointer(HMODULE hmod, ULONG type, ULONG id);
// Builds a dialog from its template (no WM_INITDLG yet).
HWND build_dialog(const zpm_dialog_template& t, HWND parent, HWND owner, PFNWP proc, HMODULE hmod);
HWND& focus_window();
// Puts a top-level dialog at its template place (x, y from the lower left
// of the window it belongs to: its owner, else the active window), or
// centred on that window for (0, 0), kept on the screen.
void place_dialog(window& dlg, LONG template_x, LONG template_y);
// One control in pixels (for dialogs the layer makes itself).
HWND add_control_px(window& dlg, unsigned cls, USHORT id, std::string text, LONG x, LONG y, LONG cx,
                    LONG cy, ULONG style);

// Dialog units to pixels, from the backend's font.
LONG du_to_px_x(LONG du);
LONG du_to_px_y(LONG du);
// The notebook's page area for page windows (auto page size).
void notebook_page_rect(const window& nb, LONG& cx, LONG& cy);
// Height of the tab row of a notebook, pixels.
LONG notebook_tab_height();

// Menus built from templates or by hand.
HWND build_menu(const zpm_menu_template& t, HWND owner);
HWND create_system_menu(HWND frame);
bool choose_menu_item(HWND frame, USHORT id);

// Queue internals shared with the dialog loop.
enum class next_result { message, quit, stuck };
next_result next_message(QMSG& q, HWND modal);
void post(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
void drop_timers(HWND hwnd);
HWND active_window();
void set_active(HWND hwnd);
std::vector<HWND>& modal_stack();

// Scripted answers and logs, through the installed session script
// (session_script.cpp); without one there are no answers and no logs.
bool take_message_box_answer(ULONG& answer);
bool take_file_answer(LONG& result, std::string& file);
bool run_dialog_script(HWND modal);
void log_message_box(std::string text, std::string title, ULONG style, ULONG answer,
                     std::vector<std::string> buttons);
void log_file_dialog(ULONG fl, std::string title, std::string ok, std::string initial, LONG result,
                     std::string directory);
void log_help(std::string kind, USHORT panel, std::string window_title, std::string panel_title);
void log_problem(std::string what);
bool forced_headless();

}  // namespace zpm
