#include "program_resources.h"

#include <array>

#include "pmsupport/pm_help.h"

namespace {

// A notebook with a spiral binding: the editor's picture. Drawn from code
// so that no image file has to travel with the sources.
template <int N>
constexpr std::array<unsigned, N * N> notebook_picture() {
  std::array<unsigned, N * N> px{};
  const unsigned clear = 0x00000000u, cover = 0xFF2E5C8Au, paper = 0xFFF4F1E6u, ink = 0xFF30343Cu,
                 ring = 0xFFB8BCC4u;
  for (int y = 0; y < N; ++y) {
    for (int x = 0; x < N; ++x) {
      unsigned c = clear;
      const int m = N / 16;  // margin
      if (x >= 2 * m && x < N - m && y >= m && y < N - m) c = cover;
      if (x >= 3 * m && x < N - 2 * m && y >= 2 * m && y < N - 2 * m) c = paper;
      // ruled lines on the page
      if (c == paper && x > 5 * m && x < N - 4 * m && (y - 2 * m) % (3 * m) == 2 * m) c = ink;
      // the rings of the binding along the left edge
      if (x >= m && x < 4 * m && (y - m) % (3 * m) < m && y >= 2 * m && y < N - 2 * m) c = ring;
      px[static_cast<std::size_t>(y * N + x)] = c;
    }
  }
  return px;
}

constexpr auto icon_pixels = notebook_picture<32>();
constexpr auto bitmap_pixels = notebook_picture<64>();
const zpm_image icon = {32, 32, icon_pixels.data()};
const zpm_image bitmap = {64, 64, bitmap_pixels.data()};

}  // namespace

extern const zpm_resource znsetup_resources[] = {
    {RT_POINTER, znsetup_icon_id, &icon},
    {RT_BITMAP, znsetup_bitmap_id, &bitmap},
    {RT_HELPTABLE, znsetup_help_table_id, znsetup_help_table},
    {0, 0, nullptr},
};
