// The byte forms of the records kept in profiles: 32-bit and 16-bit
// fields, least significant byte first, whatever the host.
#pragma once
#include <array>
#include <cstdint>

#include "pm/os2pm.h"

inline std::uint32_t read_le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
inline void write_le32(unsigned char* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

std::array<unsigned char, 36> pack_window_size(const SWP& swp);
SWP unpack_window_size(const std::array<unsigned char, 36>& bytes);
std::array<unsigned char, 12> pack_restore_values(const std::array<USHORT, 6>& words);
std::array<USHORT, 6> unpack_restore_values(const std::array<unsigned char, 12>& bytes);
