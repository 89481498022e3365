// Works on descriptors relative to the directory being emptied (openat,
// unlinkat, O_NOFOLLOW), so that no name is ever looked up through a link:
// a link planted in the tree is deleted, its target left alone.
//
// The walk holds one directory open at a time, whatever the depth: it goes
// down by opening a child and back up through "..", after checking that
// ".." is still the directory it came from. A tree deeper than the limit
// of open files is deleted like any other.
#include "tree/tree_delete.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "name_cache.h"

namespace {

class fd_holder {
 public:
  explicit fd_holder(int fd) : fd_(fd) {}
  ~fd_holder() {
    if (fd_ >= 0) close(fd_);
  }
  fd_holder(const fd_holder&) = delete;
  fd_holder& operator=(const fd_holder&) = delete;
  int get() const { return fd_; }
  // Closes the held descriptor and holds `fd` instead.
  void reset(int fd) {
    if (fd_ >= 0) close(fd_);
    fd_ = fd;
  }

 private:
  int fd_;
};

bool same_file(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The file system the tree lies on: its device and, where the kernel tells
// it, the mount it is reached through. A bind mount of another directory
// of the same file system has the same device but a mount of its own.
struct tree_mount {
  dev_t device = 0;
  std::uint64_t mount_id = 0;
  bool has_mount_id = false;
};

bool mount_id_of(int dir_fd, const char* name, std::uint64_t& id) {
  struct statx sx;
  if (statx(dir_fd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_MNT_ID, &sx) != 0 ||
      (sx.stx_mask & STATX_MNT_ID) == 0) {
    return false;
  }
  id = sx.stx_mnt_id;
  return true;
}

// Whether the directory `name` of `dir_fd` (seen as `st`) is on the tree's
// own mount: a mount point below the top is another file system's, or
// another place of this one, and never part of the tree.
bool on_tree_mount(int dir_fd, const char* name, const struct stat& st, const tree_mount& tree) {
  if (st.st_dev != tree.device) return false;
  if (!tree.has_mount_id) return true;
  std::uint64_t id = 0;
  return mount_id_of(dir_fd, name, id) && id == tree.mount_id;
}

std::string without_trailing_slashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Opens the directory `name` in `parent_fd` without following a link;
// with `may_open_up`, makes it readable and writable for us when it was
// not. -1 when it cannot be opened or is not what `seen` described.
int open_directory(int parent_fd, const char* name, const struct stat& seen,
                   bool may_open_up = true) {
  int fd = openat(parent_fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0 && errno == EACCES && may_open_up) {
    fchmodat(parent_fd, name, (seen.st_mode & 07777) | S_IRWXU, 0);
    fd = openat(parent_fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  }
  if (fd < 0) return -1;
  struct stat opened;
  // Something else than what was looked at (swapped in between): leave it.
  if (fstat(fd, &opened) != 0 || !same_file(opened, seen)) {
    close(fd);
    return -1;
  }
  if (may_open_up && (opened.st_mode & S_IRWXU) != S_IRWXU) {
    fchmod(fd, (opened.st_mode & 07777) | S_IRWXU);
  }
  return fd;
}

// A directory on the way down from the top of the tree, known by what was
// seen of it rather than by an open descriptor.
struct level {
  std::string name;                 // its name in the level above
  struct stat seen {};
  std::vector<std::string> subdirs; // still to be entered
  bool complete = true;             // nothing in it had to stay so far
};

// Every name in the open directory, "." and ".." left out. Read whole
// before anything is deleted: deleting while reading may skip entries.
bool read_names(int fd, std::vector<std::string>& names) {
  const int own = fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (own < 0) return false;
  DIR* dir = fdopendir(own);
  if (dir == nullptr) {
    close(own);
    return false;
  }
  rewinddir(dir);
  while (dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(dir);
  return true;
}

// Deletes everything in the open directory that is not a directory and
// notes its subdirectories on the tree's file system for later.
void clear_level(int fd, level& here, const tree_mount& tree) {
  std::vector<std::string> names;
  if (!read_names(fd, names)) {
    here.complete = false;
    return;
  }
  for (const std::string& name : names) {
    struct stat st;
    if (fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT) here.complete = false;
    } else if (!S_ISDIR(st.st_mode)) {
      if (unlinkat(fd, name.c_str(), 0) != 0 && errno != ENOENT) here.complete = false;
    } else if (!on_tree_mount(fd, name.c_str(), st, tree)) {
      // Another file system mounted here is not part of the tree.
      here.complete = false;
    } else {
      here.subdirs.push_back(name);
    }
  }
}

// Removes the directory `name` of `parent_fd` (seen as `seen`) with all
// that is below it; with `keep_top`, only what is below it, the directory
// itself left as it was (mode included). false when anything stayed.
bool remove_directory_tree(int parent_fd, const std::string& name, const struct stat& seen,
                           bool keep_top) {
  tree_mount tree;
  tree.device = seen.st_dev;
  tree.has_mount_id = mount_id_of(parent_fd, name.c_str(), tree.mount_id);
  fd_holder current(open_directory(parent_fd, name.c_str(), seen, !keep_top));
  if (current.get() < 0) return false;
  std::vector<level> path(1);
  path.back().name = name;
  path.back().seen = seen;
  clear_level(current.get(), path.back(), tree);
  for (;;) {
    level& here = path.back();
    if (!here.subdirs.empty()) {
      const std::string child = std::move(here.subdirs.back());
      here.subdirs.pop_back();
      struct stat st;
      if (fstatat(current.get(), child.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
          !S_ISDIR(st.st_mode) || !on_tree_mount(current.get(), child.c_str(), st, tree)) {
        here.complete = false;
        continue;
      }
      const int child_fd = open_directory(current.get(), child.c_str(), st);
      if (child_fd < 0) {
        here.complete = false;
        continue;
      }
      current.reset(child_fd);
      level below;
      below.name = child;
      below.seen = st;
      path.push_back(std::move(below));
      clear_level(current.get(), path.back(), tree);
      continue;
    }
    if (path.size() == 1) break;
    const level done = std::move(path.back());
    path.pop_back();
    // Back up through "..", but only into the directory we came down from:
    // a tree moved meanwhile is left as it is rather than deleting beside it.
    const int up = openat(current.get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    current.reset(up);
    struct stat parent_now;
    if (up < 0 || fstat(up, &parent_now) != 0 || !same_file(parent_now, path.back().seen)) {
      return false;
    }
    struct stat child_now;
    const bool still_there = fstatat(up, done.name.c_str(), &child_now, AT_SYMLINK_NOFOLLOW) == 0 &&
                             same_file(child_now, done.seen);
    if (!done.complete || !still_there || unlinkat(up, done.name.c_str(), AT_REMOVEDIR) != 0) {
      path.back().complete = false;
    }
  }
  const bool complete = path.back().complete;
  current.reset(-1);
  if (keep_top) return complete;
  return complete && unlinkat(parent_fd, name.c_str(), AT_REMOVEDIR) == 0;
}

// What remove_path does with the entry it was given.
enum class removal {
  any_entry,           // whatever it is
  directory,           // only a directory, with everything in it
  directory_contents,  // only what is in a directory
};

// Takes `given` apart into its parent and last name and removes the entry
// as `what` says; what is not a directory where one is asked for is
// refused.
os2::purge_result remove_path(const std::string& given, removal what) {
  using os2::purge_result;
  if (!os2::purgeable_path(given)) return purge_result::refused;
  const std::string path = without_trailing_slashes(given);
  const std::size_t slash = path.rfind('/');
  const std::string parent =
      slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  fd_holder parent_fd(open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (parent_fd.get() < 0) return errno == ENOENT ? purge_result::not_found : purge_result::incomplete;
  struct stat seen;
  if (fstatat(parent_fd.get(), name.c_str(), &seen, AT_SYMLINK_NOFOLLOW) != 0) {
    return errno == ENOENT ? purge_result::not_found : purge_result::incomplete;
  }
  if (!S_ISDIR(seen.st_mode)) {
    if (what != removal::any_entry) return purge_result::refused;
    return unlinkat(parent_fd.get(), name.c_str(), 0) == 0 || errno == ENOENT
               ? purge_result::deleted
               : purge_result::incomplete;
  }
  return remove_directory_tree(parent_fd.get(), name, seen, what == removal::directory_contents)
             ? purge_result::deleted
             : purge_result::incomplete;
}

// remove_path, keeping this layer's cached listings in step with what went
// (absolute paths are the cache's; a relative one leaves it as it is).
os2::purge_result remove_and_note(const std::string& given, removal what) {
  const os2::purge_result result = remove_path(given, what);
  const std::string path = without_trailing_slashes(given);
  if (result == os2::purge_result::deleted && what == removal::directory_contents) {
    os2::detail::note_subtree_changed(path);
  } else if (result == os2::purge_result::deleted) {
    os2::detail::note_removed(path);
  } else if (result == os2::purge_result::incomplete) {
    os2::detail::note_subtree_changed(path);
  }
  return result;
}

}  // namespace

namespace os2 {

bool purgeable_path(const std::string& given) {
  const std::string path = without_trailing_slashes(given);
  if (path.empty() || path == "/") return false;
  const std::size_t slash = path.rfind('/');
  const std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
  if (last == "." || last == "..") return false;
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) != nullptr && std::string(resolved) == "/") return false;
  return true;
}

purge_result purge_tree(const std::string& path) { return remove_and_note(path, removal::directory); }

purge_result empty_tree(const std::string& path) {
  // "." is the current directory, emptied through the directory a program
  // was started in rather than a name above it.
  if (without_trailing_slashes(path) == ".") {
    char resolved[PATH_MAX];
    if (realpath(".", resolved) == nullptr) return purge_result::not_found;
    if (std::string(resolved) == "/") return purge_result::refused;
    fd_holder here(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat seen;
    if (here.get() < 0 || fstat(here.get(), &seen) != 0) return purge_result::incomplete;
    return remove_directory_tree(here.get(), ".", seen, true) ? purge_result::deleted
                                                               : purge_result::incomplete;
  }
  return remove_and_note(path, removal::directory_contents);
}

purge_result delete_entry(const std::string& path) { return remove_and_note(path, removal::any_entry); }

}  // namespace os2
