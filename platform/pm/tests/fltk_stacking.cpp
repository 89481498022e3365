// Windows above others in real windows (run under xvfb-run): what a
// window below draws never shows through a window above it.
#include <gtest/gtest.h>
// After gtest: X11 defines None, which gtest uses as a name.
#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/x.H>
#include "../src/fltk_mirror.h"
#include "display_session.h"
#include "pm/testhooks.h"

namespace {

void settle() {
  for (int i = 0; i < 5; ++i) {
    zpm::test::pump();
    zpm::fltk::sync_all();
    Fl::wait(0.02);
  }
  Fl::flush();
  XSync(fl_display, False);
}

// Pixels of the screen's rectangle that have the colour (0xRRGGBB).
int pixels_of_colour(int x, int y, int w, int h, unsigned colour) {
  XImage* image = XGetImage(fl_display, RootWindow(fl_display, fl_screen), x, y, static_cast<unsigned>(w),
                            static_cast<unsigned>(h), AllPlanes, ZPixmap);
  if (!image) return -1;
  int n = 0;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      unsigned long px = XGetPixel(image, i, j);
      unsigned r = static_cast<unsigned>((px & image->red_mask) >> __builtin_ctzl(image->red_mask));
      unsigned g = static_cast<unsigned>((px & image->green_mask) >> __builtin_ctzl(image->green_mask));
      unsigned b = static_cast<unsigned>((px & image->blue_mask) >> __builtin_ctzl(image->blue_mask));
      if (((r << 16) | (g << 8) | b) == colour) ++n;
    }
  XDestroyImage(image);
  return n;
}

class Stacking : public display_session<> {};

TEST_F(Stacking, AnIconIsNotPaintedOverAWindowAbove) {
  HWND main = WinLoadDlg(HWND_DESKTOP, 0, fixture::main_proc, 0, fixture::dlg_main, nullptr);
  WinSetWindowPos(main, 0, 40, 40, 0, 0, SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
  settle();
  zpm::window* icon = zpm::find(WinWindowFromID(main, fixture::id_icon));
  ASSERT_NE(icon, nullptr);
  Fl_Widget* widget = zpm::fltk::peer_of(*icon)->widget;
  Fl_Window* win = widget->top_window();
  const int x = win->x() + widget->x(), y = win->y() + widget->y();
  const unsigned blue = 0x2040C0;  // the fixture icon's colour
  ASSERT_GT(pixels_of_colour(x, y, widget->w(), widget->h(), blue), 0) << "the icon is not shown at all";

  // A plain white window over the icon, then the window below redrawn.
  auto* cover = new Fl_Double_Window(x - 8, y - 8, widget->w() + 16, widget->h() + 16);
  cover->color(FL_WHITE);
  cover->end();
  cover->clear_border();
  cover->show();
  settle();
  WinSetDlgItemText(main, fixture::id_text, "Other:");
  win->redraw();
  settle();
  EXPECT_EQ(pixels_of_colour(x, y, widget->w(), widget->h(), blue), 0);
  cover->hide();
  delete cover;
  WinDestroyWindow(main);
}

}  // namespace
