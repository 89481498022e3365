/*
 * Gives other writers their turn at a file: one call drops our flocks, the other waits for them to
 * close it.
 */
#include "late_writers.h"

#include <sys/file.h>
#include <sys/stat.h>

#include <chrono>

#include "files_bbs_lease.h"
#include "own_descriptors.h"

namespace os2::detail {

void let_go_of_locks_on(int fd) {
  struct stat own;
  if (fstat(fd, &own) != 0) return;
  for_each_own_descriptor(own.st_dev, own.st_ino, [fd](int other) {
    // A flock belongs to its open file description, so unlocking `fd` would not release these.
    if (other != fd) flock(other, LOCK_UN);
  });
}

bool wait_for_writers_to_close(int fd, open_watch* watch) {
  return wait_until_unwritten(fd, std::chrono::steady_clock::now() + in_use_wait, watch);
}

}  // namespace os2::detail
