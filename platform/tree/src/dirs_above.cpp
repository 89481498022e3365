/*
 * Finds a directory on the way to the given one in which another user could swap the next step of
 * the path, judging each parent with its child.
 */
#include "tree/dirs_above.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "tree/dir_writers.h"
#include "path_steps.h"

namespace os2 {

namespace {

bool is_ours(uid_t uid) { return uid == 0 || uid == geteuid(); }

// Whether another user may replace the entry `child` of `parent`. In a
// sticky directory only the entry's owner, the directory's and root may.
bool others_may_replace(const std::string& parent, const std::string& child) {
  if (!others_may_write(parent)) return false;
  struct stat dir {}, entry {};
  // An entry that cannot be examined counts as replaceable.
  if (::stat(parent.c_str(), &dir) != 0 || ::lstat(child.c_str(), &entry) != 0) return true;
  // In root's directory of mode 1777, our own entry is safe from others, a third user's is not.
  return !((dir.st_mode & S_ISVTX) != 0 && is_ours(dir.st_uid) && is_ours(entry.st_uid));
}

// The last path is judged only as an entry, never for who may write into it.
std::string first_on(const std::string& absolute) {
  const std::vector<std::string> paths = directories_down_to(absolute);
  for (std::size_t i = 0; i + 1 < paths.size(); ++i) {
    if (others_may_replace(paths[i], paths[i + 1])) return paths[i];
  }
  return "";
}

}  // namespace

std::string first_dir_above_others_may_change(const std::string& linux_dir) {
  if (linux_dir.empty()) return "";
  std::string absolute = linux_dir;
  if (absolute[0] != '/') {
    char cwd[PATH_MAX];
    if (::getcwd(cwd, sizeof cwd) == nullptr) return "";
    absolute = std::string(cwd) + "/" + absolute;
  }
  std::string found = first_on(absolute);
  char real[PATH_MAX];
  // Where links stand in the path, the resolved one runs through other directories, which need the
  // same check.
  if (found.empty() && ::realpath(absolute.c_str(), real) != nullptr) found = first_on(real);
  return found;
}

}  // namespace os2
