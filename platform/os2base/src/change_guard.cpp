#include "change_guard.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace os2::detail {

namespace {

std::int64_t nanoseconds(const struct timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// A writer that opened the old file before it was replaced may write to it
// still; no one can open it by its name any more. Waits, for a second at
// most, until no process has it open for writing: a read lease is granted
// only then, and is given back at once. Where no lease may be taken (a
// file of another owner), nothing is waited for.
void wait_for_late_writers(int fd) {
  for (int waited_ms = 0; waited_ms < 1000; ++waited_ms) {
    if (fcntl(fd, F_SETLEASE, F_RDLCK) == 0) {
      fcntl(fd, F_SETLEASE, F_UNLCK);
      return;
    }
    if (errno != EAGAIN) return;
    usleep(1000);
  }
}

}  // namespace

file_identity identity_of(int fd) {
  file_identity id;
  struct stat st;
  if (fd < 0 || fstat(fd, &st) != 0) return id;
  id.exists = true;
  id.device = st.st_dev;
  id.inode = st.st_ino;
  id.size = static_cast<std::uint64_t>(st.st_size);
  id.mtime_ns = nanoseconds(st.st_mtim);
  id.ctime_ns = nanoseconds(st.st_ctim);
  return id;
}

change_guard::~change_guard() {
  if (old_fd_ >= 0) ::close(old_fd_);
}

bool change_guard::before(const std::string& target) {
  if (old_fd_ >= 0) ::close(old_fd_);
  old_fd_ = ::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  return identity_of(old_fd_) == read_;
}

bool change_guard::displaced_is_checked(const std::string& displaced) const {
  struct stat put_aside, checked;
  return old_fd_ >= 0 && fstat(old_fd_, &checked) == 0 &&
         lstat(displaced.c_str(), &put_aside) == 0 && put_aside.st_dev == checked.st_dev &&
         put_aside.st_ino == checked.st_ino;
}

void change_guard::watch_instead(int fd, const file_identity& written) {
  if (old_fd_ >= 0) ::close(old_fd_);
  old_fd_ = fd;
  read_ = written;
}

bool change_guard::after() {
  if (old_fd_ < 0) return false;
  wait_for_late_writers(old_fd_);
  // Its change time moved with the replacement itself; size and
  // modification time move only when it is written.
  const file_identity old = identity_of(old_fd_);
  const bool written = old.size != read_.size || old.mtime_ns != read_.mtime_ns;
  if (written && old.size > read_.size) {
    late_tail_.resize(old.size - read_.size);
    const ssize_t got =
        pread(old_fd_, late_tail_.data(), late_tail_.size(), static_cast<off_t>(read_.size));
    late_tail_.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  }
  ::close(old_fd_);
  old_fd_ = -1;
  return written;
}

}  // namespace os2::detail
