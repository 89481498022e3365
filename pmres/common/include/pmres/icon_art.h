// Icons of the language libraries, painted at compile time: 32 x 32
// pixels 0xAARRGGBB, top row first, from a function of (x, y).
#pragma once

namespace pmres {

constexpr int icon_size = 32;

struct icon_pixels {
  unsigned p[icon_size * icon_size];
  template <typename Paint>
  constexpr explicit icon_pixels(Paint paint) : p() {
    for (int y = 0; y < icon_size; ++y)
      for (int x = 0; x < icon_size; ++x) p[y * icon_size + x] = paint(x, y);
  }
};

constexpr unsigned transparent = 0x00000000u;
constexpr unsigned black = 0xFF000000u;
constexpr unsigned white = 0xFFFFFFFFu;

constexpr bool inside(int x, int y, int left, int top, int right, int bottom) {
  return x >= left && x <= right && y >= top && y <= bottom;
}

}  // namespace pmres
