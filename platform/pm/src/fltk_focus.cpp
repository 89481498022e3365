// The input focus between the model and the display: the model's focus
// window is what dialog procedures and the keyboard interface ask; the
// widget with FLTK's focus is where the sysop sees it. Each follows the
// other: a focus the program sets reaches the widget at the next sync, and
// a focus the sysop moves (Tab, a click) reaches the model before a key is
// handed to the dialog.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include "fltk_mirror.h"

namespace zpm::fltk {
namespace {

// The focus the display and the model last agreed on.
HWND agreed = 0;

}  // namespace

HWND hwnd_of_widget(const Fl_Widget* widget) {
  for (const Fl_Widget* at = widget; at; at = at->parent())
    for (HWND h : all_windows())
      if (window* w = find(h); w && w->peer && peer_of(*w)->widget == at) return h;
  return 0;
}

void focus_to_model() {
  HWND h = hwnd_of_widget(Fl::focus());
  if (!h || h == focus_window()) return;
  window* w = find(h);
  // A frame (a dialog or a page) is no control to be focused.
  if (!w || w->k == kind::frame) return;
  focus_window() = h;
  agreed = h;
}

bool focus_back_inside(HWND notebook) {
  const HWND h = focus_window();
  window* w = find(h);
  if (!w || h == notebook) return false;
  bool inside = false;
  for (window* at = find(w->parent); at && !inside; at = find(at->parent)) inside = at->hwnd == notebook;
  mirror* m = inside ? peer_of(*w) : nullptr;
  return m && m->widget && m->widget->visible_r() && m->widget->take_focus();
}

void focus_to_widgets() {
  HWND h = focus_window();
  if (h == agreed) return;
  window* w = find(h);
  mirror* m = w ? peer_of(*w) : nullptr;
  if (!m || !m->widget) return;
  Fl_Window* win = m->widget->window();
  if (!win || !win->shown() || !m->widget->visible_r()) return;
  agreed = h;
  if (!m->widget->contains(Fl::focus())) m->widget->take_focus();
}

}  // namespace zpm::fltk
