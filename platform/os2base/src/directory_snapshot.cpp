// One listing of a directory asked about many names.
#include "os2base/directory_snapshot.h"

#include <algorithm>

#include "directory_listing.h"
#include "name_cache.h"
#include "os2base/drives.h"
#include "path_resolution.h"
#include "sys_errors.h"

namespace os2 {

bool directory_snapshot::take(std::string_view dos_dir) {
  forget();
  dos_dir_ = dos_dir;
  // Its listing is then the one its name lookups use, kept while held; a
  // directory that cannot be held is listed by name.
  held_.hold(dos_dir);
  linux_dir_ = detail::local_path(dos_dir);
  if (linux_dir_.empty()) {
    detail::set_file_error(ERROR_PATH_NOT_FOUND);
    return false;
  }
  entries_ = detail::read_listing(linux_dir_);
  return listed();
}

void directory_snapshot::forget() {
  if (!linux_dir_.empty()) detail::forget_listing(linux_dir_);
  dos_dir_.clear();
  linux_dir_.clear();
  entries_.reset();
  held_.let_go();
}

const std::vector<dir_entry>& directory_snapshot::entries() const {
  static const std::vector<dir_entry> none;
  return entries_ ? *entries_ : none;
}

namespace {

bool is_single_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         std::none_of(name.begin(), name.end(), [](char c) { return c == '\\' || c == '/'; });
}

}  // namespace

std::optional<std::string> directory_snapshot::name_on_disk(std::string_view name) const {
  if (!listed() || !is_single_name(name)) return std::nullopt;
  return detail::find_listed_entry(linux_dir_, name, entries_.get()).spelled;
}

file_status directory_snapshot::status_of(std::string_view name) const {
  if (listed() && is_single_name(name)) {
    // The spelling a path lookup would reach, found as it would find it.
    const detail::found_entry found = detail::find_listed_entry(linux_dir_, name, entries_.get());
    if (!found.spelled) return file_status{};
    const dir_entry* entry = found.listed;
    if (entry == nullptr && !found.same_reading) {
      // The lookups have read the directory again since (after another
      // program wrote there): the answer is still the one of take().
      const auto at = std::lower_bound(
          entries_->begin(), entries_->end(), *found.spelled,
          [](const dir_entry& e, const std::string& wanted) { return listed_before(e.name, wanted); });
      if (at != entries_->end() && at->name == *found.spelled) entry = &*at;
    }
    if (entry != nullptr && entry->resolved) {
      file_status status;
      status.exists = true;
      status.is_dir = entry->is_dir;
      status.is_regular = entry->is_regular;
      status.size = entry->size;
      status.mtime = entry->mtime;
      return status;
    }
  }
  return query_file_info(dos_dir_ + std::string(name));
}

}  // namespace os2
