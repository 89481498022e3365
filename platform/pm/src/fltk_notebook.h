// The mirror's notebook: its children are the page groups (one per page,
// labelled with the tab text, user data the page id). It draws the major
// tabs where the notebook's style puts them and only the selected page.
#pragma once
#include <FL/Fl_Group.H>
#include <functional>
#include <vector>

namespace zpm::fltk {

class notebook_view : public Fl_Group {
 public:
  notebook_view(int x, int y, int w, int h);

  // Tabs in a column at the right edge (BKS_MAJORTABRIGHT) or in a row on
  // top; tab_cx / tab_cy from BKM_SETDIMENSIONS, 0 where unset (the text
  // decides). row_h is the height the model leaves above the pages.
  void layout_style(bool right, int tab_cx, int tab_cy, int row_h);
  Fl_Group* value() const { return selected_; }
  void value(Fl_Group* page);  // shows it and keeps its tab in sight
  // Where the selected page may draw, window coordinates.
  void page_area(int& px, int& py, int& pw, int& ph) const;

  // The tab of the index-th page / a scroll arrow, window coordinates;
  // false when that tab is scrolled out of sight / no arrows are shown.
  bool tab_box(int index, int& bx, int& by, int& bw, int& bh) const;
  bool arrow_box(bool forward, int& bx, int& by, int& size) const;

  void draw() override;
  int handle(int event) override;

  // Hands a page-turning key (an arrow with the focus on the tabs, or
  // Ctrl+PgUp / Ctrl+PgDn from anywhere inside) to the model's notebook;
  // true when it turned a page or could have.
  std::function<bool(int key, int state)> on_page_key;
  // The window gave the keyboard back to the notebook as a whole (after a
  // dropped list, a message box, another program's window): the control
  // inside the notebook that had it takes it again; false when there is
  // none, and the tabs take it.
  std::function<bool()> on_focus_back;

 private:
  struct slot {
    int x, y, w, h;
    Fl_Group* page;
  };
  enum class arrow { none, back, forward };
  // The tabs in sight from first_ on, and whether arrows were needed.
  std::vector<slot> tab_slots(bool& scrolled) const;
  void arrow_boxes(int& bx, int& by, int& fx, int& fy, int& size) const;
  arrow arrow_at(int ex, int ey) const;
  int column_width() const;
  void draw_tab(const slot& s) const;
  void draw_arrows() const;
  void keep_selected_in_sight();
  int handle_key();
  // The tabs take the keyboard: a click on them, a key that leaves the
  // page for them.
  int take_tabs_focus();

  bool right_ = false;
  int tab_cx_ = 0, tab_cy_ = 0, row_h_ = 24;
  int first_ = 0;  // index of the first tab in sight
  Fl_Group* selected_ = nullptr;
  bool taking_tabs_focus_ = false;
};

// Ctrl+PgUp / Ctrl+PgDn typed with the focus anywhere inside a notebook
// turn its page before the focused control (an entry field, which would
// take them) sees them. true when the event was such a key and was used.
bool turn_page_from_focus(int event);

}  // namespace zpm::fltk
