// One file of the current area, and the table that holds an area.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct file_entry {
  std::string name;           // upper case, at most 19 characters
  std::int32_t downloads = 0;
  std::uint64_t size = 0;     // 0 = file missing (or empty)
  std::int64_t date = 0;      // last write, seconds since 1970
  std::string description;    // lines joined by DESCSEP, at most 2899 characters
  bool is_new = false;        // adopted in this run
};

constexpr std::size_t file_table_size = 2500;  // slot 0 never holds a file
constexpr std::size_t max_name_length = 19;
constexpr std::size_t max_description_length = 2899;
