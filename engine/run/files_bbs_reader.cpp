#include "files_bbs_reader.h"

#include "console_util.h"
#include "engine_state.h"
#include "files_bbs_syntax.h"
#include "lists.h"
#include "os2base/dos_names.h"
#include "os2base/files.h"
#include "os2base/text_files.h"
#include "path_names.h"
#include "run_lock_file.h"
#include "znd_ad.h"

namespace {

// How much of one line is kept: room for any name and counter in front of
// a whole description. A longer line is still one line; what lies beyond
// this could never reach the table, so it is read past, not stored.
constexpr std::size_t kept_line_length = 1 << 16;

bool is_archive_of_a_list(const engine_settings& settings, const std::string& name) {
  return name == settings.FULLZIP || name == settings.NEWZIP || name == settings.SPECZIP;
}

// An entry that earlier runs wrote from the bytes of a name on disk (UTF-8)
// takes the code page 850 name its file is listed by now, unless that name
// leads to another file.
void take_dos_form(const current_area& area, std::string& name) {
  std::string dos;
  if (!os2::other_dos_form(name, dos)) return;
  if (os2::same_file(area.area_path + name, area.area_path + dos)) name = std::move(dos);
}

// The reader's state between lines: whether the last file line was kept,
// so that its continuation lines follow it into the table or out of it.
struct reader {
  engine_state& state;
  const board_entry* board;  // null for an extra directory
  bool dropping = false;

  void add_continuation(std::string_view line) {
    const engine_settings& settings = state.settings;
    if (dropping) return;
    if (state.options.rescan_pictures && line.find("[ Resinfo:") != std::string_view::npos) return;
    current_area& area = state.area;
    std::string& description = area.file_table[area.file_count - 1].description;
    const std::string_view text = continuation_text(line, settings.MULTISTART);
    if (description.size() + text.size() + 2 > max_description_length) return;
    if (!description.empty()) description += settings.DESCSEP;
    description.append(text);
  }

  void add_file(std::string_view line) {
    const engine_settings& settings = state.settings;
    current_area& area = state.area;
    file_line parsed = parse_file_line(line, settings.bracket_left, settings.bracket_right);
    bool keep = !parsed.name.empty() && parsed.name != area.list_name &&
                parsed.name != area.backup_name && parsed.name != "DESCRIPT.ION";
    if (state.options.reset_counters) parsed.downloads = 0;
    if (settings.VERBOSE) spin_step();

    // A name that would lead out of the area is never looked up; no file of
    // the area has it, so it counts as missing like any other.
    os2::file_status status;
    if (is_plain_file_name(parsed.name)) status = area_file_status(area, parsed.name);
    const std::uint64_t size = status.exists ? status.size : 0;
    if (settings.AUTOKILL && size == 0 && !is_archive_of_a_list(settings, parsed.name)) {
      keep = false;
    }
    // The run's own lock and record are no files of the area, whatever a
    // line says.
    if (status.exists && is_run_own_file(area.area_path, parsed.name)) keep = false;
    if (!keep) {
      dropping = true;
      return;
    }
    if (status.exists) take_dos_form(area, parsed.name);
    file_entry& entry = area.file_table[area.file_count];
    entry.name = parsed.name;
    entry.downloads = parsed.downloads;
    entry.is_new = false;
    entry.size = size;
    if (status.exists) entry.date = status.mtime;
    if (state.options.rescan_pictures) cut_resinfo(parsed.description);
    // Cut where the description field ends; only that much is stored.
    entry.description.assign(parsed.description, 0, max_description_length);
    area.area_bytes += size;
    ++area.file_count;
    dropping = false;
    if (board && state.options.top_list) {
      area.read_counters.push_back({entry.name, entry.downloads, entry.description});
    }
  }

  void check_table() {
    if (state.area.file_count > file_table_size - 1) {
      files_err(static_cast<int>(file_table_size), state.area.area_path.c_str());
      terminate_run(5);
    }
  }
};

// The entries of files.bbs's directory named as files.bbs but for letter
// case. More than one: an uploader may add "files.bbs" where the list is
// "FILES.BBS", and the lookup by name would take the exact spelling,
// whichever of them it is.
std::vector<os2::dir_entry> entries_named_as_list(const current_area& area) {
  const std::string dir(directory_part(area.files_bbs_path));
  const bool in_listing = listing_is_of_area(area) && dir == area.area_path;
  std::vector<os2::dir_entry> own;
  if (!in_listing) os2::list_directory(dir, own);
  const std::vector<os2::dir_entry>& entries = in_listing ? area.listing.entries() : own;
  std::vector<os2::dir_entry> named;
  std::string upper;
  for (const os2::dir_entry& entry : entries) {
    // Upper-casing keeps the length: most names are told apart by it.
    if (entry.dos_name().size() != area.list_name.size()) continue;
    upcase_copy(entry.dos_name(), upper);
    if (upper == area.list_name) named.push_back(entry);
  }
  return named;
}

std::vector<std::string> twin_paths(const current_area& area,
                                    const std::vector<os2::dir_entry>& named) {
  std::vector<std::string> twins;
  if (named.size() < 2) return twins;
  const std::string dir(directory_part(area.files_bbs_path));
  for (const os2::dir_entry& entry : named) twins.push_back(dir + entry.name);
  return twins;
}

read_result read_list(const board_entry* board) {
  engine_state& state = engine();
  current_area& area = state.area;
  area.read_as.reset();
  area.read_lock.reset();
  area.read_counters.clear();
  // Reset the slot that collects the text before the first file line.
  area.file_table[0] = file_entry{};
  reader lines{state, board};
  const bool path_reader = board == nullptr;
  const auto take = [&](std::string& line) {
    const std::size_t nul = line.find('\0');
    if (nul != std::string::npos) line.resize(nul);
    switch (classify_line(line, path_reader)) {
      case line_kind::empty:
      case line_kind::skipped:
        return;
      case line_kind::continuation:
        lines.add_continuation(line);
        break;
      case line_kind::file:
        lines.add_file(line);
        break;
    }
    lines.check_table();
  };
  // Lines appended to a files.bbs this area's work replaced, too late to be
  // in it: they follow what is in place now.
  const auto take_late_lines = [&] {
    std::string line;
    for (const std::string& late : area.late_lines) take(line.assign(late, 0, kept_line_length));
  };

  const std::vector<os2::dir_entry> named = entries_named_as_list(area);
  area.list_twins = twin_paths(area, named);
  if (!area.list_twins.empty()) return read_result::twins;
  // A link the engine does not follow (planted by another user, or leading
  // nowhere) stands where the list is: writing a new list there would fail
  // the whole run, and reading it as missing would drop every description.
  if (named.size() == 1 && !named.front().resolved) return read_result::unreadable;
  const os2::file_status status = os2::query_file_info(area.files_bbs_path);
  if (!status.exists) {
    area.read_as = os2::file_identity{};
    take_late_lines();
    return read_result::missing;
  }
  if (status.is_dir) return read_result::unreadable;

  auto held = std::make_unique<os2::line_reader>();
  os2::line_reader& input = *held;
  if (!input.open_unwritten(area.files_bbs_path, &area.writers_waited)) {
    return os2::last_file_error() == ERROR_SHARING_VIOLATION ? read_result::in_use
                                                             : read_result::unreadable;
  }
  std::string line;
  while (input.next(line, kept_line_length)) take(line);
  if (input.error()) return read_result::unreadable;
  // Nothing is adopted, tested or moved for a file read while a program
  // rewrote it, nor is it kept for the backup.
  if (!input.read_undisturbed()) return read_result::changed;
  // A failed copy does not stop the area: the new file is written
  // atomically, so the old one stays whole until it is replaced.
  // The backup is made anew by every run, so it need not reach the disk
  // before the run goes on.
  os2::copy_to_backup(area.files_bbs_path, backup_path_for(area.files_bbs_path),
                      os2::durability::unsynced);
  take_late_lines();
  area.read_as = input.identity();
  area.read_lock = std::move(held);
  return read_result::read;
}

}  // namespace

std::string backup_path_for(const std::string& files_bbs_path) {
  const std::size_t name_start = file_name_start(files_bbs_path);
  const std::size_t dot = files_bbs_path.find('.', name_start);
  const std::size_t name_end = dot == std::string::npos ? files_bbs_path.size() : dot;
  return files_bbs_path.substr(0, name_end) + ".bak";
}

read_result read_files_bbs(const board_entry& board) { return read_list(&board); }

read_result read_path_files_bbs() { return read_list(nullptr); }
