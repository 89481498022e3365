// Numeric spin buttons: a value held within its limits and the text of the
// spin field, which becomes the value only when it is queried.
#include <cerrno>
#include <cstdlib>
#include <string>
#include "controls.h"

namespace zpm {
namespace {

LONG clamp(const window& w, LONG v) { return v < w.low ? w.low : v > w.high ? w.high : v; }

void set_value(window& w, LONG v, bool tell) {
  v = clamp(w, v);
  bool moved = v != w.value || w.spin_text != std::to_string(v);
  w.value = v;
  w.spin_text = std::to_string(v);
  mark_dirty();
  if (moved && tell) notify(w, SPBN_CHANGE);
}

// The field's text as a number; false when it is none.
bool parse(const std::string& text, LONG& v) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  long long n = std::strtoll(text.c_str(), &end, 10);
  if (*end != '\0' || errno != 0 || n < INT32_MIN || n > INT32_MAX) return false;
  v = static_cast<LONG>(n);
  return true;
}

// The arrows wrap around at the limits, as PM's spin buttons do.
void step(window& w, LONG count) {
  long long span = static_cast<long long>(w.high) - w.low + 1;
  long long v = static_cast<long long>(w.value) - w.low + count;
  v = ((v % span) + span) % span;
  set_value(w, static_cast<LONG>(v + w.low), true);
}

}  // namespace

void user_leave(window& w) {
  HWND h = w.hwnd;
  if (w.k == kind::spin_button) {
    LONG typed = 0;
    set_value(w, parse(w.spin_text, typed) ? typed : w.value, true);
    if (window* now = find(h)) notify(*now, SPBN_KILLFOCUS);
    return;
  }
  if (w.k == kind::entry_field) notify(w, EN_KILLFOCUS);
  else if (w.k == kind::mle) notify(w, MLN_KILLFOCUS);
}

// The owner hears of every step and may do anything meanwhile, so the
// window is looked up again after each notification.
void user_spin(window& w, int steps) {
  if (w.style & WS_DISABLED) return;
  HWND h = w.hwnd;
  for (int i = 0; i < (steps < 0 ? -steps : steps); ++i) {
    notify(w, steps < 0 ? SPBN_DOWNARROW : SPBN_UPARROW);
    window* now = find(h);
    if (!now) return;
    step(*now, steps < 0 ? -1 : 1);
  }
  if (window* now = find(h)) notify(*now, SPBN_ENDSPIN);
}

bool spin_message(window& w, ULONG msg, MPARAM mp1, MPARAM mp2, MRESULT& r) {
  switch (msg) {
    case SPBM_SETLIMITS:
    case SPBM_OVERRIDESETLIMITS:
      w.high = static_cast<LONG>(LONGFROMMP(mp1));
      w.low = static_cast<LONG>(LONGFROMMP(mp2));
      if (w.low > w.high) std::swap(w.low, w.high);
      set_value(w, w.value, msg == SPBM_SETLIMITS);
      r = MRFROMLONG(TRUE);
      return true;
    case SPBM_QUERYLIMITS:
      if (mp1) *static_cast<LONG*>(mp1) = w.high;
      if (mp2) *static_cast<LONG*>(mp2) = w.low;
      r = MRFROMLONG(TRUE);
      return true;
    case SPBM_SETCURRENTVALUE:
      set_value(w, static_cast<LONG>(LONGFROMMP(mp1)), true);
      r = MRFROMLONG(TRUE);
      return true;
    case SPBM_SPINUP:
    case SPBM_SPINDOWN: {
      LONG n = static_cast<LONG>(LONGFROMMP(mp1));
      step(w, msg == SPBM_SPINUP ? n : -n);
      r = MRFROMLONG(TRUE);
      return true;
    }
    case SPBM_QUERYVALUE: {
      LONG typed = 0;
      bool ok = parse(w.spin_text, typed) && typed >= w.low && typed <= w.high;
      USHORT how = SHORT2FROMMP(mp2);
      LONG out = w.value;
      if (how == SPBQ_DONOTUPDATE) {
        if (ok) out = typed;
      } else if (how == SPBQ_ALWAYSUPDATE) {
        LONG any = 0;
        if (parse(w.spin_text, any)) set_value(w, any, false);
        else set_value(w, w.value, false);
        out = w.value;
      } else if (ok) {
        w.value = typed;
        out = typed;
      }
      if (mp1) *static_cast<LONG*>(mp1) = out;
      r = MRFROMLONG(ok ? TRUE : FALSE);
      return true;
    }
    case SPBM_SETTEXTLIMIT:
    case SPBM_SETMASTER: r = MRFROMLONG(TRUE); return true;
    default: return false;
  }
}

}  // namespace zpm
