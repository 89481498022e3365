/*
 * Turns the text drawing of an icon into RGBA bytes in one pass over its lines. Colour lines fill
 * a palette until a blank line; after it each character of a row is looked up there and its four
 * bytes are appended. The first fault ends the pass with a reason, and the image may then hold the
 * rows read so far.
 */
#include "pixel_map.h"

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
  // The exact length keeps the three reads below, at offsets 1, 3 and 5, inside the text.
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
        // Blank lines ahead of the first colour are skipped; only one that follows a colour opens
        // the rows.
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
    // The first row sets the width that later rows must match.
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

}  // namespace medium
