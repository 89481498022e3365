#include "change_guard.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "files_bbs_lease.h"
#include "late_writers.h"
#include "local_at.h"
#include "open_watch.h"

namespace os2::detail {

namespace {

std::int64_t nanoseconds(const struct timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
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
  drain_open_watches();
  old_fd_ = local_open(target, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  drain_open_watches();
  // One that waits to write would write into what is replaced: it is let
  // in, and the file read again.
  if (fence_ && fence_->leased() && (!fence_->hold_through() || fence_->writer_came())) {
    return false;
  }
  return identity_of(old_fd_) == read_;
}

void change_guard::let_go_of_reads() {
  if (old_fd_ >= 0) ::close(old_fd_);
  old_fd_ = -1;
  if (let_go_of_reads_) let_go_of_reads_();
  if (fence_) fence_->let_go();
}

bool change_guard::displaced_is_checked(const std::string& displaced) const {
  struct stat put_aside, checked;
  return old_fd_ >= 0 && fstat(old_fd_, &checked) == 0 &&
         local_stat(displaced, &put_aside, AT_SYMLINK_NOFOLLOW) == 0 &&
         put_aside.st_dev == checked.st_dev && put_aside.st_ino == checked.st_ino;
}

void change_guard::watch_instead(int fd, const file_identity& written) {
  if (old_fd_ >= 0) ::close(old_fd_);
  old_fd_ = fd;
  read_ = written;
}

bool change_guard::after() {
  // A writer that waits for the lease resolved the old name before it was
  // put aside: it opens the put-aside file now.
  if (fence_) fence_->lower();
  if (old_fd_ < 0) return false;
  // No one can open the old file by its name any more: a writer of the BBS
  // that opened it before and waits for our lock gets it now and writes,
  // and its line is taken in. A lease granted at once shows that no other
  // process has it open for writing: then none waits for our locks, and
  // this process's descriptors need not be searched for them.
  if (!unwritten_now(old_fd_)) {
    let_go_of_locks_on(old_fd_);
    wait_for_writers_to_close(old_fd_, fence_ ? fence_->watch() : nullptr);
  }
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
