/*
 * Opens, locks, reads and writes regular files through plain descriptors. open_regular supplies a
 * descriptor that the caller then owns, and the other functions work on it without closing it. The
 * loops resume after EINTR and short transfers. Functions that return false leave the reason in
 * errno, while open_regular records the file error itself.
 */
#include "file_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>

#include "link_trust.h"
#include "local_at.h"
#include "name_cache.h"
#include "open_watch.h"
#include "sys_errors.h"

namespace os2::detail {

int open_regular(const std::string& linux_path, int flags) {
  drain_open_watches();
  // O_NONBLOCK lets the open of a FIFO return at once, so that the type check below can refuse it.
  int fd = local_open(linux_path, flags | follow_flag(linux_path) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  drain_open_watches();
  if (fd < 0) {
    refused_link_as_denied();
    set_file_error_from_errno();
    return -1;
  }
  struct stat st;
  const bool known = fstat(fd, &st) == 0;
  if (!known || !S_ISREG(st.st_mode)) {
    // A successful fstat sets no errno, so the refusal needs one. It is recorded before close,
    // which could change it.
    if (known) errno = EACCES;
    set_file_error_from_errno();
    ::close(fd);
    return -1;
  }
  // Regular files never block; later reads and writes behave as usual.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

// Shared locks coexist, so several deny_write holders may have the file at once, while
// deny_read_write excludes both kinds. deny_none takes no lock and so conflicts with nobody.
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
    // Without this a write that makes no progress would loop forever.
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    data += n;
    length -= static_cast<std::size_t>(n);
  }
  return true;
}

namespace {

constexpr std::size_t chunk_size = 1 << 16;

// A buffer for one chunk, left unset: it is read into before it is used.
std::unique_ptr<char[]> chunk() { return std::make_unique_for_overwrite<char[]>(chunk_size); }

}  // namespace

bool copy_all(int in, int out, off_t offset) {
  const auto buf = chunk();
  for (;;) {
    const ssize_t n = offset < 0 ? ::read(in, buf.get(), chunk_size)
                                 : ::pread(in, buf.get(), chunk_size, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    if (!write_all(out, buf.get(), static_cast<std::size_t>(n))) return false;
    // pread does not move the descriptor's offset, so the position is advanced here.
    if (offset >= 0) offset += n;
  }
}

void read_range(int fd, off_t from, off_t to, const std::function<void(const char*, std::size_t)>& take) {
  const auto buf = chunk();
  while (from < to) {
    // A range of 100000 bytes is handed on as 65536 and then 34464, if no read falls short.
    const std::size_t want = static_cast<std::size_t>(std::min<off_t>(to - from, static_cast<off_t>(chunk_size)));
    const ssize_t n = ::pread(fd, buf.get(), want, from);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    take(buf.get(), static_cast<std::size_t>(n));
    from += n;
  }
}

bool read_all(int fd, std::string& bytes) {
  const auto buf = chunk();
  for (;;) {
    ssize_t n = ::read(fd, buf.get(), chunk_size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return true;
    // Appends to what the caller's string already holds; after a failed read the part read so far
    // stays in it.
    bytes.append(buf.get(), static_cast<std::size_t>(n));
  }
}

mode_t new_file_mode() {
  // umask can only be read by setting it; do it once, before threads matter.
  static const mode_t mask = [] {
    mode_t m = umask(022);
    umask(m);
    return m;
  }();
  // A umask of 022 gives 0644.
  return 0666 & ~mask;
}

}  // namespace os2::detail
