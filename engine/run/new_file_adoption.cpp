#include "new_file_adoption.h"

#include <vector>

#include "archives.h"
#include "upload_in_work_dir.h"
#include "console_util.h"
#include "engine_state.h"
#include "file_log.h"
#include "files_bbs_syntax.h"
#include "os2base/console.h"
#include "os2base/files.h"
#include "run_lock_file.h"
#include "run_log.h"
#include "znd_ad.h"

std::string shown_name(std::string name) {
  for (char& c : name) {
    if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') c = '?';
  }
  return name;
}

namespace {

// An archive named as not checked that then leaves for BAD_DEST: the
// console and the run log say where it went.
void tell_moved_to_bad_dest(const std::string& name, const std::string& upper,
                            const std::string& area_path, const std::string& bad_dest) {
  badmoved_msg(shown_name(name).c_str(), area_path.c_str(), bad_dest.c_str());
  run_log_write("Archive " + upper + " in " + area_path + " failed its test: moved to " +
                bad_dest + "\n");
}

}  // namespace

directory_name classify_directory_name(const current_area& area, const std::string& disk_name,
                                       std::string_view upper_name, bool path_reader) {
  if (upper_name == area.list_name || upper_name == area.backup_name ||
      upper_name == "DESCRIPT.ION" || upper_name == "BANNER.BBS" ||
      is_run_own_file(area.area_path, disk_name)) {
    return directory_name::own;
  }
  if (!line_can_hold_name(upper_name, path_reader)) return directory_name::unheld;
  return is_plain_file_name(upper_name) ? directory_name::candidate : directory_name::own;
}

void note_unheld_name(current_area& area, const std::string& name) {
  area.unheld_names.push_back(name);
  if (!file_log_on()) return;
  const std::string shown = shown_name(name);
  std::vector<char> line(shown.size() + 256);
  area.examined_names.emplace_back(unheld_txt(line.data(), line.size(), shown.c_str()));
}

void tell_unheld_names(const current_area& area, const engine_settings& settings) {
  if (!settings.VERBOSE) return;
  for (const std::string& name : area.unheld_names) {
    unheld_msg(shown_name(name).c_str(), area.area_path.c_str());
  }
}

void note_case_twin(current_area& area, const std::string& listed, const std::string& name) {
  area.case_twins.push_back({listed, name});
}

void tell_case_twins(const current_area& area) {
  for (const auto& [listed, twin] : area.case_twins) {
    // No line of files.bbs can stand for it: the sysop renames or removes
    // one of them.
    os2::console_write(HF_STDERR, "\nZarno: " + shown_name(area.area_path + listed) + " and " +
                                      shown_name(area.area_path + twin) +
                                      " differ only in letter case, " + shown_name(twin) +
                                      " is not listed\n");
  }
}

std::string new_file_description(const std::string& name, const engine_settings& settings) {
  if (!settings.ADOPTID) return settings.NODESC;
  if (get_description(name, 1) == 0) return extracted_desc.substr(0, max_description_length);
  const std::size_t dot = name.find('.');
  if (dot != std::string::npos && name.compare(dot + 1, 3, "MOD") == 0) return settings.MODDESC;
  return settings.NODESC;
}

bool is_adoption_guess(const file_entry& entry, const engine_settings& settings,
                       const current_area& area) {
  if (entry.downloads != 0) return false;
  if (entry.is_new) return true;
  const auto adopted = area.adopted.find(entry.name);
  if (adopted != area.adopted.end() && adopted->second == entry.description) return true;
  std::string text = entry.description;
  cut_resinfo(text);
  return text == settings.NODESC || text == settings.MODDESC;
}

void adopt_file(const std::string& upper_name, const std::string& description,
                const std::string& shown_directory, table_names& known, bool checked) {
  current_area& area = engine().area;
  file_entry& entry = area.file_table[area.file_count];
  entry.name = upper_name;
  entry.is_new = true;
  entry.downloads = 0;
  entry.description = description;
  // Taken after the virus check and the archive test, which may have
  // removed the file; the listing still holds it.
  const os2::file_status status = checked ? os2::query_file_info(area.area_path + upper_name)
                                          : area_file_status(area, upper_name);
  entry.size = status.exists ? status.size : 0;
  if (status.exists) entry.date = status.mtime;
  area.area_bytes += entry.size;
  known.add(upper_name);
  ++area.file_count;
  if (area.file_count >= file_table_size) {
    files_err(static_cast<int>(file_table_size), shown_directory.c_str());
    terminate_run(5);
  }
}

void list_area_or_end(current_area& area) {
  if (listing_is_of_area(area) || area.listing.take(area.area_path)) return;
  dir_err(area.area_path.c_str());
  terminate_run(5);
}

void scan_new_files() {
  engine_state& state = engine();
  const engine_settings& settings = state.settings;
  current_area& area = state.area;
  list_area_or_end(area);
  table_names known(area);
  std::string upper;
  for (const os2::dir_entry& found : area.listing.entries()) {
    // Each upload is read anew for the tools that look at it.
    forget_upload();
    if (found.name == "." || found.name == "..") continue;
    // A FIFO, socket or device (or a link to one or to nothing) is no file
    // of the area: reading it would hang or never end. A subdirectory
    // cannot be downloaded; adopted, it would be dropped by AUTOKILL and
    // adopted again at every run.
    if (!found.is_regular) continue;
    upcase_copy(found.dos_name(), upper);
    const directory_name kind = classify_directory_name(area, found.name, upper, false);
    if (kind == directory_name::unheld) note_unheld_name(area, found.dos_name());
    if (kind != directory_name::candidate) continue;
    if (file_log_on()) area.examined_names.push_back(upper);
    if (settings.VERBOSE) spin_step();
    const table_match match = known.match(found, upper);
    if (match == table_match::twin) note_case_twin(area, known.twin_of(), found.name);
    if (match != table_match::new_file) continue;
    if (settings.VIRCHK && first_time(area.virus_checked, upper)) {
      const std::string not_checked = scan_archive(upper, 1);
      if (!not_checked.empty()) {
        area.not_checked.insert(upper);
        unchecked_msg(shown_name(found.dos_name()).c_str(), area.area_path.c_str(), not_checked.c_str());
      }
    }
    // The scan comes first; the integrity test still runs for an archive
    // the scan could not unpack, so a broken one goes to BAD_DEST rather
    // than waiting in the area for a check that can never complete. Such a
    // move is told, as the archive was just named as waiting.
    if (settings.ARCTEST && first_time(area.tested_when_adopted, upper)) {
      const archive_test tested = test_archive(upper);
      if (tested.moved && area.not_checked.count(upper) != 0) {
        tell_moved_to_bad_dest(found.dos_name(), upper, area.area_path, settings.BAD_DEST);
      }
      if (!tested.not_tested.empty() && area.not_checked.insert(upper).second) {
        unchecked_msg(shown_name(found.dos_name()).c_str(), area.area_path.c_str(),
                      tested.not_tested.c_str());
      }
    }
    // Not shown to be clean: left for the next run to check.
    if (area.not_checked.count(upper) != 0) continue;
    adopt_file(upper, new_file_description(upper, settings), area.area_path, known,
               settings.VIRCHK || settings.ARCTEST);
  }
}
