// The BBS area file as the run shell needs it: each board's number and
// name, in file order.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct shell_board {
  std::int16_t number = 0;
  std::string name;  // code page 850, at most 69 characters
};

// Reads SYSFILE.DAT (DOS-form path) by the engine's rules: 640-byte
// records, at most 1000 boards, a trailing piece shorter than a record is
// not a board. false when the file cannot be opened.
bool read_board_file(const std::string& sysfile_path, std::vector<shell_board>& boards);

// The numbers of the boards, in table order.
std::vector<std::int16_t> board_numbers(const std::vector<shell_board>& boards);
