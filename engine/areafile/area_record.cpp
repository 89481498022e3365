/*
 * Reads the fields of an area record from its raw bytes without checking their length, so a caller
 * must pass a whole record.
 */
#include "area_record.h"

#include <cstring>

namespace {
constexpr std::size_t name_width = 70;
constexpr std::size_t number_offset = 70;
}  // namespace

std::string area_file_path(const std::string& sysdir) {
  return sysdir.empty() ? "SYSFILE.DAT" : sysdir + "\\SYSFILE.DAT";
}

// 1300 bytes hold 2 records; the last 20 bytes are ignored.
std::size_t area_record_count(std::string_view bytes) { return bytes.size() / area_record_size; }

std::string area_record_text(const unsigned char* record, std::size_t offset, std::size_t width) {
  const char* start = reinterpret_cast<const char*>(record + offset);
  return std::string(start, strnlen(start, width));
}

std::string area_record_name(const unsigned char* record) {
  return area_record_text(record, 0, name_width);
}

std::int16_t area_record_number(const unsigned char* record) {
  const unsigned char* n = record + number_offset;
  // Low byte first, and signed: FF FF gives -1.
  return static_cast<std::int16_t>(n[0] | n[1] << 8);
}
