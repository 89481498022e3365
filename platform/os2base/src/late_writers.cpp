#include "late_writers.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "open_watch.h"
#include "own_descriptors.h"

namespace os2::detail {

void let_go_of_locks_on(int fd) {
  struct stat own;
  if (fstat(fd, &own) != 0) return;
  for_each_own_descriptor(own.st_dev, own.st_ino, [fd](int other) {
    if (other != fd) flock(other, LOCK_UN);
  });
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
