/*
 * Converts between values and their stored bytes, independent of the machine's own byte order.
 */
#include "profilekeys/stored_values.h"

#include <algorithm>

namespace profile_keys {

std::string number_bytes(std::uint32_t value) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

std::uint32_t stored_number(std::string_view bytes) {
  std::uint32_t value = 0;
  // Bytes pass through unsigned char so that 0x80 and above do not sign-extend over the higher
  // ones.
  for (std::size_t i = 0; i < 4 && i < bytes.size(); ++i)
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
  return value;
}

std::string stored_text(std::string_view bytes, std::size_t buffer) {
  // Without the test, a buffer of 0 would wrap around to a huge limit.
  const std::size_t limit = std::min(bytes.size(), buffer > 0 ? buffer - 1 : 0);
  const std::string_view held = bytes.substr(0, limit);
  return std::string(held.substr(0, held.find('\0')));
}

}  // namespace profile_keys
