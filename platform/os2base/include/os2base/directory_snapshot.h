// A directory listed once, with each entry's status, for many lookups by name.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
#include "os2base/files.h"

namespace os2 {

// One listing of a directory, with the status of every entry, asked about
// many names: a directory of thousands of files costs one status query per
// entry instead of one per name and path. The answers are those of the
// moment of take(); what this layer itself creates, renames or deletes
// there afterwards, and names the listing lacks, are queried afresh.
class directory_snapshot {
 public:
  // Lists `dos_dir` as list_directory does. false when it cannot be listed.
  bool take(std::string_view dos_dir);
  // Drops the listing, and the cached listing behind name lookups in the
  // directory, so that memory does not grow with every directory worked.
  void forget();

  bool listed() const { return listed_; }
  // The directory given to take(), "" after forget().
  const std::string& dir() const { return dos_dir_; }
  const std::vector<dir_entry>& entries() const { return entries_; }
  // query_file_info(dir() + name) for a name without separators.
  file_status status_of(std::string_view name) const;

 private:
  std::string dos_dir_;
  std::string linux_dir_;
  std::vector<dir_entry> entries_;
  std::unordered_map<std::string, std::size_t> by_name_;  // on-disk name -> entry
  bool listed_ = false;
};

}  // namespace os2
