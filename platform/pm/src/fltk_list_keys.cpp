// The keys of a list box or combination box with the keyboard go to the
// model as WM_CHAR, where the list's keyboard lives; FLTK's browsers and
// fields never see them. A drop-down list the key opened drops down here.
#include <FL/Fl.H>
#include <FL/Fl_Input_Choice.H>
#include <FL/Fl_Menu_Button.H>
#include "controls.h"
#include "fltk_mirror.h"

namespace zpm::fltk {
namespace {

USHORT virtual_key(int key) {
  switch (key) {
    case FL_Up: return VK_UP;
    case FL_Down: return VK_DOWN;
    case FL_Home: return VK_HOME;
    case FL_End: return VK_END;
    case FL_Page_Up: return VK_PAGEUP;
    case FL_Page_Down: return VK_PAGEDOWN;
    case FL_Enter:
    case FL_KP_Enter: return VK_ENTER;
    case ' ': return VK_SPACE;
    case FL_F + 4: return VK_F4;
    default: return 0;
  }
}

// Whether the control takes the key at all; the rest stay with FLTK and
// the dialog's keyboard (Enter in a combination box's field presses the
// default button, Home and End move in a field the sysop types into).
bool takes(const window& w, USHORT vk, bool alt) {
  if (w.k == kind::list_box) return !alt && vk != VK_F4;
  if (alt) return vk == VK_DOWN || vk == VK_UP;
  if (vk == VK_ENTER || vk == VK_SPACE) return false;
  if (!(w.style & CBS_DROPDOWNLIST) && (vk == VK_HOME || vk == VK_END)) return false;
  return true;
}

// The lines of a combination box below its field, until one is chosen or
// the list is left; the choice is the model's selection.
void drop_list(HWND combo) {
  sync_all();
  window* w = find(combo);
  mirror* m = w ? peer_of(*w) : nullptr;
  if (!m || !m->widget) return;
  auto* c = static_cast<Fl_Input_Choice*>(m->widget);
  Fl_Menu_Button* button = c->menubutton();
  const Fl_Menu_Item* lines = button->menu();
  if (lines && lines->text) {
    const int count = button->size() - 1;
    const Fl_Menu_Item* at = w->cursor >= 0 && w->cursor < count ? lines + w->cursor : nullptr;
    const Fl_Menu_Item* chosen = lines->pulldown(c->x(), c->y(), c->w(), c->h(), at, button);
    if (chosen) {
      button->value(chosen);
      if (window* still = find(combo)) user_select(*still, static_cast<SHORT>(chosen - lines), true);
    }
  }
  WinSendMsg(combo, CBM_SHOWLIST, MPFROMSHORT(FALSE), MPVOID);
  mark_dirty();
}

}  // namespace

bool list_key_from_focus(int event) {
  if (event != FL_KEYBOARD || Fl::grab()) return false;  // an open menu holds the keys
  const HWND h = hwnd_of_widget(Fl::focus());
  window* w = find(h);
  if (!w || (w->k != kind::list_box && w->k != kind::combo_box)) return false;
  if (Fl::event_state(FL_CTRL | FL_META)) return false;
  const bool alt = Fl::event_state(FL_ALT) != 0;
  const USHORT vk = virtual_key(Fl::event_key());
  if (!vk || !takes(*w, vk, alt)) return false;
  focus_to_model();
  WinSendMsg(h, WM_CHAR, MPFROMSH2CH(KC_VIRTUALKEY | (alt ? KC_ALT : 0), 1, 0), MPFROM2SHORT(0, vk));
  mark_dirty();
  if (window* now = find(h); now && now->k == kind::combo_box && now->list_showing) drop_list(h);
  return true;
}

}  // namespace zpm::fltk
