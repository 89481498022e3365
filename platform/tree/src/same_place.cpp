/*
 * Turns paths into places that can be compared: the device and inode of the deepest entry that
 * exists, plus the missing names below it in upper case. place_of describes the path itself,
 * home_of the directory its file really lies in, links followed. Both go through place_of_linux,
 * so their results compare alike.
 */
#include "tree/same_place.h"

#include <sys/stat.h>

#include <cstdlib>
#include <memory>

#include "name_cache.h"
#include "os2base/drives.h"
#include "path_reach.h"

namespace os2 {

namespace {

file_place place_of_linux(const std::string& linux_path) {
  const detail::reached_path reached(linux_path);
  struct stat st {};
  if (reached.dir() < 0 || ::fstat(reached.entry(), &st) != 0) return {};
  file_place place{true, st.st_dev, st.st_ino, reached.rest()};
  // As the lookup of names compares them.
  for (std::string& name : place.rest) {
    for (char& c : name) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
  }
  return place;
}

}  // namespace

file_place place_of(std::string_view dos_path) {
  const std::string linux_path = to_linux(dos_path);
  if (linux_path.empty()) return {};
  return place_of_linux(linux_path);
}

file_home home_of(std::string_view dos_path) {
  file_home home;
  const std::string linux_path = to_linux(dos_path);
  if (linux_path.empty()) return home;
  struct stat st {};
  if (::stat(linux_path.c_str(), &st) != 0) {
    // Not there: its place less its own name is where it would be made.
    home.dir = place_of_linux(linux_path);
    // With only /a on disk, /a/b/c has the rest B, C; dropping C leaves the directory to be made.
    if (!home.dir.rest.empty()) home.dir.rest.pop_back();
    return home;
  }
  // Directories are excepted, as subdirectories can raise their link count.
  home.other_names = !S_ISDIR(st.st_mode) && st.st_nlink > 1;
  const std::unique_ptr<char, decltype(&std::free)> real(::realpath(linux_path.c_str(), nullptr),
                                                         &std::free);
  if (!real) {
    home.other_names = true;  // unknown: it may be anywhere
    return home;
  }
  std::string dir, name;
  detail::split_linux_path(real.get(), dir, name);
  home.dir = place_of_linux(dir);
  return home;
}

}  // namespace os2
