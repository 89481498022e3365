// The engine's lock file.
#include "os2base/run_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "name_cache.h"
#include "os2base/drives.h"
#include "sys_errors.h"

namespace os2 {

namespace {
// Why the lock file could not be opened, as the sysop has to hear it: with
// O_CREAT a missing name means a missing directory, and a symbolic link
// (not followed) or a directory in the file's place is no file to lock.
void refuse_open(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR: detail::set_file_error(ERROR_PATH_NOT_FOUND); break;
    case ELOOP:
    case EISDIR:
    case ENXIO: detail::set_file_error(ERROR_NOT_REGULAR_FILE); break;
    default: detail::set_file_error(detail::error_from_errno(err));
  }
}
}  // namespace

run_lock::~run_lock() { release(); }

bool run_lock::acquire(std::string_view dos_path) {
  release();
  std::string path = to_linux(dos_path);
  if (path.empty()) {
    detail::set_file_error(ERROR_PATH_NOT_FOUND);
    return false;
  }
  // A run that releases deletes the file; one that opened it just before
  // may then lock a file no longer in the directory. Retrying on the name
  // guarantees the lock held is on the file the path names.
  for (int attempt = 0; attempt < 5; ++attempt) {
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
      refuse_open(errno);
      return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      detail::set_file_error_from_errno();
      close(fd);
      return false;
    }
    struct stat held, named;
    if (fstat(fd, &held) == 0 && !S_ISREG(held.st_mode)) {
      detail::set_file_error(ERROR_NOT_REGULAR_FILE);
      close(fd);
      return false;
    }
    if (fstat(fd, &held) == 0 && lstat(path.c_str(), &named) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
      if (ftruncate(fd, 0) != 0) {
        detail::set_file_error_from_errno();
        close(fd);
        return false;
      }
      fd_ = fd;
      linux_path_ = path;
      detail::note_created(path);
      return true;
    }
    close(fd);
  }
  detail::set_file_error(ERROR_SHARING_VIOLATION);
  return false;
}

void run_lock::release() {
  if (fd_ < 0) return;
  // Delete while still locked, so no other run can lock the old file.
  unlink(linux_path_.c_str());
  detail::note_removed(linux_path_);
  close(fd_);
  fd_ = -1;
  linux_path_.clear();
}

}  // namespace os2
