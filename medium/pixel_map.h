// Icons drawn as text: colour lines ("k #202020", "." none = transparent),
// a blank line, then one line of characters per row of pixels. Lines
// starting with '#' before the rows are comments.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace medium {

struct rgba_image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // RGBA, rows top to bottom
};

// false (with the reason in `error`) for an unknown character, a bad
// colour or rows of different lengths.
bool parse_pixel_map(const std::string& text, rgba_image& image, std::string& error);

}  // namespace medium
