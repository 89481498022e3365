// The walk over the board table: every selected area's files.bbs is brought
// in step with its directory and the areas are handed to the lists.
#pragma once
#include <cstdint>
#include "board_entry.h"
#include "current_area.h"

// Sums over the special areas of this run, kept whether or not the special
// list is written; run control adds them to form all_files and all_bytes.
struct special_sums {
  std::int32_t files = 0;
  std::uint64_t bytes = 0;
};
special_sums& loop_special_sums();

// Points `area` at the board's directory and files.bbs, with the bare
// names of that files.bbs and its backup as the directory scan skips them.
void set_area_names(const board_entry& board, current_area& area);

// Works (or, in board-list mode, lists) the areas of engine().boards.
void work_areas();
