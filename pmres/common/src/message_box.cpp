/*
 * Converts a box's title, and its text if that comes from a table, to code page 850 before
 * WinMessageBox shows it.
 */
#include "pmres/message_box.h"
#include "pmres/box_text.h"

namespace pmres {

ULONG show_box(const char* text_cp850, const char* title_utf8, ULONG style) {
  std::string title = cp850(title_utf8);
  return WinMessageBox(HWND_DESKTOP, NULLHANDLE, text_cp850, title.c_str(), 0, style);
}

ULONG show_table_box(const char* text_utf8, const char* title_utf8, ULONG style) {
  return show_box(cp850(text_utf8).c_str(), title_utf8, style);
}

}  // namespace pmres
