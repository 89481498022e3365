/*
 * Turns the area file into the board table and lists that table's numbers, both in file order, so
 * position i means the same board in either.
 */
#include "board_file.h"

#include "area_record.h"
#include "os2base/files.h"
#include "shell_options.h"

// Each area read gets its slot in the saved selection.
static_assert(area_table_size <= max_boards);

bool read_board_file(const std::string& sysfile_path, std::vector<shell_board>& boards) {
  // Cleared before the open, so a failed read leaves an empty table and not the old one.
  boards.clear();
  std::string bytes;
  if (!os2::read_file(sysfile_path, bytes, os2::share::deny_write)) return false;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t records = area_record_count(bytes);
  // Records beyond the table size are dropped without an error.
  for (std::size_t i = 0; i < records && boards.size() < area_table_size; ++i) {
    const unsigned char* record = data + i * area_record_size;
    shell_board board;
    board.name = area_record_name(record);
    board.number = area_record_number(record);
    boards.push_back(board);
  }
  return true;
}

std::vector<std::int16_t> board_numbers(const std::vector<shell_board>& boards) {
  std::vector<std::int16_t> numbers;
  numbers.reserve(boards.size());
  for (const shell_board& b : boards) numbers.push_back(b.number);
  return numbers;
}
