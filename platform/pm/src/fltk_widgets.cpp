// The widgets of the mirror, and the callbacks that turn their input into
// the model's user actions.
#include "fltk_mirror.h"
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Hold_Browser.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Input_Choice.H>
#include <FL/Fl_Int_Input.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Menu_Button.H>
#include <FL/Fl_Multi_Browser.H>
#include <FL/Fl_Multiline_Input.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Round_Button.H>
#include <FL/fl_draw.H>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include "backend.h"
#include "controls.h"
#include "fltk_notebook.h"
#include "os2base/codepage.h"

namespace zpm::fltk {

mirror* peer_of(const window& w) { return static_cast<mirror*>(w.peer); }
// Callbacks carry the window's handle, not its address, so one that comes after the window has
// gone gets null from find() instead of following a stale pointer.
void* as_data(HWND h) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(h)); }
HWND as_hwnd(void* p) { return static_cast<HWND>(reinterpret_cast<std::uintptr_t>(p)); }

// PM marks mnemonics with '~', FLTK with '&'.
std::string mnemonic_label(const std::string& cp850) {
  std::string out;
  for (char c : to_widget(cp850)) {
    // A real '&' is doubled, since FLTK would take a single one for a mnemonic mark: "~Cut &
    // Paste" becomes "&Cut && Paste".
    if (c == '&') out += "&&";
    else if (c == '~') out += '&';
    else out += c;
  }
  return out;
}

std::string plain_label(const std::string& cp850) {
  window none;
  return plain_label(none, cp850);
}

std::string plain_label(const window& w, const std::string& text) {
  std::string out;
  for (char c : to_widget(w, text)) {
    if (c == '~') continue;
    out += c;
    // FLTK starts a symbol at '@' and draws "@@" as a plain one, so "~Mail @ home" becomes "Mail
    // @@ home".
    if (c == '@') out += '@';  // no symbol codes
  }
  return out;
}

Fl_RGB_Image* image_for(HPOINTER p) {
  // The images live as long as the process; the cache owns them.
  static std::map<HPOINTER, std::pair<std::vector<unsigned char>, std::unique_ptr<Fl_RGB_Image>>>
      cache;
  auto it = cache.find(p);
  if (it != cache.end()) return it->second.second.get();
  const zpm_image* img = pointer_image(p);
  // Nothing is cached on this path, so a pointer without pixels is asked for again on the next
  // call.
  if (!img || !img->pixels) return nullptr;
  std::vector<unsigned char> rgba;
  for (size_t i = 0; i < static_cast<size_t>(img->cx) * img->cy; ++i) {
    // A pixel holds alpha in its top byte, then red, green and blue, while FLTK wants the bytes as
    // R, G, B, A: 0x80FF4020 becomes FF 40 20 80.
    unsigned px = img->pixels[i];
    rgba.insert(rgba.end(), {static_cast<unsigned char>(px >> 16), static_cast<unsigned char>(px >> 8),
                             static_cast<unsigned char>(px), static_cast<unsigned char>(px >> 24)});
  }
  // Fl_RGB_Image keeps the address of the bytes and does not copy them, so they move into the
  // cache slot first and the image is built on the slot's own vector. Map entries stay in place
  // when others are added, which keeps that address valid.
  auto& slot = cache[p];
  slot.first = std::move(rgba);
  slot.second = std::make_unique<Fl_RGB_Image>(slot.first.data(), img->cx, img->cy, 4);
  return slot.second.get();
}


// ---- user input -------------------------------------------------------

void on_click(Fl_Widget*, void* data) {
  if (window* w = find(as_hwnd(data))) user_click(*w);
  mark_dirty();
}

void on_input(Fl_Widget* widget, void* data) {
  window* w = find(as_hwnd(data));
  if (!w) return;
  // The text is read from the calling widget, not from the window's peer: for a spin button the
  // peer is a group, and the call comes from the input inside it.
  std::string text = from_widget(*w, static_cast<Fl_Input*>(widget)->value());
  // The mirror keeps the text as the widget holds it, and is brought up to date before user_type
  // hands the converted text to the model.
  if (peer_of(*w)) peer_of(*w)->value = static_cast<Fl_Input*>(widget)->value();
  user_type(*w, text);
  mark_dirty();
}

// A double click on a line (the browser calls back when the second click
// is released), or Enter in the list: LN_ENTER after the selection.
bool entered() {
  if (Fl::event() == FL_KEYBOARD) return Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter;
  // event_clicks() is 0 for a single click and 1 for a double click.
  return Fl::event() == FL_RELEASE && Fl::event_clicks() > 0;
}

void on_browser(Fl_Widget* widget, void* data) {
  window* w = find(as_hwnd(data));
  auto* b = static_cast<Fl_Browser*>(widget);
  if (!w) return;
  for (size_t i = 0; i < w->items.size() && static_cast<int>(i) < b->size(); ++i) {
    bool on = b->selected(static_cast<int>(i) + 1) != 0;
    window* now = find(as_hwnd(data));
    if (!now) return;
    if (now->items[i].selected != on) user_select(*now, static_cast<SHORT>(i), on);
  }
  if (window* now = find(as_hwnd(data)); now && entered()) user_enter(*now);
  mark_dirty();
}

void on_combo(Fl_Widget* widget, void* data) {
  window* w = find(as_hwnd(data));
  auto* c = static_cast<Fl_Input_Choice*>(widget);
  if (!w) return;
  mirror* m = peer_of(*w);
  // Both the menu and the text field end up in this callback; the menu button's changed flag tells
  // a picked item from typed text. It is cleared at once so that later typing takes the other
  // branch.
  if (c->menubutton()->changed() && m) {
    c->menubutton()->clear_changed();
    int at = c->menubutton()->value();
    if (at >= 0) user_select(*w, static_cast<SHORT>(at), true);
  } else {
    user_type(*w, from_widget(*w, c->value()));
  }
  mark_dirty();
}

// A multiple-selection list box: a click toggles the line under the mouse
// and leaves the other lines as they are, where the FLTK browser would
// make that line the only one selected.
class toggling_browser : public Fl_Multi_Browser {
 public:
  using Fl_Multi_Browser::Fl_Multi_Browser;
  int handle(int event) override {
    if (event != FL_PUSH && event != FL_DRAG && event != FL_RELEASE) return Fl_Multi_Browser::handle(event);
    // A press on a scroll bar is remembered until the release, so that the base class gets the
    // whole drag even when the mouse leaves the bar on the way.
    if (event == FL_PUSH && (Fl::event_inside(&scrollbar) || Fl::event_inside(&hscrollbar)))
      dragging_scrollbar_ = true;
    if (dragging_scrollbar_) {
      if (event == FL_RELEASE) dragging_scrollbar_ = false;
      return Fl_Multi_Browser::handle(event);
    }
    if (event != FL_PUSH) return 1;  // a drag selects nothing more
    if (Fl::visible_focus()) take_focus();
    // A click below the last line finds no item and changes nothing. Otherwise the line's state is
    // flipped, and the last argument makes the browser run its callback, which passes the change
    // to the model.
    if (void* line = find_item(Fl::event_y())) {
      Fl_Browser_::select(line, item_selected(line) ? 0 : 1, 1);
    }
    return 1;
  }

 private:
  bool dragging_scrollbar_ = false;
};

// A list that shows where the keyboard is while it has it: a dotted frame
// around the line of the model's focus mark, or around the whole list
// before a key or a click put the mark on a line.
template <class Browser>
class marked_list : public Browser, public list_mark {
 public:
  using Browser::Browser;
  int handle(int event) override {
    int used = Browser::handle(event);
    // The frame is drawn only while the list has the focus, so gaining or losing it needs a redraw
    // even though no line has changed.
    if (event == FL_FOCUS || event == FL_UNFOCUS) this->redraw();
    return used;
  }
  void draw() override {
    Browser::draw();
    if (Fl::focus() != this) return;
    int X, Y, W, H;
    this->bbox(X, Y, W, H);
    // The mark counts from 1 like the browser's lines; a mark past the end, as after lines were
    // removed, also falls back to the frame around the whole list.
    if (line <= 0 || line > this->size()) {
      this->draw_focus(FL_NO_BOX, X, Y, W, H);
      return;
    }
    int at = Y - this->position();
    for (int i = 1; i < line; ++i) at += this->item_height(this->find_line(i));
    // A marked line may be scrolled partly or wholly out of view; the clip keeps its frame inside
    // the list.
    fl_push_clip(X, Y, W, H);
    this->draw_focus(FL_NO_BOX, X, at, W, this->item_height(this->find_line(line)));
    fl_pop_clip();
  }
};

// A text field that tells the model when the input focus leaves it.
template <class Field>
class leaving_field : public Field {
 public:
  leaving_field(HWND hwnd) : Field(0, 0, 10, 10), hwnd_(hwnd) {}
  int handle(int event) override {
    // The field finishes its own handling of the event before the model hears that the focus has
    // left.
    int used = Field::handle(event);
    if (event == FL_UNFOCUS) {
      if (window* w = find(hwnd_)) user_leave(*w);
      mark_dirty();
    }
    return used;
  }

 private:
  HWND hwnd_;
};

void on_spin_arrow(Fl_Widget* widget, void* data) {
  window* w = find(as_hwnd(data));
  // The direction is read from the arrow's label: "@8>" has '8' at index 1 and steps up, "@2>"
  // steps down. A change to those labels in make_widget must be matched here.
  if (w) user_spin(*w, widget->label()[1] == '8' ? 1 : -1);
  mark_dirty();
}

void on_tab(Fl_Widget* widget, void* data) {
  window* w = find(as_hwnd(data));
  auto* book = static_cast<notebook_view*>(widget);
  if (!w || !book->value()) return;
  // The tab's user data holds the page's id as a number, not a pointer to anything.
  user_turn_page(*w, static_cast<ULONG>(reinterpret_cast<std::uintptr_t>(book->value()->user_data())));
  mark_dirty();
}

// A key that turns a notebook's pages, as WM_CHAR to the notebook.
bool page_key(HWND notebook, int key, int state) {
  // A key not named in this chain goes out as VK_PAGEDOWN, so the caller must pass page-turning
  // keys only.
  USHORT vk = key == FL_Left ? VK_LEFT : key == FL_Right ? VK_RIGHT : key == FL_Up ? VK_UP
            : key == FL_Down ? VK_DOWN : key == FL_Page_Up ? VK_PAGEUP : VK_PAGEDOWN;
  USHORT flags = KC_VIRTUALKEY | ((state & FL_CTRL) ? KC_CTRL : 0);
  focus_to_model();
  // The answer to WM_CHAR decides whether FLTK sees the key as used: zero from the notebook means
  // it did not take it.
  bool used = WinSendMsg(notebook, WM_CHAR, MPFROMSH2CH(flags, 1, 0), MPFROM2SHORT(0, vk)) != nullptr;
  mark_dirty();
  return used;
}

void on_menu(Fl_Widget* widget, void* data) {
  auto* bar = static_cast<Fl_Menu_Bar*>(widget);
  const Fl_Menu_Item* item = bar->mvalue();
  if (!item) return;
  choose_menu_item(as_hwnd(data), static_cast<USHORT>(reinterpret_cast<std::uintptr_t>(item->user_data())));
}

// Posted, so the program handles WM_CLOSE after FLTK's callback has returned. Setting this
// callback also replaces FLTK's default one, which would hide the window by itself.
void on_close(Fl_Widget*, void* data) { WinPostMsg(as_hwnd(data), WM_CLOSE, MPVOID, MPVOID); }

// ---- system icons -----------------------------------------------------

// The icons of the message boxes, drawn: a blue disc with "?" or "i", a
// yellow triangle with "!", a red disc with "X".
class system_icon : public Fl_Box {
 public:
  explicit system_icon(LONG which) : Fl_Box(FL_NO_BOX, 0, 0, 32, 32, nullptr), which_(which) {}
  void draw() override {
    // The icon is a square on the shorter side, at the top left of the widget. For 32 px the
    // triangle's points are (16,1), (31,30) and (1,30), and the glyph is 21 px high.
    const int s = std::min(w(), h());
    const char* glyph = "?";
    Fl_Color fill = fl_rgb_color(40, 90, 200);
    if (which_ == SPTR_ICONWARNING) {
      fl_color(fl_rgb_color(240, 190, 0));
      fl_polygon(x() + s / 2, y() + 1, x() + s - 1, y() + s - 2, x() + 1, y() + s - 2);
      fl_color(FL_BLACK);
      fl_loop(x() + s / 2, y() + 1, x() + s - 1, y() + s - 2, x() + 1, y() + s - 2);
      glyph = "!";
    } else {
      if (which_ == SPTR_ICONERROR) fill = fl_rgb_color(200, 30, 30);
      if (which_ == SPTR_ICONINFORMATION) glyph = "i";
      if (which_ == SPTR_ICONERROR) glyph = "X";
      fl_color(fill);
      fl_pie(x(), y(), s, s, 0, 360);
    }
    fl_color(which_ == SPTR_ICONWARNING ? FL_BLACK : FL_WHITE);
    fl_font(FL_HELVETICA_BOLD, s * 2 / 3);
    // A triangle is widest at its foot, so its "!" is moved down by an eighth of the size, 4 px at
    // 32.
    const int dy = which_ == SPTR_ICONWARNING ? s / 8 : 0;
    fl_draw(glyph, x(), y() + dy, s, s, FL_ALIGN_CENTER, nullptr, 0);
  }

 private:
  LONG which_;
};

// ---- creating widgets -------------------------------------------------

Fl_Widget* make_widget(window& w) {
  // Builds the widget for the window's kind and ties its callbacks to the handle. The sizes are
  // nominal and take nothing from the window's own cx and cy. Styles read here shape the widget
  // once, at creation.
  void* data = as_data(w.hwnd);
  Fl_Widget* widget = nullptr;
  switch (w.k) {
    case kind::frame: {
      auto* g = new Fl_Group(0, 0, 10, 10);
      // A new Fl_Group makes itself the current group; without end() the widgets created next
      // would become its children.
      g->end();
      return g;
    }
    case kind::static_text: {
      auto* b = new Fl_Box(0, 0, 10, 10);
      // DT_CENTER is tested before DT_RIGHT and so wins when both bits are set; with neither, the
      // text stands at the left.
      Fl_Align a = FL_ALIGN_INSIDE | ((w.style & DT_CENTER) ? FL_ALIGN_CENTER
                                      : (w.style & DT_RIGHT) ? FL_ALIGN_RIGHT : FL_ALIGN_LEFT);
      if (!(w.style & DT_VCENTER)) a |= FL_ALIGN_TOP;
      if (w.style & DT_WORDBREAK) a |= FL_ALIGN_WRAP;
      b->align(a);
      return b;
    }
    case kind::group_box: {
      auto* b = new Fl_Box(FL_ENGRAVED_FRAME, 0, 0, 10, 10, nullptr);
      b->align(FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE);
      return b;
    }
    case kind::image:
      // The icon's number comes as text after a '#': "#12" gives 12. A lone '#' or other text gets
      // an empty box.
      if ((w.style & 0x0F) == SS_SYSICON && w.text.size() > 1 && w.text[0] == '#')
        return new system_icon(std::atol(w.text.c_str() + 1));
      return new Fl_Box(FL_NO_BOX, 0, 0, 10, 10, nullptr);
    case kind::rect: {
      ULONG s = w.style & 0x0F;
      bool frame = s == SS_FGNDFRAME || s == SS_HALFTONEFRAME || s == SS_BKGNDFRAME;
      auto* b = new Fl_Box(frame ? FL_BORDER_FRAME : FL_FLAT_BOX, 0, 0, 10, 10, nullptr);
      b->color(s == SS_FGNDRECT || s == SS_FGNDFRAME ? FL_DARK3 : s == SS_HALFTONERECT ? FL_GRAY : FL_BACKGROUND_COLOR);
      return b;
    }
    case kind::push_button:
      // The default button is a different FLTK class, so a button cannot become the default or
      // stop being it without a new widget.
      widget = w.is_default ? new Fl_Return_Button(0, 0, 10, 10) : new Fl_Button(0, 0, 10, 10);
      if (w.style & BS_NOBORDER) widget->box(FL_NO_BOX);
      // A push button without a tab stop (a logo to click) is passed by
      // the Tab key, as in the model.
      if (!(w.style & WS_TABSTOP)) widget->visible_focus(0);
      widget->callback(on_click, data);
      return widget;
    case kind::check_box:
      widget = new Fl_Check_Button(0, 0, 10, 10);
      widget->callback(on_click, data);
      return widget;
    case kind::radio_button:
      widget = new Fl_Round_Button(0, 0, 10, 10);
      widget->callback(on_click, data);
      return widget;
    case kind::entry_field: {
      auto* in = new leaving_field<Fl_Input>(w.hwnd);
      in->when(FL_WHEN_CHANGED);
      in->callback(on_input, data);
      return in;
    }
    case kind::mle: {
      auto* in = new Fl_Multiline_Input(0, 0, 10, 10);
      in->when(FL_WHEN_CHANGED);
      in->wrap((w.style & MLS_WORDWRAP) ? 1 : 0);
      in->callback(on_input, data);
      return in;
    }
    case kind::list_box: {
      // Extended selection wins when both style bits are set. The cast gives the branches one
      // common type, which the unrelated list classes lack.
      Fl_Browser* b = (w.style & LS_EXTENDEDSEL)    ? new marked_list<Fl_Multi_Browser>(0, 0, 10, 10)
                      : (w.style & LS_MULTIPLESEL) ? new marked_list<toggling_browser>(0, 0, 10, 10)
                                                   : static_cast<Fl_Browser*>(new marked_list<Fl_Hold_Browser>(0, 0, 10, 10));
      // Without this the browser would read '@' at the start of an item as a format code instead
      // of showing it.
      b->format_char(0);
      // The Enter flag makes the browser call back on that key too, which entered() then
      // recognises.
      b->when(FL_WHEN_CHANGED | FL_WHEN_ENTER_KEY);
      b->callback(on_browser, data);
      return b;
    }
    case kind::combo_box: {
      auto* c = new Fl_Input_Choice(0, 0, 10, 10);
      // The field of a plain drop-down list only shows the choice; its text cannot be edited.
      if (w.style & CBS_DROPDOWNLIST) c->input()->readonly(1);
      // One tab stop, as in PM: the arrow opens the list by mouse, the
      // field by Alt+Down.
      c->menubutton()->visible_focus(0);
      c->when(FL_WHEN_CHANGED);
      c->callback(on_combo, data);
      return c;
    }
    case kind::spin_button: {
      auto* g = new Fl_Group(0, 0, 10, 10);
      // The input must stay the first child: cut_text reaches it as child(0) and casts it without
      // a check.
      auto* in = new leaving_field<Fl_Int_Input>(w.hwnd);
      in->when(FL_WHEN_CHANGED);
      in->callback(on_input, data);
      auto* up = new Fl_Button(0, 0, 10, 5, "@8>");
      auto* down = new Fl_Button(0, 5, 10, 5, "@2>");
      up->labelsize(8);
      down->labelsize(8);
      up->callback(on_spin_arrow, data);
      down->callback(on_spin_arrow, data);
      g->end();
      return g;
    }
    case kind::notebook: {
      auto* t = new notebook_view(0, 0, 10, 10);
      t->end();
      t->callback(on_tab, data);
      // The handle is captured by value, because these functions run long after the reference w
      // has gone out of scope.
      t->on_page_key = [hwnd = w.hwnd](int key, int state) { return page_key(hwnd, key, state); };
      t->on_focus_back = [hwnd = w.hwnd] { return focus_back_inside(hwnd); };
      return t;
    }
    // Kinds without a widget of their own give null, which callers must expect.
    default: return nullptr;
  }
}


}  // namespace zpm::fltk
