// Presentation spaces exist only to measure text here.
#include "backend.h"
#include "model.h"

using namespace zpm;

HPS WinGetPS(HWND hwnd) { return find(hwnd) ? hwnd : 0; }
BOOL WinReleasePS(HPS hps) { return hps ? TRUE : FALSE; }

// The box of the text in the dialog font: the baseline at y 0, a quarter
// of the height below it.
BOOL GpiQueryTextBox(HPS hps, LONG count, PCH text, LONG points, PPOINTL aptl) {
  if (!hps || !aptl || count < 0 || (count > 0 && !text)) return FALSE;
  LONG cx, cy;
  current_backend().text_extent(std::string(text ? text : "", static_cast<size_t>(count)), cx, cy);
  LONG below = cy / 4, above = cy - below;
  const POINTL box[5] = {{0, above}, {0, -below}, {cx, above}, {cx, -below}, {cx, 0}};
  for (LONG i = 0; i < points && i < 5; ++i) aptl[i] = box[i];
  return TRUE;
}
