#include "tree/dirs_above.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "tree/dir_writers.h"

namespace os2 {

namespace {

bool is_ours(uid_t uid) { return uid == 0 || uid == geteuid(); }

// Whether another user may replace the entry `child` of `parent`. In a
// sticky directory only the entry's owner, the directory's and root may.
bool others_may_replace(const std::string& parent, const std::string& child) {
  if (!others_may_write(parent)) return false;
  struct stat dir {}, entry {};
  if (::stat(parent.c_str(), &dir) != 0 || ::lstat(child.c_str(), &entry) != 0) return true;
  return !((dir.st_mode & S_ISVTX) != 0 && is_ours(dir.st_uid) && is_ours(entry.st_uid));
}

// The directories of an absolute path from the root down, "." dropped and
// ".." taken back, as the path names them.
std::vector<std::string> steps_of(const std::string& absolute) {
  std::vector<std::string> parts;
  std::size_t at = 0;
  while (at < absolute.size()) {
    const std::size_t end = absolute.find('/', at);
    const std::string part = absolute.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    if (end == std::string::npos) break;
    at = end + 1;
  }
  std::vector<std::string> paths{"/"};
  std::string path;
  for (const std::string& part : parts) {
    path += "/" + part;
    paths.push_back(path);
  }
  return paths;
}

std::string first_on(const std::string& absolute) {
  const std::vector<std::string> paths = steps_of(absolute);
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
  if (found.empty() && ::realpath(absolute.c_str(), real) != nullptr) found = first_on(real);
  return found;
}

}  // namespace os2
