#include "path_reach.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "name_cache.h"

namespace os2::detail {

namespace {
constexpr int reach_flags = O_PATH | O_CLOEXEC;
}  // namespace

bool reached_path::reach_at_once(const std::string& linux_path) {
  const int whole = ::open(linux_path.empty() ? "." : linux_path.c_str(), reach_flags);
  struct stat st {};
  if (whole < 0 || ::fstat(whole, &st) != 0) {
    if (whole >= 0) ::close(whole);
    return false;
  }
  if (S_ISDIR(st.st_mode)) {
    dir_ = whole;
    return true;
  }
  // A file: the directory its last name was found in, reached as the
  // names before it lead.
  std::string parent, name;
  split_linux_path(linux_path, parent, name);
  if (name.empty() || name == "." || name == "..") {
    ::close(whole);
    return false;
  }
  dir_ = ::open(parent.c_str(), reach_flags | O_DIRECTORY);
  if (dir_ < 0) {
    ::close(whole);
    return false;
  }
  file_ = whole;
  return true;
}

reached_path::reached_path(const std::string& linux_path) {
  // Most paths exist whole: one open finds what the walk would.
  if (reach_at_once(linux_path)) return;
  dir_ = ::open(!linux_path.empty() && linux_path[0] == '/' ? "/" : ".", reach_flags | O_DIRECTORY);
  if (dir_ < 0) return;
  std::size_t at = 0;
  while (at <= linux_path.size()) {
    std::size_t end = linux_path.find('/', at);
    if (end == std::string::npos) end = linux_path.size();
    const std::string name = linux_path.substr(at, end - at);
    at = end + 1;
    if (name.empty() || name == ".") continue;
    if (file_ >= 0 || !rest_.empty()) {
      // Past the last entry that exists only the text is left to go by.
      if (name != "..") {
        rest_.push_back(name);
      } else if (!rest_.empty()) {
        rest_.pop_back();
      } else {
        ::close(file_);
        file_ = -1;
      }
      continue;
    }
    const int next = ::openat(dir_, name.c_str(), reach_flags);
    struct stat st {};
    if (next < 0 || ::fstat(next, &st) != 0) {
      if (next >= 0) ::close(next);
      rest_.push_back(name);
    } else if (S_ISDIR(st.st_mode)) {
      ::close(dir_);
      dir_ = next;
    } else {
      file_ = next;
    }
  }
}

reached_path::~reached_path() {
  if (file_ >= 0) ::close(file_);
  if (dir_ >= 0) ::close(dir_);
}

}  // namespace os2::detail
