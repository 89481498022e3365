#include "tree/held_work_dir.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>

namespace os2 {

held_work_dir::~held_work_dir() { close(); }

void held_work_dir::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  path_.clear();
}

bool held_work_dir::open(const std::string& linux_dir) {
  close();
  char real[PATH_MAX];
  if (linux_dir.empty() || realpath(linux_dir.c_str(), real) == nullptr) return false;
  const std::string resolved = real;
  const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open("/", flags);
  // Component by component: a link put on the path after realpath looked
  // at it is refused instead of followed.
  for (char* part = std::strtok(real + 1, "/"); part != nullptr && fd >= 0;
       part = std::strtok(nullptr, "/")) {
    const int next = ::openat(fd, part, flags);
    ::close(fd);
    fd = next;
  }
  if (fd < 0) return false;
  fd_ = fd;
  path_ = resolved;
  return true;
}

}  // namespace os2
