/*
 * Makes a temporary directory beside a target given as a DOS path, and clears a file's temporaries
 * by the form of their names. Making goes through the record, so a later run can find what a
 * killed one left. Clearing consults no record, so it would also take a temporary still in use.
 */
#include "tree/temp_twins.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "file_replacement.h"
#include "name_cache.h"
#include "os2base/drives.h"
#include "path_resolution.h"
#include "sys_errors.h"
#include "temp_record.h"
#include "tree/tree_delete.h"
#include "twin_removal.h"

namespace os2 {

namespace {

// Index just past the last separator, drive colon included: 2 for "C:X", 0 for a bare name. A
// result equal to the length means the path has no last name.
std::size_t name_start(std::string_view path) {
  const std::size_t at = path.find_last_of("\\/:");
  return at == std::string_view::npos ? 0 : at + 1;
}

}  // namespace

std::string make_twin_dir(std::string_view dos_target) {
  const std::string target =
      name_start(dos_target) == dos_target.size() ? "" : detail::local_path(dos_target);
  if (target.empty()) {
    detail::set_file_error(ERROR_PATH_NOT_FOUND);
    return "";
  }
  std::string made;
  if (detail::make_recorded_twin(target, true, made) < 0) return "";
  std::string dir, name;
  detail::split_linux_path(made, dir, name);
  // The caller's own prefix is kept, so the result is a DOS path again.
  return std::string(dos_target.substr(0, name_start(dos_target))) + name;
}

int detail::remove_twins_of(const std::string& path) {
  // Replacements are made beside the file a link leads to.
  std::string target;
  if (!follow_links(path, target)) return 0;
  std::string dir, target_name;
  split_linux_path(target, dir, target_name);
  std::vector<std::string> twins;
  if (DIR* d = opendir(dir.c_str())) {
    // Names are gathered before anything is deleted, since deleting during the listing may skip
    // entries.
    while (dirent* e = readdir(d)) {
      if (has_twin_name(e->d_name, target_name)) twins.push_back(e->d_name);
    }
    closedir(d);
  }
  int removed = 0;
  for (const std::string& twin : twins) {
    const std::string twin_path = join_linux_path(dir, twin);
    struct stat st;
    // With lstat a link is unlinked itself, its target left alone.
    if (lstat(twin_path.c_str(), &st) != 0) continue;
    const bool gone = S_ISDIR(st.st_mode) ? purge_tree(twin_path) == purge_result::deleted
                                          : unlink(twin_path.c_str()) == 0;
    if (!gone) continue;
    note_removed(twin_path);
    ++removed;
  }
  return removed;
}

}  // namespace os2
