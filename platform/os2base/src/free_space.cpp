/*
 * Reports the space open to unprivileged users, as available blocks times fragment size; an empty
 * path fails.
 */
#include "os2base/free_space.h"

#include <sys/statvfs.h>

namespace os2 {

bool free_bytes(const std::string& linux_path, std::uint64_t& bytes) {
  struct statvfs fs {};
  if (linux_path.empty() || ::statvfs(linux_path.c_str(), &fs) != 0) return false;
  bytes = static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize;
  return true;
}

}  // namespace os2
