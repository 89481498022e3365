/*
 * Walks the board table from the first board whose number reaches start_area and stops at the
 * first whose number reaches stop_area. A selected board has its paths put into the shared
 * engine().area, its files.bbs updated through the steps handed to update_files_bbs, and the
 * result published to the log, the totals and the lists. Publishing reads engine().area, not a
 * copy, so one board must be finished before the next one is set up.
 */
#include "area_loop.h"

#include <algorithm>
#include <cstdio>

#include "area_classes.h"
#include "board_list.h"
#include "console_util.h"
#include "engine_state.h"
#include "file_log.h"
#include "files_bbs_update.h"
#include "files_bbs_writer.h"
#include "lists.h"
#include "new_file_adoption.h"
#include "os2base/console.h"
#include "path_names.h"
#include "place_identity.h"
#include "znd_ad.h"

namespace {

// Flushes at once because progress texts often have no newline, and a line-buffered stdout would
// hold them back.
void say(const char* text) {
  std::fputs(text, stdout);
  std::fflush(stdout);
}

bool contains(const std::vector<std::int32_t>& numbers, std::int32_t number) {
  return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

// The work list wins over the ignore list: a number on both is worked. A non-empty work list skips
// every number outside it; with both lists empty nothing is skipped.
bool is_skipped(const board_entry& board, const run_options& options) {
  const bool ignored = contains(options.ignore_list, board.number);
  const bool chosen = contains(options.work_list, board.number);
  if (chosen) return false;
  return ignored || !options.work_list.empty();
}

void show_area(const board_entry& board, const engine_settings& settings,
               const run_options& options) {
  wrkbrd_msg(board.number, board.name.c_str());
  const bool ig_flag = flags_match(board.flags, settings.IG_FLAG, settings.IGCOMB);
  if (board.level >= settings.ig_level || ig_flag) say(" (*)");
  // A match on IG_FLAG suppresses this second mark, so a board matching both flag sets is not
  // shown as special.
  if (flags_match(board.flags, settings.SPECFLAG, settings.SPECCOMB) && !ig_flag) {
    say(options.special_list ? " (s)" : " (*)");
  }
  say(" ");
  spin_reset();
}

// Signed times: a file dated before 1970 is old, not far in the future; a
// cut-off before 1970 takes every file, as no file time lay before then.
bool is_recent(const file_entry& entry, std::int64_t since) {
  // The size test applies whatever the cut-off is, so an entry of size 0 is not recent even when
  // `since` is negative.
  return entry.size > 0 && (since < 0 || entry.date >= since);
}

// Hands one worked area, as its new files.bbs holds it, to the -L log, the
// statistic, the run's totals and the lists.
void publish_area(const board_entry& board, area_class kind) {
  engine_state& state = engine();
  const engine_settings& settings = state.settings;
  const run_options& options = state.options;
  run_totals& totals = state.totals;
  current_area& area = state.area;
  const bool listed = kind == area_class::listed;
  const bool special = kind == area_class::special;

  for (const std::string& name : area.examined_names) file_log_line(name);
  tell_unheld_names(area, settings);
  tell_case_twins(area);
  for (const read_counter& read : area.read_counters) {
    top_collect(read.name, read.downloads, read.description, board);
  }
  // is_left_out holds back only the bytes; the file counts further down are added for such a board
  // as well.
  if (!is_left_out(board, settings)) {
    if (listed) totals.normal_bytes += area.area_bytes;
    if (special) loop_special_sums().bytes += area.area_bytes;
  }
  // The board's heading goes to each list before its file lines. The special list takes special
  // areas and the other three take listed ones, so an area of neither kind reaches no list.
  if (options.alt_list && listed) alt_board(board);
  if (options.full_list && listed) full_board(board);
  if (options.special_list && special) spec_board(board);
  if (options.new_days != 0 && listed) new_board(board);
  if (listed) totals.normal_files += static_cast<std::int32_t>(area.file_count);
  if (special) loop_special_sums().files += static_cast<std::int32_t>(area.file_count);

  // Slots are numbered from 1, so the bound is inclusive: a file_count of 3 visits slots 1, 2 and
  // 3.
  for (std::size_t slot = 1; slot <= area.file_count; ++slot) {
    const file_entry& entry = area.file_table[slot];
    if (options.special_list && special) spec_file_line(entry);
    if (options.alt_list && listed) alt_file_line(entry);
    if (options.full_list && listed) full_file_line(entry);
    if (options.new_days != 0 && listed && is_recent(entry, options.new_since)) {
      new_file_line(entry);
    }
  }
  if (options.new_days != 0 && listed) new_board_footer();
}

void work_area(const board_entry& board) {
  engine_state& state = engine();
  const engine_settings& settings = state.settings;
  run_totals& totals = state.totals;
  current_area& area = state.area;

  // The area is classified and counted before its files.bbs is touched, so one that is later left
  // as it is still counts in areas_worked.
  const area_class kind = classify_area(board, settings);
  if (kind == area_class::listed) ++totals.listed_areas;
  ++totals.areas_worked;
  if (settings.VERBOSE) show_area(board, settings, state.options);

  set_area_names(board, area);
  area.steered_by = state.area_steerers;
  // The lists and the statistic get the area only once its files.bbs is
  // stored, from the reading that was stored.
  const files_bbs_steps steps{
      [&] { return read_files_bbs(board); },
      [&] {
        // New files are looked for only when AUTOADOPT is 0; with another value this step does
        // nothing.
        if (settings.AUTOADOPT == 0) scan_new_files();
      },
      [&] { files_bbs_header(board); },
  };
  // Only stored and kept_busy go on to publish_area. The other results return early, so such an
  // area adds nothing to the lists, the file counts or the bytes.
  switch (update_files_bbs(steps)) {
    case update_result::stored:
      break;
    case update_result::unreadable:
      // Rewriting it from the directory alone would lose every description.
      os2::console_write(2, "\nZarno: can't read " + area.files_bbs_path +
                                ", area left as it is\n");
      return;
    case update_result::twins:
      os2::console_write(2, list_twins_text(area.list_twins, "area"));
      return;
    case update_result::in_use:
      bbs_inuse_msg(area.files_bbs_path.c_str());
      return;
    case update_result::refused:
      os2::console_write(2, refusal_text(area, "area"));
      return;
    case update_result::kept_busy:
      bbs_busy_msg(area.files_bbs_path.c_str());
      break;
  }
  publish_area(board, kind);
}

}  // namespace

// The path must already end in a backslash, as "files.bbs" is appended directly: "C:\FILES\" gives
// "C:\FILES\files.bbs". The backup name is cut at the first dot, so a listpath of "C:\L\G.BBS"
// gives list_name "G.BBS" and backup_name "G.BAK"; a name without a dot is kept whole before
// ".BAK".
void set_area_names(const board_entry& board, current_area& area) {
  area.area_path = board.path;
  area.files_bbs_path = board.listpath.empty() ? board.path + "files.bbs" : board.listpath;
  upcase_copy(file_name_of(area.files_bbs_path), area.list_name);
  area.backup_name = area.list_name.substr(0, area.list_name.find('.')) + ".BAK";
}

special_sums& loop_special_sums() {
  // One object serves the whole process and nothing here resets it, so publish_area adds to it
  // area after area.
  static special_sums sums;
  return sums;
}

void work_areas() {
  engine_state& state = engine();
  const run_options& options = state.options;
  const std::vector<board_entry>& boards = state.boards;

  auto board = std::find_if(boards.begin(), boards.end(), [&](const board_entry& b) {
    return b.number >= options.start_area;
  });
  // The walk follows table order and stop_area is exclusive: boards 1, 2, 3, 4 with start 2 and
  // stop 4 give 2 and 3.
  for (; board != boards.end() && board->number < options.stop_area; ++board) {
    // The one current_area object is reused for every board, so its sums are cleared even for a
    // board that is then skipped or only listed.
    state.area.area_bytes = 0;
    state.area.new_files = 0;
    state.area.new_bytes = 0;
    const bool skipped = is_skipped(*board, options);
    // Tested before the skip result is used, so the board list also shows ignored and nameless
    // boards and counts them in areas_worked.
    if (options.board_list) {
      board_list_line(*board);
      ++state.totals.areas_worked;
      continue;
    }
    if (!board->name.empty() && !skipped && !options.boards_off) work_area(*board);
    // Ends the progress line here, after work_area has returned by whichever path, so its early
    // returns need not do it.
    if (state.settings.VERBOSE && !skipped && !options.boards_off) {
      spin_erase();
      say("\n");
    }
  }
}
