#include "files_bbs_update.h"

#include "engine_state.h"
#include "entry_completion.h"
#include "file_sort.h"
#include "files_bbs_writer.h"
#include "new_file_adoption.h"
#include "os2base/files.h"
#include "os2base/text_files.h"
#include "path_names.h"
#include "place_identity.h"
#include "tree/fs_identity.h"
#include "tree/held_directory.h"

namespace {

// The table in order, the engine's guesses replaced by the BBS's lines for
// the same files and duplicates removed; file_count becomes the number of
// entries.
void order_table(current_area& area, const engine_settings& settings) {
  if (area.file_count > 1) {
    sort_files(area.file_table, static_cast<std::int32_t>(area.file_count - 1));
    area.file_count = drop_guessed_twins(
        area.file_table, static_cast<std::int32_t>(area.file_count),
        [&](const file_entry& entry) { return is_adoption_guess(entry, settings, area); });
    if (settings.KILLDUPES) {
      area.file_count = kill_dupes(area.file_table, static_cast<std::int32_t>(area.file_count));
    }
  }
  area.file_count -= 1;
}

// What the area's checks noted; once per area, before its first reading.
void start_area_checks(current_area& area) {
  area.virus_checked.clear();
  area.not_checked.clear();
  area.tested_when_adopted.clear();
  area.tested_when_completed.clear();
  area.adopted.clear();
}

update_result work_readings(const files_bbs_steps& steps) {
  engine_state& state = engine();
  current_area& area = state.area;
  for (int reading = 1;; ++reading) {
    area.area_bytes = 0;
    area.file_count = 1;
    area.examined_names.clear();
    area.unheld_names.clear();
    area.case_twins.clear();
    // Listed with AUTOADOPT too, when it can be: name lookups in the
    // directory list it all the same. When it fails the reader asks by
    // path and the scan reports it. The first reading uses the listing the
    // area was started with; a later one, after the BBS wrote files.bbs,
    // lists the directory afresh.
    if (reading > 1 || !listing_is_of_area(area)) area.listing.take(area.area_path);
    const read_result got = steps.read();
    if (got == read_result::changed) {
      area.read_lock.reset();
      area.read_as.reset();
      // What was read last is no list of the area to publish either.
      if (reading == files_bbs_readings) return update_result::in_use;
      continue;
    }
    if (got == read_result::unreadable || got == read_result::twins ||
        got == read_result::in_use) {
      area.read_lock.reset();
      area.read_as.reset();
      if (got == read_result::in_use) return update_result::in_use;
      return got == read_result::twins ? update_result::twins : update_result::unreadable;
    }
    steps.adopt();
    order_table(area, state.settings);
    steps.write_header();
    // Nothing is completed for a files.bbs that cannot be written.
    for (std::size_t slot = 1; files_bbs_opened() && slot <= area.file_count; ++slot) {
      file_entry& entry = area.file_table[slot];
      complete_entry(entry, area.area_path);
      if (entry.is_new) area.adopted[entry.name] = entry.description;
      files_bbs_line(entry);
    }
    const store_result stored = files_bbs_close();
    if (stored == store_result::stored) return update_result::stored;
    if (stored == store_result::in_use) return update_result::in_use;
    if (stored == store_result::refused) return update_result::refused;
    if (reading == files_bbs_readings) return update_result::kept_busy;
  }
}

// Late lines no reading could take into a stored files.bbs: they go where
// their writer meant them to be, at the end of the file in place.
void append_late_lines(current_area& area) {
  if (area.late_lines.empty()) return;
  os2::text_writer out;
  if (out.open(area.files_bbs_path, os2::text_writer::mode::append, os2::share::deny_none)) {
    for (const std::string& line : area.late_lines) out.write(line + "\n");
    out.commit();
  }
  area.late_lines.clear();
}

}  // namespace

update_result update_files_bbs(const files_bbs_steps& steps) {
  current_area& area = engine().area;
  // Opened once, as they are now, and held while the area is worked: a
  // name the BBS's user swaps above them afterwards changes nothing of
  // what the work below reads, writes, renames or deletes.
  const os2::held_directory area_dir(area.area_path);
  os2::held_directory list_dir;
  const std::string list_dir_path(directory_part(area.files_bbs_path));
  if (!list_dir_path.empty() && list_dir_path != area.area_path) list_dir.hold(list_dir_path);
  // Judged on the directories as held now; the run's own work inside is
  // still done as the run itself.
  const os2::acting_as steerers(place_identity(area, area_dir, list_dir));
  const bool listed = steerers.ok() && area.listing.take(area.area_path);
  area.writers_waited = {};
  update_result result = update_result::refused;
  if (!steerers.ok() || (!listed && refused_to_steerers(os2::last_file_error()))) {
    // Neither read nor listed: nothing of it reaches the lists.
    note_refusal(area, area.area_path, false);
  } else {
    start_area_checks(area);
    result = work_readings(steps);
    append_late_lines(area);
  }
  // Memory stays the same however many areas a run works.
  area.listing.forget();
  return result;
}

std::string list_twins_text(const std::vector<std::string>& twins, const char* what) {
  std::string text = "\nZarno: ";
  for (std::size_t i = 0; i < twins.size(); ++i) {
    if (i > 0) text += i + 1 == twins.size() ? " and " : ", ";
    text += twins[i];
  }
  // The lookup by name cannot tell which of them the list is, and an
  // upload must never be read as it: the sysop decides.
  return text + " differ only in letter case, " + what + " left as it is\n";
}
