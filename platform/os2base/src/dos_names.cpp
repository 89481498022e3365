// Names on disk and the DOS side's code page 850 names.
#include "os2base/dos_names.h"

#include <array>

#include "os2base/codepage.h"

namespace os2 {

namespace {

// Upper case of every code page 850 byte. Only letters whose upper-case
// form the code page also holds change: the Latin-1 small letters that
// lie 0x20 above their capitals. The sharp s, the dotless i and the y with
// diaeresis have none there and stay as they are.
const std::array<unsigned char, 256>& upper_cp850() {
  static const std::array<unsigned char, 256> table = [] {
    std::array<unsigned char, 256> upper{};
    for (int byte = 0; byte < 256; ++byte) {
      upper[byte] = static_cast<unsigned char>(byte);
      const char32_t c = cp850_character(static_cast<unsigned char>(byte));
      if (c >= 'a' && c <= 'z') {
        upper[byte] = static_cast<unsigned char>(c - 'a' + 'A');
      } else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) {
        const int capital = cp850_byte(c - 0x20);
        if (capital >= 0) upper[byte] = static_cast<unsigned char>(capital);
      }
    }
    return upper;
  }();
  return table;
}

bool is_separator(char c) { return c == '\\' || c == '/'; }

}  // namespace

bool is_ascii(std::string_view name) {
  unsigned char high = 0;
  for (const char c : name) high |= static_cast<unsigned char>(c);
  return high < 0x80;
}

bool other_dos_form(std::string_view disk_name, std::string& dos) {
  if (is_ascii(disk_name)) return false;
  std::string converted;
  if (!utf8_to_cp850_exactly(disk_name, converted)) return false;
  dos = std::move(converted);
  return true;
}

std::string dos_form(std::string_view disk_name) {
  std::string dos;
  return other_dos_form(disk_name, dos) ? dos : std::string(disk_name);
}

std::string dos_path_form(std::string_view path) {
  if (is_ascii(path)) return std::string(path);
  std::string out;
  out.reserve(path.size());
  std::size_t start = 0;
  for (std::size_t at = 0; at <= path.size(); ++at) {
    if (at < path.size() && !is_separator(path[at])) continue;
    out += dos_form(path.substr(start, at - start));
    if (at < path.size()) out += path[at];
    start = at + 1;
  }
  return out;
}

std::string disk_name_to_create(std::string_view dos_name) {
  if (is_ascii(dos_name)) return std::string(dos_name);
  // Valid UTF-8 came from the disk (or a UTF-8 command line) and is kept.
  return is_utf8(dos_name) ? std::string(dos_name) : cp850_to_utf8(dos_name);
}

std::string dos_case_key(std::string_view dos_name) {
  const auto& upper = upper_cp850();
  std::string key(dos_name);
  for (char& c : key) c = static_cast<char>(upper[static_cast<unsigned char>(c)]);
  return key;
}

}  // namespace os2
