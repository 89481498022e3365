// Deleting a directory tree without ever leaving it: links are removed,
// never followed, and no other file system mounted inside is entered.
#pragma once
#include <string>

namespace os2 {

enum class purge_result {
  deleted,      // the directory and everything in it are gone
  incomplete,   // some entries could not be deleted
  not_found,    // nothing of that name
  refused,      // empty, ".", "..", or the root directory
};

// True when `path` may be given to purge_tree at all.
bool purgeable_path(const std::string& path);

// Deletes `path` (relative to the current directory or absolute) with
// everything below it. A `path` that is a link is itself deleted, not what
// it points to. Read-only entries are deleted as well.
purge_result purge_tree(const std::string& path);

}  // namespace os2
