// Small pictures and sounds built byte by byte for the media tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace media_fixture {

inline std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (const int v : values) out += static_cast<char>(v);
  return out;
}
inline std::string zeros(std::size_t count) { return std::string(count, '\0'); }
inline std::string le16(unsigned v) { return bytes({int(v & 0xFF), int(v >> 8 & 0xFF)}); }
inline std::string be16(unsigned v) { return bytes({int(v >> 8 & 0xFF), int(v & 0xFF)}); }
inline std::string le32(std::uint32_t v) { return le16(v & 0xFFFF) + le16(v >> 16); }
inline std::string be32(std::uint32_t v) { return be16(v >> 16) + be16(v & 0xFFFF); }

// JPEG pieces.
inline const std::string soi = bytes({0xFF, 0xD8});
inline const std::string eoi = bytes({0xFF, 0xD9});
inline std::string segment(int code, const std::string& payload) {
  return bytes({0xFF, code}) + be16(static_cast<unsigned>(payload.size() + 2)) + payload;
}
inline std::string com(const std::string& text) { return segment(0xFE, text); }
inline std::string app0() { return segment(0xE0, std::string("JFIF\0", 5) + bytes({1, 1, 0, 0, 1, 0, 1, 0, 0})); }
inline std::string dqt() { return segment(0xDB, bytes({0}) + std::string(64, '\x01')); }
inline std::string frame(int code, unsigned height, unsigned width, int components) {
  std::string payload = bytes({8}) + be16(height) + be16(width) + bytes({components});
  for (int i = 1; i <= components; ++i) payload += bytes({i, 0x11, 0});
  return segment(code, payload);
}
// Start of scan, entropy-coded data with a stuffed zero and a restart
// marker, end of image.
inline std::string scan_and_end() {
  return segment(0xDA, bytes({1, 1, 0, 0, 0x3F, 0})) + bytes({0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD0, 0x56}) +
         eoi;
}
inline std::string baseline_jpeg(unsigned height, unsigned width, int components,
                                 const std::string& header_extra = "") {
  return soi + app0() + header_extra + dqt() + frame(0xC0, height, width, components) +
         scan_and_end();
}

// A GIF: screen descriptor with a two-colour table, then `records`, then
// the terminator when asked.
inline std::string gif(unsigned width, unsigned height, int resolution_field,
                       const std::string& records, bool terminated = true) {
  return "GIF89a" + le16(width) + le16(height) + bytes({0x80 | resolution_field << 4, 0, 0}) +
         bytes({0, 0, 0, 0xFF, 0xFF, 0xFF}) + records + (terminated ? ";" : "");
}
// A 1-bit image of width x height whose data is clear, 0, end.
inline std::string gif_image(unsigned width, unsigned height) {
  return bytes({0x2C}) + le16(0) + le16(0) + le16(width) + le16(height) + bytes({0}) +
         bytes({2, 2, 0x44, 0x01, 0});
}
inline std::string gif_comment(const std::string& text) {
  std::string out = bytes({0x21, 0xFE});
  for (std::size_t at = 0; at < text.size(); at += 255) {
    const std::string part = text.substr(at, 255);
    out += static_cast<char>(part.size()) + part;
  }
  return out + bytes({0});
}

}  // namespace media_fixture
