// The five pages of the notebook: each shows its help panel, the boards
// page keeps the range spins apart, the lists page the days spin.
#include "main_window.h"
#include "notebook_values.h"
#include "pmsupport/pm_program.h"
#include "shell_state.h"
#include "shl_res.h"

namespace {

// These are help resource ids and do not follow the page order: pictures is page 3 but has 150,
// misc is page 5 but has 130.
constexpr USHORT panel_boards = 110, panel_lists = 120, panel_misc = 130, panel_checks = 140,
                 panel_pictures = 150;

// The page's Help button; everything else is the default processing.
MRESULT page_default(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2, USHORT panel) {
  // Handled even when there is no help instance, because WinDefDlgProc would answer a button's
  // WM_COMMAND by dismissing the page.
  if (msg == WM_COMMAND && SHORT1FROMMP(mp1) == SHL_ID_HELP) {
    if (HWND help = pm_program().help)
      WinSendMsg(help, HM_DISPLAY_HELP, MPFROMSHORT(panel), MPFROMSHORT(HM_RESOURCEID));
    return MRFROMLONG(0);
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

bool spin_moved(USHORT code) { return code == SPBN_ENDSPIN || code == SPBN_CHANGE; }

}  // namespace

// Takes over a changed start and lifts the end's low limit to one above it: a start of 10 lets the
// end run from 11. The test against tracked_start stops repeated notifications, and end_spin_moved
// has the same test, so the two do not keep setting each other off over an unchanged value.
void start_spin_moved(bool settle) {
  shell_options& o = shell().options;
  LONG value = spin_value(SHL_P1_START, settle);
  if (value != o.tracked_start && value >= lowest_board) {
    o.tracked_start = o.start_board = value;
    set_spin(SHL_P1_END, o.tracked_start + 1, highest_board, spin_value(SHL_P1_END));
  }
}

// The mirror of start_spin_moved: an end of 20 holds the start to at most 19.
void end_spin_moved(bool settle) {
  shell_options& o = shell().options;
  LONG value = spin_value(SHL_P1_END, settle);
  if (value != o.tracked_end && value <= highest_board) {
    o.tracked_end = o.end_board = value;
    set_spin(SHL_P1_START, lowest_board, o.tracked_end - 1, spin_value(SHL_P1_START));
  }
}

MRESULT EXPENTRY boards_page_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CONTROL) {
    USHORT id = SHORT1FROMMP(mp1), code = SHORT2FROMMP(mp1);
    if ((id == SHL_P1_USE_SELECTION || id == SHL_P1_USE_RANGE) && code == BN_CLICKED) {
      // Either box decides which of the range controls can be used, so a click on one runs all the
      // rules again.
      apply_enable_rules();
      return MRFROMLONG(0);
    }
    // Only leaving the field settles the text. With a start of 10 the end's low limit is 11, so
    // the first digit of 15 is out of range and must be left alone until the 5 follows.
    if (id == SHL_P1_START && (spin_moved(code) || code == SPBN_KILLFOCUS)) {
      start_spin_moved(code == SPBN_KILLFOCUS);
      return MRFROMLONG(0);
    }
    if (id == SHL_P1_END && (spin_moved(code) || code == SPBN_KILLFOCUS)) {
      end_spin_moved(code == SPBN_KILLFOCUS);
      return MRFROMLONG(0);
    }
  }
  return page_default(hwnd, msg, mp1, mp2, panel_boards);
}

MRESULT EXPENTRY lists_page_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CONTROL && SHORT1FROMMP(mp1) == SHL_P2_NEW && SHORT2FROMMP(mp1) == BN_CLICKED) {
    // The days spin can be used only while this box is ticked.
    apply_enable_rules();
    return MRFROMLONG(0);
  }
  return page_default(hwnd, msg, mp1, mp2, panel_lists);
}

MRESULT EXPENTRY pictures_page_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return page_default(hwnd, msg, mp1, mp2, panel_pictures);
}

MRESULT EXPENTRY checks_page_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return page_default(hwnd, msg, mp1, mp2, panel_checks);
}

MRESULT EXPENTRY misc_page_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return page_default(hwnd, msg, mp1, mp2, panel_misc);
}
