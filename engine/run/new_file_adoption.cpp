#include "new_file_adoption.h"

#include "archives.h"
#include "console_util.h"
#include "engine_state.h"
#include "file_log.h"
#include "files_bbs_syntax.h"
#include "os2base/files.h"
#include "os2base/temp_record.h"
#include "znd_ad.h"

bool is_area_own_file(const current_area& area, const std::string& disk_name,
                      std::string_view upper_name) {
  return upper_name == area.list_name || upper_name == area.backup_name ||
         upper_name == "DESCRIPT.ION" || upper_name == "BANNER.BBS" ||
         !is_plain_file_name(upper_name) || os2::is_temp_in_flight(area.area_path, disk_name);
}

std::string new_file_description(const std::string& name, const engine_settings& settings) {
  if (!settings.ADOPTID) return settings.NODESC;
  if (get_description(name, 1) == 0) return extracted_desc.substr(0, max_description_length);
  const std::size_t dot = name.find('.');
  if (dot != std::string::npos && name.compare(dot + 1, 3, "MOD") == 0) return settings.MODDESC;
  return settings.NODESC;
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
    if (found.name == "." || found.name == "..") continue;
    // A FIFO, socket or device (or a link to one or to nothing) is no file
    // of the area: reading it would hang or never end.
    if (!found.is_regular && !found.is_dir) continue;
    upcase_copy(found.name, upper);
    if (is_area_own_file(area, found.name, upper)) continue;
    if (file_log_on()) area.examined_names.push_back(upper);
    if (settings.VERBOSE) spin_step();
    if (known.contains(upper)) continue;
    if (settings.VIRCHK && first_time(area.virus_checked, upper)) scan_archive(upper, 1);
    if (settings.ARCTEST && first_time(area.tested_when_adopted, upper)) test_archive(upper);
    adopt_file(upper, new_file_description(upper, settings), area.area_path, known,
               settings.VIRCHK || settings.ARCTEST);
  }
}
