// Keys typed for a test as the X server hands them over: through FLTK's
// event dispatch to the widget with the keyboard focus, and into a popup
// (a dropped list) once it holds the keyboard.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <cstring>
#include <vector>
#include "fltk_mirror.h"

namespace zpm::fltk {
namespace {

struct typed {
  int keysym;
  const char* text;
};

typed fltk_key(USHORT vk) {
  switch (vk) {
    case VK_UP: return {FL_Up, ""};
    case VK_DOWN: return {FL_Down, ""};
    case VK_LEFT: return {FL_Left, ""};
    case VK_RIGHT: return {FL_Right, ""};
    case VK_HOME: return {FL_Home, ""};
    case VK_END: return {FL_End, ""};
    case VK_PAGEUP: return {FL_Page_Up, ""};
    case VK_PAGEDOWN: return {FL_Page_Down, ""};
    case VK_ENTER:
    case VK_NEWLINE: return {FL_Enter, "\r"};
    case VK_ESC: return {FL_Escape, "\033"};
    case VK_TAB: return {FL_Tab, "\t"};
    case VK_BACKTAB: return {FL_Tab, "\t"};
    case VK_SPACE: return {' ', " "};
    case VK_F4: return {FL_F + 4, ""};
    default: return {0, ""};
  }
}

int fltk_state(USHORT vk, USHORT flags) {
  return ((flags & KC_SHIFT) || vk == VK_BACKTAB ? FL_SHIFT : 0) | (flags & KC_CTRL ? FL_CTRL : 0) |
         (flags & KC_ALT ? FL_ALT : 0);
}

// One key press handed to a window as FLTK's dispatch hands it over.
void hand_over(USHORT vk, USHORT flags, Fl_Window* to) {
  const typed key = fltk_key(vk);
  static char text[4];  // FLTK may change the letter's case when it tries shortcuts
  std::strncpy(text, key.text, sizeof text - 1);
  Fl::e_keysym = Fl::e_original_keysym = key.keysym;
  Fl::e_state = fltk_state(vk, flags);
  Fl::e_text = text;
  Fl::e_length = static_cast<int>(std::strlen(text));
  Fl::handle(FL_KEYBOARD, to);
}

std::vector<USHORT> popup_keys;

// Runs in the popup's own event loop: once the popup has the keyboard, the
// keys waiting for it are typed there.
void type_into_popup(void*) {
  Fl_Window* popup = Fl::grab();
  if (!popup) return;
  Fl::remove_idle(type_into_popup);
  const std::vector<USHORT> keys = std::move(popup_keys);
  popup_keys.clear();
  for (USHORT vk : keys)
    if (Fl::grab()) hand_over(vk, 0, Fl::grab());
}

}  // namespace

void type_in_next_popup(std::vector<USHORT> keys) { popup_keys = std::move(keys); }

bool type_key(USHORT vk, USHORT flags) {
  if (!fltk_key(vk).keysym) return false;
  sync_all();
  Fl_Window* to = Fl::focus() ? Fl::focus()->top_window() : Fl::first_window();
  if (!to) return false;
  if (!popup_keys.empty()) Fl::add_idle(type_into_popup);
  hand_over(vk, flags, to);
  // A popup the key did not open leaves its keys unused.
  Fl::remove_idle(type_into_popup);
  popup_keys.clear();
  sync_all();
  Fl::check();
  return true;
}

HWND keyboard_focus() { return hwnd_of_widget(Fl::focus()); }

}  // namespace zpm::fltk
