// Deleting a directory tree without ever leaving it: links are removed,
// never followed, and no mount below the top (another file system, or a
// bind mount of another place) is entered.
#pragma once
#include <string>

namespace os2 {

enum class purge_result {
  deleted,      // the directory and everything in it are gone (emptied, for empty_tree)
  incomplete,   // some entries could not be deleted
  not_found,    // nothing of that name
  refused,      // empty, ".", "..", the root directory, or not a directory
};

// True when `path` may be given to purge_tree at all.
bool purgeable_path(const std::string& path);

// Deletes the directory `path` (relative to the current directory or
// absolute) with everything below it, read-only entries included. Only a
// directory itself is taken: a link (to a directory too) or a plain file is
// refused and left alone. However deep the tree, it holds only a few
// descriptors open at any time.
purge_result purge_tree(const std::string& path);

// Deletes everything below the directory `path` as purge_tree does, but
// keeps the directory itself: its owner, group, mode and identity stay as
// they were. `deleted` when it is empty afterwards. "." empties the
// current directory (never the root), which a program started in a held
// directory reaches whatever its path has become.
purge_result empty_tree(const std::string& path);

// Deletes whatever `path` names, decided on the entry itself: a link or a
// file is removed, a directory with everything below it as purge_tree does.
// Refuses what purgeable_path refuses.
purge_result delete_entry(const std::string& path);

}  // namespace os2
