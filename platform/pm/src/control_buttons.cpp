// Push buttons, check boxes and radio buttons.
#include "controls.h"

namespace zpm {
namespace {

// Keeps the check state of buttons and turns clicks into messages for the owner. button_message
// answers the BM_* messages, and BM_CLICK among them runs user_click. The state sits in w.check;
// the exclusive choice among radio buttons comes from check_radio, which sets the checked button
// to 1 and the other radio buttons that group_of finds to 0. A changed check calls mark_dirty so
// that the display can follow.
bool is_auto(const window& w) {
  ULONG s = w.style & BS_PRIMARYSTYLES;
  return s == BS_AUTOCHECKBOX || s == BS_AUTORADIOBUTTON || s == BS_AUTO3STATE;
}

// A group runs from a control with WS_GROUP up to the next one.
std::vector<HWND> group_of(const window& w) {
  // A button without a parent is a group of its own.
  window* p = find(w.parent);
  if (!p) return {w.hwnd};
  const auto& c = p->children;
  size_t at = 0;
  while (at < c.size() && c[at] != w.hwnd) ++at;
  size_t first = at;
  // Walks back to the nearest control with WS_GROUP, w itself included; when none has it, the
  // group starts at the parent's first child.
  while (first > 0) {
    window* s = find(c[first]);
    if (s && (s->style & WS_GROUP)) break;
    --first;
  }
  std::vector<HWND> group;
  for (size_t i = first; i < c.size(); ++i) {
    window* s = find(c[i]);
    if (i > first && s && (s->style & WS_GROUP)) break;
    group.push_back(c[i]);
  }
  return group;
}

}  // namespace

void check_radio(window& w) {
  for (HWND h : group_of(w))
    if (window* s = find(h); s && s->k == kind::radio_button) s->check = (h == w.hwnd) ? 1 : 0;
  mark_dirty();
}

void user_click(window& w) {
  if (w.style & WS_DISABLED) return;
  switch (w.k) {
    case kind::push_button:
      if (w.style & BS_HELP)
        WinPostMsg(w.owner, WM_HELP, MPFROMSHORT(w.id), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
      else
        WinPostMsg(w.owner, (w.style & BS_SYSCOMMAND) ? WM_SYSCOMMAND : WM_COMMAND, MPFROMSHORT(w.id),
                   MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
      return;
    case kind::check_box:
      if (is_auto(w)) {
        bool three = (w.style & BS_PRIMARYSTYLES) == BS_AUTO3STATE;
        // A three-state box steps 0, 1, 2, 0 and a plain one 0, 1, 0. A box that is not auto keeps
        // its check here, and its owner only hears BN_CLICKED.
        w.check = static_cast<USHORT>((w.check + 1) % (three ? 3 : 2));
        mark_dirty();
      }
      notify(w, BN_CLICKED);
      return;
    case kind::radio_button:
      if (is_auto(w)) check_radio(w);
      notify(w, BN_CLICKED);
      return;
    default: return;
  }
}

bool button_message(window& w, ULONG msg, MPARAM mp1, MPARAM, MRESULT& r) {
  switch (msg) {
    case BM_SETCHECK: {
      USHORT old = w.check;
      // An auto radio button checked by the program clears the rest of its
      // group too, so that a group never shows two choices.
      if (w.k == kind::radio_button && is_auto(w) && SHORT1FROMMP(mp1)) check_radio(w);
      else w.check = SHORT1FROMMP(mp1);
      mark_dirty();
      r = MRFROMSHORT(old);
      return true;
    }
    case BM_QUERYCHECK: r = MRFROMSHORT(w.check); return true;
    case BM_QUERYCHECKINDEX: {
      // Counts radio buttons only, from 0, so a check box inside the group does not shift the
      // index: the third radio button checked gives 2, none checked gives -1.
      LONG index = -1, n = 0;
      for (HWND h : group_of(w))
        if (window* s = find(h); s && s->k == kind::radio_button) {
          if (s->check) index = n;
          ++n;
        }
      r = mr_short(index);
      return true;
    }
    case BM_CLICK: user_click(w); r = nullptr; return true;
    case BM_SETDEFAULT: w.is_default = SHORT1FROMMP(mp1) != 0; mark_dirty(); r = MRFROMLONG(TRUE); return true;
    case BM_SETHILITE:
    case BM_QUERYHILITE: r = nullptr; return true;
    default: return false;
  }
}

}  // namespace zpm
