// One file area of SYSFILE.DAT in memory.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "area_record.h"
#include "engine_settings.h"

struct board_entry {
  std::string name;      // as stored, at most 69 characters
  std::int16_t number = 0;
  std::string path;      // download path, SYSDIR prefix applied, ends in '\'
  std::string listpath;  // path of the area's files.bbs, or empty
  access_level level = 0;
  flag_mask flags = 0;
};

constexpr std::size_t board_table_size = area_table_size;
