// Screenshots read back for the tests' checks.
#include <png.h>
#include <cstdio>
#include <set>
#include <vector>
#include "pm/testhooks.h"

namespace zpm::test {

std::optional<picture_summary> read_screenshot(const std::string& png_path) {
  FILE* f = std::fopen(png_path.c_str(), "rb");
  if (!f) return std::nullopt;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Declared before setjmp so that a libpng error jumping back skips no
  // destructor.
  std::vector<unsigned char> row;
  std::set<unsigned> colours;
  picture_summary summary;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return std::nullopt;
  }
  png_init_io(png, f);
  png_read_info(png, info);
  // Only what screenshot writes: rows read one by one would come out
  // wrong for any other layout.
  bool rgb8 = png_get_color_type(png, info) == PNG_COLOR_TYPE_RGB && png_get_bit_depth(png, info) == 8 &&
              png_get_interlace_type(png, info) == PNG_INTERLACE_NONE;
  if (rgb8) {
    summary.width = static_cast<int>(png_get_image_width(png, info));
    summary.height = static_cast<int>(png_get_image_height(png, info));
    row.resize(static_cast<std::size_t>(summary.width) * 3);
    for (int y = 0; y < summary.height; ++y) {
      png_read_row(png, row.data(), nullptr);
      for (std::size_t x = 0; x < row.size(); x += 3)
        colours.insert(row[x] << 16 | row[x + 1] << 8 | row[x + 2]);
    }
    summary.colours = colours.size();
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  if (!rgb8) return std::nullopt;
  return summary;
}

}  // namespace zpm::test
