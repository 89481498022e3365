#include "late_writers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "open_watch.h"

namespace os2::detail {

void let_go_of_locks_on(int fd) {
  struct stat own;
  if (fstat(fd, &own) != 0) return;
  DIR* fds = opendir("/proc/self/fd");
  if (!fds) return;
  while (const dirent* e = readdir(fds)) {
    char* end = nullptr;
    const long other = std::strtol(e->d_name, &end, 10);
    if (end == e->d_name || *end != '\0' || other == fd || other == dirfd(fds)) continue;
    struct stat st;
    if (fstat(static_cast<int>(other), &st) == 0 && st.st_dev == own.st_dev &&
        st.st_ino == own.st_ino) {
      flock(static_cast<int>(other), LOCK_UN);
    }
  }
  closedir(fds);
}

bool wait_for_writers_to_close(int fd) {
  // A read lease is granted only while no one has the file open for
  // writing; it is given back at once. Only the owner or root may take one.
  for (int waited_ms = 0; waited_ms < writer_wait_ms; ++waited_ms) {
    if (fcntl(fd, F_SETLEASE, F_RDLCK) == 0) {
      fcntl(fd, F_SETLEASE, F_UNLCK);
      return true;
    }
    // Not the owner: what the watch saw since the file was read tells.
    if (errno == EACCES || errno == EPERM) return wait_for_others_to_close(fd, writer_wait_ms);
    if (errno != EAGAIN) return false;
    usleep(1000);
  }
  return false;
}

}  // namespace os2::detail
