// Icon 200, the shell's own, and icon 202 of the board selection.
#include "pmres/icon_art.h"
#include "shell_templates.h"

namespace shl {
namespace {
using namespace pmres;

// A white "Z" on a blue tile.
constexpr unsigned main_paint(int x, int y) {
  if (!inside(x, y, 1, 1, 30, 30)) return transparent;
  if (x == 1 || x == 30 || y == 1 || y == 30) return 0xFF102060u;
  bool bar = inside(x, y, 7, 6, 24, 9) || inside(x, y, 7, 22, 24, 25);
  int diagonal = 24 - (y - 10) * 17 / 11;  // from top right to bottom left
  bool slash = y >= 10 && y <= 21 && x >= diagonal - 2 && x <= diagonal + 2;
  return bar || slash ? white : 0xFF2850B0u;
}

// Three stacked boards, the top one ticked.
constexpr unsigned boards_paint(int x, int y) {
  for (int row = 0; row < 3; ++row) {
    int top = 4 + row * 9;
    if (inside(x, y, 3, top, 28, top + 6)) {
      if (x == 3 || x == 28 || y == top || y == top + 6) return black;
      if (row == 0 && inside(x, y, 6, top + 2, 9, top + 4)) return 0xFF008000u;
      return row == 0 ? 0xFFFFE070u : 0xFFE0E0E0u;
    }
  }
  return transparent;
}

constexpr icon_pixels main_pixels(main_paint);
constexpr icon_pixels boards_pixels(boards_paint);

}  // namespace

const zpm_image main_icon = {icon_size, icon_size, main_pixels.p};
const zpm_image boards_icon = {icon_size, icon_size, boards_pixels.p};

}  // namespace shl
