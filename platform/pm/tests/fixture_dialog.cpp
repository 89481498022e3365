/*
 * Supplies the tests with a small program: constant tables for dialogs, a menu, an icon and help,
 * and the window procedures that run the dialogs. The resources table ties the tables together by
 * type and id. Loading a dialog creates its controls and sends WM_INITDLG, on which the procedures
 * fill lists and notebooks. Afterwards main_proc and lists_proc append the messages they handle to
 * one shared list, which tests read through events(). Both empty that list as the last step of
 * WM_INITDLG, so it starts without traces of the filling.
 */
#include "fixture_dialog.h"
#include <algorithm>
#include <string>

namespace fixture {
namespace {

// For controls that Tab stops at; those with plain WS_VISIBLE, such as the read-only field, are
// shown but skipped.
constexpr ULONG tab = WS_TABSTOP | WS_VISIBLE;

// The order of the lines is the order of the windows and of the tab stops, and tests rely on it.
// WS_GROUP opens a group that lasts until the next one: Alpha and Beta form one radio group, Gamma
// and Delta another, ended by the check box. Only the first button of each pair is a tab stop.
const zpm_control_template main_controls[] = {
    {ZPM_WC_STATIC, id_text, "Name:", 8, 180, 48, 8, SS_TEXT | DT_LEFT | WS_VISIBLE},
    {ZPM_WC_ENTRYFIELD, id_entry, "", 60, 180, 100, 8, ES_MARGIN | ES_AUTOSCROLL | tab},
    {ZPM_WC_ENTRYFIELD, id_readonly, "read only", 170, 180, 120, 8, ES_MARGIN | ES_READONLY | WS_VISIBLE},
    {ZPM_WC_STATIC, id_group, "Choice", 8, 120, 130, 55, SS_GROUPBOX | WS_VISIBLE},
    {ZPM_WC_BUTTON, id_alpha, "Alpha", 14, 155, 55, 10, BS_AUTORADIOBUTTON | WS_GROUP | tab},
    {ZPM_WC_BUTTON, id_beta, "Beta", 14, 143, 55, 10, BS_AUTORADIOBUTTON | WS_VISIBLE},
    {ZPM_WC_BUTTON, id_gamma, "Gamma", 74, 155, 55, 10, BS_AUTORADIOBUTTON | WS_GROUP | tab},
    {ZPM_WC_BUTTON, id_delta, "Delta", 74, 143, 55, 10, BS_AUTORADIOBUTTON | WS_VISIBLE},
    {ZPM_WC_BUTTON, id_check, "Gr\xC3\xB6\xC3\x9F" "e pr\xC3\xBC" "fen", 14, 126, 110, 10,
     BS_AUTOCHECKBOX | WS_GROUP | tab},
    {ZPM_WC_STATIC, id_icon, "#1", 150, 150, 20, 20, SS_ICON | WS_VISIBLE},
    {ZPM_WC_MLE, id_mle, "", 180, 120, 110, 50, MLS_BORDER | MLS_VSCROLL | MLS_WORDWRAP | tab},
    {ZPM_WC_LISTBOX, id_list, "", 8, 40, 90, 70, LS_MULTIPLESEL | tab},
    {ZPM_WC_SPINBUTTON, id_spin, "", 104, 98, 50, 12,
     SPBS_NUMERICONLY | SPBS_MASTER | SPBS_JUSTRIGHT | tab},
    {ZPM_WC_COMBOBOX, id_combo, "", 104, 40, 76, 52, CBS_DROPDOWNLIST | tab},
    {ZPM_WC_NOTEBOOK, id_notebook, "", 186, 30, 106, 86,
     BKS_BACKPAGESBR | BKS_MAJORTABRIGHT | BKS_SPIRALBIND | tab},
    {ZPM_WC_BUTTON, DID_OK, "OK", 8, 8, 40, 14, BS_PUSHBUTTON | BS_DEFAULT | WS_GROUP | tab},
    {ZPM_WC_BUTTON, DID_CANCEL, "Cancel", 52, 8, 40, 14, BS_PUSHBUTTON | tab},
    {ZPM_WC_BUTTON, id_help, "Help", 96, 8, 40, 14, BS_PUSHBUTTON | tab},
};

const zpm_dialog_template main_dialog = {
    dlg_main, "Fixture \xE2\x80\x93 \xC3\xA4\xC3\xB6\xC3\xBC", 0, 0, 300, 196, 0,
    FCF_TITLEBAR | FCF_SYSMENU | FCF_MINBUTTON | FCF_DLGBORDER, ZPM_CP_UTF8,
    sizeof main_controls / sizeof main_controls[0], main_controls};

const zpm_control_template page1_controls[] = {
    {ZPM_WC_BUTTON, id_page_check, "Page option", 4, 40, 80, 10, BS_AUTOCHECKBOX | tab},
    {ZPM_WC_ENTRYFIELD, id_page_entry, "on page one", 4, 20, 80, 8, ES_MARGIN | tab},
};
// The control count is written out here and in the other page templates, so it must change
// together with the table. The page has no frame flags because it sits inside a notebook.
const zpm_dialog_template page1 = {dlg_page1, "Dialog Title", 0, 0, 96, 60, 0, 0, ZPM_CP_UTF8, 2,
                                   page1_controls};

const zpm_control_template page2_controls[] = {
    {ZPM_WC_STATIC, id_page2_text, "Second page", 4, 40, 80, 8, SS_TEXT | WS_VISIBLE},
};
const zpm_dialog_template page2 = {dlg_page2, "Dialog Title", 0, 0, 96, 60, 0, 0, ZPM_CP_UTF8, 1,
                                   page2_controls};

// The ids tell on which side the tabs are, not where the notebook lies: y counts from the bottom,
// so the one with tabs at the top (24 to 92) is below the one with tabs at the right (96 to 236).
const zpm_control_template book_controls[] = {
    {ZPM_WC_NOTEBOOK, id_book_right, "", 4, 96, 352, 140,
     BKS_BACKPAGESBR | BKS_MAJORTABRIGHT | BKS_SPIRALBIND | BKS_STATUSTEXTRIGHT | tab},
    {ZPM_WC_NOTEBOOK, id_book_top, "", 4, 24, 280, 68, BKS_MAJORTABTOP | tab},
    {ZPM_WC_BUTTON, DID_OK, "OK", 300, 8, 50, 14, BS_PUSHBUTTON | BS_DEFAULT | tab},
};
const zpm_dialog_template book_dialog = {
    dlg_book, "Notebooks", 0, 0, 360, 240, 0, FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER, ZPM_CP_UTF8,
    sizeof book_controls / sizeof book_controls[0], book_controls};

// The texts are empty because fill_book sets them after loading; one template serves the pages of
// both notebooks.
const zpm_control_template book_page_controls[] = {
    {ZPM_WC_STATIC, id_book_page_text, "", 4, 24, 150, 8, SS_TEXT | WS_VISIBLE},
    {ZPM_WC_ENTRYFIELD, id_book_page_entry, "", 6, 8, 140, 8, ES_MARGIN | tab},
};
const zpm_dialog_template book_page = {dlg_book_page, "", 0, 0, 200, 40, 0, 0, ZPM_CP_UTF8, 2,
                                       book_page_controls};

// Covers four kinds of choice: a single and a multiple selection list, a drop-down list that takes
// no typing and a drop-down with an entry field. The height of a combo box includes its opened
// list.
const zpm_control_template lists_controls[] = {
    {ZPM_WC_LISTBOX, id_single, "", 8, 40, 80, 60, tab},
    {ZPM_WC_LISTBOX, id_multiple, "", 96, 40, 80, 60, LS_MULTIPLESEL | tab},
    {ZPM_WC_COMBOBOX, id_level, "", 184, 48, 80, 52, CBS_DROPDOWNLIST | tab},
    {ZPM_WC_COMBOBOX, id_name_combo, "", 184, 20, 80, 24, CBS_DROPDOWN | tab},
    {ZPM_WC_BUTTON, DID_OK, "OK", 8, 8, 40, 14, BS_PUSHBUTTON | BS_DEFAULT | tab},
    {ZPM_WC_BUTTON, DID_CANCEL, "Cancel", 52, 8, 40, 14, BS_PUSHBUTTON | tab},
};
const zpm_dialog_template lists_dialog = {
    dlg_lists, "Lists", 0, 0, 272, 110, 0, FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER, ZPM_CP_UTF8,
    sizeof lists_controls / sizeof lists_controls[0], lists_controls};

// The first number is the depth: the lines with 1 belong to the submenu of the line with 0 before
// them. A tilde marks the letter that selects the item.
const zpm_menu_item_template menu_items[] = {
    {0, id_file, MIS_TEXT | MIS_SUBMENU, 0, "~File"},
    {1, id_open, MIS_TEXT, 0, "~Open..."},
    {1, 0, MIS_SEPARATOR, 0, nullptr},
    {1, id_quit, MIS_TEXT, 0, "~Quit"},
    {0, id_help_menu, MIS_TEXT, MIA_DISABLED, "~Help"},
};
// The 5 is the number of lines in menu_items and must follow it.
const zpm_menu_template menu = {menu_main, ZPM_CP_UTF8, 5, menu_items};

// A 16x16 icon: a blue square with a yellow diagonal.
struct icon_pixels {
  unsigned p[256];
  constexpr icon_pixels() : p() {
    // Colours both diagonals: in row 3, for example, columns 3 and 12 get the yellow value and the
    // rest the blue one.
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) p[y * 16 + x] = (x == y || x == 15 - y) ? 0xFFFFD000u : 0xFF2040C0u;
  }
};
constexpr icon_pixels pixels;
// Refers to the pixel array instead of holding it, so that array has to be static.
const zpm_image icon = {16, 16, pixels.p};

// The all-zero line ends the table, as no count goes with it.
const HELPTABLE helps[] = {{dlg_main, nullptr, panel_main}, {0, nullptr, 0}};

}  // namespace

// A dialog can be loaded by id only if it is entered here; the line of zeros marks the end and
// must stay last.
const zpm_resource resources[] = {
    {RT_DIALOG, dlg_main, &main_dialog}, {RT_DIALOG, dlg_page1, &page1},
    {RT_DIALOG, dlg_page2, &page2},      {RT_DIALOG, dlg_book, &book_dialog},
    {RT_DIALOG, dlg_book_page, &book_page}, {RT_DIALOG, dlg_lists, &lists_dialog},
    {RT_MENU, menu_main, &menu},
    {RT_POINTER, icon_app, &icon},       {RT_HELPTABLE, help_table, helps},
    {0, 0, nullptr},
};

}  // namespace fixture

namespace fixture {

// main_proc sets the two pages on each WM_INITDLG, so they belong to the main dialog loaded last.
// While help is 0, the help command is recorded but sent nowhere.
HWND page_one = 0, page_two = 0, help = 0;

// One list for all dialogs, created on first use; the reference lets callers empty it as well as
// read it.
std::vector<event>& events() {
  static std::vector<event> e;
  return e;
}

// Commands other than help end the dialog with their id as the result. Control, help and timer
// messages are recorded and go no further; the rest is left to WinDefDlgProc.
MRESULT EXPENTRY main_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG: {
      for (const char* line : {"  1 Uploads", "  2 Games", "  3 Pictures", "  4 Sound"})
        WinSendDlgItemMsg(hwnd, id_list, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_END)), MPFROMP(line));
      for (const char* line : {"TWIT", "NORMAL", "SYSOP"})
        WinSendDlgItemMsg(hwnd, id_combo, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_END)), MPFROMP(line));
      // The upper limit comes first, so the range is 1 to 10; it is set before the value 5, which
      // has to lie within it.
      WinSendDlgItemMsg(hwnd, id_spin, SPBM_SETLIMITS, MPFROMLONG(10), MPFROMLONG(1));
      WinSendDlgItemMsg(hwnd, id_spin, SPBM_SETCURRENTVALUE, MPFROMLONG(5), MPVOID);
      HWND nb = WinWindowFromID(hwnd, id_notebook);
      const struct { USHORT dlg; const char* tab; HWND* page; } pages[] = {
          {dlg_page1, "One", &page_one}, {dlg_page2, "Two", &page_two}};
      for (auto& p : pages) {
        // The id returned for the new page is what the tab text and the page window are attached
        // by.
        ULONG id = LONGFROMMR(WinSendMsg(nb, BKM_INSERTPAGE, MPVOID, MPFROM2SHORT(BKA_MAJOR, BKA_LAST)));
        WinSendMsg(nb, BKM_SETTABTEXT, MPFROMLONG(id), MPFROMP(p.tab));
        *p.page = WinLoadDlg(nb, nb, WinDefDlgProc, 0, p.dlg, nullptr);
        // Only SWP_MOVE is given, so the page goes to the notebook's origin and the zero sizes are
        // ignored.
        WinSetWindowPos(*p.page, 0, 0, 0, 0, 0, SWP_MOVE);
        WinSendMsg(nb, BKM_SETPAGEWINDOWHWND, MPFROMLONG(id), MPFROMHWND(*p.page));
      }
      WinCheckButton(hwnd, id_alpha, 1);
      WinSetDlgItemText(hwnd, id_mle, "first line\r\nsecond line");
      // Has to come after the filling, since a WM_CONTROL caused by it would otherwise be the
      // first event a test sees.
      events().clear();
      // FALSE says that the focus was not set here, which leaves it to the first tab stop, the
      // entry field.
      return MRFROMLONG(FALSE);
    }
    case WM_COMMAND:
      events().push_back({msg, SHORT1FROMMP(mp1), SHORT1FROMMP(mp2)});
      if (SHORT1FROMMP(mp1) == id_help) {
        if (help) WinSendMsg(help, HM_EXT_HELP, MPVOID, MPVOID);
        // Returns before WinDismissDlg, so asking for help leaves the dialog open.
        return nullptr;
      }
      WinDismissDlg(hwnd, SHORT1FROMMP(mp1));
      return nullptr;
    case WM_CONTROL:
    case WM_HELP:
    case WM_TIMER:
      // Here the third value is the high half of mp1, for WM_CONTROL the notification code, while
      // a command stores its source from mp2.
      events().push_back({msg, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)});
      return nullptr;
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}

namespace {

const char* const book_tabs[] = {
    "General settings", "Upload areas", "Download limits", "Full file list", "New file list",
    "Special list", "Archive types", "Unpacking", "Virus scanner", "Integrity tests",
    "Descriptions", "Duplicate check", "Logging", "Housekeeping"};

void fill_book(HWND book) {
  for (const char* text : book_tabs) {
    ULONG id = LONGFROMMR(WinSendMsg(book, BKM_INSERTPAGE, MPVOID, MPFROM2SHORT(BKA_MAJOR, BKA_LAST)));
    WinSendMsg(book, BKM_SETTABTEXT, MPFROMLONG(id), MPFROMP(text));
    HWND page = WinLoadDlg(book, book, WinDefDlgProc, 0, dlg_book_page, nullptr);
    WinSetDlgItemText(page, id_book_page_text, text);
    WinSetDlgItemText(page, id_book_page_entry, "gjpqy |_ text with descenders");
    WinSendMsg(book, BKM_SETPAGEWINDOWHWND, MPFROMLONG(id), MPFROMHWND(page));
  }
}

// The widest tab text and a half again of its height, as programs size
// their major tabs.
void size_major_tabs(HWND book) {
  // One presentation space serves all the measurements and has to be released after the loop.
  HPS ps = WinGetPS(book);
  LONG cx = 0, cy = 0;
  for (const char* text : book_tabs) {
    POINTL box[TXTBOX_COUNT];
    LONG n = 0;
    while (text[n]) ++n;
    GpiQueryTextBox(ps, n, const_cast<char*>(text), TXTBOX_COUNT, box);
    cx = std::max(cx, box[TXTBOX_TOPRIGHT].x - box[TXTBOX_BOTTOMLEFT].x);
    cy = std::max(cy, box[TXTBOX_TOPRIGHT].y - box[TXTBOX_BOTTOMLEFT].y);
  }
  WinReleasePS(ps);
  // Multiplies before dividing to keep the integer result exact: a widest text of 96 by 16 gives
  // tabs of 128 by 24. The message carries 16-bit values, hence the casts.
  WinSendMsg(book, BKM_SETDIMENSIONS, MPFROM2SHORT(static_cast<USHORT>(cx * 4 / 3), static_cast<USHORT>(cy * 3 / 2)),
             MPFROMSHORT(BKA_MAJORTAB));
}

}  // namespace

// Unlike the other two procedures it records nothing, so events() tells nothing about this dialog.
MRESULT EXPENTRY book_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      fill_book(WinWindowFromID(hwnd, id_book_right));
      fill_book(WinWindowFromID(hwnd, id_book_top));
      // Only the notebook with tabs at the right gets measured tabs; the other keeps its default
      // size.
      size_major_tabs(WinWindowFromID(hwnd, id_book_right));
      return MRFROMLONG(FALSE);
    case WM_COMMAND:
      WinDismissDlg(hwnd, SHORT1FROMMP(mp1));
      return nullptr;
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}

MRESULT EXPENTRY lists_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  // Appends the lines in the order given. The message is sent, not posted, so the text pointer
  // needs to last only for the call.
  auto fill = [hwnd](USHORT id, const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
      WinSendDlgItemMsg(hwnd, id, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_END)), MPFROMP(line.c_str()));
  };
  switch (msg) {
    case WM_INITDLG: {
      std::vector<std::string> lines;
      for (int i = 1; i <= 30; ++i) lines.push_back((i < 10 ? "Line 0" : "Line ") + std::to_string(i));
      fill(id_single, lines);
      fill(id_multiple, {"Uploads", "Games", "Pictures", "Sound", "Text", "Tools", "Fonts", "Misc"});
      fill(id_level, {"TWIT", "NORMAL", "PRIVIL", "SYSOP"});
      fill(id_name_combo, {"nightly", "weekly", "monthly"});
      events().clear();
      return MRFROMLONG(FALSE);
    }
    case WM_COMMAND:
      // Recorded before the dialog is dismissed; here every command ends the dialog, with no
      // exception for help.
      events().push_back({msg, SHORT1FROMMP(mp1), SHORT1FROMMP(mp2)});
      WinDismissDlg(hwnd, SHORT1FROMMP(mp1));
      return nullptr;
    case WM_CONTROL:
      events().push_back({msg, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)});
      return nullptr;
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace fixture
