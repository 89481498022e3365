// Windows from dialog templates: the frame, its frame controls and every
// control in template order.
#include <cstdlib>
#include "model.h"

namespace zpm {
namespace {

// Turns a dialog template into live windows: build_dialog creates the hidden frame, then
// add_control_px creates each control with the dialog as both parent and owner. The class and
// style bits pick the kind here, and the kind decides which fields are set up and whether the
// template text is a caption or names an image. Template places and sizes are converted from
// dialog units to pixels before add_control_px receives them.
kind kind_of(unsigned cls, ULONG style) {
  switch (cls) {
    case ZPM_WC_STATIC:
      switch (style & 0x0F) {
        case SS_TEXT: return kind::static_text;
        case SS_GROUPBOX: return kind::group_box;
        case SS_ICON: case SS_BITMAP: case SS_SYSICON: return kind::image;
        default: return kind::rect;
      }
    case ZPM_WC_BUTTON:
      switch (style & BS_PRIMARYSTYLES) {
        case BS_CHECKBOX: case BS_AUTOCHECKBOX: case BS_3STATE: case BS_AUTO3STATE:
          return kind::check_box;
        case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON: return kind::radio_button;
        default: return kind::push_button;
      }
    case ZPM_WC_ENTRYFIELD: return kind::entry_field;
    case ZPM_WC_MLE: return kind::mle;
    case ZPM_WC_LISTBOX: return kind::list_box;
    case ZPM_WC_COMBOBOX: return kind::combo_box;
    case ZPM_WC_SPINBUTTON: return kind::spin_button;
    case ZPM_WC_NOTEBOOK: return kind::notebook;
    default: return kind::frame;
  }
}

// "#200" names a resource; icons and bitmaps come from the dialog's module
// or, failing that, from the program itself.
HPOINTER image_of(const std::string& text, HMODULE hmod, ULONG type) {
  // At least one character must follow the "#"; "#200" gives id 200, and 0 tells the caller that
  // there is no image.
  if (text.size() < 2 || text[0] != '#') return 0;
  ULONG id = static_cast<ULONG>(std::strtoul(text.c_str() + 1, nullptr, 10));
  HPOINTER p = load_pointer(hmod, type, id);
  return p ? p : load_pointer(0, type, id);
}

}  // namespace

HWND add_control_px(window& dlg, unsigned cls, USHORT id, std::string text, LONG x, LONG y, LONG cx,
                    LONG cy, ULONG style) {
  kind k = kind_of(cls, style);
  window& w = create(k, dlg.hwnd, dlg.hwnd, id, style);
  w.proc = control_proc;
  w.module = dlg.module;
  w.x = x;
  w.y = y;
  w.cx = cx;
  w.cy = cy;
  switch (k) {
    case kind::image:
      w.icon = image_of(text, dlg.module, (style & 0x0F) == SS_BITMAP ? RT_BITMAP : RT_POINTER);
      break;
    case kind::push_button:
      w.is_default = (style & BS_DEFAULT) != 0;
      w.icon = image_of(text, dlg.module, RT_POINTER);
      break;
    // The limit is in place before set_text hands over the initial text.
    case kind::mle: w.text_limit = 4096; break;
    case kind::spin_button:
      w.low = 0;
      w.high = 100;
      w.spin_text = std::to_string(w.value);
      // Returning here skips set_text, so the field shows its number and not the template text.
      return w.hwnd;
    default: break;
  }
  // A loaded image takes the place of the text. If "#200" cannot be loaded for a push button, the
  // string itself becomes its caption.
  if (w.icon == 0) set_text(w, std::move(text));
  return w.hwnd;
}

HWND build_dialog(const zpm_dialog_template& t, HWND parent, HWND owner, PFNWP proc, HMODULE hmod) {
  // The visible bit is held back so that the dialog does not show while it is being built;
  // WinLoadDlg shows it after WM_INITDLG.
  window& d = create(kind::frame, parent, owner, t.id, t.style & ~WS_VISIBLE);
  d.is_dialog = true;
  d.frame_flags = t.frame_flags;
  d.proc = proc ? proc : WinDefDlgProc;
  d.module = hmod;
  d.text = template_text(t.title, t.codepage);
  d.x = du_to_px_x(t.x);
  d.y = du_to_px_y(t.y);
  d.cx = du_to_px_x(t.cx);
  d.cy = du_to_px_y(t.cy);
  HWND h = d.hwnd;
  if (t.frame_flags & FCF_SYSMENU) create_system_menu(h);
  for (unsigned i = 0; i < t.count; ++i) {
    const zpm_control_template& c = t.controls[i];
    // The dialog is looked up by its handle for each control, so the reference `d` is not carried
    // across the creation of other windows.
    add_control_px(*find(h), c.cls, c.id, template_text(c.text, t.codepage), du_to_px_x(c.x),
                   du_to_px_y(c.y), du_to_px_x(c.cx), du_to_px_y(c.cy), c.style);
  }
  return h;
}

}  // namespace zpm
