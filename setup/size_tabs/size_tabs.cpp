#include "size_tabs.h"

namespace {

bool is_page(ULONG id) { return id != 0 && id != BOOKERR_INVALID_PARAMETERS; }

ULONG query_page(HWND notebook, ULONG from, USHORT order, USHORT style) {
  return LONGFROMMR(WinSendMsg(notebook, BKM_QUERYPAGEID, MPFROMLONG(from), MPFROM2SHORT(order, style)));
}

bool is_major(HWND notebook, ULONG page) {
  return (LONGFROMMR(WinSendMsg(notebook, BKM_QUERYPAGESTYLE, MPFROMLONG(page), MPVOID)) & BKA_MAJOR) != 0;
}

void measure(HWND notebook, HPS ps, ULONG page, tab_text_extent& extent) {
  char text[256] = "";
  BOOKTEXT book_text{text, sizeof text};
  WinSendMsg(notebook, BKM_QUERYTABTEXT, MPFROMLONG(page), MPFROMP(&book_text));
  POINTL box[TXTBOX_COUNT] = {};
  LONG length = 0;
  while (length < static_cast<LONG>(sizeof text) && text[length]) ++length;
  if (!GpiQueryTextBox(ps, length, text, TXTBOX_COUNT, box)) return;
  LONG width = box[TXTBOX_TOPRIGHT].x - box[TXTBOX_BOTTOMLEFT].x;
  LONG height = box[TXTBOX_TOPRIGHT].y - box[TXTBOX_BOTTOMLEFT].y;
  if (width > extent.widest) extent.widest = width;
  if (height > extent.tallest) extent.tallest = height;
}

}  // namespace

tab_text_extent measure_tab_texts(HWND notebook) {
  tab_text_extent extent;
  HPS ps = WinGetPS(notebook);
  for (ULONG major = query_page(notebook, 0, BKA_FIRST, BKA_MAJOR); is_page(major);
       major = query_page(notebook, major, BKA_NEXT, BKA_MAJOR)) {
    // A major page's minor pages share its tab row, so their texts count too.
    ULONG page = major;
    do {
      measure(notebook, ps, page, extent);
      page = query_page(notebook, page, BKA_NEXT, 0);
    } while (is_page(page) && !is_major(notebook, page));
  }
  WinReleasePS(ps);
  return extent;
}

ULONG size_tabs(HWND notebook) {
  tab_text_extent extent = measure_tab_texts(notebook);
  LONG cx = extent.widest * 4 / 3;
  LONG cy = extent.tallest * 3 / 2;
  WinSendMsg(notebook, BKM_SETDIMENSIONS, MPFROM2SHORT(static_cast<USHORT>(cx), static_cast<USHORT>(cy)),
             MPFROMSHORT(BKA_MAJORTAB));
  return 1;
}
