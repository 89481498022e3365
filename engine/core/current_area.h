// The area (or extra directory) being worked; reset for each one.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "file_entry.h"

struct current_area {
  std::string area_path;       // download directory, ends in '\'
  std::string files_bbs_path;  // the area's files.bbs
  std::string list_name;       // file-name part of files_bbs_path, upper case
  std::string backup_name;     // list_name up to its first '.', then ".BAK"
  std::uint64_t area_bytes = 0;
  std::vector<file_entry> file_table = std::vector<file_entry>(file_table_size);
  std::size_t file_count = 1;  // next free slot while filling
  std::int32_t new_files = 0;  // per-area new-files list counters
  std::uint64_t new_bytes = 0;
};
