#include "file_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "name_cache.h"
#include "sys_errors.h"

namespace os2::detail {

bool lock_for_sharing(int fd, share mode) {
  int op = 0;
  switch (mode) {
    case share::deny_none: return true;
    case share::deny_write: op = LOCK_SH; break;
    case share::deny_read_write: op = LOCK_EX; break;
  }
  while (flock(fd, op | LOCK_NB) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

bool write_all(int fd, const char* data, std::size_t length) {
  while (length > 0) {
    ssize_t n = ::write(fd, data, length);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    data += n;
    length -= static_cast<std::size_t>(n);
  }
  return true;
}

bool read_all(int fd, std::string& bytes) {
  std::vector<char> buf(1 << 16);
  for (;;) {
    ssize_t n = ::read(fd, buf.data(), buf.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return true;
    bytes.append(buf.data(), static_cast<std::size_t>(n));
  }
}

mode_t new_file_mode() {
  // umask can only be read by setting it; do it once, before threads matter.
  static const mode_t mask = [] {
    mode_t m = umask(022);
    umask(m);
    return m;
  }();
  return 0666 & ~mask;
}

temp_beside::~temp_beside() { drop(); }

bool temp_beside::create(const std::string& target) {
  drop();
  target_ = target;
  std::string dir, name;
  split_linux_path(target, dir, name);
  std::string pattern = (dir == "/" ? "/" : dir + "/") + "." + name + ".XXXXXX";
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  fd_ = mkostemp(buf.data(), O_CLOEXEC);
  if (fd_ < 0) {
    set_file_error_from_errno();
    return false;
  }
  temp_ = buf.data();
  struct stat st;
  mode_t mode = stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : new_file_mode();
  if (fchmod(fd_, mode) != 0) {
    set_file_error_from_errno();
    drop();
    return false;
  }
  return true;
}

bool temp_beside::finish() {
  if (fd_ < 0) {
    set_file_error(ERROR_INVALID_HANDLE);
    return false;
  }
  bool ok = fsync(fd_) == 0;
  if (!ok) set_file_error_from_errno();
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && ok) {
    set_file_error_from_errno();
    ok = false;
  }
  if (ok && rename(temp_.c_str(), target_.c_str()) != 0) {
    set_file_error_from_errno();
    ok = false;
  }
  if (!ok) {
    unlink(temp_.c_str());
    note_removed(temp_);
    temp_.clear();
    return false;
  }
  note_removed(temp_);
  note_created(target_);
  temp_.clear();
  return true;
}

void temp_beside::drop() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temp_.empty()) {
    unlink(temp_.c_str());
    note_removed(temp_);
    temp_.clear();
  }
}

}  // namespace os2::detail
