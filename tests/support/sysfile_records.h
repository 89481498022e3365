// SYSFILE.DAT: a plain sequence of 640-byte area records.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zt {

struct area_record {
  std::string name;          // at most 69 characters
  std::int16_t number = 0;
  std::string path;          // download path as stored, e.g. "C:\\BBS\\FILES\\"; at most 39
  std::string listpath;      // files.bbs path as stored, or empty; at most 52
  std::uint8_t level = 0x40; // access level (NORMAL)
  std::uint32_t flags = 0;   // bit 31 = A0 ... bit 0 = D7
};

// Level values the BBS uses.
constexpr std::uint8_t level_normal = 0x40;
constexpr std::uint8_t level_sysop = 0xB0;
constexpr std::uint8_t level_hidden = 0xC0;

// Flag bit of letter 'A'..'D' and digit 0..7 (flag A0 is bit 31).
constexpr std::uint32_t flag_bit(char letter, int digit) {
  return 1u << (31 - ((letter - 'A') * 8 + digit));
}

// The record's 640 bytes: texts NUL-padded (too long ones cut to fit with
// their NUL), little-endian numbers, the unused bytes zero.
std::string sysfile_record(const area_record& area);

// Writes the records in order to the Linux path. false on failure.
bool write_sysfile(const std::string& linux_path, const std::vector<area_record>& areas);

}  // namespace zt
