#include "tree/dir_nesting.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "path_reach.h"

namespace os2 {

namespace {
bool same_inode(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
}  // namespace

bool is_or_holds(const std::string& linux_outer, const std::string& linux_inner) {
  struct stat outer {};
  if (linux_outer.empty() || linux_inner.empty() || ::stat(linux_outer.c_str(), &outer) != 0) {
    return false;
  }
  const detail::reached_path inner(linux_inner);
  if (inner.dir() < 0) return false;
  int at = ::dup(inner.dir());
  bool held = false;
  struct stat here {};
  while (at >= 0 && ::fstat(at, &here) == 0) {
    if (same_inode(here, outer)) {
      held = true;
      break;
    }
    const int up = ::openat(at, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat above {};
    const bool at_root = up < 0 || ::fstat(up, &above) != 0 || same_inode(above, here);
    ::close(at);
    at = up;
    if (at_root) break;
  }
  if (at >= 0) ::close(at);
  return held;
}

}  // namespace os2
