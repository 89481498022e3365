// The display backend: FLTK 1.3 on X11.
#define FL_INTERNALS  // Fl_X: whether a window has been exposed
#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <cstdlib>
#include <cstring>
#include <vector>
#include "backend.h"
#include "fltk_mirror.h"
#include "fltk_notebook.h"
#include "png_file.h"

namespace zpm {

extern bool dirty_flag;

namespace {

const Fl_Font dialog_font = FL_HELVETICA;
const int dialog_size = 12;

class fltk_backend final : public backend {
 public:
  fltk_backend() {
    fl_font(dialog_font, dialog_size);
    const char* sample = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    char_cx_ = static_cast<LONG>(fl_width(sample) / 52.0 + 0.5);
    char_cy_ = fl_height();
  }
  void font_metrics(LONG& cx, LONG& cy) override {
    cx = char_cx_;
    cy = char_cy_;
  }
  void text_extent(const std::string& text, LONG& cx, LONG& cy) override {
    fl_font(dialog_font, dialog_size);
    cx = static_cast<LONG>(fl_width(fltk::to_widget(text).c_str()) + 0.5);
    cy = fl_height();
  }
  // The part of the screen windows may use (without the desktop's panels).
  void screen_size(LONG& cx, LONG& cy) override {
    int x, y, w, h;
    Fl::screen_work_area(x, y, w, h);
    cx = w;
    cy = h;
  }
  LONG frame_extra_height(const window& w) override { return fltk::frame_extra_height(w); }
  void sync() override {
    if (!dirty_flag) return;
    dirty_flag = false;
    fltk::sync_all();
  }
  bool wait(double seconds) override {
    Fl::wait(seconds);
    return true;
  }
  void released(window& w) override { fltk::release(w); }
  bool is_display() const override { return true; }
  bool screenshot(HWND frame, const std::string& path) override;
  bool screenshot_screen(const std::string& path) override;
  bool shown_area(HWND frame, int& x, int& y, int& w, int& h) override {
    Fl_Window* win = fltk::top_window(frame);
    if (!win || !win->shown()) return false;
    x = win->x();
    y = win->y() - fltk::title_bar_height(win);
    w = win->decorated_w();
    h = win->decorated_h();
    return true;
  }
  bool press(HWND control) override;
  bool type_key(USHORT vk, USHORT flags, std::vector<USHORT> popup_keys) override {
    sync();
    fltk::type_in_next_popup(std::move(popup_keys));
    return fltk::type_key(vk, flags);
  }
  HWND keyboard_focus() override { return fltk::keyboard_focus(); }
  std::string cut_text(HWND control) override { return fltk::cut_text(control); }

 private:
  LONG char_cx_ = 6, char_cy_ = 16;
};

// True when the picture holds more than one colour: a window the server has
// not painted yet reads back as its plain background.
bool painted(const unsigned char* rgb, int w, int h) {
  for (long i = 3, n = 3L * w * h; i < n; i += 3) {
    if (rgb[i] != rgb[0] || rgb[i + 1] != rgb[1] || rgb[i + 2] != rgb[2]) return true;
  }
  return false;
}

bool fltk_backend::screenshot(HWND frame, const std::string& path) {
  sync();
  Fl_Window* win = fltk::top_window(frame);
  if (!win || !win->shown()) return false;
  for (int i = 0; i < 20 && !win->visible(); ++i) Fl::wait(0.05);
  // Mapping and the first expose arrive at the server's pace: read again
  // until the window shows what was drawn, for a few seconds at most.
  unsigned char* rgb = nullptr;
  int w = win->w(), h = win->h();
  for (int attempt = 0; attempt < 40; ++attempt) {
    for (int i = 0; i < 3; ++i) Fl::wait(0.05);
    win->redraw();
    Fl::flush();
    XSync(fl_display, False);
    win->make_current();
    w = win->w();
    h = win->h();
    delete[] rgb;
    rgb = fl_read_image(nullptr, 0, 0, w, h);
    if (!rgb) return false;
    if (painted(rgb, w, h)) break;
  }
  bool ok = png_file::write(path, rgb, w, h, png_file::layout::rgb);
  delete[] rgb;
  return ok;
}

bool fltk_backend::screenshot_screen(const std::string& path) {
  sync();
  for (int i = 0; i < 5; ++i) Fl::wait(0.05);
  Fl::flush();
  XSync(fl_display, False);
  const int w = Fl::w(), h = Fl::h();
  XImage* image = XGetImage(fl_display, RootWindow(fl_display, fl_screen), 0, 0, static_cast<unsigned>(w),
                            static_cast<unsigned>(h), AllPlanes, ZPixmap);
  if (!image) return false;
  std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      unsigned long px = XGetPixel(image, x, y);
      unsigned char* out = &rgb[(static_cast<size_t>(y) * w + x) * 3];
      out[0] = static_cast<unsigned char>((px & image->red_mask) >> __builtin_ctzl(image->red_mask));
      out[1] = static_cast<unsigned char>((px & image->green_mask) >> __builtin_ctzl(image->green_mask));
      out[2] = static_cast<unsigned char>((px & image->blue_mask) >> __builtin_ctzl(image->blue_mask));
    }
  XDestroyImage(image);
  return png_file::write(path, rgb.data(), w, h, png_file::layout::rgb);
}

bool fltk_backend::press(HWND control) {
  sync();
  window* w = find(control);
  auto* m = w ? fltk::peer_of(*w) : nullptr;
  if (!m || !m->widget || !m->widget->window()) return false;
  Fl_Widget* widget = m->widget;
  Fl_Window* win = widget->top_window();
  // A hand clicks on a window already on the screen: what its showing
  // brings (the expose, the keyboard focus) has arrived by then.
  for (int i = 0; i < 100 && (!Fl_X::i(win) || Fl_X::i(win)->wait_for_expose); ++i) Fl::wait(0.02);
  XSync(fl_display, False);
  for (int i = 0; i < 3; ++i) Fl::wait(0.02);
  int x = widget->w() / 2, y = widget->h() / 2;
  for (Fl_Widget* at = widget; at && at != win; at = at->parent())
    if (at->as_window()) {
      x += at->x();
      y += at->y();
    }
  if (!widget->as_window()) {
    x += widget->x();
    y += widget->y();
  }
  // Between press and release the program's loop runs, as with a real
  // hand on the mouse.
  fltk::left_click(win, x, y, [this] {
    for (int i = 0; i < 3; ++i) {
      sync();
      Fl::wait(0.02);
    }
  });
  sync();
  return true;
}

}  // namespace

void fltk::left_click(Fl_Window* win, int x, int y, const std::function<void()>& while_down) {
  Fl::e_x = x;
  Fl::e_y = y;
  Fl::e_x_root = win->x() + x;
  Fl::e_y_root = win->y() + y;
  Fl::e_keysym = FL_Button + FL_LEFT_MOUSE;
  Fl::e_state = FL_BUTTON1;
  Fl::handle(FL_PUSH, win);
  if (while_down) while_down();
  Fl::e_state = 0;
  Fl::handle(FL_RELEASE, win);
}

namespace {

// Every event of the display passes here first: keys that belong to a
// notebook as a whole reach it before the control with the focus, and the
// keys of lists go to the model's lists.
int dispatch(int event, Fl_Window* window) {
  if (fltk::turn_page_from_focus(event)) return 1;
  if (fltk::list_key_from_focus(event)) return 1;
  return Fl::handle_(event, window);
}

}  // namespace

// No display (no DISPLAY, or the server refuses us): nullptr, so that the
// message queue cannot be created.
backend* open_fltk_backend() {
  static fltk_backend* instance = nullptr;
  if (instance) return instance;
  const char* name = std::getenv("DISPLAY");
  if (!name || !*name) return nullptr;
  Display* d = XOpenDisplay(name);
  if (!d) return nullptr;
  fl_open_display(d);
  Fl::visual(FL_DOUBLE | FL_INDEX);
  Fl::scheme("gtk+");
  Fl::event_dispatch(dispatch);
  FL_NORMAL_SIZE = dialog_size;  // widgets draw in the font the model measures with
  instance = new fltk_backend;
  return instance;
}

}  // namespace zpm
