// The keyboard of list boxes and combination boxes, as the sysop knows it
// from any desktop list: the arrows, Home, End, PgUp and PgDn move the
// focus mark (and with it a single selection; a multiple selection picks
// by Space), Enter on a line is LN_ENTER, and Alt+Down or F4 opens the
// list of a drop-down box. Every other key goes on to the owner.
#include <algorithm>
#include "backend.h"
#include "controls.h"

namespace zpm {
namespace {

bool picks_by_space(const window& w) { return w.k == kind::list_box && (w.style & LS_MULTIPLESEL); }

bool any_selected(const window& w) {
  return std::any_of(w.items.begin(), w.items.end(), [](const list_item& i) { return i.selected; });
}

// How many lines the list shows at once: the list box, or the list a
// combination box drops below its field.
LONG lines_shown(const window& w) {
  LONG ccx, ccy;
  current_backend().font_metrics(ccx, ccy);
  const LONG height = w.k == kind::combo_box ? w.cy - (ccy + 10) : w.cy;
  return std::max<LONG>(1, (height - 4) / (ccy + 2));
}

// The line a movement key leads to from the focus mark; LIT_NONE for a key
// that moves nothing.
LONG target_line(const window& w, USHORT vk) {
  // A page less one line: the line at the edge stays in view.
  const LONG last = static_cast<LONG>(w.items.size()) - 1, at = w.cursor,
             page = std::max<LONG>(1, lines_shown(w) - 1);
  LONG to;
  switch (vk) {
    case VK_DOWN: to = at == LIT_NONE ? 0 : at + 1; break;
    case VK_UP: to = at == LIT_NONE ? 0 : at - 1; break;
    case VK_HOME: to = 0; break;
    case VK_END: to = last; break;
    case VK_PAGEDOWN: to = at == LIT_NONE ? 0 : at + page; break;
    case VK_PAGEUP: to = at == LIT_NONE ? 0 : at - page; break;
    default: return LIT_NONE;
  }
  return std::clamp<LONG>(to, 0, last);
}

// The focus mark on a line, scrolled into view.
void put_cursor(window& w, LONG to) {
  w.cursor = static_cast<SHORT>(to);
  const LONG shown = lines_shown(w);
  if (to < w.top_index) w.top_index = static_cast<SHORT>(to);
  if (to >= w.top_index + shown) w.top_index = static_cast<SHORT>(to - shown + 1);
  mark_dirty();
}

// The focus mark moved by a key; a single selection follows.
void move_cursor(window& w, LONG to) {
  put_cursor(w, to);
  if (!picks_by_space(w) && !w.items[static_cast<size_t>(to)].selected) select_line(w, to, true);
}

}  // namespace

// The program shows a value in the field of a combination box by its text,
// which selects no line; the list stands on that value all the same, so
// that it drops with the value marked and the keys step on from there.
void start_at_field_value(window& w) {
  if (w.k != kind::combo_box) return;
  const LONG at = line_of_text(w, w.text);
  if (at == LIT_NONE || (w.cursor == at && w.items[static_cast<size_t>(at)].selected)) return;
  // Marked without a notification: the field shows this value already.
  for (auto& i : w.items) i.selected = false;
  w.items[static_cast<size_t>(at)].selected = true;
  put_cursor(w, at);
}

namespace {

// The keys of a combination box beyond those of its list.
enum class combo_answer { list_key, used, owner };
combo_answer combo_key(window& w, USHORT flags, USHORT vk) {
  const bool alt = flags & KC_ALT;
  if ((alt && (vk == VK_DOWN || vk == VK_UP)) || vk == VK_F4) {
    show_list(w, alt ? vk == VK_DOWN : !w.list_showing);
    return combo_answer::used;
  }
  if (w.list_showing && (vk == VK_ENTER || vk == VK_NEWLINE || vk == VK_ESC)) {
    show_list(w, false);
    return combo_answer::used;
  }
  // A field the sysop types into keeps its own Home and End.
  if (!(w.style & CBS_DROPDOWNLIST) && !w.list_showing && (vk == VK_HOME || vk == VK_END))
    return combo_answer::owner;
  if (vk == VK_ENTER || vk == VK_NEWLINE || vk == VK_SPACE) return combo_answer::owner;
  return combo_answer::list_key;
}

}  // namespace

bool list_key(window& w, USHORT flags, USHORT vk) {
  if ((flags & KC_KEYUP) || !(flags & KC_VIRTUALKEY) || (w.style & WS_DISABLED)) return false;
  if (w.k == kind::combo_box) {
    combo_answer a = combo_key(w, flags, vk);
    if (a != combo_answer::list_key) return a == combo_answer::used;
    start_at_field_value(w);
  }
  // Ctrl and Alt with these keys are the dialog's (Ctrl+PgDn turns a page).
  if (flags & (KC_CTRL | KC_ALT)) return false;
  if (w.items.empty()) return false;
  if (vk == VK_ENTER || vk == VK_NEWLINE) {
    if (!any_selected(w)) return false;
    notify(w, LN_ENTER);
    return true;
  }
  if (vk == VK_SPACE) {
    const LONG at = w.cursor == LIT_NONE ? 0 : w.cursor;
    const bool on = w.items[static_cast<size_t>(at)].selected;
    if (picks_by_space(w)) {
      w.cursor = static_cast<SHORT>(at);
      select_line(w, at, !on);
      return true;
    }
    // A line already selected: the owner may give Space a meaning of its
    // own (open it, as Enter does).
    if (on) return false;
    move_cursor(w, at);
    return true;
  }
  const LONG to = target_line(w, vk);
  if (to == LIT_NONE) return false;
  move_cursor(w, to);
  return true;
}

}  // namespace zpm
