// Brings the FLTK widgets in line with the model windows they mirror:
// geometry (PM's lower-left origin flipped), texts, states, lines, pages.
#include "fltk_mirror.h"
#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Input_Choice.H>
#include <FL/Fl_Menu_Button.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Window.H>
#include "backend.h"
#include "controls.h"
#include "fltk_notebook.h"
#include "os2base/codepage.h"

namespace zpm::fltk {
namespace {

// ---- geometry ---------------------------------------------------------

window* top_of(window& w, LONG& ax, LONG& ay) {
  ax = 0;
  ay = 0;
  window* at = &w;
  while (at && at->parent != HWND_DESKTOP) {
    ax += at->x;
    ay += at->y;
    at = find(at->parent);
  }
  return at;
}

void place(window& w, Fl_Widget* widget) {
  LONG ax, ay;
  window* top = top_of(w, ax, ay);
  if (!top) return;
  int y = menu_height(*top) + static_cast<int>(top->cy - (ay + w.cy));
  int h = static_cast<int>(w.cy);
  if (w.k == kind::combo_box) {
    // PM's rectangle holds the dropped list too; the field is its top line.
    LONG ccx, ccy;
    current_backend().font_metrics(ccx, ccy);
    h = std::min<int>(h, static_cast<int>(ccy) + 10);
  }
  if (w.k == kind::entry_field) {
    // PM draws an entry field's border around its text line; the widget
    // draws it inside, so it grows about its middle to keep the text whole.
    LONG ccx, ccy;
    current_backend().font_metrics(ccx, ccy);
    int need = static_cast<int>(ccy) + Fl::box_dh(widget->box());
    if (h < need) {
      y -= (need - h) / 2;
      h = need;
    }
  }
  if (widget->x() != ax || widget->y() != y || widget->w() != w.cx || widget->h() != h)
    widget->resize(static_cast<int>(ax), y, static_cast<int>(w.cx), h);
}

// The group a child window's widget goes into; nullptr when it has none
// yet (a page window not attached to a page).
Fl_Group* container_of(const window& w) {
  window* p = find(w.parent);
  if (!p || !p->peer) return nullptr;
  mirror* pm = peer_of(*p);
  if (p->k == kind::notebook) {
    for (auto& page : p->pages)
      if (page.window == w.hwnd)
        for (auto& [id, group] : pm->tabs)
          if (id == page.id) return group;
    return nullptr;
  }
  if (p->k == kind::frame) return static_cast<Fl_Group*>(pm->widget);
  return nullptr;
}


// ---- bringing widgets in line -----------------------------------------

void update_spin(window& w, Fl_Group* g) {
  place(w, g);
  int bw = std::min<int>(16, g->w() / 3);
  auto* in = static_cast<Fl_Input*>(g->child(0));
  in->resize(g->x(), g->y(), g->w() - bw, g->h());
  g->child(1)->resize(g->x() + g->w() - bw, g->y(), bw, g->h() / 2);
  g->child(2)->resize(g->x() + g->w() - bw, g->y() + g->h() / 2, bw, g->h() - g->h() / 2);
  std::string v = to_widget(w.spin_text);
  if (v != in->value()) in->value(v.c_str());
  in->readonly((w.style & SPBS_READONLY) ? 1 : 0);
}

void update_lines(window& w, mirror& m) {
  std::vector<std::string> now;
  for (auto& i : w.items) now.push_back(to_widget(w, i.text));
  if (w.k == kind::list_box) {
    auto* b = static_cast<Fl_Browser*>(m.widget);
    if (now != m.lines) {
      b->clear();
      for (auto& l : now) b->add(l.c_str());
      m.lines = now;
    }
    for (size_t i = 0; i < w.items.size(); ++i)
      if ((b->selected(static_cast<int>(i) + 1) != 0) != w.items[i].selected)
        b->select(static_cast<int>(i) + 1, w.items[i].selected ? 1 : 0);
    // A line the keyboard moved to is scrolled into view (once: a list the
    // sysop scrolls by mouse stays where he put it).
    auto* mark = dynamic_cast<list_mark*>(b);
    const int line = w.cursor >= 0 && w.cursor < b->size() ? w.cursor + 1 : 0;
    if (mark && line != mark->line) {
      mark->line = line;
      if (line) {
        b->make_visible(line);
        // FLTK's multiple-selection browser marks its own current line.
        if (b->type() == FL_MULTI_BROWSER) b->select(line, b->selected(line));
      }
    }
    return;
  }
  auto* c = static_cast<Fl_Input_Choice*>(m.widget);
  if (now != m.lines) {
    m.lines = now;
    m.labels.clear();
    for (auto& l : now) {
      std::string esc;
      for (char ch : l) esc += (ch == '&') ? std::string("&&") : std::string(1, ch);
      m.labels.push_back(esc);
    }
    m.items.assign(m.labels.size() + 1, Fl_Menu_Item{});
    for (size_t i = 0; i < m.labels.size(); ++i) m.items[i].text = m.labels[i].c_str();
    c->menubutton()->menu(m.items.data());
  }
  std::string v = to_widget(w, w.text);
  if (v != c->value()) c->value(v.c_str());
}

void update_tabs(window& w, mirror& m) {
  auto* book = static_cast<notebook_view*>(m.widget);
  book->layout_style((w.style & BKS_MAJORTABRIGHT) != 0, w.tab_cx, w.tab_cy,
                     static_cast<int>(notebook_tab_height()));
  std::vector<std::pair<ULONG, Fl_Group*>> kept;
  for (auto& page : w.pages) {
    Fl_Group* g = nullptr;
    for (auto& [id, group] : m.tabs)
      if (id == page.id) g = group;
    if (!g) {
      book->begin();
      g = new Fl_Group(0, 0, 10, 10);
      g->end();
      book->end();
      g->clip_children(1);
      g->user_data(reinterpret_cast<void*>(static_cast<std::uintptr_t>(page.id)));
    }
    g->copy_label(plain_label(page.tab_text).c_str());
    kept.emplace_back(page.id, g);
  }
  for (auto& [id, group] : m.tabs) {
    bool gone = true;
    for (auto& k : kept)
      if (k.second == group) gone = false;
    if (gone) {
      book->remove(group);
      Fl::delete_widget(group);
    }
  }
  m.tabs = kept;
  // A page group only clips: the page windows inside keep the places the
  // model gives them, so only the group's own box changes here.
  int px, py, pw, ph;
  book->page_area(px, py, pw, ph);
  Fl_Group* top = nullptr;
  for (auto& [id, group] : m.tabs) {
    group->Fl_Widget::resize(px + 2, py + 2, std::max(0, pw - 4), std::max(0, ph - 4));
    if (id == w.top_page) top = group;
  }
  book->value(top);
}


void update(window& w, mirror& m) {
  Fl_Widget* widget = m.widget;
  if (w.k == kind::spin_button) {
    update_spin(w, static_cast<Fl_Group*>(widget));
  } else {
    place(w, widget);
  }
  std::string label;
  switch (w.k) {
    case kind::push_button:
    case kind::check_box:
    case kind::radio_button: label = mnemonic_label(w.text); break;
    case kind::static_text:
    case kind::group_box: label = plain_label(w, w.text); break;
    default: break;
  }
  if (label != m.label) {
    widget->copy_label(label.c_str());
    m.label = label;
  }
  if (w.icon != m.icon) {
    m.icon = w.icon;
    Fl_RGB_Image* img = image_for(w.icon);
    widget->image(img);
    if (!img && w.k == kind::image) widget->box(w.icon ? FL_DOWN_FRAME : FL_NO_BOX);
  }
  switch (w.k) {
    case kind::check_box:
    case kind::radio_button:
      // Not while the mouse holds it down: the button shows the state the
      // release will give, and the model hears of it only then.
      if (Fl::pushed() != widget) static_cast<Fl_Button*>(widget)->value(w.check ? 1 : 0);
      break;
    case kind::entry_field:
    case kind::mle: {
      auto* in = static_cast<Fl_Input*>(widget);
      std::string v = to_widget(w, w.text);
      if (v != in->value()) in->value(v.c_str());
      bool ro = (w.k == kind::entry_field) ? (w.style & ES_READONLY) != 0 : (w.style & MLS_READONLY) != 0;
      in->readonly(ro ? 1 : 0);
      // FLTK marks the place in a read-only text with a caret; a text the
      // sysop cannot edit shows no cursor at all.
      in->cursor_color(ro ? in->color() : FL_FOREGROUND_COLOR);
      break;
    }
    case kind::list_box:
    case kind::combo_box: update_lines(w, m); break;
    case kind::notebook: update_tabs(w, m); break;
    default: break;
  }
  if (w.style & WS_DISABLED) widget->deactivate();
  else widget->activate();
  if (w.style & WS_VISIBLE) widget->show();
  else widget->hide();
}

}  // namespace


std::string to_widget(const std::string& cp850) { return os2::cp850_to_utf8(cp850); }
std::string from_widget(const char* utf8) { return os2::utf8_to_cp850(utf8 ? utf8 : ""); }
std::string to_widget(const window& w, const std::string& text) {
  return w.file_system_text ? text : to_widget(text);
}
std::string from_widget(const window& w, const char* utf8) {
  return w.file_system_text ? std::string(utf8 ? utf8 : "") : from_widget(utf8);
}

void sync_all() {
  for (HWND h : all_windows()) {
    window* w = find(h);
    if (!w || w->k == kind::menu || w->k == kind::desktop) continue;
    if (w->parent == HWND_DESKTOP) {
      if (w->k == kind::frame) sync_frame(*w);
      continue;
    }
    Fl_Group* into = container_of(*w);
    if (!into) continue;
    mirror* m = peer_of(*w);
    if (!m) {
      Fl_Widget* widget = make_widget(*w);
      if (!widget) continue;
      m = new mirror;
      m->hwnd = h;
      m->widget = widget;
      w->peer = m;
    }
    if (m->widget->parent() != into) {
      if (m->widget->parent()) m->widget->parent()->remove(m->widget);
      into->add(m->widget);
    }
    update(*w, *m);
    m->widget->redraw();
  }
  focus_to_widgets();
}

void release(window& w) {
  mirror* m = peer_of(w);
  if (!m) return;
  w.peer = nullptr;
  if (m->widget) {
    m->widget->hide();
    if (Fl_Group* p = m->widget->parent()) p->remove(m->widget);
    Fl::delete_widget(m->widget);
  }
  delete m;
}

Fl_Window* top_window(HWND frame) {
  window* w = find(frame);
  if (!w || !w->peer) return nullptr;
  return static_cast<Fl_Window*>(peer_of(*w)->widget);
}

}  // namespace zpm::fltk

