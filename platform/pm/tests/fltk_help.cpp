// Help windows in real windows (run under xvfb-run): in front of the
// modal dialog that asked for them and usable there, still shown after
// it; their lists open panels on a double click; their read-only text
// shows no cursor.
#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
// After gtest: X11 defines None, which gtest uses as a name.
#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include "../src/fltk_mirror.h"
#include "display_session.h"
#include "pm/testhooks.h"

namespace {

namespace fs = std::filesystem;

void settle() {
  for (int i = 0; i < 5; ++i) {
    zpm::test::pump();
    zpm::fltk::sync_all();
    Fl::wait(0.02);
  }
}

Fl_Window* help_window() {
  for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w))
    if (w->label() && std::string(w->label()).rfind("Fixture - Help", 0) == 0) return w;
  return nullptr;
}

// Whether a lies above b among the screen's windows.
bool above(Fl_Window* a, Fl_Window* b) {
  XSync(fl_display, False);
  Window root, parent, *children = nullptr;
  unsigned n = 0;
  XQueryTree(fl_display, RootWindow(fl_display, fl_screen), &root, &parent, &children, &n);
  int at_a = -1, at_b = -1;
  for (unsigned i = 0; i < n; ++i) {  // bottom to top
    if (children[i] == fl_xid(a)) at_a = static_cast<int>(i);
    if (children[i] == fl_xid(b)) at_b = static_cast<int>(i);
  }
  if (children) XFree(children);
  return at_a >= 0 && at_b >= 0 && at_a > at_b;
}

template <class W>
W* child_of_type(Fl_Group* g) {
  for (int i = 0; i < g->children(); ++i) {
    if (auto* w = dynamic_cast<W*>(g->child(i))) return w;
    if (Fl_Group* sub = g->child(i)->as_group())
      if (W* w = child_of_type<W>(sub)) return w;
  }
  return nullptr;
}

// Distinct colours in a part of a shown window.
size_t colours(Fl_Window* win, int x, int y, int w, int h) {
  win->redraw();
  Fl::flush();
  XSync(fl_display, False);
  win->make_current();
  unsigned char* rgb = fl_read_image(nullptr, x, y, w, h);
  std::set<unsigned> seen;
  for (int i = 0; rgb && i < w * h; ++i)
    seen.insert((rgb[3 * i] << 16) | (rgb[3 * i + 1] << 8) | rgb[3 * i + 2]);
  delete[] rgb;
  return seen.size();
}

class HelpWindow : public display_session<> {
 protected:
  void SetUp() override {
    display_session::SetUp();
    dir_ = fs::temp_directory_path() / ("zpm_fltk_help_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    std::ofstream(dir_ / "fixture.hlp") << ":panel 10 Main window\r\nAll about it.\r\n"
                                        << ":panel 20 Page\r\nA page.\r\n";
    ::setenv("HELP", dir_.c_str(), 1);
    HELPINIT init{};
    init.cb = sizeof init;
    init.phtHelpTable = PHELPTABLE_FROM_ID(fixture::help_table);
    char title[] = "Fixture - Help";
    char library[] = "FIXTURE.HLP";
    init.pszHelpWindowTitle = title;
    init.pszHelpLibraryName = library;
    help_ = WinCreateHelpInstance(WinInitialize(0), &init);
    ASSERT_NE(help_, 0u);
    fixture::help = help_;
  }
  void TearDown() override {
    fixture::help = 0;
    WinDestroyHelpInstance(help_);
    ::unsetenv("HELP");
    fs::remove_all(dir_);
  }
  HWND help_ = 0;
  fs::path dir_;
};

TEST_F(HelpWindow, OpensInFrontOfTheModalDialogThatAskedAndStaysAfterIt) {
  HWND main = WinLoadDlg(HWND_DESKTOP, 0, fixture::book_proc, 0, fixture::dlg_book, nullptr);
  WinSetWindowPos(main, 0, 40, 40, 0, 0, SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
  WinAssociateHelpInstance(help_, main);
  settle();
  Fl_Window* help = nullptr;
  bool in_front = false, takes_input = false;
  zpm::test::when_dialog(fixture::dlg_main, [&](HWND d) {
    zpm::test::click(d, fixture::id_help);  // the fixture asks for extended help
    settle();
    help = help_window();
    Fl_Window* dialog = zpm::fltk::top_window(d);
    in_front = help && dialog && above(help, dialog);
    takes_input = help && Fl::modal() == help;
    WinPostMsg(d, WM_COMMAND, MPFROMSHORT(DID_OK), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
  });
  WinDlgBox(HWND_DESKTOP, main, fixture::main_proc, 0, fixture::dlg_main, nullptr);
  settle();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(in_front);
  EXPECT_TRUE(takes_input);
  // After the dialog: still shown, above the main window, and no longer
  // holding the input.
  EXPECT_EQ(help_window(), help);
  EXPECT_TRUE(help->shown() && help->visible());
  EXPECT_TRUE(above(help, zpm::fltk::top_window(main)));
  EXPECT_EQ(Fl::modal(), nullptr);

  // Its text has the focus and shows no cursor below its one line.
  auto* text = child_of_type<Fl_Input>(help);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(Fl::focus(), text);
  fl_font(text->textfont(), text->textsize());
  const int top = text->y() + Fl::box_dy(text->box()) + fl_height() + 2;
  EXPECT_EQ(colours(help, text->x() + Fl::box_dx(text->box()) + 1, top, text->w() - Fl::box_dw(text->box()) - 2,
                    text->y() + text->h() - Fl::box_dy(text->box()) - 1 - top),
            1u);
  WinDestroyWindow(main);
}

TEST_F(HelpWindow, DoubleClickOnAContentsEntryOpensItsPanel) {
  WinSendMsg(help_, HM_HELP_CONTENTS, MPVOID, MPVOID);
  settle();
  Fl_Window* win = help_window();
  ASSERT_NE(win, nullptr);
  auto* list = child_of_type<Fl_Browser>(win);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->size(), 2);
  zpm::test::clear_logs();
  // The second line, clicked twice in quick succession.
  const int x = list->x() + list->w() / 2;
  fl_font(list->textfont(), list->textsize());
  const int y = list->y() + Fl::box_dy(list->box()) + fl_height() + fl_height() / 2;
  zpm::fltk::left_click(win, x, y);
  Fl::e_clicks = 1;
  zpm::fltk::left_click(win, x, y);
  Fl::e_clicks = 0;
  settle();
  const auto& log = zpm::test::help_requests();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].kind, "panel");
  EXPECT_EQ(log[0].panel, 20);
}

// Down moves the selection in the contents; Enter, or Space, then opens
// that entry's panel instead of closing the window.
TEST_F(HelpWindow, DownThenEnterOrSpaceOpensTheSelectedEntry) {
  for (const int key : {int(FL_Enter), int(' ')}) {
    SCOPED_TRACE(key == FL_Enter ? "Enter" : "Space");
    zpm::test::clear_logs();
    WinSendMsg(help_, HM_HELP_CONTENTS, MPVOID, MPVOID);
    settle();
    Fl_Window* win = help_window();
    ASSERT_NE(win, nullptr);
    auto* list = child_of_type<Fl_Browser>(win);
    ASSERT_NE(list, nullptr);
    list->take_focus();
    for (const int k : {int(FL_Down), key}) {
      Fl::e_keysym = Fl::e_original_keysym = k;
      Fl::e_state = 0;
      static char typed[2];
      typed[0] = k == ' ' ? ' ' : k == FL_Enter ? '\r' : '\0';
      Fl::e_text = typed;
      Fl::e_length = typed[0] ? 1 : 0;
      Fl::handle(FL_KEYBOARD, win);
      settle();
    }
    const auto& log = zpm::test::help_requests();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].kind, "panel");
    EXPECT_EQ(log[1].panel, 20);
  }
}

}  // namespace
