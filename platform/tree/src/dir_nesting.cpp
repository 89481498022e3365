#include "tree/dir_nesting.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <utility>

#include "path_reach.h"

namespace os2 {

namespace {

using inode_key = std::pair<dev_t, ino_t>;

inode_key key_of(const struct stat& st) { return {st.st_dev, st.st_ino}; }

// Whether `outer` is the directory open as `start` or one above it. The
// directories passed on the way up that are known to lie outside `outer`
// (`outside`) end the climb early, and those found outside join them:
// the areas of a BBS share the directories above them.
bool climbs_to(int start, const struct stat& outer, std::set<inode_key>& outside) {
  std::set<inode_key> passed;
  struct stat here {};
  if (::fstat(start, &here) != 0) return false;
  int at = -1;  // the directory above `start` the climb stands in, once it left it
  bool held = false;
  for (;;) {
    if (key_of(here) == key_of(outer)) {
      held = true;
      break;
    }
    if (outside.count(key_of(here)) != 0) break;
    passed.insert(key_of(here));
    const int up = ::openat(at >= 0 ? at : start, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat above {};
    const bool at_root = up < 0 || ::fstat(up, &above) != 0 || key_of(above) == key_of(here);
    if (at >= 0) ::close(at);
    at = up;
    if (at_root) break;
    here = above;
  }
  if (at >= 0) ::close(at);
  if (!held) outside.insert(passed.begin(), passed.end());
  return held;
}

}  // namespace

std::size_t first_held(const std::string& linux_outer, const std::vector<std::string>& linux_inners) {
  struct stat outer {};
  if (linux_outer.empty() || ::stat(linux_outer.c_str(), &outer) != 0) return no_dir_held;
  std::set<inode_key> outside;
  for (std::size_t i = 0; i < linux_inners.size(); ++i) {
    if (linux_inners[i].empty()) continue;
    const detail::reached_path inner(linux_inners[i]);
    if (inner.dir() >= 0 && climbs_to(inner.dir(), outer, outside)) return i;
  }
  return no_dir_held;
}

bool is_or_holds(const std::string& linux_outer, const std::string& linux_inner) {
  return first_held(linux_outer, {linux_inner}) == 0;
}

}  // namespace os2
