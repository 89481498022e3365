/*
 * Asks for a file's status relative to a descriptor when the path runs through this process's
 * descriptor directory, and by the whole path otherwise.
 */
#include "local_stat.h"

#include <string_view>

namespace os2::detail {

int local_stat(const std::string& path, struct stat* st, int flags) {
  constexpr std::string_view own_fds = "/proc/self/fd/";
  const std::string_view whole = path;
  if (whole.substr(0, own_fds.size()) == own_fds) {
    int fd = 0;
    std::size_t at = own_fds.size();
    const std::size_t digits_from = at;
    // The bound keeps fd * 10 within int; a longer run of digits stops the loop on a digit, and
    // the whole path is used.
    while (at < whole.size() && whole[at] >= '0' && whole[at] <= '9' && fd < (1 << 24)) {
      fd = fd * 10 + (whole[at++] - '0');
    }
    if (at > digits_from && at == whole.size()) return fstatat(fd, "", st, flags | AT_EMPTY_PATH);
    if (at > digits_from && whole[at] == '/' && at + 1 < whole.size()) {
      return fstatat(fd, path.c_str() + at + 1, st, flags);
    }
  }
  return fstatat(AT_FDCWD, path.c_str(), st, flags);
}

}  // namespace os2::detail
