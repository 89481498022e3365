/*
 * Streams the caller's pixels row by row through libpng into a newly truncated file, with one
 * cleanup branch for setup and encoding failures.
 */
#include "png_file.h"

#include <png.h>

#include <cstddef>
#include <cstdio>

namespace png_file {

bool write(const std::string& path, const unsigned char* pixels, int width, int height, layout kind) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // An error in the libpng calls below jumps back here with setjmp nonzero.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  const int colour_type = kind == layout::rgba ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB;
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, colour_type,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Rows are packed without padding: width 10 in rgba gives 40 bytes, so row 2 starts at byte 80.
  const std::size_t row_bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(kind);
  for (int y = 0; y < height; ++y)
    png_write_row(png, const_cast<png_bytep>(pixels + static_cast<std::size_t>(y) * row_bytes));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closing flushes buffered data, so a full disk may show only here.
  return std::fclose(f) == 0;
}

}  // namespace png_file
