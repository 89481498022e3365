// Copying content into a file in place: see in_place_copy.h.
#include "in_place_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "late_writers.h"
#include "open_watch.h"
#include "sys_errors.h"

namespace os2::detail {

namespace {

constexpr std::size_t chunk = 1 << 16;

// FNV-1a over the bytes [from, to) of the open file `fd`.
std::uint64_t hash_of(int fd, std::uint64_t from, std::uint64_t to) {
  std::uint64_t hash = 14695981039346656037ull;
  std::vector<char> buf(chunk);
  while (from < to) {
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(buf.size(), to - from));
    const ssize_t n = pread(fd, buf.data(), want, static_cast<off_t>(from));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    for (ssize_t i = 0; i < n; ++i) {
      hash ^= static_cast<unsigned char>(buf[static_cast<std::size_t>(i)]);
      hash *= 1099511628211ull;
    }
    from += static_cast<std::uint64_t>(n);
  }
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

copy_outcome copy_content(int from, const std::string& target, durability how,
                          const std::function<bool(const in_place_start&)>& starting) {
  struct stat in;
  if (fstat(from, &in) != 0) {
    set_file_error_from_errno();
    return copy_outcome::untouched;
  }
  drain_open_watches();
  const int look = open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  if (look < 0) {
    set_file_error_from_errno();
    return copy_outcome::untouched;
  }
  // A writer of the BBS that holds the file open may have sought to its end
  // already: it is given the moment it needs to write and close, so that
  // its write lands before the file takes its new length.
  wait_for_writers_to_close(look);
  drain_open_watches();
  const int out = open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  drain_open_watches();
  struct stat st;
  if (out < 0 || fstat(out, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (out >= 0) {
      close(out);
      errno = EACCES;
    }
    set_file_error_from_errno();
    close(look);
    return copy_outcome::untouched;
  }
  const auto give_up = [&](copy_outcome outcome) {
    close(out);
    close(look);
    return outcome;
  };
  in_place_start start;
  start.old_size = static_cast<std::uint64_t>(st.st_size);
  start.new_size = static_cast<std::uint64_t>(in.st_size);
  if (start.new_size < start.old_size) start.cut_hash = hash_of(look, start.new_size, start.old_size);
  if (starting && !starting(start)) return give_up(copy_outcome::untouched);
  // Claim the space first, so that a full disk stops us before the target
  // is changed (where the file system can tell); after the start was
  // looked at, since claiming moves the file's times.
  if (in.st_size > 0 && fallocate(out, FALLOC_FL_KEEP_SIZE, 0, in.st_size) != 0 &&
      (errno == ENOSPC || errno == EDQUOT || errno == EFBIG)) {
    set_file_error_from_errno();
    return give_up(copy_outcome::untouched);
  }

  // A writer seen opening the file while the start was noted (the record
  // is made durable then) may have sought to the old end: it is let write
  // and close, and its line found below. (The owner took a lease before:
  // none can be taken while we have the file open for writing.)
  if (geteuid() != 0 && st.st_uid != geteuid()) wait_for_others_to_close(look, writer_wait_ms);
  // Appended to while the start was noted: the new length would cut that
  // off or the copy write over it.
  struct stat now;
  if (fstat(out, &now) != 0 || now.st_size != st.st_size) {
    set_file_error(ERROR_SHARING_VIOLATION);
    return give_up(copy_outcome::written_meanwhile);
  }
  bool ok = ftruncate(out, in.st_size) == 0;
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
  // The content's own time, as a rename would have brought it (copy_file
  // gives its copies the original's time). Only the owner may set a time:
  // written by another user of its group, the file keeps the time of the
  // write.
  struct timespec times[2] = {in.st_atim, in.st_mtim};
  ok = ok && (futimens(out, times) == 0 || errno == EPERM);
  ok = ok && (how == durability::unsynced || fsync(out) == 0);
  if (!ok) set_file_error_from_errno();
  close(look);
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
