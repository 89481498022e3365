// Whether a widget of the mirror shows its whole text: labels of buttons,
// boxes and one-line statics, the widest value of a spin button (an entry
// field scrolls its text).
#include <FL/Fl.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Widget.H>
#include <FL/fl_draw.H>
#include <string>
#include "controls.h"
#include "fltk_mirror.h"

namespace zpm::fltk {
namespace {

int label_width(const Fl_Widget* widget, const std::string& utf8) {
  fl_font(widget->labelfont(), widget->labelsize());
  int w = 0, h = 0;
  fl_measure(utf8.c_str(), w, h, 0);
  return w;
}

int text_width(const Fl_Input* input, const std::string& utf8) {
  fl_font(input->textfont(), input->textsize());
  return static_cast<int>(fl_width(utf8.c_str()) + 0.5);
}

std::string report(const std::string& what, int need, int have) {
  if (need <= have) return {};
  return "\"" + what + "\" needs " + std::to_string(need) + " px, has " + std::to_string(have);
}

}  // namespace

std::string cut_text(HWND control) {
  window* w = find(control);
  mirror* m = w ? peer_of(*w) : nullptr;
  if (!m || !m->widget || !m->widget->visible_r()) return {};
  Fl_Widget* widget = m->widget;
  const int label_room = widget->w();
  const std::string label = widget->label() ? widget->label() : "";
  switch (w->k) {
    case kind::push_button:
      if (w->icon) return {};
      return report(label, label_width(widget, label) + Fl::box_dw(widget->box()) + 4, label_room);
    case kind::check_box:
    case kind::radio_button: {
      // The box or circle and its gap stand before the text.
      const int mark = widget->labelsize() + 8;
      return report(label, label_width(widget, label) + mark, label_room);
    }
    case kind::group_box: return report(label, label_width(widget, label) + 4, label_room);
    case kind::static_text:
      if (w->style & DT_WORDBREAK) return {};
      return report(label, label_width(widget, label), label_room);
    case kind::spin_button: {
      auto* group = static_cast<Fl_Group*>(widget);
      auto* in = static_cast<Fl_Input*>(group->child(0));
      std::string widest = std::to_string(w->high);
      if (std::to_string(w->low).size() > widest.size()) widest = std::to_string(w->low);
      return report(widest, text_width(in, widest) + Fl::box_dw(in->box()) + 4, in->w());
    }
    default: return {};
  }
}

}  // namespace zpm::fltk
