// What every box export of the language libraries does: one application-
// modal box on the desktop, no owner, window id 0, first button default.
#pragma once
#include "pm/os2pm.h"

namespace pmres {

// Shows text (code page 850 bytes) under title (UTF-8 from a text table)
// with the given style; the button pressed, or MBID_ERROR.
ULONG show_box(const char* text_cp850, const char* title_utf8, ULONG style);

// Shows a box whose text is the UTF-8 table text as it stands.
ULONG show_table_box(const char* text_utf8, const char* title_utf8, ULONG style);

}  // namespace pmres
