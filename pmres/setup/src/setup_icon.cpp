// Icon 200, the editor's own: a notebook with a spiral binding.
#include "pmres/icon_art.h"
#include "setup_templates.h"

namespace stp {
namespace {
using namespace pmres;

constexpr unsigned editor_paint(int x, int y) {
  bool spiral = x >= 4 && x <= 9 && (y - 5) % 4 == 0 && y >= 5 && y <= 27;
  if (spiral) return 0xFF404040u;
  if (!inside(x, y, 7, 2, 28, 29)) return transparent;
  if (x == 7 || x == 28 || y == 2 || y == 29) return black;
  if (inside(x, y, 20, 6, 27, 10)) return 0xFFC02020u;  // the tab
  if (x >= 11 && x <= 24 && y >= 12 && y % 4 == 0) return 0xFF3060C0u;
  return 0xFFFFFFF0u;
}

constexpr icon_pixels editor_pixels(editor_paint);

}  // namespace

const zpm_image editor_icon = {icon_size, icon_size, editor_pixels.p};

}  // namespace stp
