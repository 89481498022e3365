// Text files with CR LF line ends on disk.
#include "os2base/text_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <vector>

#include "change_guard.h"
#include "file_io.h"
#include "files_bbs_lease.h"
#include "link_trust.h"
#include "local_at.h"
#include "name_cache.h"
#include "open_watch.h"
#include "os2base/drives.h"
#include "path_resolution.h"
#include "sys_errors.h"

namespace os2 {

using detail::set_file_error;
using detail::set_file_error_from_errno;

namespace {
// Pending bytes are written out once a write() brings them to 65536 or more, so `pending` can pass
// this by the length of one text.
constexpr std::size_t buffer_limit = 1 << 16;
}

// The state of one writing. write() puts converted text in `pending`, and drain() moves it to
// out_fd(): the temporary in replace mode, the target itself otherwise. `failed` is final until
// the next open(), which starts with a new impl.
struct text_writer::impl {
  mode how = mode::replace;
  std::string path;          // Linux name of the target
  int fd = -1;               // append / truncate: the file itself
  int target_lock_fd = -1;   // replace: holds the sharing lock on the old file
  detail::temp_beside temp;  // replace: the file being written
  std::unique_ptr<detail::change_guard> guard;
  std::string pending;
  bool failed = false;
  APIRET error = NO_ERROR;  // the failure that ended the writing
  bool open = false;

  int out_fd() const { return how == mode::replace ? temp.fd() : fd; }

  // Reads errno, so it has to come straight after the call that failed. `error` keeps the first
  // failure even if others follow.
  bool fail() {
    set_file_error_from_errno();
    failed = true;
    if (error == NO_ERROR) error = last_file_error();
    return false;
  }

  bool drain() {
    if (failed) return false;
    if (pending.empty()) return true;
    // After a failure `pending` is kept, but `failed` bars another try, since part of it may have
    // been written and would be written twice.
    if (!detail::write_all(out_fd(), pending.data(), pending.size())) return fail();
    pending.clear();
    return true;
  }

  void close_fds() {
    if (fd >= 0) ::close(fd);
    if (target_lock_fd >= 0) ::close(target_lock_fd);
    fd = target_lock_fd = -1;
  }
};

text_writer::text_writer() : p_(std::make_unique<impl>()) {}
// Without a commit() the text is given up: in replace mode the target is not replaced, in the
// other modes what was drained stays in it and only `pending` is lost.
text_writer::~text_writer() { abandon(); }

bool text_writer::open(std::string_view dos_path, mode how, share sharing) {
  abandon();
  p_ = std::make_unique<impl>();
  p_->how = how;
  p_->path = detail::local_path(dos_path);
  if (p_->path.empty()) {
    set_file_error(ERROR_PATH_NOT_FOUND);
    return false;
  }
  if (how == mode::replace) {
    // The sharing lock guards the old file until it is replaced, and the
    // new one from the moment it takes the old one's place.
    detail::drain_open_watches();
    int old = detail::local_open(
        p_->path, O_RDONLY | detail::follow_flag(p_->path) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    detail::drain_open_watches();
    // When the old file cannot be opened, as when there is none, the writing goes on and only the
    // new file is locked.
    if (old >= 0) {
      p_->target_lock_fd = old;
      if (!detail::lock_for_sharing(old, sharing)) {
        set_file_error_from_errno();
        p_->close_fds();
        return false;
      }
    }
    if (!p_->temp.create(p_->path) || !detail::lock_for_sharing(p_->temp.fd(), sharing)) {
      // errno is used only when the temporary has a descriptor, as after a refused lock; without
      // one the file error stays as create() left it.
      if (p_->temp.fd() >= 0) set_file_error_from_errno();
      p_->temp.drop();
      p_->close_fds();
      return false;
    }
  } else {
    // Never waits in open: a FIFO without a reader fails at once.
    int flags = O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC |
                detail::follow_flag(p_->path) | (how == mode::append ? O_APPEND : 0);
    struct stat before;
    // Has to come before the open, which creates the file and would hide that it was missing.
    bool existed = detail::local_stat(p_->path, &before, 0) == 0;
    p_->fd = detail::local_open(p_->path, flags, 0666);
    if (p_->fd < 0) {
      detail::refused_link_as_denied();
      set_file_error_from_errno();
      return false;
    }
    // The flag was wanted for the open alone; left on, a write to a FIFO that is full would fail
    // and not wait.
    fcntl(p_->fd, F_SETFL, fcntl(p_->fd, F_GETFL) & ~O_NONBLOCK);
    if (!existed) detail::note_created(p_->path);
    // Truncate only once the lock is ours, so a reader never sees it cut.
    if (!detail::lock_for_sharing(p_->fd, sharing) ||
        (how == mode::truncate && ftruncate(p_->fd, 0) != 0)) {
      set_file_error_from_errno();
      p_->close_fds();
      return false;
    }
  }
  p_->open = true;
  return true;
}

bool text_writer::is_open() const { return p_->open; }

// Call it after open(), which replaces the impl and the guard with it. The guard is passed to the
// temporary, so it bears on replace mode.
void text_writer::only_if_unchanged(const file_identity& read) {
  p_->guard = std::make_unique<detail::change_guard>(read);
  p_->temp.guard_with(p_->guard.get());
}

bool text_writer::changed_meanwhile() const { return p_->temp.changed_meanwhile(); }

bool text_writer::held_open() const { return p_->temp.held_open(); }

std::string text_writer::late_appends() const {
  return p_->guard ? p_->guard->late_tail() : std::string();
}

// Each LF becomes CR LF, and a CR is copied as it is: "a\nb" goes out as a, CR, LF, b, but "a\r\n"
// as a, CR, CR, LF. Text should therefore come with bare LF ends. True may mean only that the text
// is buffered; a disk error can show up as late as commit().
bool text_writer::write(std::string_view text) {
  if (!p_->open) {
    set_file_error(ERROR_INVALID_HANDLE);
    return false;
  }
  if (p_->failed) return false;
  std::string& out = p_->pending;
  while (!text.empty()) {
    const std::size_t lf = text.find('\n');
    out.append(text.substr(0, lf));
    if (lf == std::string_view::npos) break;
    out.append("\r\n", 2);
    text.remove_prefix(lf + 1);
  }
  if (out.size() >= buffer_limit) return p_->drain();
  return true;
}

bool text_writer::printf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // The text is formatted twice, first to learn its length. That pass uses up its va_list, hence
  // the copy.
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n < 0) {
    va_end(args);
    p_->failed = true;
    set_file_error(ERROR_GEN_FAILURE);
    if (p_->error == NO_ERROR) p_->error = ERROR_GEN_FAILURE;
    return false;
  }
  // One more byte for the NUL, which is not written: "%d\n" with 42 gives n = 3, a buffer of 4,
  // and 4 bytes in the file once LF has become CR LF.
  std::vector<char> buf(static_cast<std::size_t>(n) + 1);
  std::vsnprintf(buf.data(), buf.size(), format, args);
  va_end(args);
  return write(std::string_view(buf.data(), static_cast<std::size_t>(n)));
}

// In replace mode this reaches the temporary only; the target shows nothing of it before commit().
bool text_writer::flush() {
  if (!p_->open) return false;
  return p_->drain();
}

file_identity text_writer::written_identity() const {
  if (!p_->open || p_->how != mode::replace || p_->temp.fd() < 0) return {};
  return detail::identity_of(p_->temp.fd());
}

// Ends the writing whatever the outcome; a further write() needs a new open(). If a write failed
// earlier, drain() returns false and the temporary is dropped, so a partly written file does not
// take the target's place.
bool text_writer::commit() {
  if (!p_->open) return false;
  bool ok = p_->drain();
  if (p_->how == mode::replace) {
    if (ok) ok = p_->temp.finish();
    else p_->temp.drop();
  } else if (p_->fd >= 0) {
    int fd = p_->fd;
    // Given up before the close so that close_fds() does not close the number again. The result of
    // close() counts, as a write error may be reported only there.
    p_->fd = -1;
    if (::close(fd) != 0 && ok) ok = p_->fail();
  }
  // Comes after finish(), so a lock descriptor still open on the old file lasts until the
  // replacement is done.
  p_->close_fds();
  p_->open = false;
  if (!ok) {
    p_->failed = true;
    if (p_->error == NO_ERROR) p_->error = last_file_error();
  }
  return ok;
}

// Does nothing once commit() has run, which lets the destructor and open() call it freely.
void text_writer::abandon() {
  if (!p_ || !p_->open) return;
  p_->temp.drop();
  p_->close_fds();
  p_->open = false;
}

bool text_writer::failed() const { return p_->failed; }

APIRET text_writer::error() const { return p_->error; }

// `buffer` holds bytes read from the file, of which those before `pos` are used up. fill() removes
// these and adds up to 64 KB, so offsets into the buffer do not outlive a call of it.
struct line_reader::impl {
  int fd = -1;
  std::unique_ptr<detail::writer_fence> fence;  // owns fd when set
  file_identity identity;
  std::string buffer;
  std::size_t pos = 0;
  bool eof = false;
  bool error = false;

  // Reads more into the buffer; false at the end or on an error.
  bool fill() {
    if (eof || error) return false;
    if (pos > 0) {
      buffer.erase(0, pos);
      pos = 0;
    }
    char chunk[1 << 16];
    for (;;) {
      ssize_t n = ::read(fd, chunk, sizeof chunk);
      if (n < 0) {
        if (errno == EINTR) continue;
        set_file_error_from_errno();
        error = true;
        return false;
      }
      if (n == 0) {
        eof = true;
        return false;
      }
      buffer.append(chunk, static_cast<std::size_t>(n));
      return true;
    }
  }
};

line_reader::line_reader() : p_(std::make_unique<impl>()) {}
line_reader::~line_reader() { close(); }

bool line_reader::open(std::string_view dos_path, share sharing) {
  close();
  p_ = std::make_unique<impl>();
  std::string path = detail::local_path(dos_path);
  if (path.empty()) {
    set_file_error(ERROR_PATH_NOT_FOUND);
    return false;
  }
  int fd = detail::open_regular(path, O_RDONLY);
  if (fd < 0) return false;
  if (!detail::lock_for_sharing(fd, sharing)) {
    set_file_error_from_errno();
    ::close(fd);
    return false;
  }
  p_->fd = fd;
  // Taken under the lock, as the state read_undisturbed() later compares with.
  p_->identity = detail::identity_of(fd);
  return true;
}

bool line_reader::open_unwritten(std::string_view dos_path,
                                 std::chrono::steady_clock::duration* waited) {
  close();
  p_ = std::make_unique<impl>();
  std::string path = to_linux(dos_path);
  if (path.empty()) {
    set_file_error(ERROR_PATH_NOT_FOUND);
    return false;
  }
  // The fence owns the descriptor, so the early returns below close it by dropping the fence.
  auto fence = std::make_unique<detail::writer_fence>(waited);
  if (!fence->raise(path)) return false;
  // Our own lock only once the BBS's writers are out: one that waits for
  // its flock is never held up by ours while we wait for it.
  if (!detail::lock_for_sharing(fence->fd(), share::deny_write)) {
    set_file_error_from_errno();
    return false;
  }
  p_->fd = fence->fd();
  p_->identity = detail::identity_of(p_->fd);
  p_->fence = std::move(fence);
  return true;
}

bool line_reader::is_open() const { return p_->fd >= 0; }

file_identity line_reader::identity() const { return p_->identity; }

// Meant to be asked after reading and before close(), since a closed reader gives false.
bool line_reader::read_undisturbed() const {
  if (p_->fd < 0 || (p_->fence && !p_->fence->undisturbed())) return false;
  return detail::identity_of(p_->fd) == p_->identity;
}

bool line_reader::next(std::string& line) { return next(line, std::string::npos); }

// Keeps at most `limit` bytes of the line but reads it to its end, so the next call starts on a
// new line. False means the end of the file or a read error; error() tells which.
bool line_reader::next(std::string& line, std::size_t limit) {
  line.clear();
  if (p_->fd < 0) return false;
  bool any = false;     // the line has at least one byte
  char last = '\0';     // its last byte, kept or not
  std::size_t whole = 0;
  for (;;) {
    std::string& buffer = p_->buffer;
    const std::size_t lf = buffer.find('\n', p_->pos);
    const std::size_t end = lf == std::string::npos ? buffer.size() : lf;
    if (end > p_->pos) {
      any = true;
      last = buffer[end - 1];
      whole += end - p_->pos;
      if (line.size() < limit) {
        line.append(buffer, p_->pos, std::min(end - p_->pos, limit - line.size()));
      }
    }
    if (lf != std::string::npos) {
      p_->pos = lf + 1;
      break;
    }
    // Everything buffered belongs to this line; fill() drops it.
    p_->pos = buffer.size();
    if (!p_->fill()) {
      // At the end of the file a last line without LF still counts if it has a byte; an empty rest
      // does not.
      if (p_->error || !any) return false;
      break;
    }
  }
  // The CR of a CR LF end is dropped where it was kept.
  if (last == '\r' && line.size() == whole) line.pop_back();
  return true;
}

bool line_reader::error() const { return p_->error; }

void line_reader::close() {
  if (!p_) return;
  // The fence closes the descriptor it owns; closing it here as well could hit a number already in
  // use again.
  if (p_->fence) {
    p_->fence.reset();
  } else if (p_->fd >= 0) {
    ::close(p_->fd);
  }
  p_->fd = -1;
}

void text_writer::only_if_unchanged(line_reader& reader) {
  only_if_unchanged(reader.identity());
  if (!reader.p_->fence) return;
  // The callback holds bare pointers to this writer and the reader's impl. Both must stay alive,
  // and the reader must not be opened anew, until the writing is over.
  line_reader::impl* const read = reader.p_.get();
  p_->guard->fenced_by(read->fence.get(), [this, read] {
    // The reader's descriptor is the fence's, closed with it.
    read->fd = -1;
    // Set to -1 below so that close_fds() does not close it a second time.
    if (p_->target_lock_fd >= 0) ::close(p_->target_lock_fd);
    p_->target_lock_fd = -1;
  });
}

}  // namespace os2
