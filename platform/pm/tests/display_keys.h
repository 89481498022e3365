// Keys typed into real windows (run under xvfb-run), through FLTK's own
// dispatch as the display hands them over.
#pragma once
#include <gtest/gtest.h>
// After gtest: X11 defines None, which gtest uses as a name.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <cstdio>
#include <cstring>
#include "../src/fltk_mirror.h"
#include "pm/testhooks.h"

// The program's loop has run and the display shows the model.
inline void settle() {
  zpm::test::pump();
  zpm::fltk::sync_all();
  Fl::check();
}

// One key press: to the focused widget, its parents, then as a shortcut
// to the window.
inline void press_key(int keysym, int state = 0, const char* text = "") {
  Fl::e_keysym = Fl::e_original_keysym = keysym;
  Fl::e_state = state;
  static char typed[8];  // FLTK changes the letter's case when it tries shortcuts
  std::snprintf(typed, sizeof typed, "%s", text);
  Fl::e_text = typed;
  Fl::e_length = static_cast<int>(std::strlen(typed));
  Fl_Window* to = Fl::focus() ? Fl::focus()->top_window() : Fl::first_window();
  Fl::handle(FL_KEYBOARD, to);
  settle();
}

// Schedules, for once a popup (a menu, a drop-down list) has opened and
// grabbed the input, Down and then Enter in it; `opened` tells whether a
// popup held the input by then. It looks again every 50 ms until a popup
// holds the input, however long a busy machine takes to open it (a minute
// at most, which only ends a test whose popup never came).
inline void down_and_enter_in_popup_later(bool* opened) {
  static int looks_left;
  struct look {
    static void again(void* data) {
      if (!Fl::grab() && --looks_left > 0) {
        Fl::repeat_timeout(0.05, again, data);
        return;
      }
      *static_cast<bool*>(data) = Fl::grab() != nullptr;
      for (int key : {FL_Down, FL_Enter}) {
        Fl::e_keysym = Fl::e_original_keysym = key;
        Fl::e_state = 0;
        Fl::e_text = const_cast<char*>("");
        Fl::e_length = 0;
        if (Fl::grab()) Fl::handle(FL_KEYBOARD, Fl::grab());
      }
    }
  };
  looks_left = 1200;
  Fl::add_timeout(0.05, look::again, opened);
}

// The model window whose widget has the display's keyboard focus.
inline HWND focused() { return zpm::fltk::hwnd_of_widget(Fl::focus()); }
