#include "board_file.h"

#include <cstring>

#include "os2base/files.h"
#include "shell_options.h"

namespace {
constexpr std::size_t name_width = 70;
constexpr std::size_t number_offset = 70;
}  // namespace

bool read_board_file(const std::string& sysfile_path, std::vector<shell_board>& boards) {
  boards.clear();
  std::string bytes;
  if (!os2::read_file(sysfile_path, bytes, os2::share::deny_write)) return false;
  for (std::size_t offset = 0;
       offset + board_record_size <= bytes.size() && boards.size() < max_boards;
       offset += board_record_size) {
    const char* record = bytes.data() + offset;
    shell_board board;
    board.name.assign(record, strnlen(record, name_width));
    const auto* n = reinterpret_cast<const unsigned char*>(record + number_offset);
    board.number = static_cast<std::int16_t>(n[0] | n[1] << 8);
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
