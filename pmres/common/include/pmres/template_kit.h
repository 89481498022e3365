// Shorthands for the dialog and menu templates of the language libraries.
// A library's template file is compiled once per language; PMRES_GERMAN
// picks the German side of every LANG(english, german) pair, so both
// builds keep identical identifiers and control order by construction
// except where a pair says otherwise.
#pragma once
#include "pm/os2pm.h"

#if defined(PMRES_GERMAN)
#define LANG(english, german) german
#else
#define LANG(english, german) english
#endif

namespace pmres {

// Control styles as the templates use them.
constexpr ULONG visible = WS_VISIBLE;
constexpr ULONG tab_stop = WS_TABSTOP | WS_VISIBLE;
constexpr ULONG text_left = SS_TEXT | DT_LEFT | DT_TOP | WS_VISIBLE;
constexpr ULONG text_centre = SS_TEXT | DT_CENTER | DT_TOP | WS_VISIBLE;
constexpr ULONG group_box = SS_GROUPBOX | WS_VISIBLE;
constexpr ULONG entry = ES_LEFT | ES_AUTOSCROLL | ES_MARGIN | tab_stop;
constexpr ULONG entry_read_only = ES_LEFT | ES_AUTOSCROLL | ES_MARGIN | ES_READONLY | WS_VISIBLE;
constexpr ULONG push = BS_PUSHBUTTON | tab_stop;
constexpr ULONG push_default = BS_PUSHBUTTON | BS_DEFAULT | tab_stop;
constexpr ULONG check = BS_AUTOCHECKBOX | WS_VISIBLE;
constexpr ULONG check_tab = BS_AUTOCHECKBOX | tab_stop;
constexpr ULONG radio = BS_AUTORADIOBUTTON | WS_VISIBLE;
constexpr ULONG spin = SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_MASTER | tab_stop;
constexpr ULONG icon = SS_ICON | WS_VISIBLE;
constexpr ULONG bitmap = SS_BITMAP | WS_VISIBLE;
constexpr ULONG background = SS_BKGNDRECT | WS_VISIBLE;

// Frames: a dialog box, a main window and a notebook page.
constexpr ULONG dialog_frame = FCF_TITLEBAR | FCF_DLGBORDER;
constexpr ULONG main_frame = FCF_TITLEBAR | FCF_SYSMENU | FCF_MINBUTTON | FCF_MAXBUTTON |
                             FCF_DLGBORDER | FCF_SCREENALIGN;
constexpr ULONG page_frame = 0;

template <unsigned N>
constexpr zpm_dialog_template dialog(USHORT id, const char* title, short cx, short cy, ULONG style,
                                     ULONG frame_flags, const zpm_control_template (&controls)[N]) {
  return {id, title, 0, 0, cx, cy, style, frame_flags, ZPM_CP_UTF8, N, controls};
}

// A notebook page: no frame controls; the title stays in the template
// but is never shown.
template <unsigned N>
constexpr zpm_dialog_template page(USHORT id, short cx, short cy,
                                   const zpm_control_template (&controls)[N]) {
  return dialog(id, "Dialog Title", cx, cy, 0, page_frame, controls);
}

template <unsigned N>
constexpr zpm_menu_template menu(USHORT id, const zpm_menu_item_template (&items)[N]) {
  return {id, ZPM_CP_UTF8, N, items};
}

constexpr USHORT submenu = MIS_TEXT | MIS_SUBMENU;
constexpr USHORT item = MIS_TEXT;
constexpr USHORT separator = MIS_SEPARATOR;

}  // namespace pmres
