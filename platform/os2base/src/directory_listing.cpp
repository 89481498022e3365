// Reading a directory with the status of every entry.
#include "directory_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <vector>

#include "dos_name_listing.h"
#include "link_trust.h"
#include "local_at.h"
#include "sys_errors.h"

namespace os2::detail {

namespace {

std::int64_t seconds(const struct timespec& t) { return static_cast<std::int64_t>(t.tv_sec); }

dir_entry entry_named(int dfd, const char* name) {
  dir_entry entry;
  entry.name = name;
  entry.hidden = name[0] == '.';
  struct stat st;
  // One status query for all but links; a link that may not be followed is
  // listed as one that leads nowhere.
  if (fstatat(dfd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return entry;
  if (S_ISLNK(st.st_mode)) {
    struct stat target;
    entry.resolved = fstatat(dfd, name, &target, 0) == 0 && link_rule_allows(st, target);
    if (entry.resolved) st = target;
  } else {
    entry.resolved = true;
  }
  if (entry.resolved) {
    entry.is_dir = S_ISDIR(st.st_mode);
    entry.is_regular = S_ISREG(st.st_mode);
    entry.size = entry.is_dir ? 0 : static_cast<std::uint64_t>(st.st_size);
    entry.mtime = seconds(st.st_mtim);
  } else {
    entry.mtime = seconds(st.st_mtim);  // a link to nothing
  }
  return entry;
}

}  // namespace

listed_entries read_listing(const std::string& dir) {
  DIR* d = local_opendir(dir);
  if (d == nullptr) {
    set_file_error_from_errno();
    return nullptr;
  }
  std::vector<dir_entry> found;
  const int dfd = dirfd(d);
  while (const dirent* e = readdir(d)) {
    const std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    found.push_back(entry_named(dfd, e->d_name));
  }
  closedir(d);
  std::vector<dir_entry> sorted = in_listing_order(found);
  assign_dos_names(sorted);
  auto read = std::make_shared<const std::vector<dir_entry>>(std::move(sorted));
  remember_listing(dir, read);
  return read;
}

}  // namespace os2::detail
