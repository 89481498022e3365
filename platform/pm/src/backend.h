// What shows the model: nothing (headless) or real windows (FLTK).
#pragma once
#include <string>
#include <vector>
#include "model.h"

namespace zpm {

class backend {
 public:
  virtual ~backend() = default;
  // Average character width and height of the dialog font, pixels.
  virtual void font_metrics(LONG& char_cx, LONG& char_cy) = 0;
  // Width and height of a code page 850 text in the dialog font.
  virtual void text_extent(const std::string& cp850, LONG& cx, LONG& cy) = 0;
  virtual void screen_size(LONG& cx, LONG& cy) = 0;
  // Pixels a top-level window takes on the screen beyond the model's
  // height (its menu bar, the window manager's title bar).
  virtual LONG frame_extra_height(const window&) { return 0; }
  // Brings the display in line with the model.
  virtual void sync() {}
  // Waits at most `seconds` for user input, which the backend turns into
  // PM messages; false when nothing can ever arrive (headless).
  virtual bool wait(double seconds) = 0;
  virtual void released(window&) {}
  virtual bool screenshot(HWND, const std::string&) { return false; }
  // Where a top-level window lies on the screen, menu and title bar
  // included, top-left origin; false when it is not shown.
  virtual bool shown_area(HWND, int&, int&, int&, int&) { return false; }
  // The whole screen, other programs' windows included.
  virtual bool screenshot_screen(const std::string&) { return false; }
  // A left mouse click in the middle of the control's widget, through the
  // display's own event dispatch; false when the control has no widget.
  virtual bool press(HWND) { return false; }
  // A key typed on the keyboard, through the display's own dispatch to the
  // widget with the keyboard focus; the keys given for the popup it opens
  // (a dropped list) are typed there once it holds the keyboard. false
  // without a display.
  virtual bool type_key(USHORT, USHORT, std::vector<USHORT>) { return false; }
  // The control whose widget has the keyboard focus on the display; 0
  // without a display.
  virtual HWND keyboard_focus() { return 0; }
  // Why the control's widget cannot show its whole text (its label, its
  // value, a spin's widest value); "" when it can, or without a widget.
  virtual std::string cut_text(HWND) { return {}; }
  virtual bool is_display() const { return false; }
};

backend& current_backend();
// Opens the display backend; nullptr when there is no display.
backend* open_fltk_backend();
backend* headless_backend();
void set_backend(backend* b);

}  // namespace zpm
