/*
 * Reads the run date as a signed 64-bit number and, in a second step, clamps it to the unsigned
 * 32-bit range.
 */
#include "run_date.h"

#include <limits>

std::int64_t run_date_from_text(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r'))) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max();
  std::int64_t n = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    const int digit = text[at] - '0';
    // The test comes before the multiplication, so the product cannot overflow. Once `n` is at the
    // limit, further digits keep it there.
    n = n > (limit - digit) / 10 ? limit : n * 10 + digit;
  }
  return negative ? -n : n;
}

std::uint32_t stored_run_date(std::int64_t seconds) {
  if (seconds < 0) return 0;
  if (seconds > static_cast<std::int64_t>(std::numeric_limits<std::uint32_t>::max()))
    return std::numeric_limits<std::uint32_t>::max();
  return static_cast<std::uint32_t>(seconds);
}
