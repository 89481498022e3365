/*
 * Builds fixed-size area records in memory by placing each field at its byte offset, then writes
 * them to a file back to back.
 */
#include "sysfile_records.h"

#include "temp_dir.h"

namespace zt {

namespace {

// Text into a NUL-terminated field of `width` bytes.
void put_text(std::string& record, std::size_t offset, std::size_t width, const std::string& text) {
  // A text of 70 characters or more in a 70-byte field is cut to 69, so the last byte stays NUL.
  std::size_t length = text.size() < width ? text.size() : width - 1;
  record.replace(offset, length, text, 0, length);
}

void put_le(std::string& record, std::size_t offset, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) record[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::string sysfile_record(const area_record& area) {
  // Starting from zeros pads the texts and clears the gaps, such as bytes 72 to 111.
  std::string record(640, '\0');
  put_text(record, 0, 70, area.name);
  put_le(record, 70, static_cast<std::uint16_t>(area.number), 2);
  put_text(record, 112, 40, area.path);
  put_text(record, 152, 53, area.listpath);
  record[205] = static_cast<char>(area.level);
  put_le(record, 206, area.flags, 4);
  return record;
}

bool write_sysfile(const std::string& linux_path, const std::vector<area_record>& areas) {
  std::string all;
  for (const auto& area : areas) all += sysfile_record(area);
  return write_bytes(linux_path, all);
}

}  // namespace zt
