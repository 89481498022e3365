// The procedure all controls share: it hands each message to the code of
// the control's kind, and falls back to the default window procedure.
#include "controls.h"

namespace zpm {

// Routes each message to the handler for the control's kind and gives whatever that handler
// declines to WinDefWindowProc. Handlers report back to the owner through notify, while set_text
// and get_text hide where each kind keeps its text. A handler may end with its window destroyed,
// so only the handle is used after it returns.
MRESULT control_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  window* w = find(hwnd);
  if (!w) return nullptr;
  MRESULT r = nullptr;
  bool done = false;
  switch (w->k) {
    case kind::push_button:
    case kind::check_box:
    case kind::radio_button: done = button_message(*w, msg, mp1, mp2, r); break;
    case kind::entry_field: done = entry_message(*w, msg, mp1, mp2, r); break;
    case kind::mle: done = mle_message(*w, msg, mp1, mp2, r); break;
    case kind::combo_box:
      // The list goes first, and the entry field sees only what the list declines.
      done = list_message(*w, msg, mp1, mp2, r) || entry_message(*w, msg, mp1, mp2, r);
      break;
    case kind::list_box: done = list_message(*w, msg, mp1, mp2, r); break;
    case kind::spin_button: done = spin_message(*w, msg, mp1, mp2, r); break;
    case kind::notebook: done = notebook_message(*w, msg, mp1, mp2, r); break;
    case kind::image:
      if (msg == SM_SETHANDLE) {
        w->icon = LONGFROMMP(mp1);
        mark_dirty();
        return MRFROMLONG(TRUE);
      }
      if (msg == SM_QUERYHANDLE) return MRFROMLONG(w->icon);
      break;
    default: break;
  }
  return done ? r : WinDefWindowProc(hwnd, msg, mp1, mp2);
}

void notify(window& control, USHORT code) {
  HWND to = control.owner;
  WinSendMsg(to, WM_CONTROL, MPFROM2SHORT(control.id, code), MPFROMHWND(control.hwnd));
}

void set_text(window& w, std::string text) {
  switch (w.k) {
    case kind::entry_field:
    case kind::combo_box: set_entry_text(w, std::move(text)); break;
    case kind::mle: set_mle_text(w, std::move(text)); break;
    // The text is stored unparsed; the spin button's value follows when it is queried or loses the
    // focus.
    case kind::spin_button: w.spin_text = std::move(text); break;
    default: w.text = std::move(text); break;
  }
  mark_dirty();
}

std::string get_text(const window& w) {
  switch (w.k) {
    case kind::mle: return mle_export(w);
    case kind::spin_button: return w.spin_text;
    default: return w.text;
  }
}

}  // namespace zpm
