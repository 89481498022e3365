// The process-wide state of one engine run, grouped in a few records so that
// each piece of the engine can be tested on a state of its own.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "board_entry.h"
#include "current_area.h"
#include "engine_settings.h"
#include "run_options.h"
#include "run_totals.h"
#include "tree/held_directory.h"

struct engine_state {
  engine_settings settings;
  run_options options;
  run_totals totals;
  current_area area;
  std::vector<board_entry> boards;        // board_table, at most 1000
  std::vector<std::string> extra_dirs;    // directories given with -P
  // Who may change what names the areas (SYSFILE.DAT, ZARNO.INI, the user
  // profile) and the extra directories (a -P list file): see
  // current_area::steered_by.
  os2::user_set area_steerers, extra_dir_steerers;
  // The directories the run writes in outside the areas, held from the
  // checks at its start to its end (see hold_run_directories).
  std::vector<std::shared_ptr<os2::held_directory>> held_dirs;

  std::int64_t run_start = 0;
  std::string run_start_text;             // 24 characters
  std::int64_t last_run = 0;              // LASTRUN, 0 when absent
  std::string instdir;                    // INSTDIR of the user profile
  bool list_not_published = false;        // a packer failed: the run ends with 5
};

// The one state of this run.
engine_state& engine();

// Ends the run with `code`: does the run's closing step (see below),
// flushes standard output and ends the process. Every fatal path calls it
// with 5 after its message.
[[noreturn]] void terminate_run(int code);

// The closing step of terminate_run. Run control, which owns what has to be
// closed (the -L log, the run log, the lock file), sets it at the start of
// the run; the lists and other pieces below it end the run without knowing
// what that is.
void set_run_closing(void (*closing)());
