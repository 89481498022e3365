/*
 * Builds an icon and a bitmap as compile-time pixel arrays and lists them with the help table. The
 * images only point to their pixels, which is why the arrays are constants with static storage.
 * The list carries no length; its last entry is all zeros, so new entries go before that one.
 */
#include "shell_resources.h"

#include <array>

#include "pmsupport/pm_help.h"

namespace {

constexpr unsigned short icon_size = 32;
constexpr unsigned short bitmap_width = 64, bitmap_height = 48;

// A folder-blue square with a lighter stripe: plain, but recognisably ours.
template <unsigned short W, unsigned short H>
constexpr std::array<unsigned, W * H> striped_picture(unsigned back, unsigned stripe) {
  std::array<unsigned, W * H> pixels{};
  for (unsigned y = 0; y < H; ++y)
    for (unsigned x = 0; x < W; ++x) {
      bool border = x == 0 || y == 0 || x == W - 1u || y == H - 1u;
      // Integer division sets the band: rows 16 to 23 at height 48, rows 10 to 14 at height 32.
      bool band = y >= H / 3 && y < H / 3 + H / 6;
      pixels[y * W + x] = border ? 0xFF202020u : band ? stripe : back;
    }
  return pixels;
}

constexpr auto icon_pixels = striped_picture<icon_size, icon_size>(0xFF2050A0u, 0xFFF0C040u);
constexpr auto bitmap_pixels = striped_picture<bitmap_width, bitmap_height>(0xFF305080u, 0xFFE0E0E0u);
const zpm_image icon = {icon_size, icon_size, icon_pixels.data()};
const zpm_image bitmap = {bitmap_width, bitmap_height, bitmap_pixels.data()};

}  // namespace

const zpm_resource shell_resources[] = {
    {RT_POINTER, 200, &icon},
    {RT_BITMAP, 4500, &bitmap},
    {RT_HELPTABLE, 20000, znshell_help_table},
    {0, 0, nullptr},
};
