// Decimal fields as printf writes them with "%Nd" and "%0Nd", for the
// writers that put one or more of them on every line of files.bbs or a
// list: a printf call costs more than the rest of such a line.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

// `value` in decimal, filled in front with `fill` up to `width` characters.
inline void append_decimal(std::string& text, std::uint64_t value, std::size_t width, char fill) {
  char digits[20];
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  for (std::size_t filled = count; filled < width; ++filled) text += fill;
  while (count > 0) text += digits[--count];
}

// A number as "%0Nd" writes it, the sign of a negative one included.
inline void append_zero_padded(std::string& text, long long value, int width) {
  if (value >= 0) {
    append_decimal(text, static_cast<std::uint64_t>(value), static_cast<std::size_t>(width), '0');
    return;
  }
  char field[32];
  const int length = std::snprintf(field, sizeof field, "%0*lld", width, value);
  text.append(field, static_cast<std::size_t>(length));
}
