// Sizing of a notebook's major tabs to the texts they carry. Shared by the
// configuration editor and the run shell, so that both books look alike
// whatever the language build puts on the tabs.
#pragma once
#include "pm/os2pm.h"

// Widest and tallest tab text of a notebook, in pixels of its
// presentation space.
struct tab_text_extent {
  LONG widest = 0;
  LONG tallest = 0;
};

// Measures the tab text of every major page and of the pages that follow
// each one up to the next major page. {0, 0} for an empty notebook.
tab_text_extent measure_tab_texts(HWND notebook);

// Sets every major tab to 4/3 of the widest and 3/2 of the tallest tab
// text (integer arithmetic, truncated). Returns 1.
ULONG size_tabs(HWND notebook);
