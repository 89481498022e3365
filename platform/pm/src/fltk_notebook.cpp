// A notebook drawn the way its style asks: major tabs as a column at the
// right edge or as a row on top. Tabs keep at least their text's size;
// when they do not all fit, arrows scroll them instead of squeezing them.
#include "fltk_notebook.h"
#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <algorithm>

namespace zpm::fltk {
namespace {

const int arrow_size = 16;
const int pad = 8;  // text to tab edge, each side

// Measured in the current font, so callers set it with fl_font first. The zero width turns
// wrapping off, and the final 1 counts @ symbols as draw_tab's fl_draw draws them.
int label_width(const Fl_Widget* page) {
  int w = 0, h = 0;
  if (page->label()) fl_measure(page->label(), w, h, 1);
  return w;
}

Fl_Color unselected_fill() { return fl_color_average(FL_BACKGROUND_COLOR, FL_BLACK, 0.85f); }

}  // namespace

notebook_view::notebook_view(int x, int y, int w, int h) : Fl_Group(x, y, w, h) {
  box(FL_FLAT_BOX);
}

void notebook_view::layout_style(bool right, int tab_cx, int tab_cy, int row_h) {
  right_ = right;
  tab_cx_ = std::max(0, tab_cx);
  tab_cy_ = std::max(0, tab_cy);
  row_h_ = std::max(8, row_h);
}

void notebook_view::value(Fl_Group* page) {
  // find gives children() for a group that is not a child; such a group counts as no page, and
  // every page is then hidden.
  if (page && find(page) == children()) page = nullptr;
  bool changed = page != selected_;
  selected_ = page;
  for (int i = 0; i < children(); ++i) {
    if (child(i) == page) child(i)->show();
    else child(i)->hide();
  }
  // The mirror calls this at each sync, mostly with the page already shown. Scrolling only on a
  // change keeps the tabs where the arrows left them.
  if (changed) keep_selected_in_sight();
  redraw();
}

int notebook_view::column_width() const {
  fl_font(labelfont(), labelsize());
  int widest = 0;
  for (int i = 0; i < children(); ++i) widest = std::max(widest, label_width(child(i)));
  // A set width still yields to the text: with tab_cx_ 40 and a widest label of 50 the column is
  // 58, with tab_cx_ unset it is 66. The clamp then holds it between 24 and half the notebook; the
  // inner max keeps the upper bound from falling below the lower one.
  int cw = tab_cx_ > 0 ? std::max(tab_cx_, widest + pad) : widest + 2 * pad;
  return std::clamp(cw, 24, std::max(24, w() / 2));
}

// In the column layout the result depends on the labels through column_width, so the tab texts
// must be set before this is asked.
void notebook_view::page_area(int& px, int& py, int& pw, int& ph) const {
  px = x();
  py = right_ ? y() : y() + row_h_;
  pw = right_ ? w() - column_width() : w();
  ph = right_ ? h() : h() - row_h_;
}

std::vector<notebook_view::slot> notebook_view::tab_slots(bool& scrolled) const {
  std::vector<slot> out;
  scrolled = false;
  int n = children();
  if (n == 0) return out;
  fl_font(labelfont(), labelsize());
  int least = fl_height() + 4;
  // first_ can point past the end once pages have been removed; the clamped copy keeps the index
  // valid without changing the member.
  int first = std::clamp(first_, 0, n - 1);
  if (right_) {
    int cw = column_width();
    int top = y() + 4, avail = h() - 8;
    int th = std::max(tab_cy_ > 0 ? tab_cy_ : fl_height() + pad, least);
    // With 200 pixels, tabs of 24 and a least height of 18, ten tabs shrink to 20 and fit. Twelve
    // would get 16, are held at 18, need 216 and so scroll; the arrows take 18 pixels and ten tabs
    // stay in sight.
    if (n * th > avail) th = std::max(least, avail / n);  // tighter before scrolling
    if (n * th > avail) scrolled = true, avail -= arrow_size + 2;
    else first = 0;
    for (int i = first, at = top; i < n && at + th <= top + avail; ++i, at += th)
      out.push_back({x() + w() - cw, at, cw, th, static_cast<Fl_Group*>(child(i))});
    return out;
  }
  std::vector<int> widths;
  int total = 0;
  for (int i = 0; i < n; ++i) {
    widths.push_back(std::max(label_width(child(i)) + 2 * pad, tab_cx_));
    total += widths.back();
  }
  int left = x() + 2, avail = w() - 4;
  if (total > avail) scrolled = true, avail -= 2 * arrow_size + 2;
  else first = 0;
  for (int i = first, at = left; i < n; at += widths[i], ++i) {
    // The first tab goes in even when it is wider than the row, cut to the room there is, so a row
    // with pages has at least one slot to draw and click.
    if (at + widths[i] > left + avail && !out.empty()) break;
    out.push_back({at, y(), std::min(widths[i], avail), row_h_, static_cast<Fl_Group*>(child(i))});
  }
  return out;
}

// Back arrow first, forward arrow second: below the column, or at the
// right end of the row.
void notebook_view::arrow_boxes(int& bx, int& by, int& fx, int& fy, int& size) const {
  size = arrow_size;
  if (right_) {
    int cw = column_width();
    bx = x() + w() - cw + (cw - 2 * size) / 2;
    fx = bx + size;
    by = fy = y() + h() - 4 - size;
  } else {
    bx = x() + w() - 2 - 2 * size;
    fx = bx + size;
    by = fy = y() + (row_h_ - size) / 2;
  }
}

notebook_view::arrow notebook_view::arrow_at(int ex, int ey) const {
  bool scrolled;
  tab_slots(scrolled);
  if (!scrolled) return arrow::none;
  int bx, by, fx, fy, size;
  arrow_boxes(bx, by, fx, fy, size);
  // The boxes touch, as fx is bx + size; leaving out the far edge gives the shared column of
  // pixels to the forward arrow alone.
  if (ex >= bx && ex < bx + size && ey >= by && ey < by + size) return arrow::back;
  if (ex >= fx && ex < fx + size && ey >= fy && ey < fy + size) return arrow::forward;
  return arrow::none;
}

bool notebook_view::tab_box(int index, int& bx, int& by, int& bw, int& bh) const {
  if (index < 0 || index >= children()) return false;
  bool scrolled;
  for (auto& s : tab_slots(scrolled)) {
    // Slots begin at the first tab in sight, not at page 0, so the page is matched by its group
    // and not by its position in the list.
    if (s.page != child(index)) continue;
    bx = s.x, by = s.y, bw = s.w, bh = s.h;
    return true;
  }
  return false;
}

bool notebook_view::arrow_box(bool forward, int& bx, int& by, int& size) const {
  bool scrolled;
  tab_slots(scrolled);
  if (!scrolled) return false;
  int back_x, back_y, fore_x, fore_y;
  arrow_boxes(back_x, back_y, fore_x, fore_y, size);
  bx = forward ? fore_x : back_x;
  by = forward ? fore_y : back_y;
  return true;
}

void notebook_view::keep_selected_in_sight() {
  int at = find(selected_);
  if (!selected_ || at >= children()) return;
  // A tab before the first one in sight becomes the first. One further on is reached by stepping:
  // with three equal tabs in sight from 0, selecting page 5 stops at first_ 3.
  if (at < first_) first_ = at;
  for (;;) {
    bool scrolled;
    auto slots = tab_slots(scrolled);
    if (!scrolled) {
      first_ = 0;
      return;
    }
    bool seen = std::any_of(slots.begin(), slots.end(), [this](const slot& s) { return s.page == selected_; });
    // The second test ends the loop when not even the selected tab itself has room, as in a very
    // low column.
    if (seen || first_ >= at) return;
    ++first_;
  }
}

void notebook_view::draw_tab(const slot& s) const {
  bool on = s.page == selected_;
  // One pixel is left free at the right and bottom, so neighbouring tabs do not touch.
  int tx = s.x, ty = s.y, tw = s.w - 1, th = s.h - 1;
  if (right_) {
    if (on) tx -= 3, tw += 3;  // over the page's edge: the tab joins its page
  } else {
    if (on) th += 3;
    else ty += 3, th -= 3;
  }
  fl_color(on ? FL_BACKGROUND_COLOR : unselected_fill());
  fl_rectf(tx, ty, tw, th);
  fl_color(FL_DARK3);
  if (right_) {
    fl_xyline(tx, ty, tx + tw - 1);
    fl_yxline(tx + tw - 1, ty, ty + th - 1);
    fl_xyline(tx, ty + th - 1, tx + tw - 1);
    // The selected tab has no line on the side towards its page, or the two would look separate.
    if (!on) fl_yxline(tx, ty, ty + th - 1);
  } else {
    fl_yxline(tx, ty + th - 1, ty);
    fl_xyline(tx, ty, tx + tw - 1);
    fl_yxline(tx + tw - 1, ty, ty + th - 1);
  }
  if (on) {
    fl_color(FL_SELECTION_COLOR);
    if (right_) fl_rectf(tx + tw - 4, ty + 1, 3, th - 2);
    else fl_rectf(tx + 1, ty + 1, tw - 2, 3);
    if (Fl::focus() == this) {  // the keyboard is on the tabs
      fl_color(FL_FOREGROUND_COLOR);
      // The style is set after the colour because on Windows a colour change can reset it, and put
      // back to 0 below because it would carry over to later drawing.
      fl_line_style(FL_DOT);
      fl_rect(tx + 3, ty + 4, tw - 9, th - 7);
      fl_line_style(0);
    }
  }
  if (!s.page->label()) return;
  fl_font(labelfont(), labelsize());
  fl_color(active_r() ? labelcolor() : fl_inactive(labelcolor()));
  fl_push_clip(s.x, s.y, s.w - 1, s.h - 1);
  Fl_Align a = FL_ALIGN_INSIDE | FL_ALIGN_CLIP | (right_ ? FL_ALIGN_LEFT : FL_ALIGN_CENTER);
  fl_draw(s.page->label(), s.x + pad / 2 + (right_ ? 2 : 0), ty, s.w - pad, th, a, nullptr, 1);
  fl_pop_clip();
}

void notebook_view::draw_arrows() const {
  int bx, by, fx, fy, size;
  arrow_boxes(bx, by, fx, fy, size);
  fl_draw_box(FL_UP_BOX, bx, by, size, size, FL_BACKGROUND_COLOR);
  fl_draw_box(FL_UP_BOX, fx, fy, size, size, FL_BACKGROUND_COLOR);
  Fl_Color c = active_r() ? FL_FOREGROUND_COLOR : fl_inactive(FL_FOREGROUND_COLOR);
  fl_draw_symbol(right_ ? "@8>" : "@<", bx + 3, by + 3, size - 6, size - 6, c);
  fl_draw_symbol(right_ ? "@2>" : "@>", fx + 3, fy + 3, size - 6, size - 6, c);
}

void notebook_view::draw() {
  // update_tabs removes groups before it names the new page, so selected_ may be stale here; find
  // only compares addresses and does not touch the old group.
  if (selected_ && find(selected_) == children()) selected_ = nullptr;
  int px, py, pw, ph;
  page_area(px, py, pw, ph);
  if (damage() & ~FL_DAMAGE_CHILD) {
    fl_color(color());
    fl_rectf(x(), y(), w(), h());
    fl_draw_box(FL_UP_BOX, px, py, pw, ph, FL_BACKGROUND_COLOR);
    bool scrolled;
    for (auto& s : tab_slots(scrolled)) draw_tab(s);
    if (scrolled) draw_arrows();
    if (selected_) {
      // The inset of 2 on each side matches the box update_tabs gives the page groups and keeps
      // the page's border from being painted over.
      fl_push_clip(px + 2, py + 2, pw - 4, ph - 4);
      draw_child(*selected_);
      fl_pop_clip();
    }
  } else if (selected_) {
    fl_push_clip(px + 2, py + 2, pw - 4, ph - 4);
    // With only child damage, update_child redraws just what changed inside the page; tabs and
    // background stay as they are.
    update_child(*selected_);
    fl_pop_clip();
  }
}

// The tabs take the focus as one control. Tab from them goes into the
// page shown, Shift+Tab from its first control back to them; the pages
// turn by the keys on_page_key takes.
int notebook_view::handle_key() {
  const int key = Fl::event_key();
  const bool on_tabs = Fl::focus() == this;
  const bool ctrl = Fl::event_state(FL_CTRL) != 0;
  const bool arrow = key == FL_Left || key == FL_Right || key == FL_Up || key == FL_Down;
  if (((on_tabs && arrow && !ctrl) || (ctrl && (key == FL_Page_Up || key == FL_Page_Down))) && on_page_key) {
    // A refused key returns 0 and stays unused here, so FLTK can go on with it.
    if (!on_page_key(key, Fl::event_state())) return 0;
    if (!on_tabs) take_tabs_focus();  // the page the focus was on is gone
    return 1;
  }
  if (key != FL_Tab || ctrl || Fl::event_state(FL_ALT)) return 0;
  const bool back = Fl::event_state(FL_SHIFT) != 0;
  if (on_tabs) return !back && selected_ && selected_->take_focus() ? 1 : 0;
  // Out of the page's first control backwards: onto the tabs.
  if (back) return take_tabs_focus();
  return 0;
}

int notebook_view::take_tabs_focus() {
  // take_focus sends FL_FOCUS to handle, which would otherwise ask on_focus_back and might hand
  // the keyboard straight back to a control in the page.
  taking_tabs_focus_ = true;
  const int taken = take_focus();
  taking_tabs_focus_ = false;
  return taken;
}

bool turn_page_from_focus(int event) {
  const int key = Fl::event_key();
  if (event != FL_KEYBOARD || (key != FL_Page_Up && key != FL_Page_Down) || !Fl::event_state(FL_CTRL))
    return false;
  // The innermost notebook around the focus decides; an outer one is not asked even when the inner
  // one refuses the key.
  for (Fl_Widget* w = Fl::focus(); w; w = w->parent())
    if (auto* book = dynamic_cast<notebook_view*>(w)) return book->handle(FL_KEYBOARD) != 0;
  return false;
}

int notebook_view::handle(int event) {
  switch (event) {
    case FL_FOCUS:
      if (!taking_tabs_focus_ && on_focus_back && on_focus_back()) return 1;
      redraw();
      // Returning here keeps FL_FOCUS from Fl_Group, which would pass the focus on to a child
      // instead of leaving it on the tabs.
      return 1;
    case FL_UNFOCUS: redraw(); return 1;
    case FL_KEYBOARD: return handle_key();
    default: break;
  }
  if (event == FL_PUSH && Fl::event_button() == FL_LEFT_MOUSE) {
    int ex = Fl::event_x(), ey = Fl::event_y();
    arrow a = arrow_at(ex, ey);
    if (a != arrow::none) {
      bool scrolled;
      size_t shown = tab_slots(scrolled).size();
      if (a == arrow::back && first_ > 0) --first_;
      // Stops once the last tab is in sight: with 7 pages, first_ 3 and 4 tabs shown, nothing
      // moves. The arrows leave the selected page alone, even if its tab scrolls away.
      if (a == arrow::forward && first_ + static_cast<int>(shown) < children()) ++first_;
      redraw();
      return 1;
    }
    bool scrolled;
    for (auto& s : tab_slots(scrolled)) {
      if (ex < s.x || ex >= s.x + s.w || ey < s.y || ey >= s.y + s.h) continue;
      take_tabs_focus();
      if (s.page != selected_) {
        // The page is switched before the callback runs, so the callback finds the new page in
        // value(). A click on the tab already selected only takes the keyboard.
        value(s.page);
        set_changed();
        do_callback();
      }
      return 1;
    }
  }
  return Fl_Group::handle(event);
}

}  // namespace zpm::fltk
