// A directory listed once, with each entry's status, for many lookups by name.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "os2base/files.h"
#include "tree/held_directory.h"

namespace os2 {

// One listing of a directory, with the status of every entry, asked about
// many names: a directory of thousands of files costs one status query per
// entry instead of one per name and path. The answers are those of the
// moment of take(); what this layer itself creates, renames or deletes
// there afterwards, and names the listing lacks, are queried afresh. The
// listing is also the one that name lookups in the directory use (see
// drives.h), not a second copy of it.
class directory_snapshot {
 public:
  // Holds `dos_dir` (tree/held_directory.h) and lists it as
  // list_directory does. false when it cannot be listed.
  bool take(std::string_view dos_dir);
  // Drops the listing, and the cached listing behind name lookups in the
  // directory, and lets go of the directory, so that memory does not grow
  // with every directory worked.
  void forget();

  bool listed() const { return entries_ != nullptr; }
  // The directory given to take(), "" after forget().
  const std::string& dir() const { return dos_dir_; }
  // In listing order (see list_directory).
  const std::vector<dir_entry>& entries() const;
  // query_file_info(dir() + name) for a name without separators.
  file_status status_of(std::string_view name) const;
  // The entry's name on disk that a lookup of `name` (no separators)
  // reaches, as status_of finds it: the one file a files.bbs line of that
  // name stands for. Nothing when no entry is reached or nothing is listed.
  std::optional<std::string> name_on_disk(std::string_view name) const;

 private:
  held_directory held_;
  std::string dos_dir_;
  std::string linux_dir_;
  std::shared_ptr<const std::vector<dir_entry>> entries_;
};

}  // namespace os2
