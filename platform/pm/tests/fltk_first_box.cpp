// A message box that is the program's first window (a start-up error
// before the main window) takes the keyboard: Enter typed on the display's
// real keyboard (xdotool, under xvfb-run) answers it.
#include <gtest/gtest.h>
#include <cstdlib>
// After gtest: X11 defines None, which gtest uses as a name.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#define FL_INTERNALS  // Fl_X: whether the window has been exposed
#include <FL/x.H>
#include "../src/fltk_mirror.h"
#include "display_session.h"
#include "pm/testhooks.h"

namespace {

class FirstBox : public display_session<> {};

TEST_F(FirstBox, EnterOnTheKeyboardAnswersABoxShownBeforeAnyWindow) {
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
  Window focus_on = 0, box_window = 0;
  zpm::test::when_dialog(zpm::test::message_box_id, [&](HWND d) {
    Fl_Window* win = zpm::fltk::top_window(d);
    ASSERT_NE(win, nullptr);
    // Shown once the display has exposed it, however long a busy machine
    // takes (the bound, a minute, only ends a wait for a box never shown).
    for (int i = 0; i < 1200 && (!Fl_X::i(win) || Fl_X::i(win)->wait_for_expose); ++i) Fl::wait(0.05);
    for (int i = 0; i < 5; ++i) Fl::wait(0.05);
    XSync(fl_display, False);
    box_window = fl_xid(win);
    int revert;
    XGetInputFocus(fl_display, &focus_on, &revert);
    // The pointer away from the box, so that the keys cannot just follow it.
    ASSERT_EQ(std::system("xdotool mousemove 0 0 key Return"), 0);
    // Should the key get lost, the box ends unanswered instead of hanging.
    Fl::add_timeout(5.0, [](void* box) {
      WinPostMsg(static_cast<HWND>(reinterpret_cast<std::uintptr_t>(box)), WM_COMMAND, MPFROMSHORT(MBID_CANCEL),
                 MPFROM2SHORT(CMDSRC_OTHER, FALSE));
    }, reinterpret_cast<void*>(static_cast<std::uintptr_t>(d)));
  });
  const ULONG answer = WinMessageBox(HWND_DESKTOP, 0, "Can't open D:\\PICS\\GONE.JPG", "Error", 0, MB_OK | MB_ERROR);
  EXPECT_EQ(focus_on, box_window);
  EXPECT_EQ(answer, MBID_OK);
}

}  // namespace
