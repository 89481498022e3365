#include "tree/upload_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "file_io.h"
#include "name_cache.h"
#include "os2base/drives.h"
#include "os2base/files.h"
#include "sys_errors.h"
#include "tree/fs_identity.h"

namespace os2 {

namespace {

// A file of the work directory without a name: no tool, and no purge of
// the directory, reaches it. Made as the run itself, whoever's upload is
// copied into it.
int unnamed_file_in(int dir_fd) {
  const as_the_run_itself run_side;
  const int fd = ::openat(dir_fd, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR)) return fd;
  // A file system without unnamed files: a name that lives an instant in a
  // directory no one else may write.
  const std::string name = ".upload." + std::to_string(::getpid());
  const int named = ::openat(dir_fd, name.c_str(), O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (named >= 0) ::unlinkat(dir_fd, name.c_str(), 0);
  return named;
}

bool is_plain_name(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

upload_copy::~upload_copy() { drop(); }

void upload_copy::drop() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  mtime_ = 0;
}

upload_copy::taken upload_copy::take(std::string_view from, const held_work_dir& dir) {
  drop();
  const std::string source = to_linux(from);
  if (source.empty()) return taken::missing;
  // Without waiting, under the link rule, and only a regular file: a FIFO
  // put in the upload's place is refused here, never waited on.
  const int in = detail::open_regular(source, O_RDONLY);
  if (in < 0) {
    // Told by the entry itself: the open's error may have been overwritten
    // since by the layer's own watches.
    const bool denied = last_file_error() == ERROR_ACCESS_DENIED;
    struct stat entry {};
    if (::lstat(source.c_str(), &entry) != 0) return errno == ENOENT ? taken::missing : taken::failed;
    if (!S_ISREG(entry.st_mode)) return taken::not_regular;
    return denied ? taken::refused : taken::failed;
  }
  struct stat st {};
  const int out = dir.is_open() ? unnamed_file_in(dir.handle()) : -1;
  const bool copied = out >= 0 && ::fstat(in, &st) == 0 && S_ISREG(st.st_mode) && detail::copy_all(in, out);
  ::close(in);
  if (!copied) {
    if (out >= 0) ::close(out);
    detail::set_file_error_from_errno();
    return taken::failed;
  }
  fd_ = out;
  mtime_ = st.st_mtim.tv_sec;
  return taken::copied;
}

bool upload_copy::place(const held_work_dir& dir, const std::string& name) const {
  if (fd_ < 0 || !dir.is_open() || !is_plain_name(name)) return false;
  const as_the_run_itself run_side;
  const int out = ::openat(dir.handle(), name.c_str(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (out < 0) {
    detail::set_file_error_from_errno();
    return false;
  }
  const timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(mtime_), 0}};
  const bool ok = detail::copy_all(fd_, out, 0) && ::futimens(out, times) == 0;
  const bool closed = ::close(out) == 0;
  const std::string placed = dir.opened_path() + "/" + name;
  if (!ok || !closed) {
    detail::set_file_error_from_errno();
    ::unlinkat(dir.handle(), name.c_str(), 0);
    return false;
  }
  detail::note_created(placed);
  return true;
}

}  // namespace os2
