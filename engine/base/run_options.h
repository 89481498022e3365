// The engine's option state for one run, filled from the command line.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct run_options {
  bool full_list = false;      // -f
  bool special_list = false;   // -S
  bool top_list = false;       // -t
  bool board_list = false;     // -l
  bool alt_list = false;       // -A
  bool file_log = false;       // -L, opened once the run's files are checked
  std::string alt_list_name;   // at most 1999 characters
  std::string alt_list_title;  // at most 39 characters
  std::int32_t new_days = 0;   // -n
  std::int64_t new_since = 0;  // run_start - new_days * 86400
  bool reset_counters = false;     // -r
  bool rescan_pictures = false;    // -N
  bool comments_off = false;       // -j
  bool store_comments = false;     // -C
  bool overwrite_comments = false; // -J
  bool boards_off = false;         // -I, inverted after parsing when -P was given
  std::int32_t start_area = 0;     // -o
  std::int32_t stop_area = 32768;  // -s
  std::vector<std::int32_t> work_list;    // -b, at most 200
  std::vector<std::int32_t> ignore_list;  // -i, at most 200
  bool extra_dirs_given = false;   // any -P
};

constexpr std::size_t max_area_list = 200;
