/*
 * Draws the icon and the bitmap at compile time and lists them with the help table. The table
 * holds only pointers, so the pixels and image records are static objects that last as long as the
 * program.
 */
#include "zncom_resources.h"

#include <array>

#include "pmsupport/pm_help.h"

namespace {

// A small landscape picture (sky, sun, hill, frame), the editor's emblem:
// it edits the comments of photographs.
template <unsigned short W, unsigned short H>
constexpr std::array<unsigned, W * H> landscape() {
  std::array<unsigned, W * H> pixels{};
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      unsigned colour = 0xFF6CA8E0u;  // sky
      const int sun_x = W * 3 / 4, sun_y = H / 4, sun_r = H / 6;
      // Later tests paint over earlier ones: sun, hill, then frame.
      if ((x - sun_x) * (x - sun_x) + (y - sun_y) * (y - sun_y) <= sun_r * sun_r) colour = 0xFFF2D03Cu;
      // The hill is a parabola. At 32 by 32 its crest is row 19 at x = 10, and at x = 0 it starts
      // at row 19 + 100 / 12 = 27.
      const int hill = H * 3 / 5 + ((x - W / 3) * (x - W / 3)) / (W > 32 ? 24 : 12);
      if (y >= hill) colour = 0xFF3C8C3Cu;
      if (x == 0 || y == 0 || x == W - 1 || y == H - 1) colour = 0xFF202020u;
      pixels[static_cast<std::size_t>(y) * W + x] = colour;
    }
  }
  return pixels;
}

constexpr auto icon_pixels = landscape<32, 32>();
constexpr auto bitmap_pixels = landscape<64, 48>();
const zpm_image icon_image = {32, 32, icon_pixels.data()};
const zpm_image bitmap_image = {64, 48, bitmap_pixels.data()};

}  // namespace

const zpm_resource zncom_resources[] = {
    {RT_POINTER, 200, &icon_image},
    {RT_BITMAP, 4000, &bitmap_image},
    {RT_HELPTABLE, 5000, zncom_help_table},
    {0, 0, nullptr},
};
