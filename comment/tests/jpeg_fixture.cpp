/*
 * Builds small JPEG byte strings from marker segments, joined in file order.
 */
#include "jpeg_fixture.h"

namespace jpeg_fixture {

std::string segment(unsigned char marker, const std::string& body) {
  // The length field counts its own two bytes but not the marker: a body of 14 gives 16, stored as
  // 00 10. Two bytes hold a body of at most 65533.
  const std::size_t length = body.size() + 2;
  std::string out;
  out += '\xFF';
  out += static_cast<char>(marker);
  out += static_cast<char>(length >> 8);
  out += static_cast<char>(length & 0xFF);
  return out + body;
}

std::string soi() { return std::string("\xFF\xD8", 2); }

std::string app0() {
  // The explicit length keeps the zero bytes; without it the string would end after "JFIF".
  return segment(0xE0, std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14));
}

std::string comment(const std::string& text) { return segment(0xFE, text); }

std::string frame_and_scan() {
  const std::string sof = segment(0xC0, std::string("\x08\x00\x10\x00\x10\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 15));
  const std::string sos = segment(0xDA, std::string("\x03\x01\x00\x02\x11\x03\x11\x00\x3F\x00", 10));
  // The 0xFE here has no 0xFF before it, so it is scan data and not a comment marker.
  const std::string data("\x12\x34\xFF\x00\x56\xFE\xFF\xD9", 8);
  return sof + sos + data;
}

std::string picture(const std::string& comment_text) {
  return soi() + app0() + comment(comment_text) + frame_and_scan();
}

std::string picture_without_comment() { return soi() + app0() + frame_and_scan(); }

}  // namespace jpeg_fixture
