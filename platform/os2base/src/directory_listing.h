// Reading a directory with the status of every entry, for list_directory
// and directory_snapshot.
#pragma once
#include <string>

#include "name_cache.h"

namespace os2::detail {

// Reads the Linux directory `dir` as os2::list_directory describes, and
// makes the result the cached listing of `dir` for name lookups. Null, with
// the file error set, when it cannot be read.
listed_entries read_listing(const std::string& dir);

}  // namespace os2::detail
