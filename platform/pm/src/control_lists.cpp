// List boxes and the list of combination boxes.
#include <algorithm>
#include <cstring>
#include "controls.h"

namespace zpm {
namespace {

// Keeps the lines of list boxes and combination boxes, each with its text, selected flag and
// handle, and answers the messages that read or change them. The window carries the rest of the
// state: the focus mark, the top index and whether a combination box's list is open. Messages and
// user actions both change the selection through select_line, which marks the display dirty and
// then tells the owner. The owner may destroy the window during that call, so code that goes on
// afterwards has to find it again by handle.
bool multiple(const window& w) {
  return w.k == kind::list_box && (w.style & (LS_MULTIPLESEL | LS_EXTENDEDSEL));
}

bool valid(const window& w, LONG index) {
  return index >= 0 && index < static_cast<LONG>(w.items.size());
}

LONG search(const window& w, USHORT flags, LONG start, const std::string& what) {
  auto lower = [](std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  std::string key = (flags & LSS_CASESENSITIVE) ? what : lower(what);
  LONG n = static_cast<LONG>(w.items.size());
  for (LONG k = 0; k < n; ++k) {
    LONG i = (start < 0 ? k : (start + 1 + k) % n);
    std::string t = (flags & LSS_CASESENSITIVE) ? w.items[static_cast<size_t>(i)].text
                                                : lower(w.items[static_cast<size_t>(i)].text);
    bool hit = (flags & LSS_SUBSTRING) ? t.find(key) != std::string::npos
               : (flags & LSS_PREFIX) ? t.rfind(key, 0) == 0
                                      : t == key;
    if (hit) return i;
  }
  return LIT_NONE;
}

// The focus mark stays on its line while lines come and go before it.
void keep_cursor(window& w, LONG changed_at, int by) {
  // An insertion at the marked line pushes that line down, so equality counts as a change before
  // it: mark 3 becomes 4 after an insertion at 3, and 2 after a deletion at 1.
  if (w.cursor == LIT_NONE || changed_at > w.cursor) return;
  if (by < 0 && changed_at == w.cursor) w.cursor = LIT_NONE;
  else w.cursor = static_cast<SHORT>(w.cursor + by);
}

}  // namespace

LONG line_of_text(const window& w, const std::string& text) { return search(w, 0, LIT_FIRST, text); }

// Selecting a line of a combination box puts its text into the field.
void select_line(window& w, LONG index, bool on) {
  // The index must be LIT_NONE or an existing line; list_message and user_select check this before
  // they call. LIT_NONE clears every line whatever `on` says, and leaves the focus mark alone.
  if (index == LIT_NONE) {
    for (auto& i : w.items) i.selected = false;
  } else {
    // A combination box counts as single-selection too, because multiple() accepts only list
    // boxes.
    if (on && !multiple(w))
      for (auto& i : w.items) i.selected = false;
    w.items[static_cast<size_t>(index)].selected = on;
    if (on) w.cursor = static_cast<SHORT>(index);
  }
  mark_dirty();
  if (w.k == kind::combo_box) {
    if (on && index != LIT_NONE) {
      HWND h = w.hwnd;
      // The text is copied before the notification, since the owner may change the lines while it
      // handles CBN_LBSELECT. The field takes the new text only after that call.
      std::string text = w.items[static_cast<size_t>(index)].text;
      notify(w, CBN_LBSELECT);
      if (window* still = find(h)) set_entry_text(*still, text);  // the owner may have destroyed it
    }
  } else {
    // A list box reports deselection and clearing as well, while a combination box reports only a
    // line being selected.
    notify(w, LN_SELECT);
  }
}

void show_list(window& w, bool show) {
  if (w.k != kind::combo_box || w.list_showing == show) return;
  w.list_showing = show;
  mark_dirty();
  if (!show) return;
  // This runs before the notification, so the owner already finds the selection on the field's
  // line when it hears CBN_SHOWLIST.
  start_at_field_value(w);
  notify(w, CBN_SHOWLIST);
}

void user_select(window& w, SHORT index, bool selected) {
  if ((w.style & WS_DISABLED) || !valid(w, index)) return;
  w.cursor = index;  // a click puts the focus mark on the line, picked or not
  select_line(w, index, selected);
}

void user_enter(window& w) {
  if (w.style & WS_DISABLED) return;
  if (std::none_of(w.items.begin(), w.items.end(), [](const list_item& i) { return i.selected; })) return;
  notify(w, LN_ENTER);
}

bool list_message(window& w, ULONG msg, MPARAM mp1, MPARAM mp2, MRESULT& r) {
  // The low half is read as signed, so 0xFFFF becomes -1 and can be compared with the negative
  // LIT_ codes.
  LONG index = static_cast<SHORT>(SHORT1FROMMP(mp1));
  switch (msg) {
    case LM_INSERTITEM: {
      std::string text = mp2 ? static_cast<const char*>(mp2) : "";
      LONG n = static_cast<LONG>(w.items.size()), at = index;
      if (index == LIT_SORTASCENDING || index == LIT_SORTDESCENDING) {
        at = 0;
        // The scan relies on the lines already being in the requested order. It passes equal
        // texts, so a new "c" goes behind the existing ones. The comparison is by character code,
        // which puts "Zebra" before "apple".
        while (at < n && (index == LIT_SORTASCENDING ? w.items[static_cast<size_t>(at)].text <= text
                                                     : w.items[static_cast<size_t>(at)].text >= text))
          ++at;
      } else if (index < 0 || index > n) {
        at = n;
      }
      w.items.insert(w.items.begin() + at, list_item{text, false, 0});
      keep_cursor(w, at, 1);
      mark_dirty();
      r = mr_short(at);
      return true;
    }
    case LM_DELETEITEM:
      if (valid(w, index)) {
        w.items.erase(w.items.begin() + index);
        keep_cursor(w, index, -1);
      }
      mark_dirty();
      r = mr_short(static_cast<LONG>(w.items.size()));
      return true;
    case LM_DELETEALL:
      w.items.clear();
      w.cursor = LIT_NONE;
      mark_dirty();
      r = MRFROMLONG(TRUE);
      return true;
    case LM_QUERYITEMCOUNT: r = mr_short(static_cast<LONG>(w.items.size())); return true;
    case LM_SELECTITEM:
      if (index != LIT_NONE && !valid(w, index)) {
        r = MRFROMLONG(FALSE);
        return true;
      }
      select_line(w, index, SHORT1FROMMP(mp2) != 0);
      r = MRFROMLONG(TRUE);
      return true;
    case LM_QUERYSELECTION: {
      LONG from = index < 0 ? 0 : index + 1;
      r = mr_short(LIT_NONE);
      for (LONG i = from; i < static_cast<LONG>(w.items.size()); ++i)
        if (w.items[static_cast<size_t>(i)].selected) {
          r = mr_short(i);
          break;
        }
      return true;
    }
    case LM_QUERYITEMTEXT: {
      LONG max = SHORT2FROMMP(mp1);
      char* buffer = static_cast<char*>(mp2);
      if (!valid(w, index) || !buffer || max <= 0) {
        r = mr_short(0);
        return true;
      }
      const std::string& t = w.items[static_cast<size_t>(index)].text;
      // The limit includes the terminating null: "Folder" with a limit of 5 gives "Fold" and the
      // answer 4.
      LONG n = std::min<LONG>(static_cast<LONG>(t.size()), max - 1);
      std::memcpy(buffer, t.data(), static_cast<size_t>(n));
      buffer[n] = '\0';
      r = mr_short(n);
      return true;
    }
    case LM_QUERYITEMTEXTLENGTH:
      r = mr_short(valid(w, index) ? static_cast<LONG>(w.items[static_cast<size_t>(index)].text.size()) : LIT_ERROR);
      return true;
    case LM_SETITEMTEXT:
      if (!valid(w, index)) {
        r = MRFROMLONG(FALSE);
        return true;
      }
      w.items[static_cast<size_t>(index)].text = mp2 ? static_cast<const char*>(mp2) : "";
      mark_dirty();
      r = MRFROMLONG(TRUE);
      return true;
    case LM_SETITEMHANDLE:
      if (valid(w, index)) w.items[static_cast<size_t>(index)].handle = LONGFROMMP(mp2);
      r = MRFROMLONG(valid(w, index) ? TRUE : FALSE);
      return true;
    case LM_QUERYITEMHANDLE:
      r = MRFROMLONG(valid(w, index) ? w.items[static_cast<size_t>(index)].handle : 0);
      return true;
    case LM_SEARCHSTRING:
      // Here the low half of mp1 holds the search flags, not a line, so `index` is not used; the
      // signed high half is the start line.
      r = mr_short(search(w, SHORT1FROMMP(mp1), static_cast<SHORT>(SHORT2FROMMP(mp1)),
                          mp2 ? static_cast<const char*>(mp2) : ""));
      return true;
    case LM_SETTOPINDEX:
      w.top_index = static_cast<SHORT>(index);
      mark_dirty();
      r = MRFROMLONG(TRUE);
      return true;
    case LM_QUERYTOPINDEX: r = mr_short(w.top_index); return true;
    case CBM_SHOWLIST:
      show_list(w, SHORT1FROMMP(mp1) != 0);
      r = MRFROMLONG(TRUE);
      return true;
    case CBM_HILITE: r = MRFROMLONG(TRUE); return true;
    case CBM_ISLISTSHOWING: r = MRFROMLONG(w.list_showing ? TRUE : FALSE); return true;
    case WM_CHAR:
      // For a combination box, control_proc offers a declined key to entry_message before the
      // default procedure passes it on.
      if (!list_key(w, SHORT1FROMMP(mp1), SHORT2FROMMP(mp2))) return false;  // on to the owner
      r = MRFROMLONG(TRUE);
      return true;
    default: return false;
  }
}

}  // namespace zpm
