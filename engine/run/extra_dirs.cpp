/*
 * Collects directories in engine().extra_dirs and brings the files.bbs of each in step with its
 * contents. work_path points the shared engine().area at one directory and hands update_files_bbs
 * the steps that read the list, adopt new files and write the header. adopt_new_files decides
 * which directory entries become new lines. The results go into the path totals, apart from those
 * of the boards.
 */
#include "extra_dirs.h"

#include <algorithm>
#include <cstdio>

#include "archives.h"
#include "upload_in_work_dir.h"
#include "console_util.h"
#include "engine_state.h"
#include "files_bbs_update.h"
#include "files_bbs_writer.h"
#include "new_file_adoption.h"
#include "place_identity.h"
#include "os2base/console.h"
#include "os2base/files.h"
#include "os2base/text_files.h"
#include "znd_ad.h"

namespace {

constexpr std::size_t path_file_line_length = 254;

void say(const char* text) {
  std::fputs(text, stdout);
  std::fflush(stdout);
}

// Only a '#' in the first column marks a comment; with a blank before it the line is taken as a
// directory.
void take_path_line(const std::string& line) {
  if (line.empty() || line[0] == '#') return;
  add_path(line);
}

void adopt_new_files(const std::string& given) {
  engine_state& state = engine();
  const engine_settings& settings = state.settings;
  current_area& area = state.area;
  list_area_or_end(area);
  table_names known(area);
  std::string upper;
  for (const os2::dir_entry& found : area.listing.entries()) {
    // The archive test and the description finder share one reading of a file, so it is dropped
    // before each entry lest the previous file's be used.
    forget_upload();
    upcase_copy(found.dos_name(), upper);
    if (found.name == "." || found.name == "..") continue;
    if (!found.is_regular && !found.is_dir) continue;  // a FIFO or a device
    const directory_name kind = classify_directory_name(area, found.name, upper, true);
    if (kind == directory_name::own) continue;
    // Directories pass the regular-file test above and drop out here.
    if (area_file_status(area, upper).is_dir) continue;
    if (kind == directory_name::unheld) {
      note_unheld_name(area, found.dos_name());
      continue;
    }
    if (settings.VERBOSE) spin_step();
    const table_match match = known.match(found, upper);
    // A twin is only noted, for tell_case_twins to report after the update; like a file already in
    // the table, it is not adopted.
    if (match == table_match::twin) note_case_twin(area, known.twin_of(), found.name);
    if (match != table_match::new_file) continue;
    if (settings.ARCTEST && first_time(area.tested_when_adopted, upper)) {
      // Left for the next run when it could not be tested.
      const std::string not_tested = test_archive(upper).not_tested;
      if (!not_tested.empty()) {
        unchecked_msg(shown_name(found.dos_name()).c_str(), area.area_path.c_str(), not_tested.c_str());
        continue;
      }
    }
    adopt_file(upper, new_file_description(upper, settings), given, known, settings.ARCTEST);
  }
}

// Does for one directory what set_area_names and work_area do for a board, but ends its own
// progress line on every way out, since work_paths does not.
void work_path(const std::string& given) {
  engine_state& state = engine();
  current_area& area = state.area;
  run_totals& totals = state.totals;

  path_work_msg(given.c_str());
  say(" ");
  spin_reset();
  // A drive alone ("C:") means its current directory; a "\\" after it
  // would make that its root.
  const bool drive_alone = given.size() == 2 && given[1] == ':';
  // "D:\UPLOAD" gives "D:\UPLOAD\files.bbs", while "C:" gives "C:files.bbs".
  const std::string directory = drive_alone ? given : given + "\\";
  area.files_bbs_path = directory + "files.bbs";
  // Upper case, as set_area_names stores these names for a board.
  area.list_name = "FILES.BBS";
  area.backup_name = "FILES.BAK";
  area.area_path = directory;
  area.steered_by = state.extra_dir_steerers;
  // The steps capture by reference, so the header gets area_bytes as it stands when that step
  // runs, not its value here.
  const files_bbs_steps steps{
      [] { return read_path_files_bbs(); },
      [&] { adopt_new_files(given); },
      [&] { path_files_bbs_header(given, area.area_bytes); },
  };
  // Only stored and kept_busy reach the totals below; the other results leave path_files and
  // path_bytes unchanged.
  switch (update_files_bbs(steps)) {
    case update_result::stored:
      break;
    case update_result::unreadable:
      os2::console_write(2, "\nZarno: can't read " + area.files_bbs_path +
                                ", directory left as it is\n");
      spin_erase();
      say("\n");
      return;
    case update_result::twins:
      os2::console_write(2, list_twins_text(area.list_twins, "directory"));
      spin_erase();
      say("\n");
      return;
    case update_result::in_use:
      bbs_inuse_msg(area.files_bbs_path.c_str());
      spin_erase();
      say("\n");
      return;
    case update_result::refused:
      os2::console_write(2, refusal_text(area, "directory"));
      spin_erase();
      say("\n");
      return;
    case update_result::kept_busy:
      bbs_busy_msg(area.files_bbs_path.c_str());
      break;
  }
  tell_unheld_names(area, state.settings);
  tell_case_twins(area);
  totals.path_files += static_cast<std::int32_t>(area.file_count);
  totals.path_bytes += area.area_bytes;
  spin_erase();
  say("\n");
}

}  // namespace

// Paths are expected without a trailing backslash, because work_path adds one. Duplicates are
// kept, so a directory given twice is worked and counted twice.
void add_path(const std::string& path) {
  std::string stored = path;
  std::replace(stored.begin(), stored.end(), '/', '\\');
  engine().extra_dirs.push_back(std::move(stored));
}

void read_path_file(const std::string& file) {
  os2::line_reader input;
  if (!input.open(file, os2::share::deny_write)) {
    pathfile_error(file.c_str());
    terminate_run(5);
  }
  // Whoever may change the list steers the run into what it names.
  engine().extra_dir_steerers.add(list_file_steerers(file));
  std::string line;
  while (input.next(line)) {
    // Longer lines are taken in pieces, each piece a line of its own.
    for (std::size_t at = 0; at < line.size(); at += path_file_line_length) {
      // A line of 300 characters gives pieces of 254 and 46, and the '#' test applies to each
      // piece separately.
      take_path_line(line.substr(at, path_file_line_length));
    }
    if (line.empty()) take_path_line(line);
  }
}

void work_paths() {
  engine_state& state = engine();
  // Cleared once before the loop, so the totals cover all the directories of this call.
  state.totals.path_files = 0;
  state.totals.path_bytes = 0;
  for (const std::string& given : state.extra_dirs) work_path(given);
}
