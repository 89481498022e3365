/*
 * Makes temporary directories beside a target and deletes unfinished temporaries left beside one.
 * Both remove_temp_twins() forms go through remove_twins(), which calls
 * finish_interrupted_replacement() before remove_twins_of() gathers and deletes names. Callers
 * pass DOS paths, while the work is done on Linux paths.
 */
#include "os2base/temp_twins.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "file_replacement.h"
#include "name_cache.h"
#include "os2base/directory_snapshot.h"
#include "os2base/drives.h"
#include "os2base/files.h"
#include "os2base/tree_delete.h"
#include "sys_errors.h"
#include "twin_removal.h"

namespace os2 {

namespace {

// Offset of the last part of a DOS path: 2 for "C:FOO". A path that ends in a separator gives its
// own size, which the callers take as "no file named".
std::size_t name_start(std::string_view path) {
  const std::size_t at = path.find_last_of("\\/:");
  return at == std::string_view::npos ? 0 : at + 1;
}

std::string linux_dir_of(const std::string& linux_path) {
  std::string dir, name;
  detail::split_linux_path(linux_path, dir, name);
  return dir;
}

std::string linux_name_of(const std::string& linux_path) {
  std::string dir, name;
  detail::split_linux_path(linux_path, dir, name);
  return name;
}

}  // namespace

std::string make_twin_dir(std::string_view dos_target) {
  const std::string target =
      name_start(dos_target) == dos_target.size() ? "" : to_linux(dos_target);
  if (target.empty()) {
    detail::set_file_error(ERROR_PATH_NOT_FOUND);
    return "";
  }
  // mkdtemp() writes the name it chose over the X's, so from then on `pattern` is the path of the
  // new directory.
  std::string pattern = detail::twin_path(target, "XXXXXX");
  if (mkdtemp(pattern.data()) == nullptr) {
    detail::set_file_error_from_errno();
    return "";
  }
  detail::note_created(pattern);
  // The directory part is returned as the caller spelled it; only the last part comes from the
  // Linux side.
  return std::string(dos_target.substr(0, name_start(dos_target))) + linux_name_of(pattern);
}

namespace {

int remove_twins(std::string_view dos_target, const directory_snapshot* listing) {
  if (name_start(dos_target) == dos_target.size()) return 0;  // no file named
  finish_interrupted_replacement(dos_target);
  const std::string target = to_linux(dos_target);
  return target.empty() ? 0 : detail::remove_twins_of(target, listing);
}

// Names that replacement_temporary_of() puts in a class other than unfinished are left alone.
bool is_twin(std::string_view name, const std::string& target_name) {
  return replacement_temporary_of(name, target_name) == replacement_temporary::unfinished;
}

}  // namespace

int remove_temp_twins(std::string_view dos_target) { return remove_twins(dos_target, nullptr); }

int remove_temp_twins(std::string_view dos_target, const directory_snapshot& listing) {
  return remove_twins(dos_target, &listing);
}

int detail::remove_twins_of(const std::string& path, const directory_snapshot* listing) {
  // Replacements are made beside the file a link leads to.
  std::string target;
  if (!follow_links(path, target)) return 0;
  const std::string dir = linux_dir_of(target);
  const std::string target_name = linux_name_of(target);
  std::vector<std::string> twins;
  // The listing serves only if it is of the directory the links led to; otherwise that directory
  // is read here.
  if (listing != nullptr && listing->listed() && to_linux(listing->dir()) == dir) {
    for (const dir_entry& entry : listing->entries()) {
      if (is_twin(entry.name, target_name)) twins.push_back(entry.name);
    }
  } else if (DIR* d = opendir(dir.c_str())) {
    // Names are gathered first and deleted after closedir(), as readdir() need not give a steady
    // view of a directory that changes under it.
    while (dirent* e = readdir(d)) {
      if (is_twin(e->d_name, target_name)) twins.push_back(e->d_name);
    }
    closedir(d);
  }
  int removed = 0;
  for (const std::string& twin : twins) {
    const std::string path = detail::join_linux_path(dir, twin);
    struct stat st;
    // lstat() does not follow links, so a twin that is a symbolic link is itself unlinked and what
    // it points to stays. A twin that has gone meanwhile is not counted.
    if (lstat(path.c_str(), &st) != 0) continue;
    const bool gone = S_ISDIR(st.st_mode) ? purge_tree(path) == purge_result::deleted
                                          : unlink(path.c_str()) == 0;
    if (!gone) continue;
    detail::note_removed(path);
    ++removed;
  }
  return removed;
}

}  // namespace os2
