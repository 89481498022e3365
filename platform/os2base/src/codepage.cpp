// Code page 850 to UTF-8 and back.
#include "os2base/codepage.h"

#include <cstdint>
#include <unordered_map>

namespace os2 {

namespace {

// Unicode code points of bytes 0x80..0xFF.
const char32_t upper_half[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  // B0
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // C8
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,  // D0
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,  // D8
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  // E0
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,  // E8
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // F0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,  // F8
};

// Built from upper_half on the first call and shared afterwards. It holds only the characters of
// bytes 0x80 to 0xFF, so callers deal with ASCII before they look anything up here.
const std::unordered_map<char32_t, unsigned char>& reverse_table() {
  static const auto table = [] {
    std::unordered_map<char32_t, unsigned char> t;
    for (int i = 0; i < 128; ++i) t[upper_half[i]] = static_cast<unsigned char>(0x80 + i);
    return t;
  }();
  return table;
}

// Three bytes are enough because the largest value in upper_half is 0x25A0; a code point above
// 0xFFFF would need a fourth branch. For example, 0x2591 becomes E2 96 91.
void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one well-formed UTF-8 sequence at `pos`; 0 length when invalid.
std::size_t decode_utf8(std::string_view s, std::size_t pos, char32_t& cp) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char b = byte(pos);
  std::size_t len;
  char32_t min;
  // The lead byte fixes the length, the first payload bits and the smallest code point that needs
  // that length. Continuation bytes 80 to BF cannot start a sequence, C0 and C1 could only start
  // overlong ones, and F5 upwards would pass 0x10FFFF.
  if (b >= 0xC2 && b <= 0xDF) { len = 2; cp = b & 0x1F; min = 0x80; }
  else if (b >= 0xE0 && b <= 0xEF) { len = 3; cp = b & 0x0F; min = 0x800; }
  else if (b >= 0xF0 && b <= 0xF4) { len = 4; cp = b & 0x07; min = 0x10000; }
  else return 0;
  // Must come before the loop, which would otherwise read past the end when the text stops in the
  // middle of a sequence.
  if (pos + len > s.size()) return 0;
  for (std::size_t i = 1; i < len; ++i) {
    unsigned char c = byte(pos + i);
    if ((c & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (c & 0x3F);
  }
  // Refuses overlong forms, surrogates and values beyond Unicode. E0 80 80, for instance, decodes
  // to 0, which is below the 0x800 that three bytes require.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

}  // namespace

std::string cp850_to_utf8(std::string_view cp850) {
  std::string out;
  // A starting size, not a limit: box-drawing characters take three bytes each.
  out.reserve(cp850.size() * 2);
  for (char c : cp850) {
    unsigned char b = static_cast<unsigned char>(c);
    if (b < 0x80) out += c;
    else append_utf8(out, upper_half[b - 0x80]);
  }
  return out;
}

// Never fails: a valid character without a code page 850 byte becomes '?', and bytes that are not
// valid UTF-8 are copied as they are. Use utf8_to_cp850_exactly where a loss must be noticed.
std::string utf8_to_cp850(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  const auto& reverse = reverse_table();
  for (std::size_t pos = 0; pos < utf8.size();) {
    unsigned char b = static_cast<unsigned char>(utf8[pos]);
    if (b < 0x80) {
      out += utf8[pos++];
      continue;
    }
    char32_t cp = 0;
    std::size_t len = decode_utf8(utf8, pos, cp);
    if (len == 0) {
      // Only one byte is skipped, so a valid sequence starting right after a stray byte is still
      // decoded.
      out += utf8[pos++];
      continue;
    }
    auto it = reverse.find(cp);
    out += it != reverse.end() ? static_cast<char>(it->second) : '?';
    pos += len;
  }
  return out;
}

// Empty and pure ASCII text count as UTF-8.
bool is_utf8(std::string_view text) {
  char32_t cp = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      ++pos;
      continue;
    }
    const std::size_t len = decode_utf8(text, pos, cp);
    if (len == 0) return false;
    pos += len;
  }
  return true;
}

// On failure `cp850` is left holding the part converted so far, so callers should use it only
// after true. It is cleared first, so `utf8` must not view the same string.
bool utf8_to_cp850_exactly(std::string_view utf8, std::string& cp850) {
  cp850.clear();
  cp850.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    if (static_cast<unsigned char>(utf8[pos]) < 0x80) {
      cp850 += utf8[pos++];
      continue;
    }
    char32_t cp = 0;
    const std::size_t len = decode_utf8(utf8, pos, cp);
    // Invalid UTF-8 and characters missing from the code page both end up as -1.
    const int byte = len == 0 ? -1 : cp850_byte(cp);
    if (byte < 0) return false;
    cp850 += static_cast<char>(byte);
    pos += len;
  }
  return true;
}

char32_t cp850_character(unsigned char byte) {
  return byte < 0x80 ? static_cast<char32_t>(byte) : upper_half[byte - 0x80];
}

// Returns int so that -1 can stand apart from all byte values. U+0080 to U+009F give -1, as
// upper_half has none of them.
int cp850_byte(char32_t character) {
  if (character < 0x80) return static_cast<int>(character);
  const auto& reverse = reverse_table();
  const auto it = reverse.find(character);
  return it == reverse.end() ? -1 : it->second;
}

}  // namespace os2
