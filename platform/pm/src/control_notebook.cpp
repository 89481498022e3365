// Notebooks: pages with tab texts and page windows. The page window of the
// top page is shown in the page area, the others are hidden.
#include <algorithm>
#include <cstring>
#include "backend.h"
#include "controls.h"

namespace zpm {
namespace {

using page_it = std::vector<notebook_page>::iterator;

// Keeps a notebook's pages in order, tracks which one is on top and lays out their windows to
// match. Messages name a page by its id, which page_of turns into a position; a top page of 0
// means there is none. Keys and BKM_TURNTOPAGE both go through user_turn_page, which switches the
// page first and then tells the owner. Code that changes the top page or attaches a window has to
// run place_pages, because that is what shows one page window and hides the others.
page_it page_of(window& nb, ULONG id) {
  return std::find_if(nb.pages.begin(), nb.pages.end(), [id](const notebook_page& p) { return p.id == id; });
}

void place_pages(window& nb) {
  LONG cx, cy;
  notebook_page_rect(nb, cx, cy);
  for (auto& p : nb.pages) {
    window* w = find(p.window);
    if (!w) continue;
    // With a notebook 300 high and a tab row of 26, the page is 270 high. Tabs on the right then
    // give y = 300 - 4 - 270 = 26; otherwise y is 0.
    w->x = 0;
    // Tabs on the right leave no tab row above the pages: a page then
    // starts right under the top edge, and the band below it is where the
    // status line sits.
    w->y = (nb.style & BKS_MAJORTABRIGHT) ? nb.cy - 4 - cy : 0;
    w->cx = cx;
    w->cy = cy;
    if (p.id == nb.top_page) w->style |= WS_VISIBLE;
    else w->style &= ~WS_VISIBLE;
  }
  mark_dirty();
}

bool style_matches(const notebook_page& p, USHORT style) {
  // A style of 0 accepts every page; otherwise one shared bit is enough.
  return style == 0 || (p.style & style) != 0;
}

ULONG query_page(window& nb, ULONG ref, USHORT order, USHORT style) {
  auto& v = nb.pages;
  // The top page is returned without the style test. The reference page matters only to the orders
  // handled after BKA_FIRST and BKA_LAST, and 0 means that no page fits.
  if (order == BKA_TOP) return nb.top_page;
  if (order == BKA_FIRST || order == BKA_LAST) {
    if (order == BKA_FIRST) {
      for (auto& p : v) if (style_matches(p, style)) return p.id;
    } else {
      for (auto it = v.rbegin(); it != v.rend(); ++it) if (style_matches(*it, style)) return it->id;
    }
    return 0;
  }
  auto at = page_of(nb, ref);
  if (at == v.end()) return BOOKERR_INVALID_PARAMETERS;
  if (order == BKA_NEXT) {
    for (auto it = at + 1; it != v.end(); ++it) if (style_matches(*it, style)) return it->id;
  } else if (order == BKA_PREV) {
    // The iterator steps back before it is read, so the reference page itself is never returned
    // and a search from the first page ends at once.
    for (auto it = at; it != v.begin();) {
      --it;
      if (style_matches(*it, style)) return it->id;
    }
  }
  return 0;
}

LONG copy_out(const std::string& text, BOOKTEXT* bt) {
  // Without a usable buffer the answer is the full length, so a caller can ask for the size first.
  // Catching a length of 0 here also keeps the subtraction below from wrapping.
  if (!bt || !bt->pString || bt->textLen == 0) return static_cast<LONG>(text.size());
  // One place is kept for the null: an 8-character text with textLen 8 is cut to 7, and 7 is
  // returned.
  ULONG n = std::min<ULONG>(static_cast<ULONG>(text.size()), bt->textLen - 1);
  std::memcpy(bt->pString, text.data(), n);
  bt->pString[n] = '\0';
  return static_cast<LONG>(n);
}

// The page before (-1) or after (+1) the top page; 0 at either end.
ULONG neighbour_page(window& nb, int step) {
  auto at = page_of(nb, nb.top_page);
  if (at == nb.pages.end()) return 0;
  if (step < 0) return at == nb.pages.begin() ? 0 : (at - 1)->id;
  return at + 1 == nb.pages.end() ? 0 : (at + 1)->id;
}

// The keyboard of a notebook: with the focus on its tabs the arrow keys
// turn to the page before or after; Ctrl+PgUp / Ctrl+PgDn do so from
// anywhere in it (its pages pass them on). Returns the step, 0 for a key
// that turns nothing.
int page_step(const window& nb, MPARAM mp1, MPARAM mp2) {
  const USHORT flags = SHORT1FROMMP(mp1);
  if ((flags & KC_KEYUP) || !(flags & KC_VIRTUALKEY)) return 0;
  const USHORT vk = SHORT2FROMMP(mp2);
  // With Ctrl down this line decides alone, so Ctrl+Left turns nothing even when the tabs have the
  // focus.
  if (flags & KC_CTRL) return vk == VK_PAGEUP ? -1 : vk == VK_PAGEDOWN ? 1 : 0;
  if (flags & (KC_ALT | KC_SHIFT) || focus_window() != nb.hwnd) return 0;
  if (vk == VK_LEFT || vk == VK_UP) return -1;
  if (vk == VK_RIGHT || vk == VK_DOWN) return 1;
  return 0;
}

}  // namespace

LONG notebook_tab_height() {
  LONG cx, cy;
  current_backend().font_metrics(cx, cy);
  return cy + 10;
}

void notebook_page_rect(const window& nb, LONG& cx, LONG& cy) {
  // Both sizes stop at 0, so a notebook smaller than its tab row and margins never gives its pages
  // a negative size.
  cx = std::max<LONG>(0, nb.cx - 4);
  cy = std::max<LONG>(0, nb.cy - notebook_tab_height() - 4);
}

void user_turn_page(window& nb, ULONG id) {
  // Turning to the page already on top does nothing, so the owner gets no notification for it.
  if (page_of(nb, id) == nb.pages.end() || id == nb.top_page) return;
  PAGESELECTNOTIFY n{nb.hwnd, nb.top_page, id};
  nb.top_page = id;
  place_pages(nb);
  // The structure lives on this stack frame, so it has to be sent and not posted. The send comes
  // last because the owner may destroy the notebook while handling it.
  WinSendMsg(nb.owner, WM_CONTROL, MPFROM2SHORT(nb.id, BKN_PAGESELECTED), MPFROMP(&n));
}

bool notebook_message(window& nb, ULONG msg, MPARAM mp1, MPARAM mp2, MRESULT& r) {
  // For BKM_INSERTPAGE this is the reference page, not the new one. Messages whose mp1 holds no
  // page id are dealt with in the first switch, before the lookup that the second one relies on.
  ULONG id = LONGFROMMP(mp1);
  switch (msg) {
    case BKM_INSERTPAGE: {
      USHORT style = SHORT1FROMMP(mp2), order = SHORT2FROMMP(mp2);
      notebook_page p;
      // An id is used up even when the insertion then fails for want of its reference page.
      p.id = nb.next_page_id++;
      p.style = style;
      auto at = nb.pages.end();
      if (order == BKA_FIRST) at = nb.pages.begin();
      else if (order == BKA_NEXT || order == BKA_PREV) {
        auto ref = page_of(nb, id);
        if (ref == nb.pages.end()) {
          r = MRFROMLONG(0);
          return true;
        }
        // The vector inserts in front of the given position. With pages 1, 2, 3 and reference 2, a
        // new page 4 gives 1, 2, 4, 3 for BKA_NEXT and 1, 4, 2, 3 for BKA_PREV.
        at = order == BKA_NEXT ? ref + 1 : ref;
      }
      nb.pages.insert(at, p);
      if (nb.top_page == 0) nb.top_page = p.id;
      mark_dirty();
      r = MRFROMLONG(p.id);
      return true;
    }
    case BKM_DELETEPAGE:
      if (SHORT1FROMMP(mp2) == BKA_ALL) nb.pages.clear();
      else if (auto it = page_of(nb, id); it != nb.pages.end()) nb.pages.erase(it);
      // When the top page is gone the first remaining page takes over, without a BKN_PAGESELECTED
      // to the owner.
      if (page_of(nb, nb.top_page) == nb.pages.end())
        nb.top_page = nb.pages.empty() ? 0 : nb.pages.front().id;
      place_pages(nb);
      r = MRFROMLONG(TRUE);
      return true;
    case BKM_QUERYPAGEID:
      r = MRFROMLONG(query_page(nb, id, SHORT1FROMMP(mp2), SHORT2FROMMP(mp2)));
      return true;
    case BKM_QUERYPAGECOUNT: r = MRFROMLONG(static_cast<ULONG>(nb.pages.size())); return true;
    case BKM_TURNTOPAGE:
      user_turn_page(nb, id);
      r = MRFROMLONG(TRUE);
      return true;
    case BKM_INVALIDATETABS:
    case BKM_SETTABBITMAP: r = MRFROMLONG(TRUE); return true;
    case WM_CHAR: {
      const int step = page_step(nb, mp1, mp2);
      if (step == 0) return false;  // on to the owner
      // At either end there is no neighbour, yet the key still counts as used and does not travel
      // on to the owner.
      if (ULONG to = neighbour_page(nb, step)) user_turn_page(nb, to);
      r = MRFROMLONG(TRUE);
      return true;
    }
    case BKM_SETDIMENSIONS:
      if (SHORT1FROMMP(mp2) == BKA_MAJORTAB) {
        nb.tab_cx = SHORT1FROMMP(mp1);
        nb.tab_cy = SHORT2FROMMP(mp1);
        mark_dirty();
      }
      r = MRFROMLONG(TRUE);
      return true;
    default: break;
  }
  auto page = page_of(nb, id);
  bool ok = page != nb.pages.end();
  switch (msg) {
    case BKM_SETTABTEXT:
    case BKM_SETSTATUSLINETEXT:
      if (ok) (msg == BKM_SETTABTEXT ? page->tab_text : page->status_text) = mp2 ? static_cast<const char*>(mp2) : "";
      mark_dirty();
      r = MRFROMLONG(ok ? TRUE : FALSE);
      return true;
    case BKM_QUERYTABTEXT:
    case BKM_QUERYSTATUSLINETEXT:
      r = ok ? MRFROMLONG(static_cast<ULONG>(copy_out(msg == BKM_QUERYTABTEXT ? page->tab_text : page->status_text,
                                                      static_cast<BOOKTEXT*>(mp2))))
             : MRFROMLONG(BOOKERR_INVALID_PARAMETERS);
      return true;
    case BKM_SETPAGEWINDOWHWND:
      if (ok) page->window = HWNDFROMMP(mp2);
      // The layout runs at once, so a window attached to a page that is not on top is hidden
      // immediately.
      place_pages(nb);
      r = MRFROMLONG(ok ? TRUE : FALSE);
      return true;
    case BKM_QUERYPAGEWINDOWHWND: r = MRFROMLONG(ok ? page->window : 0); return true;
    case BKM_QUERYPAGESTYLE: r = MRFROMLONG(ok ? page->style : 0); return true;
    case BKM_SETPAGEDATA:
      if (ok) page->data = LONGFROMMP(mp2);
      r = MRFROMLONG(ok ? TRUE : FALSE);
      return true;
    case BKM_QUERYPAGEDATA: r = MRFROMLONG(ok ? page->data : 0); return true;
    default: return false;
  }
}

}  // namespace zpm
