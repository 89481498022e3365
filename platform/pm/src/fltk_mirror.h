// The FLTK mirror of the model: one widget per model window, brought in
// line at every sync; user input on a widget becomes the same PM messages
// the test hooks produce.
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "model.h"

class Fl_Widget;
class Fl_Group;
class Fl_Window;
class Fl_Menu_Bar;
class Fl_RGB_Image;
struct Fl_Menu_Item;

namespace zpm::fltk {

// What a model window's peer pointer holds.
struct mirror {
  HWND hwnd = 0;
  Fl_Widget* widget = nullptr;
  std::string label, value;             // last text given to the widget
  std::vector<std::string> lines;       // list / combo lines shown
  std::vector<std::string> labels;      // storage of menu labels
  std::vector<Fl_Menu_Item> items;      // combo lines / menu bar items
  std::string menu_signature;
  Fl_Menu_Bar* menu_bar = nullptr;      // frames with a menu
  std::vector<std::pair<ULONG, Fl_Group*>> tabs;  // notebook page groups
  HPOINTER icon = 0;
  bool modal = false;
};

// A list widget that marks the line the model's focus mark is on (1 the
// first, 0 none) while it has the keyboard.
struct list_mark {
  virtual ~list_mark() = default;
  int line = 0;
};

// Shared among the mirror's files.
mirror* peer_of(const window& w);
void* as_data(HWND h);
HWND as_hwnd(void* p);
std::string mnemonic_label(const std::string& cp850);  // '~' marks become '&'
std::string plain_label(const std::string& cp850);
std::string plain_label(const window& w, const std::string& text);  // label of w's text
Fl_RGB_Image* image_for(HPOINTER p);  // nullptr for no pixels
Fl_Widget* make_widget(window& w);          // nullptr for kinds without one
void on_menu(Fl_Widget* widget, void* frame);
void on_close(Fl_Widget* widget, void* frame);
void sync_frame(window& w);

// Pixel height of the menu bar the frame gets, 0 without one.
int menu_height(const window& frame);
// The window manager's title bar above a shown window; 0 when not shown.
int title_bar_height(Fl_Window* win);
// The menu bar and the window manager's title bar above the model's frame.
LONG frame_extra_height(const window& frame);
void sync_all();
void release(window& w);
Fl_Window* top_window(HWND frame);
// A left mouse click at a point of the window (its own coordinates)
// through FLTK's event dispatch; while_down runs between press and release.
void left_click(Fl_Window* win, int x, int y, const std::function<void()>& while_down = {});
// Why a control's widget cannot show its whole text; "" when it can.
std::string cut_text(HWND control);
// The model window a widget (or the widget it lies in) mirrors; 0 for none.
HWND hwnd_of_widget(const Fl_Widget* widget);
// The model's focus window follows the widget FLTK gives the keyboard to.
void focus_to_model();
// A focus the program set in the model moves the display's focus there
// (once the widget's window is shown).
void focus_to_widgets();
// The keyboard given back to a notebook as a whole goes to the control
// inside it that the model's focus is on; false when the focus is on none
// (or on the notebook itself), or that control's widget cannot take it.
bool focus_back_inside(HWND notebook);
// A key for the list box or combination box with the keyboard goes to the
// model as WM_CHAR before FLTK's widget sees it; true when it went.
bool list_key_from_focus(int event);
// A key typed through FLTK's dispatch to the window with the keyboard
// focus; false for a key without an FLTK name or with no window shown.
bool type_key(USHORT vk, USHORT flags);
// Keys typed into the popup the next typed key opens, once it holds the
// keyboard.
void type_in_next_popup(std::vector<USHORT> keys);
// The model window whose widget has the keyboard focus; 0 for none.
HWND keyboard_focus();
// Code page 850 <-> UTF-8 at the widget boundary.
std::string to_widget(const std::string& cp850);
std::string from_widget(const char* utf8);
// The same for the texts of one window: names in the file system's own
// bytes (file_system_text) pass unchanged.
std::string to_widget(const window& w, const std::string& text);
std::string from_widget(const window& w, const char* utf8);

}  // namespace zpm::fltk
