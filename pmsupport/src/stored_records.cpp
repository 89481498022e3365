/*
 * Turns a window position and six 16-bit words into fixed byte records and back. Going field by
 * field instead of copying the structure keeps the records independent of the host's padding and
 * byte order.
 */
#include "stored_records.h"

namespace {
// SWP field order as stored: fl, cy, cx, y, x, insert-behind, hwnd, two reserved.
constexpr int swp_fields = 9;

// The casts keep the bit pattern of negative values: y = -50 becomes 0xFFFFFFCE, is stored as CE
// FF FF FF, and is -50 again after unpack_window_size.
std::array<std::uint32_t, swp_fields> fields_of(const SWP& s) {
  return {s.fl,
          static_cast<std::uint32_t>(s.cy),
          static_cast<std::uint32_t>(s.cx),
          static_cast<std::uint32_t>(s.y),
          static_cast<std::uint32_t>(s.x),
          s.hwndInsertBehind,
          s.hwnd,
          s.ulReserved1,
          s.ulReserved2};
}
}  // namespace

std::array<unsigned char, 36> pack_window_size(const SWP& swp) {
  std::array<unsigned char, 36> bytes{};
  const auto fields = fields_of(swp);
  // Field i starts at byte 4 * i, so x, field 4, takes bytes 16 to 19.
  for (int i = 0; i < swp_fields; ++i) write_le32(bytes.data() + 4 * i, fields[i]);
  return bytes;
}

// The indexes must match the order in fields_of, or old records would be read into the wrong
// members.
SWP unpack_window_size(const std::array<unsigned char, 36>& bytes) {
  auto field = [&](int i) { return read_le32(bytes.data() + 4 * i); };
  SWP s{};
  s.fl = field(0);
  s.cy = static_cast<LONG>(field(1));
  s.cx = static_cast<LONG>(field(2));
  s.y = static_cast<LONG>(field(3));
  s.x = static_cast<LONG>(field(4));
  s.hwndInsertBehind = field(5);
  s.hwnd = field(6);
  s.ulReserved1 = field(7);
  s.ulReserved2 = field(8);
  return s;
}

std::array<unsigned char, 12> pack_restore_values(const std::array<USHORT, 6>& words) {
  std::array<unsigned char, 12> bytes{};
  for (std::size_t i = 0; i < words.size(); ++i) {
    // Low byte first: 0x0102 is stored as 02 01.
    bytes[2 * i] = static_cast<unsigned char>(words[i] & 0xFF);
    bytes[2 * i + 1] = static_cast<unsigned char>(words[i] >> 8);
  }
  return bytes;
}

std::array<USHORT, 6> unpack_restore_values(const std::array<unsigned char, 12>& bytes) {
  std::array<USHORT, 6> words{};
  for (std::size_t i = 0; i < words.size(); ++i)
    words[i] = static_cast<USHORT>(bytes[2 * i] | bytes[2 * i + 1] << 8);
  return words;
}
