// Text, state, position, relations and words of windows.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "backend.h"
#include "model.h"

using namespace zpm;

namespace {

// Carries out the Win calls that look up related windows and read or change their text, state,
// position and words. Handles are resolved through find, and one that finds nothing generally
// gives 0, FALSE or null. Changes of state and position are written to the window record and
// followed by mark_dirty. The window words are a byte array in which the helpers here store 16-bit
// values low byte first. The positions for minimizing and restoring lie in that same array, so
// WinSetWindowPos and the calls for single words see the same values.
void put_ushort(window& w, LONG at, USHORT v) {
  w.words[at] = static_cast<unsigned char>(v & 0xFF);
  w.words[at + 1] = static_cast<unsigned char>(v >> 8);
}
USHORT get_ushort(const window& w, LONG at) {
  return static_cast<USHORT>(w.words[at] | (w.words[at + 1] << 8));
}
// Keeps the whole value inside the 24 bytes of words: a 4-byte value may start at 20 but not at
// 21, an 8-byte pointer at 16 at the latest.
bool word_ok(LONG at, LONG size) { return at >= 0 && at + size <= 24; }

void save_restore_rect(window& w) {
  // A window already maximized or minimized keeps the rectangle saved first. Going from maximized
  // to minimized and then restoring therefore leads back to the normal size, not to the maximized
  // one.
  if (w.minmax) return;
  put_ushort(w, QWS_XRESTORE, static_cast<USHORT>(w.x));
  put_ushort(w, QWS_YRESTORE, static_cast<USHORT>(w.y));
  put_ushort(w, QWS_CXRESTORE, static_cast<USHORT>(w.cx));
  put_ushort(w, QWS_CYRESTORE, static_cast<USHORT>(w.cy));
}

}  // namespace

HWND WinWindowFromID(HWND parent, ULONG id) {
  window* p = find(parent);
  if (!p) return 0;
  // Looks at direct children only; if an id occurs twice, the one earlier in the list wins.
  for (HWND c : p->children)
    if (window* w = find(c); w && w->id == id) return c;
  return 0;
}

HWND WinQueryWindow(HWND hwnd, LONG cmd) {
  window* w = find(hwnd);
  if (!w) return 0;
  switch (cmd) {
    case QW_PARENT: return w->parent;
    case QW_OWNER:
    case QW_FRAMEOWNER: return w->owner;
    case QW_TOP:
    case QW_BOTTOM:
      if (w->children.empty()) return 0;
      // The front of the child list counts as the top, so QW_NEXT below steps towards the bottom
      // and QW_PREV towards the top.
      return cmd == QW_TOP ? w->children.front() : w->children.back();
    case QW_NEXT:
    case QW_PREV: {
      window* p = find(w->parent);
      if (!p) return 0;
      auto& c = p->children;
      // create does not enter top-level windows in the desktop's child list, so for them this loop
      // finds nothing and the result is 0.
      for (size_t i = 0; i < c.size(); ++i)
        if (c[i] == hwnd) {
          if (cmd == QW_NEXT) return i + 1 < c.size() ? c[i + 1] : 0;
          return i > 0 ? c[i - 1] : 0;
        }
      return 0;
    }
    default: return 0;
  }
}

BOOL WinIsWindow(HAB, HWND hwnd) { return find(hwnd) ? TRUE : FALSE; }

BOOL WinSetWindowText(HWND hwnd, PCSZ text) {
  window* w = find(hwnd);
  if (!w) return FALSE;
  set_text(*w, text ? text : "");
  return TRUE;
}

LONG WinQueryWindowText(HWND hwnd, LONG max_len, PCH buffer) {
  window* w = find(hwnd);
  if (!buffer || max_len <= 0) return 0;
  // An unknown window reads as empty text, so a usable buffer is terminated in that case too.
  // WinQueryDlgItemShort relies on this when the control is missing.
  std::string t = w ? get_text(*w) : std::string();
  // One byte is kept for the terminator: "SYSOP" with max_len 4 is copied as "SYS" and 3 is
  // returned.
  LONG n = std::min<LONG>(static_cast<LONG>(t.size()), max_len - 1);
  std::memcpy(buffer, t.data(), static_cast<size_t>(n));
  buffer[n] = '\0';
  return n;
}

LONG WinQueryWindowTextLength(HWND hwnd) {
  window* w = find(hwnd);
  return w ? static_cast<LONG>(get_text(*w).size()) : 0;
}

BOOL WinSetDlgItemText(HWND dlg, ULONG id, PCSZ text) {
  return WinSetWindowText(WinWindowFromID(dlg, id), text);
}

ULONG WinQueryDlgItemText(HWND dlg, ULONG id, LONG max_len, PSZ buffer) {
  return static_cast<ULONG>(WinQueryWindowText(WinWindowFromID(dlg, id), max_len, buffer));
}

BOOL WinSetDlgItemShort(HWND dlg, ULONG id, USHORT value, BOOL is_signed) {
  char text[16];
  // The cast makes the upper half of the range negative: 65535 is written as -1 when signed.
  if (is_signed) std::snprintf(text, sizeof text, "%d", static_cast<SHORT>(value));
  else std::snprintf(text, sizeof text, "%u", value);
  return WinSetDlgItemText(dlg, id, text);
}

BOOL WinQueryDlgItemShort(HWND dlg, ULONG id, SHORT* result, BOOL is_signed) {
  char text[64];
  WinQueryDlgItemText(dlg, id, sizeof text, text);
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  // Refuses text without digits, which includes the empty text of a missing control, and text with
  // something after the number, such as "12a". *result stays untouched on FALSE.
  if (end == text || *end != '\0') return FALSE;
  // The range depends on how the caller reads the value. 40000 fails as signed but passes as
  // unsigned, and is then stored as the bit pattern of -25536, which the caller casts back to
  // USHORT.
  if (is_signed ? (v < -32768 || v > 32767) : (v < 0 || v > 65535)) return FALSE;
  *result = static_cast<SHORT>(v);
  return TRUE;
}

BOOL WinEnableWindow(HWND hwnd, BOOL enable) {
  window* w = find(hwnd);
  if (!w) return FALSE;
  if (enable) w->style &= ~WS_DISABLED;
  else w->style |= WS_DISABLED;
  mark_dirty();
  return TRUE;
}

BOOL WinIsWindowEnabled(HWND hwnd) {
  window* w = find(hwnd);
  // Looks at the window's own style alone; a disabled parent does not count, unlike
  // WinIsWindowVisible, which follows the chain of parents.
  return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

BOOL WinShowWindow(HWND hwnd, BOOL show) {
  window* w = find(hwnd);
  if (!w || w->k == kind::desktop) return FALSE;
  if (show) {
    w->style |= WS_VISIBLE;
    // Showing a top-level frame also brings it to the end of the activation list. Hiding leaves
    // the list alone, because active_window skips windows that are not visible.
    if (w->k == kind::frame && w->parent == HWND_DESKTOP) set_active(hwnd);
  } else {
    w->style &= ~WS_VISIBLE;
  }
  mark_dirty();
  return TRUE;
}

BOOL WinIsWindowVisible(HWND hwnd) {
  window* w = find(hwnd);
  return w && is_visible_chain(*w) ? TRUE : FALSE;
}

BOOL WinSetWindowPos(HWND hwnd, HWND, LONG x, LONG y, LONG cx, LONG cy, ULONG fl) {
  window* w = find(hwnd);
  if (!w || w->k == kind::desktop) return FALSE;
  // The branches exclude each other: maximizing wins over minimizing, and both ignore SWP_MOVE and
  // SWP_SIZE. SWP_RESTORE on a window in its normal state falls through to the plain move and
  // size.
  if (fl & SWP_MAXIMIZE) {
    // Has to come before the position changes and before minmax is set, since it reads the current
    // fields and saves nothing once minmax is nonzero.
    save_restore_rect(*w);
    window* p = find(w->parent);
    w->x = 0;
    w->y = 0;
    w->cx = p ? p->cx : w->cx;
    w->cy = p ? p->cy : w->cy;
    // A top-level window's menu and title bar stay on the screen too.
    if (w->parent == HWND_DESKTOP) w->cy -= current_backend().frame_extra_height(*w);
    w->minmax = SWP_MAXIMIZE;
  } else if (fl & SWP_MINIMIZE) {
    save_restore_rect(*w);
    // The words hold 16 bits without a sign, so the cast brings negative positions back: -10 is
    // stored as 65526 and read as -10. The size is left as it was.
    w->x = static_cast<SHORT>(get_ushort(*w, QWS_XMINIMIZE));
    w->y = static_cast<SHORT>(get_ushort(*w, QWS_YMINIMIZE));
    w->minmax = SWP_MINIMIZE;
  } else if ((fl & SWP_RESTORE) && w->minmax) {
    w->x = static_cast<SHORT>(get_ushort(*w, QWS_XRESTORE));
    w->y = static_cast<SHORT>(get_ushort(*w, QWS_YRESTORE));
    w->cx = get_ushort(*w, QWS_CXRESTORE);
    w->cy = get_ushort(*w, QWS_CYRESTORE);
    w->minmax = 0;
  } else {
    if (fl & SWP_MOVE) {
      w->x = x;
      w->y = y;
    }
    if (fl & SWP_SIZE) {
      w->cx = cx;
      w->cy = cy;
    }
  }
  // Runs after the geometry is settled. With both flags given, hiding comes last and wins.
  if (fl & SWP_SHOW) WinShowWindow(hwnd, TRUE);
  if (fl & SWP_HIDE) WinShowWindow(hwnd, FALSE);
  if (fl & SWP_ACTIVATE) set_active(hwnd);
  mark_dirty();
  return TRUE;
}

BOOL WinQueryWindowPos(HWND hwnd, PSWP swp) {
  window* w = find(hwnd);
  if (!w || !swp) return FALSE;
  *swp = SWP{w->minmax, w->cy, w->cx, w->y, w->x, HWND_TOP, hwnd, 0, 0};
  return TRUE;
}

BOOL WinQueryWindowRect(HWND hwnd, PRECTL rect) {
  window* w = find(hwnd);
  if (!w || !rect) return FALSE;
  *rect = RECTL{0, 0, w->cx, w->cy};
  return TRUE;
}

BOOL WinSetFocus(HWND, HWND hwnd) {
  // Handle 0 is accepted and takes the focus away from every window.
  if (hwnd != 0 && !find(hwnd)) return FALSE;
  focus_window() = hwnd;
  mark_dirty();
  return TRUE;
}

// The stored handle can belong to a window destroyed since. Handles are not reused, so find then
// fails and 0 is returned.
HWND WinQueryFocus(HWND) { return find(focus_window()) ? focus_window() : 0; }
HWND WinQueryActiveWindow(HWND) { return active_window(); }

LONG WinQuerySysValue(HWND, LONG index) {
  switch (index) {
    case SV_CXSCREEN: return desktop().cx;
    case SV_CYSCREEN: return desktop().cy;
    case SV_CXICON:
    case SV_CYICON: return 32;
    default: return 0;
  }
}

BOOL WinSetWindowULong(HWND hwnd, LONG index, ULONG value) {
  window* w = find(hwnd);
  if (!w || !word_ok(index, 4)) return FALSE;
  // Copied bytewise because index may be any offset, also one not aligned for a ULONG.
  std::memcpy(w->words + index, &value, 4);
  return TRUE;
}

ULONG WinQueryWindowULong(HWND hwnd, LONG index) {
  window* w = find(hwnd);
  if (!w) return 0;
  // The style lives in its own field and not in the words, so it is answered before the range
  // check; the same goes for QWS_ID in WinQueryWindowUShort.
  if (index == QWL_STYLE) return w->style;
  if (!word_ok(index, 4)) return 0;
  ULONG v;
  std::memcpy(&v, w->words + index, 4);
  return v;
}

BOOL WinSetWindowUShort(HWND hwnd, LONG index, USHORT value) {
  window* w = find(hwnd);
  if (!w || !word_ok(index, 2)) return FALSE;
  put_ushort(*w, index, value);
  return TRUE;
}

USHORT WinQueryWindowUShort(HWND hwnd, LONG index) {
  window* w = find(hwnd);
  if (!w) return 0;
  if (index == QWS_ID) return w->id;
  return word_ok(index, 2) ? get_ushort(*w, index) : 0;
}

// Pointers need 8 bytes here; QWL_USER and the word after it hold one.
BOOL WinSetWindowPtr(HWND hwnd, LONG index, PVOID value) {
  window* w = find(hwnd);
  if (!w || !word_ok(index, sizeof(PVOID))) return FALSE;
  std::memcpy(w->words + index, &value, sizeof value);
  return TRUE;
}

PVOID WinQueryWindowPtr(HWND hwnd, LONG index) {
  window* w = find(hwnd);
  if (!w || !word_ok(index, sizeof(PVOID))) return nullptr;
  PVOID v;
  std::memcpy(&v, w->words + index, sizeof v);
  return v;
}
