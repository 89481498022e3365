// Works on descriptors relative to the directory being emptied (openat,
// unlinkat with O_NOFOLLOW), so that no name is ever looked up through a
// link: a link planted in the tree is deleted, its target left alone.
#include "os2base/tree_delete.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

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
  int release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

std::string without_trailing_slashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Opens the directory `name` in `parent_fd` without following a link,
// making it readable and writable for us when it was not.
int open_directory(int parent_fd, const char* name, const struct stat& seen) {
  int fd = openat(parent_fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0 && errno == EACCES) {
    fchmodat(parent_fd, name, (seen.st_mode & 07777) | S_IRWXU, 0);
    fd = openat(parent_fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  }
  if (fd < 0) return -1;
  struct stat opened;
  // Something else than what was looked at (swapped in between): leave it.
  if (fstat(fd, &opened) != 0 || opened.st_dev != seen.st_dev || opened.st_ino != seen.st_ino) {
    close(fd);
    return -1;
  }
  if ((opened.st_mode & S_IRWXU) != S_IRWXU) fchmod(fd, (opened.st_mode & 07777) | S_IRWXU);
  return fd;
}

bool remove_entry(int parent_fd, const char* name, dev_t tree_device);

// Deletes everything in the open directory; closes it. false when
// anything stayed.
bool empty_directory(int fd, dev_t tree_device) {
  DIR* dir = fdopendir(fd);
  if (dir == nullptr) {
    close(fd);
    return false;
  }
  // Names first, deletions after: deleting while reading may skip entries.
  std::vector<std::string> names;
  while (dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  bool all = true;
  for (const std::string& name : names) {
    if (!remove_entry(dirfd(dir), name.c_str(), tree_device)) all = false;
  }
  closedir(dir);
  return all;
}

bool remove_entry(int parent_fd, const char* name, dev_t tree_device) {
  struct stat seen;
  if (fstatat(parent_fd, name, &seen, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
  if (!S_ISDIR(seen.st_mode)) return unlinkat(parent_fd, name, 0) == 0 || errno == ENOENT;
  // Another file system mounted here is not part of the tree.
  if (seen.st_dev != tree_device) return false;
  const int fd = open_directory(parent_fd, name, seen);
  if (fd < 0) return false;
  const bool emptied = empty_directory(fd, tree_device);
  return unlinkat(parent_fd, name, AT_REMOVEDIR) == 0 && emptied;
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

purge_result purge_tree(const std::string& given) {
  if (!purgeable_path(given)) return purge_result::refused;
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
  return remove_entry(parent_fd.get(), name.c_str(), seen.st_dev) ? purge_result::deleted
                                                                   : purge_result::incomplete;
}

}  // namespace os2
