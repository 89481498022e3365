// Reading a directory with the status of every entry.
#include "directory_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "sys_errors.h"

namespace os2::detail {

namespace {

std::int64_t seconds(const struct timespec& t) { return static_cast<std::int64_t>(t.tv_sec); }

dir_entry entry_named(int dfd, const char* name) {
  dir_entry entry;
  entry.name = name;
  entry.hidden = name[0] == '.';
  struct stat st;
  entry.resolved = fstatat(dfd, name, &st, 0) == 0;
  if (entry.resolved) {
    entry.is_dir = S_ISDIR(st.st_mode);
    entry.is_regular = S_ISREG(st.st_mode);
    entry.size = entry.is_dir ? 0 : static_cast<std::uint64_t>(st.st_size);
    entry.mtime = seconds(st.st_mtim);
  } else if (fstatat(dfd, name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
    entry.mtime = seconds(st.st_mtim);  // a link to nothing
  }
  return entry;
}

// `found` in listing order (os2::listed_before). Positions are sorted by
// upper-cased keys made once, so that each comparison is a plain one and
// each entry is moved once instead of at every step of the sort.
std::vector<dir_entry> in_listing_order(std::vector<dir_entry>& found) {
  std::vector<std::string> keys;
  keys.reserve(found.size());
  for (const dir_entry& entry : found) keys.push_back(listing_key(entry.name));
  std::vector<std::uint32_t> order(found.size());
  std::iota(order.begin(), order.end(), 0u);
  // Strings compare bytes as unsigned, the shorter first, as listed_before.
  std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    const int by_key = keys[a].compare(keys[b]);
    return by_key != 0 ? by_key < 0 : found[a].name < found[b].name;
  });
  std::vector<dir_entry> sorted;
  sorted.reserve(found.size());
  for (const std::uint32_t at : order) sorted.push_back(std::move(found[at]));
  return sorted;
}

}  // namespace

listed_entries read_listing(const std::string& dir) {
  DIR* d = opendir(dir.c_str());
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
  auto read = std::make_shared<const std::vector<dir_entry>>(in_listing_order(found));
  remember_listing(dir, read);
  return read;
}

}  // namespace os2::detail
