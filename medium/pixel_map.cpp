#include "pixel_map.h"

#include <png.h>

#include <array>
#include <cstdio>
#include <map>
#include <sstream>

namespace medium {

namespace {

bool parse_colour(const std::string& text, std::array<std::uint8_t, 4>& rgba) {
  if (text == "none") {
    rgba = {0, 0, 0, 0};
    return true;
  }
  if (text.size() != 7 || text[0] != '#') return false;
  for (int i = 0; i < 3; ++i) {
    unsigned value = 0;
    if (std::sscanf(text.c_str() + 1 + 2 * i, "%2x", &value) != 1) return false;
    rgba[i] = static_cast<std::uint8_t>(value);
  }
  rgba[3] = 255;
  return true;
}

}  // namespace

bool parse_pixel_map(const std::string& text, rgba_image& image, std::string& error) {
  std::map<char, std::array<std::uint8_t, 4>> palette;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  bool in_rows = false;
  image = {};
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!in_rows) {
      if (line.empty()) {
        in_rows = !palette.empty();
        continue;
      }
      if (line[0] == '#') continue;
      std::array<std::uint8_t, 4> rgba{};
      if (line.size() < 3 || line[1] != ' ' || !parse_colour(line.substr(2), rgba)) {
        error = "line " + std::to_string(number) + ": not a colour";
        return false;
      }
      palette[line[0]] = rgba;
      continue;
    }
    if (line.empty()) break;
    if (image.width == 0) image.width = static_cast<int>(line.size());
    if (static_cast<int>(line.size()) != image.width) {
      error = "line " + std::to_string(number) + ": row of another width";
      return false;
    }
    for (char c : line) {
      auto colour = palette.find(c);
      if (colour == palette.end()) {
        error = "line " + std::to_string(number) + ": unknown colour '" + c + "'";
        return false;
      }
      image.pixels.insert(image.pixels.end(), colour->second.begin(), colour->second.end());
    }
    ++image.height;
  }
  if (image.height == 0) {
    error = "no rows";
    return false;
  }
  return true;
}

bool write_png_file(const std::string& path, const rgba_image& image) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y)
    png_write_row(png, image.pixels.data() + static_cast<std::size_t>(y) * image.width * 4);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0;
}

}  // namespace medium
