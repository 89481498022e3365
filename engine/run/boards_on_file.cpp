/*
 * Decodes the area file into a vector of its own and leaves engine().boards alone.
 */
#include "boards_on_file.h"

#include <string>

#include "area_record.h"
#include "board_table.h"
#include "os2base/files.h"

std::vector<board_entry> boards_on_file(const engine_settings& s) {
  std::vector<board_entry> boards;
  std::string records;
  // An unreadable file and one without areas look the same to the caller.
  if (!os2::read_file(s.sysfile_path, records, os2::share::deny_write)) return boards;
  const auto* data = reinterpret_cast<const unsigned char*>(records.data());
  const std::size_t count = area_record_count(records);
  // Unlike read_boards, this does not stop at board_table_size.
  for (std::size_t i = 0; i < count; ++i) {
    boards.push_back(board_from_record(data + i * area_record_size, s.SYSDIR));
  }
  return boards;
}
