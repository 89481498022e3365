// Loading, running and dismissing dialogs, and the default dialog
// procedure with its keyboard interface.
#include <algorithm>
#include "backend.h"
#include "controls.h"
#include "model.h"

using namespace zpm;

namespace {

HWND first_tab_stop(const window& dlg) {
  for (HWND c : dlg.children)
    if (window* w = find(c); w && (w->style & WS_TABSTOP) && !(w->style & WS_DISABLED)) return c;
  return 0;
}

HWND default_button(const window& dlg) {
  for (HWND c : dlg.children)
    if (window* w = find(c); w && w->k == kind::push_button && w->is_default) return c;
  return 0;
}

// The push button with the input focus when it lies in the dialog (on a
// notebook page too), else nullptr.
window* focused_push_button(HWND dlg) {
  window* f = find(focus_window());
  if (!f || f->k != kind::push_button || (f->style & WS_DISABLED)) return nullptr;
  for (window* at = find(f->parent); at && at->k != kind::desktop; at = find(at->parent))
    if (at->hwnd == dlg) return f;
  return nullptr;
}

void focus_next(window& dlg, bool backwards) {
  std::vector<HWND> stops;
  for (HWND c : dlg.children)
    if (window* w = find(c); w && (w->style & WS_TABSTOP) && !(w->style & WS_DISABLED)) stops.push_back(c);
  if (stops.empty()) return;
  size_t at = 0;
  for (size_t i = 0; i < stops.size(); ++i)
    if (stops[i] == focus_window()) at = i;
  at = backwards ? (at + stops.size() - 1) % stops.size() : (at + 1) % stops.size();
  focus_window() = stops[at];
  mark_dirty();
}

}  // namespace

// The window a top-level dialog belongs to: its owner's frame, else the
// program's active window; nullptr when there is none.
static window* belongs_to(const window& dlg) {
  window* at = find(dlg.owner);
  while (at && at->parent != HWND_DESKTOP) at = find(at->parent);
  if (at && at->k != kind::desktop && at->hwnd != dlg.hwnd && (at->style & WS_VISIBLE)) return at;
  window* active = find(active_window());
  if (active && active->hwnd != dlg.hwnd && active->parent == HWND_DESKTOP) return active;
  return nullptr;
}

// A top-level dialog's template place counts from the lower left of the
// window it belongs to; (0, 0) centres it on that window (on the screen
// when it belongs to none). Either way it stays on the screen.
void zpm::place_dialog(window& d, LONG template_x, LONG template_y) {
  const window& screen = desktop();
  window* by = belongs_to(d);
  LONG x, y;
  if (template_x == 0 && template_y == 0) {
    const LONG ox = by ? by->x : 0, oy = by ? by->y : 0;
    const LONG ocx = by ? by->cx : screen.cx, ocy = by ? by->cy : screen.cy;
    x = ox + (ocx - d.cx) / 2;
    y = oy + (ocy - d.cy) / 2;
  } else {
    x = (by ? by->x : 0) + template_x;
    y = (by ? by->y : 0) + template_y;
  }
  const LONG extra = current_backend().frame_extra_height(d);
  x = std::max<LONG>(0, std::min<LONG>(x, screen.cx - d.cx));
  y = std::max<LONG>(0, std::min<LONG>(y, screen.cy - d.cy - extra));
  d.x = x;
  d.y = y;
}


HWND& zpm::focus_window() {
  static HWND f = 0;
  return f;
}

HWND WinLoadDlg(HWND parent, HWND owner, PFNWP proc, HMODULE hmod, ULONG id, PVOID create_params) {
  const zpm_dialog_template* t = find_dialog(hmod, id);
  if (!t) {
    set_error(PMERR_RESOURCE_NOT_FOUND);
    return 0;
  }
  if (parent == 0) parent = HWND_DESKTOP;
  HWND h = build_dialog(*t, parent, owner, proc, hmod);
  if (parent == HWND_DESKTOP) place_dialog(*find(h), find(h)->x, find(h)->y);
  HWND focus = first_tab_stop(*find(h));
  if (focus && parent == HWND_DESKTOP) focus_window() = focus;
  WinSendMsg(h, WM_INITDLG, MPFROMHWND(focus), create_params);
  window* d = find(h);
  if (!d) return 0;
  if ((t->style & WS_VISIBLE) && !d->dismissed) WinShowWindow(h, TRUE);
  return h;
}

ULONG WinProcessDlg(HWND dlg) {
  window* w = find(dlg);
  if (!w) return DID_ERROR;
  HWND owner = w->owner;
  window* o = find(owner);
  bool disabled_owner = false;
  if (o && o->k == kind::frame && !(o->style & WS_DISABLED)) {
    WinEnableWindow(owner, FALSE);
    disabled_owner = true;
  }
  if (!w->dismissed) WinShowWindow(dlg, TRUE);
  modal_stack().push_back(dlg);
  ULONG result = DID_ERROR;
  for (;;) {
    w = find(dlg);
    if (!w) break;
    if (w->dismissed) {
      result = w->result;
      break;
    }
    QMSG q{};
    next_result r = next_message(q, dlg);
    if (r == next_result::quit) {
      // The program's loop must see the quit too.
      post(0, WM_QUIT, nullptr, nullptr);
      WinDismissDlg(dlg, DID_ERROR);
      break;
    }
    if (r == next_result::stuck) {
      log_problem("dialog " + std::to_string(w->id) + " waited for input that never came");
      WinDismissDlg(dlg, DID_ERROR);
      break;
    }
    WinDispatchMsg(0, &q);
  }
  auto& m = modal_stack();
  if (!m.empty() && m.back() == dlg) m.pop_back();
  if (disabled_owner && find(owner)) WinEnableWindow(owner, TRUE);
  return result;
}

ULONG WinDlgBox(HWND parent, HWND owner, PFNWP proc, HMODULE hmod, ULONG id, PVOID create_params) {
  HWND h = WinLoadDlg(parent, owner, proc, hmod, id, create_params);
  if (!h) return DID_ERROR;
  ULONG r = WinProcessDlg(h);
  WinDestroyWindow(h);
  return r;
}

BOOL WinDismissDlg(HWND dlg, ULONG result) {
  window* w = find(dlg);
  if (!w) return FALSE;
  w->dismissed = true;
  w->result = result;
  WinShowWindow(dlg, FALSE);
  return TRUE;
}

BOOL WinDestroyWindow(HWND hwnd) {
  if (!find(hwnd) || hwnd == HWND_DESKTOP) return FALSE;
  destroy(hwnd);
  return TRUE;
}

MRESULT WinDefDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  window* w = find(hwnd);
  if (!w) return nullptr;
  switch (msg) {
    case WM_COMMAND:
      WinDismissDlg(hwnd, SHORT1FROMMP(mp1));
      return nullptr;
    case WM_CLOSE:
      WinPostMsg(hwnd, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
      return nullptr;
    case WM_CHAR: {
      USHORT flags = SHORT1FROMMP(mp1);
      if ((flags & KC_KEYUP) || !(flags & KC_VIRTUALKEY)) return nullptr;
      switch (SHORT2FROMMP(mp2)) {
        case VK_ENTER:
        case VK_NEWLINE: {
          // Enter presses the push button the focus is on; the default
          // button stands in only when the focus is on none.
          if (window* focused = focused_push_button(hwnd)) {
            user_click(*focused);
            return MRFROMLONG(TRUE);
          }
          HWND def = default_button(*w);
          window* b = find(def);
          USHORT id = b ? b->id : DID_OK;
          WinPostMsg(hwnd, WM_COMMAND, MPFROMSHORT(id),
                     MPFROM2SHORT(b ? CMDSRC_PUSHBUTTON : CMDSRC_OTHER, TRUE));
          return MRFROMLONG(TRUE);
        }
        case VK_ESC:
          WinPostMsg(hwnd, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, TRUE));
          return MRFROMLONG(TRUE);
        case VK_F1: {
          window* f = find(focus_window());
          WinPostMsg(hwnd, WM_HELP, MPFROMSHORT(f ? f->id : w->id), MPFROM2SHORT(CMDSRC_OTHER, TRUE));
          return MRFROMLONG(TRUE);
        }
        case VK_TAB:
        case VK_BACKTAB:
          focus_next(*w, SHORT2FROMMP(mp2) == VK_BACKTAB);
          return MRFROMLONG(TRUE);
        default:
          // A dialog inside a window (a notebook page) passes the keys it
          // does not use to its owner, which turns pages on Ctrl+PgDn.
          if (w->parent != HWND_DESKTOP) return WinDefWindowProc(hwnd, msg, mp1, mp2);
          return nullptr;
      }
    }
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  window* w = find(hwnd);
  if (!w) return nullptr;
  switch (msg) {
    case WM_SYSCOMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case SC_CLOSE: WinPostMsg(hwnd, WM_CLOSE, nullptr, nullptr); break;
        case SC_MINIMIZE: WinSetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_MINIMIZE); break;
        case SC_MAXIMIZE: WinSetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_MAXIMIZE); break;
        case SC_RESTORE: WinSetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_RESTORE); break;
        default: break;
      }
      return nullptr;
    case WM_CLOSE:
      if (!w->is_dialog) WinPostMsg(hwnd, WM_QUIT, nullptr, nullptr);
      return nullptr;
    case WM_SETICON:
      w->icon = LONGFROMMP(mp1);
      mark_dirty();
      return MRFROMLONG(TRUE);
    case WM_QUERYICON:
      return MRFROMLONG(w->icon);
    case WM_UPDATEFRAME:
      mark_dirty();
      return MRFROMLONG(TRUE);
    case WM_CHAR:
      // Keys a control does not use go to its owner, as in PM.
      if (w->owner && w->owner != HWND_DESKTOP) return WinSendMsg(w->owner, msg, mp1, mp2);
      return nullptr;
    default:
      return nullptr;
  }
}
