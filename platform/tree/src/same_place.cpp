#include "tree/same_place.h"

#include <sys/stat.h>

#include "os2base/drives.h"
#include "path_reach.h"

namespace os2 {

file_place place_of(std::string_view dos_path) {
  const std::string linux_path = to_linux(dos_path);
  if (linux_path.empty()) return {};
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

}  // namespace os2
