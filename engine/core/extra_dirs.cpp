/*
 * Queues extra directories, one at a time or from a text file, and later works them in the order
 * they were queued. For each one it fills the file table from the directory's files.bbs, adds
 * files found only on disk, sorts the table and writes files.bbs anew. The steps share the current
 * area in the engine state, which is set up again for each directory. Paths must therefore be
 * queued before the work starts, and the old files.bbs read before new files are looked for.
 */
#include "extra_dirs.h"

#include <algorithm>
#include <cstdio>

#include "archives/archives.h"
#include "console_util.h"
#include "engine_state.h"
#include "entry_completion.h"
#include "file_sort.h"
#include "files_bbs_reader.h"
#include "files_bbs_writer.h"
#include "new_file_adoption.h"
#include "os2base/console.h"
#include "os2base/files.h"
#include "os2base/text_files.h"
#include "run_leftovers.h"
#include "znd_ad.h"

namespace {

constexpr std::size_t path_file_line_length = 254;

void say(const char* text) {
  std::fputs(text, stdout);
  std::fflush(stdout);
}

// Only a '#' in the very first column marks a comment; after a blank the line is taken as a path,
// blanks included.
void take_path_line(const std::string& line) {
  if (line.empty() || line[0] == '#') return;
  add_path(line);
}

// The table must already hold the entries of files.bbs, since a name missing there is what makes a
// file new. Names are compared and adopted in upper case. A directory that cannot be listed ends
// the run with 5.
void adopt_new_files(const std::string& given, const std::string& directory) {
  engine_state& state = engine();
  const engine_settings& settings = state.settings;
  current_area& area = state.area;
  std::vector<os2::dir_entry> listing;
  if (!os2::list_directory(directory, listing)) {
    dir_err(directory.c_str());
    terminate_run(5);
  }
  std::string upper;
  for (const os2::dir_entry& found : listing) {
    upcase_copy(found.name, upper);
    if (found.name == "." || found.name == "..") continue;
    if (!found.is_regular && !found.is_dir) continue;  // a FIFO or a device
    if (is_area_own_file(upper, area.list_name, area.backup_name)) continue;
    if (os2::is_directory(directory + upper)) continue;
    if (settings.VERBOSE) spin_step();
    if (is_in_table(upper)) continue;
    if (settings.ARCTEST) test_archive(upper);
    adopt_file(upper, new_file_description(upper, settings), given);
  }
}

void work_path(const std::string& given) {
  engine_state& state = engine();
  const engine_settings& settings = state.settings;
  current_area& area = state.area;
  run_totals& totals = state.totals;

  path_work_msg(given.c_str());
  say(" ");
  spin_reset();
  // A drive alone ("C:") means its current directory; a "\\" after it
  // would make that its root.
  const bool drive_alone = given.size() == 2 && given[1] == ':';
  const std::string directory = drive_alone ? given : given + "\\";
  // "D:\UP" gives "D:\UP\files.bbs", while "C:" gives "C:files.bbs".
  area.files_bbs_path = directory + "files.bbs";
  area.list_name = "FILES.BBS";
  area.backup_name = "FILES.BAK";
  area.area_path = directory;
  area.area_bytes = 0;
  // Slot 0 stays unused, so 1 means an empty table.
  area.file_count = 1;
  remove_area_leftovers(area);
  if (read_path_files_bbs() == read_result::unreadable) {
    os2::console_write(2, "\nZarno: can't read " + area.files_bbs_path + ", directory left as it is\n");
    spin_erase();
    say("\n");
    // Leaving before the header is written keeps the unreadable files.bbs, and the directory adds
    // nothing to the totals.
    return;
  }
  adopt_new_files(given, directory);
  if (area.file_count > 1) {
    // The sort wants the last used slot, kill_dupes the next free one: with three files file_count
    // is 4, so they get 3 and 4.
    sort_files(area.file_table, static_cast<std::int32_t>(area.file_count - 1));
    if (settings.KILLDUPES) {
      area.file_count = kill_dupes(area.file_table, static_cast<std::int32_t>(area.file_count));
    }
  }
  // From here on file_count is the number of files, no longer the next free slot; an empty table
  // goes from 1 to 0 and the loop below writes no line.
  area.file_count -= 1;
  totals.path_files += static_cast<std::int32_t>(area.file_count);
  totals.path_bytes += area.area_bytes;

  path_files_bbs_header(given, area.area_bytes);
  for (std::size_t slot = 1; slot <= area.file_count; ++slot) {
    file_entry& entry = area.file_table[slot];
    complete_entry(entry, directory);
    files_bbs_line(entry);
  }
  files_bbs_close();
  spin_erase();
  say("\n");
}

}  // namespace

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
  std::string line;
  while (input.next(line)) {
    // Longer lines are taken in pieces, each piece a line of its own.
    for (std::size_t at = 0; at < line.size(); at += path_file_line_length) {
      // A line of 300 characters gives pieces of 254 and 46.
      take_path_line(line.substr(at, path_file_line_length));
    }
    if (line.empty()) take_path_line(line);
  }
}

void work_paths() {
  engine_state& state = engine();
  state.totals.path_files = 0;
  state.totals.path_bytes = 0;
  for (const std::string& given : state.extra_dirs) work_path(given);
}
