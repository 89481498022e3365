// The option values of the run shell's notebook, kept for the program's
// life, and the shell's own preferences from ZARNO.INI.
#pragma once
#include <array>
#include <cstdint>
#include <string>

constexpr std::size_t max_boards = 1000;
constexpr std::int32_t lowest_board = 1;
constexpr std::int32_t highest_board = 800;
constexpr std::int32_t news_days_min = 4;
constexpr std::int32_t news_days_max = 180;

// The ten options that invert a profile setting, in the order the override
// set and every table of them use.
enum toggle : std::size_t {
  t_verbose,
  t_kill_missing,
  t_adoption_off,
  t_picture_info,
  t_check_description,
  t_get_description,
  t_extended_sort,
  t_virus_check,
  t_kill_infected,
  t_archive_test,
  toggle_count
};
using toggle_values = std::array<std::int32_t, toggle_count>;

struct shell_options {
  std::int32_t full_list = 1;
  std::int32_t special_list = 0;
  std::int32_t news_list = 0;
  std::int32_t news_days = 0;
  std::int32_t top_statistic = 0;
  std::int32_t alternative_list = 0;
  std::string alternative_name;   // up to 254 characters
  std::string alternative_title;  // up to 254 characters
  std::int32_t reset_counters = 0;
  std::int32_t ignore_last_run = 0;
  std::int32_t ignore_delay = 0;
  std::int32_t rescan_pictures = 0;
  std::int32_t no_picture_comments = 0;
  std::int32_t get_comment = 0;
  std::int32_t overwrite_comment = 0;
  std::int32_t use_range = 0;
  std::int32_t use_selection = 0;
  std::int32_t start_board = 0;
  std::int32_t end_board = 0;
  std::int32_t tracked_start = 0;
  std::int32_t tracked_end = 0;
  std::int16_t selection_mode = 1;  // 1 = work on (-b), 0 = exclude (-i)
  std::array<std::int32_t, max_boards> selected{};
  toggle_values current{};
  toggle_values override_set{};
  std::int32_t override_in_force = 0;
};

// Application "ZNShell" of ZARNO.INI.
constexpr std::size_t def_sets_size = 128;
struct shell_preferences {
  std::int32_t log = 0;
  std::int32_t show_exec = 0;
  std::int32_t save_pos = 1;
  std::string def_sets;  // at most def_sets_size - 1 characters
};
