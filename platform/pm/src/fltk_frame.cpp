// Top-level windows of the mirror: the frame, its menu bar (with the
// system menu when the program added to it) and its keyboard interface.
#include "fltk_mirror.h"
#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_RGB_Image.H>
#define FL_INTERNALS  // Fl_X: asking the window manager to activate a window
#include <FL/x.H>
#include <algorithm>
#include <functional>
#include <tuple>
#include "backend.h"
#include "controls.h"
#include "os2base/codepage.h"

namespace zpm::fltk {
namespace {


// The menu bar as in any desktop program: Alt and an underlined letter
// choose a command item of the bar itself as well as open a submenu, and
// F10 opens the first menu.
class menu_bar_view : public Fl_Menu_Bar {
 public:
  using Fl_Menu_Bar::Fl_Menu_Bar;
  int handle(int event) override {
    if (event == FL_SHORTCUT && visible_r() && menu() && Fl::event_state(FL_ALT)) {
      const Fl_Menu_Item* item = menu()->find_shortcut(nullptr, true);
      if (item && !item->submenu()) {
        picked(item);
        return 1;
      }
    }
    return Fl_Menu_Bar::handle(event);
  }
  void open_first() {
    const Fl_Menu_Item* first = menu();
    if (!first || !first->text || !first->submenu() || !visible_r()) return;
    picked(menu()->pulldown(x(), y(), w(), h(), first, this, nullptr, 1));
  }
};

// Keys a dialog's keyboard interface uses, as WM_CHAR to the dialog.
class frame_window : public Fl_Double_Window {
 public:
  frame_window(int w, int h, HWND hwnd) : Fl_Double_Window(w, h), hwnd_(hwnd) {}
  int handle(int event) override {
    if (event == FL_PUSH || event == FL_FOCUS) zpm::set_active(hwnd_);
    if (event == FL_KEYBOARD) {
      focus_to_model();
      USHORT vk = 0;
      int key = Fl::event_key();
      if (key == FL_F + 10 && !Fl::event_state(FL_SHIFT | FL_CTRL | FL_ALT | FL_META)) {
        zpm::window* me = zpm::find(hwnd_);
        mirror* m = me ? peer_of(*me) : nullptr;
        if (m && m->menu_bar) {
          static_cast<menu_bar_view*>(m->menu_bar)->open_first();
          mark_dirty();
          return 1;
        }
      }
      if (key == FL_Escape) vk = VK_ESC;
      else if (key == FL_Enter || key == FL_KP_Enter) vk = VK_ENTER;
      else if (key == ' ' && !Fl::event_state(FL_CTRL | FL_ALT | FL_META)) vk = VK_SPACE;
      else if (key >= FL_F + 1 && key <= FL_F + 12) vk = static_cast<USHORT>(VK_F1 + (key - FL_F - 1));
      if (vk) {
        if (Fl_Double_Window::handle(event)) return 1;  // a field takes its Enter or Space
        WinSendMsg(hwnd_, WM_CHAR, MPFROMSH2CH(KC_VIRTUALKEY, 1, 0), MPFROM2SHORT(0, vk));
        mark_dirty();
        return 1;
      }
    }
    return Fl_Double_Window::handle(event);
  }
  // The user moved the window: the model follows.
  void resize(int x, int y, int w, int h) override {
    Fl_Double_Window::resize(x, y, w, h);
    if (syncing) return;
    if (zpm::window* m = zpm::find(hwnd_)) {
      int area_x, area_y, area_w, area_h;
      Fl::screen_work_area(area_x, area_y, area_w, area_h);
      m->x = x - area_x;
      m->y = area_y + area_h - y - h;
    }
  }
  // The next time the window is on the screen it asks for the keyboard,
  // as a window the program activates does (a box shown before any other
  // window included).
  void want_keyboard() { want_keyboard_ = true; }
  void draw() override {
    Fl_Double_Window::draw();
    if (!want_keyboard_ || !shown()) return;
    want_keyboard_ = false;  // drawn on an expose: the window is viewable now
    if (Fl_X::ewmh_supported()) Fl_X::activate_window(fl_xid(this));
    else XSetInputFocus(fl_display, fl_xid(this), RevertToPointerRoot, CurrentTime);
  }
  // FLTK's set_non_modal() keeps a modal window modal.
  void modal_state(bool modal) {
    if (modal) {
      set_modal();
    } else {
      clear_flag(MODAL);
      set_non_modal();
    }
  }
  static bool syncing;

 private:
  HWND hwnd_;
  bool want_keyboard_ = false;
};
bool frame_window::syncing = false;


void update_menu(window& frame, mirror& m) {
  HWND bar = WinWindowFromID(frame.hwnd, FID_MENU);
  HWND sys = WinWindowFromID(frame.hwnd, FID_SYSMENU);
  // The system menu is shown only when the program added items to it.
  window* pull = nullptr;
  if (window* s = find(sys); s && !s->entries.empty()) pull = find(s->entries[0].item.hwndSubMenu);
  bool custom = false;
  if (pull)
    for (auto& e : pull->entries)
      if (e.item.id < 0x8000 && !(e.item.afStyle & MIS_SEPARATOR)) custom = true;
  std::string sig;
  std::function<void(HWND)> walk = [&](HWND h) {
    if (window* mw = find(h))
      for (auto& e : mw->entries) {
        sig += std::to_string(e.item.id) + ":" + std::to_string(e.item.afStyle) + ":" +
               std::to_string(e.item.afAttribute) + ":" + e.text + "|";
        if (e.item.hwndSubMenu) walk(e.item.hwndSubMenu);
        sig += ";";
      }
  };
  if (custom) walk(sys);
  walk(bar);
  if (sig == m.menu_signature) return;
  m.menu_signature = sig;
  m.labels.clear();
  m.items.clear();
  // Labels first, so that the item pointers stay put.
  std::vector<std::tuple<int, const menu_entry*>> flat;  // depth change marks
  std::function<void(HWND)> collect = [&](HWND h) {
    window* mw = find(h);
    if (!mw) return;
    for (auto& e : mw->entries) {
      if (e.item.afStyle & MIS_SEPARATOR) {
        flat.emplace_back(2, &e);
        continue;
      }
      flat.emplace_back(0, &e);
      if (e.item.hwndSubMenu) {
        collect(e.item.hwndSubMenu);
        flat.emplace_back(1, nullptr);
      }
    }
  };
  static const menu_entry system_entry = [] {
    menu_entry e;
    e.text = "\xF0";  // shown as a sign for the system menu
    return e;
  }();
  if (custom) {
    flat.emplace_back(3, &system_entry);
    collect(pull->hwnd);
    flat.emplace_back(1, nullptr);
  }
  collect(bar);
  m.labels.reserve(flat.size());
  for (auto& [k, e] : flat)
    m.labels.push_back(e ? (k == 3 ? std::string("\xE2\x89\xA1") : mnemonic_label(e->text)) : std::string());
  for (size_t i = 0; i < flat.size(); ++i) {
    auto [k, e] = flat[i];
    if (k == 2) {
      if (!m.items.empty()) m.items.back().flags |= FL_MENU_DIVIDER;
      continue;
    }
    Fl_Menu_Item item{};
    if (k == 1) {
      m.items.push_back(item);
      continue;
    }
    item.text = m.labels[i].c_str();
    item.user_data_ = reinterpret_cast<void*>(static_cast<std::uintptr_t>(e->item.id));
    if (k == 3 || e->item.hwndSubMenu) item.flags |= FL_SUBMENU;
    if (e->item.afAttribute & MIA_DISABLED) item.flags |= FL_MENU_INACTIVE;
    if (e->item.afAttribute & MIA_CHECKED) item.flags |= FL_MENU_TOGGLE | FL_MENU_VALUE;
    m.items.push_back(item);
  }
  m.items.push_back(Fl_Menu_Item{});
  m.menu_bar->menu(m.items.data());
}


}  // namespace

void sync_frame(window& w) {
  mirror* m = peer_of(w);
  bool has_menu = WinWindowFromID(w.hwnd, FID_MENU) != 0 || WinWindowFromID(w.hwnd, FID_SYSMENU) != 0;
  if (!m) {
    m = new mirror;
    m->hwnd = w.hwnd;
    w.peer = m;
    auto* win = new frame_window(static_cast<int>(w.cx), static_cast<int>(w.cy), w.hwnd);
    win->callback(on_close, as_data(w.hwnd));
    if (has_menu) {
      m->menu_bar = new menu_bar_view(0, 0, static_cast<int>(w.cx), 10);
      m->menu_bar->callback(on_menu, as_data(w.hwnd));
    }
    win->end();
    m->widget = win;
  }
  auto* win = static_cast<frame_window*>(m->widget);
  if (m->menu_bar) update_menu(w, *m);
  int mh = menu_height(w);
  if (m->menu_bar) m->menu_bar->resize(0, 0, static_cast<int>(w.cx), mh);
  // Model places count from the work area's lower left; the window, its
  // menu bar and title bar included, never leaves the top of the work area.
  int area_x, area_y, area_w, area_h;
  Fl::screen_work_area(area_x, area_y, area_w, area_h);
  const int title_bar = title_bar_height(win);
  int y = area_y + static_cast<int>(area_h - w.y - w.cy) - mh;
  y = std::max(y, area_y + title_bar);
  int h = static_cast<int>(w.cy) + mh;
  frame_window::syncing = true;
  const int x = area_x + static_cast<int>(w.x);
  if (win->x() != x || win->y() != y || win->w() != w.cx || win->h() != h)
    win->resize(x, y, static_cast<int>(w.cx), h);
  frame_window::syncing = false;
  std::string title = to_widget(w.text);
  if (title != m->label) {
    win->copy_label(title.c_str());
    m->label = title;
  }
  if (w.icon != m->icon) {
    m->icon = w.icon;
    if (Fl_RGB_Image* img = image_for(w.icon)) win->icon(img);
  }
  if (w.style & WS_DISABLED) win->deactivate();
  else win->activate();
  // A window opened in front of a modal dialog (its help) is modal too
  // while the dialog runs: FLTK gives the input to the last modal window
  // shown and keeps it above the others.
  bool modal = false;
  for (HWND h : modal_stack())
    if (h == w.hwnd || (w.in_front_of && h == w.in_front_of)) modal = true;
  bool visible = (w.style & WS_VISIBLE) != 0;
  if (visible && modal != m->modal && win->shown()) win->hide();
  if (modal != m->modal) {
    win->modal_state(modal);
    m->modal = modal;
  }
  if (visible && !win->shown()) {
    if (active_window() == w.hwnd) win->want_keyboard();
    win->show();
  }
  if (!visible && win->shown()) win->hide();
  if (visible && w.minmax == SWP_MINIMIZE && win->visible()) win->iconize();
}


int title_bar_height(Fl_Window* win) { return win && win->shown() ? win->decorated_h() - win->h() : 0; }

LONG frame_extra_height(const window& frame) {
  mirror* m = peer_of(frame);
  return menu_height(frame) + title_bar_height(m ? static_cast<Fl_Window*>(m->widget) : nullptr);
}

int menu_height(const window& frame) {
  mirror* m = peer_of(frame);
  if (!m || !m->menu_bar) return 0;
  LONG cx, cy;
  current_backend().font_metrics(cx, cy);
  return static_cast<int>(cy) + 10;
}

}  // namespace zpm::fltk
