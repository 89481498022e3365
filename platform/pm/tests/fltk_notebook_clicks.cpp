// Clicks on the mirror's notebook tabs and scroll arrows in real windows
// (run under xvfb-run): a click on a tab turns the page the way PM does,
// arrows only scroll, and no tab is narrower than its text.
#include <gtest/gtest.h>
// After gtest: X11 defines None, which gtest uses as a name.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <vector>
#include "../src/fltk_mirror.h"
#include "../src/fltk_notebook.h"
#include "display_session.h"
#include "pm/testhooks.h"

namespace {

using zpm::fltk::notebook_view;

void find_views(Fl_Group* g, std::vector<notebook_view*>& out) {
  for (int i = 0; i < g->children(); ++i) {
    if (auto* v = dynamic_cast<notebook_view*>(g->child(i))) out.push_back(v);
    if (auto* sub = g->child(i)->as_group()) find_views(sub, out);
  }
}

// Messages handled and the widgets brought in line, as the message loop
// would before waiting.
void settle() {
  zpm::test::pump();
  zpm::fltk::sync_all();
}

// A left click at a point of the window, through FLTK's own dispatch.
void click_at(Fl_Window* win, int x, int y) {
  zpm::fltk::left_click(win, x, y);
  settle();
}

bool click_tab(Fl_Window* win, notebook_view* view, int index) {
  int x, y, w, h;
  if (!view->tab_box(index, x, y, w, h)) return false;
  click_at(win, x + w / 2, y + h / 2);
  return true;
}

// What the notebook told its owner (a click on a tab also moves the
// focus there, which the field that had it reports).
std::vector<fixture::event> notebook_events() {
  std::vector<fixture::event> out;
  for (const fixture::event& e : fixture::events())
    if (e.lo == fixture::id_notebook) out.push_back(e);
  return out;
}

ULONG page_id(HWND book, USHORT order) {
  return LONGFROMMR(WinSendMsg(book, BKM_QUERYPAGEID, MPVOID, MPFROM2SHORT(order, 0)));
}

class NotebookClicks : public display_session<> {
 protected:
  // Shows a fixture dialog; its window and the notebooks in it, in
  // template order.
  HWND show(USHORT id, PFNWP proc) {
    HWND dlg = WinLoadDlg(HWND_DESKTOP, 0, proc, 0, id, nullptr);
    WinSetWindowPos(dlg, 0, 40, 40, 0, 0, SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
    settle();
    win_ = zpm::fltk::top_window(dlg);
    views_.clear();
    if (win_) find_views(win_, views_);
    return dlg;
  }

  Fl_Window* win_ = nullptr;
  std::vector<notebook_view*> views_;
};

TEST_F(NotebookClicks, TabClickTurnsThePageAndNotifiesOnce) {
  HWND dlg = show(fixture::dlg_main, fixture::main_proc);
  ASSERT_EQ(views_.size(), 1u);
  HWND book = WinWindowFromID(dlg, fixture::id_notebook);
  fixture::events().clear();

  ASSERT_TRUE(click_tab(win_, views_[0], 1));
  EXPECT_EQ(page_id(book, BKA_TOP), page_id(book, BKA_LAST));
  EXPECT_EQ(notebook_events(),
            (std::vector<fixture::event>{{WM_CONTROL, fixture::id_notebook, BKN_PAGESELECTED}}));
  EXPECT_EQ(views_[0]->value(), views_[0]->child(1));
  EXPECT_TRUE(WinIsWindowVisible(fixture::page_two));
  EXPECT_FALSE(WinIsWindowVisible(fixture::page_one));

  fixture::events().clear();
  ASSERT_TRUE(click_tab(win_, views_[0], 1));  // already on top: nothing to say
  EXPECT_TRUE(notebook_events().empty());
  WinDestroyWindow(dlg);
}

TEST_F(NotebookClicks, ArrowsScrollHiddenTabsIntoSightWithoutTurning) {
  HWND dlg = show(fixture::dlg_book, fixture::book_proc);
  ASSERT_EQ(views_.size(), 2u);
  const USHORT ids[] = {fixture::id_book_right, fixture::id_book_top};
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i == 0 ? "tabs on the right" : "tabs on top");
    notebook_view* view = views_[i];
    HWND book = WinWindowFromID(dlg, ids[i]);
    int last = view->children() - 1, x, y, w, h, size;
    ASSERT_EQ(last, 13);
    EXPECT_TRUE(view->tab_box(0, x, y, w, h));
    EXPECT_FALSE(view->tab_box(last, x, y, w, h));
    ASSERT_TRUE(view->arrow_box(true, x, y, size));
    for (int n = 0; n < 14 && !view->tab_box(last, x, y, w, h); ++n) click_at(win_, x + size / 2, y + size / 2);
    EXPECT_EQ(page_id(book, BKA_TOP), page_id(book, BKA_FIRST));

    ASSERT_TRUE(click_tab(win_, view, last));
    EXPECT_EQ(page_id(book, BKA_TOP), page_id(book, BKA_LAST));
    EXPECT_EQ(view->value(), view->child(last));

    ASSERT_TRUE(view->arrow_box(false, x, y, size));
    for (int n = 0; n < 14 && !view->tab_box(0, x, y, w, h); ++n) click_at(win_, x + size / 2, y + size / 2);
    ASSERT_TRUE(click_tab(win_, view, 0));
    EXPECT_EQ(page_id(book, BKA_TOP), page_id(book, BKA_FIRST));
  }
  WinDestroyWindow(dlg);
}

TEST_F(NotebookClicks, TabsAreNeverNarrowerThanTheirText) {
  HWND dlg = show(fixture::dlg_book, fixture::book_proc);
  ASSERT_EQ(views_.size(), 2u);
  for (notebook_view* view : views_) {
    fl_font(view->labelfont(), view->labelsize());
    for (int i = 0; i < view->children(); ++i) {
      int x, y, w, h;
      if (!view->tab_box(i, x, y, w, h)) continue;
      SCOPED_TRACE(view->child(i)->label());
      EXPECT_GE(w, static_cast<int>(fl_width(view->child(i)->label())));
      EXPECT_GE(h, fl_height());
    }
  }
  WinDestroyWindow(dlg);
}

}  // namespace
