/*
 * Builds the help window around either one panel's text or a list of entries, and turns its keys
 * and buttons into requests to the help instance that owns it. The window does not fetch a panel
 * itself: it posts the choice to its owner, which opens a new window in place of this one. In the
 * list, each line carries its panel number as the item handle, stored on opening and read back
 * when an entry is chosen.
 */
#include "help_window.h"
#include "backend.h"
#include "box_labels.h"

namespace zpm {
namespace {

constexpr USHORT id_text = 1, id_entries = 2, id_contents = 3, id_index = 4;

// Shows the panel of the entry selected in the list.
void open_selected_entry(HWND hwnd) {
  SHORT at = SHORT1FROMMR(WinSendDlgItemMsg(hwnd, id_entries, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), MPVOID));
  // A negative index means that no line is selected.
  if (at < 0) return;
  ULONG panel = LONGFROMMR(WinSendDlgItemMsg(hwnd, id_entries, LM_QUERYITEMHANDLE, MPFROMSHORT(at), MPVOID));
  // Posted: the instance replaces this window while showing the panel.
  WinPostMsg(WinQueryWindow(hwnd, QW_OWNER), HM_DISPLAY_HELP, MPFROMSHORT(static_cast<USHORT>(panel)),
             MPFROMSHORT(HM_RESOURCEID));
}

// Enter or Space on the list opens the entry, as a double click does;
// for a dialog Enter would press its default button and close it.
bool opens_entry(HWND hwnd, MPARAM mp1, MPARAM mp2) {
  const USHORT flags = SHORT1FROMMP(mp1), vk = SHORT2FROMMP(mp2);
  // Key releases are passed over, so one press opens the entry once.
  if ((flags & KC_KEYUP) || !(flags & KC_VIRTUALKEY)) return false;
  if (vk != VK_ENTER && vk != VK_NEWLINE && vk != VK_SPACE) return false;
  const HWND list = WinWindowFromID(hwnd, id_entries);
  // A window showing text has no list, and its keys go on to the dialog's default handling.
  return list != 0 && WinQueryFocus(HWND_DESKTOP) == list;
}

MRESULT EXPENTRY help_window_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  const HWND instance = WinQueryWindow(hwnd, QW_OWNER);
  switch (msg) {
    case WM_CONTROL:
      if (SHORT1FROMMP(mp1) == id_entries && SHORT2FROMMP(mp1) == LN_ENTER) open_selected_entry(hwnd);
      return nullptr;
    case WM_CHAR:
      if (!opens_entry(hwnd, mp1, mp2)) return WinDefDlgProc(hwnd, msg, mp1, mp2);
      open_selected_entry(hwnd);
      return MRFROMLONG(TRUE);
    case WM_COMMAND:
      // Both requests make the instance destroy this window, so they are posted and run after this
      // procedure has returned.
      if (SHORT1FROMMP(mp1) == id_contents) WinPostMsg(instance, HM_HELP_CONTENTS, MPVOID, MPVOID);
      else if (SHORT1FROMMP(mp1) == id_index) WinPostMsg(instance, HM_HELP_INDEX, MPVOID, MPVOID);
      else WinDismissDlg(hwnd, SHORT1FROMMP(mp1));
      return nullptr;
    default: return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace

HWND open_help_window(HWND instance, const help_view& view, HWND in_front_of) {
  window& d = create(kind::frame, HWND_DESKTOP, instance, 0xFFFD, WS_VISIBLE);
  d.is_dialog = true;
  d.frame_flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER;
  d.proc = help_window_proc;
  d.text = view.title;
  d.in_front_of = in_front_of;
  d.cx = desktop().cx / 2;
  d.cy = desktop().cy / 2;
  d.x = desktop().cx / 4;
  d.y = desktop().cy / 4;
  const HWND h = d.hwnd;
  LONG ccx, ccy;
  current_backend().font_metrics(ccx, ccy);
  // PM counts y from the bottom, so the buttons form the bottom row with the body above. With
  // characters of 8 by 16, bh is 26, bw 96 and body_y 34, and the second button starts at x 104.
  const LONG m = 4, bh = ccy + 10, bw = ccx * 12, body_y = m + bh + m;
  const box_labels& labels = current_box_labels();
  const ULONG button = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
  add_control_px(d, ZPM_WC_BUTTON, id_contents, labels.contents, m, m, bw, bh, button);
  add_control_px(*find(h), ZPM_WC_BUTTON, id_index, labels.index, m + bw + m, m, bw, bh, button);
  window& dlg = *find(h);
  if (view.entries.empty()) {
    HWND text = add_control_px(dlg, ZPM_WC_MLE, id_text, "", m, body_y, dlg.cx - 2 * m, dlg.cy - body_y - m,
                               MLS_READONLY | MLS_WORDWRAP | MLS_VSCROLL | WS_TABSTOP | WS_VISIBLE);
    // The limit is set before the text so that a long panel is not cut; 300 bytes get a limit of
    // 601, and an empty text still gets 1.
    WinSendMsg(text, MLM_SETTEXTLIMIT, MPFROMLONG(static_cast<ULONG>(view.text.size()) * 2 + 1), MPVOID);
    WinSetWindowText(text, view.text.c_str());
    focus_window() = text;
  } else {
    HWND list = add_control_px(dlg, ZPM_WC_LISTBOX, id_entries, "", m, body_y, dlg.cx - 2 * m,
                               dlg.cy - body_y - m, WS_TABSTOP | WS_VISIBLE);
    for (const auto& [panel, title] : view.entries) {
      SHORT at = SHORT1FROMMR(WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(title.c_str())));
      // Opening an entry relies on this number, not on the line's position, so the list may be in
      // any order.
      WinSendMsg(list, LM_SETITEMHANDLE, MPFROMSHORT(at), MPFROMLONG(panel));
    }
    WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(0), MPFROMSHORT(TRUE));
    focus_window() = list;
  }
  set_active(h);
  return h;
}

}  // namespace zpm
