// One listing of a directory asked about many names.
#include "os2base/directory_snapshot.h"

#include <optional>

#include "name_cache.h"
#include "os2base/drives.h"

namespace os2 {

bool directory_snapshot::take(std::string_view dos_dir) {
  forget();
  dos_dir_ = dos_dir;
  linux_dir_ = to_linux(dos_dir);
  listed_ = !linux_dir_.empty() && list_directory(dos_dir, entries_);
  if (!listed_) return false;
  by_name_.reserve(entries_.size());
  for (std::size_t i = 0; i < entries_.size(); ++i) by_name_.emplace(entries_[i].name, i);
  return true;
}

void directory_snapshot::forget() {
  if (!linux_dir_.empty()) detail::forget_listing(linux_dir_);
  dos_dir_.clear();
  linux_dir_.clear();
  entries_.clear();
  by_name_.clear();
  listed_ = false;
}

file_status directory_snapshot::status_of(std::string_view name) const {
  const bool single = !name.empty() && name != "." && name != ".." &&
                      name.find_first_of("\\/") == std::string_view::npos;
  if (listed_ && single) {
    // The spelling a path lookup would reach, found as it would find it.
    const std::optional<std::string> spelled = detail::find_entry(linux_dir_, std::string(name));
    if (!spelled) return file_status{};
    const auto found = by_name_.find(*spelled);
    if (found != by_name_.end() && entries_[found->second].resolved) {
      const dir_entry& entry = entries_[found->second];
      file_status status;
      status.exists = true;
      status.is_dir = entry.is_dir;
      status.is_regular = entry.is_regular;
      status.size = entry.size;
      status.mtime = entry.mtime;
      return status;
    }
  }
  return query_file_info(dos_dir_ + std::string(name));
}

}  // namespace os2
