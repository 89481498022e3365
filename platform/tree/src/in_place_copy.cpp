// Copying content into a file in place: see in_place_copy.h.
#include "in_place_copy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <vector>

#include "change_guard.h"
#include "file_io.h"
#include "files_bbs_lease.h"
#include "late_writers.h"
#include "local_at.h"
#include "open_watch.h"
#include "watched_cut.h"
#include "sys_errors.h"

namespace os2::detail {

namespace {

constexpr std::size_t chunk = 1 << 16;

// FNV-1a over the bytes [from, to) of the open file `fd`.
std::uint64_t hash_of(int fd, std::uint64_t from, std::uint64_t to) {
  std::uint64_t hash = 14695981039346656037ull;
  read_range(fd, static_cast<off_t>(from), static_cast<off_t>(to), [&hash](const char* data, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      hash ^= static_cast<unsigned char>(data[i]);
      hash *= 1099511628211ull;
    }
  });
  return hash;
}

// Whether every byte of the target in [from, to) is a NUL or the byte of
// the content at the same place: the new length was given and the copy
// had not yet (or had) written there.
bool holds_only_new_or_nothing(int target, int content, std::uint64_t from, std::uint64_t to) {
  std::vector<char> have(chunk), want(chunk);
  while (from < to) {
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(chunk, to - from));
    if (pread(target, have.data(), n, static_cast<off_t>(from)) != static_cast<ssize_t>(n) ||
        pread(content, want.data(), n, static_cast<off_t>(from)) != static_cast<ssize_t>(n)) {
      return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
      if (have[i] != '\0' && have[i] != want[i]) return false;
    }
    from += n;
  }
  return true;
}

// Opens `target` for writing once no other descriptor of any process has
// it open, with a write lease that keeps every other open waiting until it
// is given back; waits until `until` at most. -1 with errno EAGAIN when
// others kept it open, or the open's error.
int open_alone(const std::string& target, std::chrono::steady_clock::time_point until) {
  for (;;) {
    const int out = local_open(target, O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (out < 0 && errno != EWOULDBLOCK) {
      set_file_error_from_errno();
      return -1;
    }
    if (out >= 0) {
      if (take_write_lease(out)) return out;
      close(out);
    }
    if (std::chrono::steady_clock::now() >= until) {
      errno = EAGAIN;
      return -1;
    }
    usleep(2000);
  }
}

bool write_at(int fd, const char* data, std::size_t length, off_t at) {
  while (length > 0) {
    const ssize_t w = pwrite(fd, data, length, at);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      if (w == 0) errno = ENOSPC;
      return false;
    }
    data += w;
    length -= static_cast<std::size_t>(w);
    at += w;
  }
  return true;
}

}  // namespace

std::function<void(const std::string&)> before_cut_hook;

copy_outcome copy_content(int from, const std::string& target, durability how,
                          const std::function<bool(const in_place_start&)>& starting,
                          change_guard* guard) {
  struct stat in;
  if (fstat(from, &in) != 0) {
    set_file_error_from_errno();
    return copy_outcome::untouched;
  }
  writer_fence* const fence = guard ? guard->fence() : nullptr;
  const bool leased = fence && fence->leased();
  drain_open_watches();
  int look = local_open(target, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  drain_open_watches();
  if (look < 0) {
    set_file_error_from_errno();
    return copy_outcome::untouched;
  }
  const auto refuse = [&](copy_outcome outcome) {
    if (look >= 0) close(look);
    set_file_error(ERROR_SHARING_VIOLATION);
    return outcome;
  };
  if (leased) {
    // From now on a writer's open waits. One that came since the reading
    // may have written; one that waits would write at an end it sought
    // before the new length.
    if (!fence->hold_through() || fence->writer_came()) {
      return refuse(copy_outcome::written_meanwhile);
    }
  } else {
    // A writer of the BBS that holds the file open may have sought to its
    // end already: it is given the moment it needs to write and close (our
    // locks let go, so that one waiting for its flock gets it), so that
    // its write lands before the file takes its new length. One that holds
    // it longer keeps it in use.
    let_go_of_locks_on(look);
    if (!(fence ? fence->wait_for_writers(look) : wait_for_writers_to_close(look))) {
      return refuse(copy_outcome::in_use);
    }
  }
  struct stat st;
  const bool known = fstat(look, &st) == 0;
  if (!known || !S_ISREG(st.st_mode)) {
    if (known) errno = EACCES;
    set_file_error_from_errno();
    close(look);
    return copy_outcome::untouched;
  }
  in_place_start start;
  start.old_size = static_cast<std::uint64_t>(st.st_size);
  start.new_size = static_cast<std::uint64_t>(in.st_size);
  if (start.new_size < start.old_size) start.cut_hash = hash_of(look, start.new_size, start.old_size);
  // Behind the lease, no writer can open the file while the start is
  // noted (the record is made durable then).
  if (starting && !starting(start)) {
    close(look);
    return copy_outcome::untouched;
  }
  int out = -1;
  if (leased) {
    // A write lease, granted only while no one else has the file open,
    // keeps every other open waiting until the copy is done. Our own
    // opens of it would break it, so they end first, and with them the
    // read lease: a writer that gets in meanwhile is waited for, and what
    // it wrote found below.
    close(look);
    look = -1;
    guard->let_go_of_reads();
    int why = 0;
    fence->within_wait([&](std::chrono::steady_clock::time_point until) {
      out = open_alone(target, until);
      why = errno;
      return out >= 0;
    });
    if (out < 0) {
      return why == EAGAIN || why == EWOULDBLOCK ? refuse(copy_outcome::in_use)
                                                 : copy_outcome::untouched;
    }
  } else {
    drain_open_watches();
    out = local_open(target, O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    drain_open_watches();
    if (out < 0) {
      set_file_error_from_errno();
      close(look);
      return copy_outcome::untouched;
    }
  }
  const auto give_up = [&](copy_outcome outcome) {
    if (leased) give_back_lease(out);
    close(out);
    if (look >= 0) close(look);
    return outcome;
  };
  struct stat opened;
  if (fstat(out, &opened) != 0 || opened.st_dev != st.st_dev || opened.st_ino != st.st_ino) {
    set_file_error(ERROR_SHARING_VIOLATION);
    return give_up(copy_outcome::written_meanwhile);
  }
  if (opened.st_size != st.st_size || opened.st_mtim.tv_sec != st.st_mtim.tv_sec ||
      opened.st_mtim.tv_nsec != st.st_mtim.tv_nsec) {
    set_file_error(ERROR_SHARING_VIOLATION);
    return give_up(copy_outcome::written_meanwhile);
  }
  // Claim the space first, so that a full disk stops us before the target
  // is changed (where the file system can tell); after the start was
  // looked at, since claiming moves the file's times.
  if (in.st_size > 0 && fallocate(out, FALLOC_FL_KEEP_SIZE, 0, in.st_size) != 0 &&
      (errno == ENOSPC || errno == EDQUOT || errno == EFBIG)) {
    set_file_error_from_errno();
    return give_up(copy_outcome::untouched);
  }

  if (before_cut_hook) before_cut_hook(target);
  // Without a lease: a writer seen opening the file while the start was
  // noted may have sought to the old end: it is let write and close; one
  // that holds it on keeps it in use.
  if (!leased && fence && fence->watch() && !fence->wait_for_writers(look)) {
    set_file_error(ERROR_SHARING_VIOLATION);
    return give_up(copy_outcome::in_use);
  }
  // Without a lease: a writer of the BBS that takes its flock before it
  // writes, and opens from now on, waits for the lock until the copy is
  // done (closing the target gives it back). One that got the lock first
  // is writing.
  if (!leased && flock(out, LOCK_EX | LOCK_NB) != 0) {
    set_file_error(ERROR_SHARING_VIOLATION);
    return give_up(copy_outcome::written_meanwhile);
  }
  // Appended to while the start was noted: the new length would cut that
  // off or the copy write over it.
  struct stat now;
  if (fstat(out, &now) != 0 || now.st_size != st.st_size) {
    set_file_error(ERROR_SHARING_VIOLATION);
    return give_up(copy_outcome::written_meanwhile);
  }
  // What a writer that opened just as the length changed wrote goes
  // behind the content (never under a lease: no one opens meanwhile).
  std::string foreign;
  bool ok = leased || !fence
                ? ftruncate(out, in.st_size) == 0
                : set_length_watched(out, look, st.st_size, in.st_size, fence->watch(),
                                     [&] { return fence->wait_for_writers(look); }, foreign);
  std::vector<char> buf(chunk);
  for (off_t at = 0; ok && at < in.st_size;) {
    const ssize_t n = pread(from, buf.data(), buf.size(), at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;  // shorter than it was a moment ago
      ok = false;
      break;
    }
    ok = write_at(out, buf.data(), static_cast<std::size_t>(n), at);
    at += n;
  }
  ok = ok && write_at(out, foreign.data(), foreign.size(), in.st_size);
  // The content's own time, as a rename would have brought it (copy_file
  // gives its copies the original's time). Only the owner may set a time:
  // written by another user of its group, the file keeps the time of the
  // write.
  struct timespec times[2] = {in.st_atim, in.st_mtim};
  ok = ok && (futimens(out, times) == 0 || errno == EPERM);
  ok = ok && (how == durability::unsynced || fsync(out) == 0);
  if (!ok) set_file_error_from_errno();
  if (look >= 0) close(look);
  if (leased) give_back_lease(out);
  if (close(out) != 0 && ok) {
    set_file_error_from_errno();
    ok = false;
  }
  return ok ? copy_outcome::done : copy_outcome::broken;
}

std::uint64_t appended_from(int target, int content, const in_place_start& start,
                            std::uint64_t size) {
  const std::uint64_t old_size = start.old_size, new_size = start.new_size;
  if (new_size < old_size) {
    // The old bytes past the new length still there: not cut yet.
    const bool cut = size < old_size || hash_of(target, new_size, old_size) != start.cut_hash;
    return cut ? new_size : old_size;
  }
  if (new_size > old_size) {
    const bool grown = size >= new_size && holds_only_new_or_nothing(target, content, old_size, new_size);
    return grown ? new_size : old_size;
  }
  return new_size;
}

}  // namespace os2::detail
