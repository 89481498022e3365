// Files and directories by DOS-form path.
#include "os2base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "directory_listing.h"
#include "file_io.h"
#include "link_trust.h"
#include "local_at.h"
#include "name_cache.h"
#include "os2base/dos_names.h"
#include "os2base/drives.h"
#include "path_resolution.h"
#include "sys_errors.h"
#include "tree/fs_identity.h"

namespace os2 {

using detail::set_file_error;
using detail::set_file_error_from_errno;

namespace {

// The path this process reaches a DOS path by (through a held directory
// where it lies below one), or "" with the error set for an unmapped drive.
std::string mapped(std::string_view dos_path) {
  std::string path = detail::local_path(dos_path);
  if (path.empty()) set_file_error(ERROR_PATH_NOT_FOUND);
  return path;
}

std::int64_t seconds(const struct timespec& t) { return static_cast<std::int64_t>(t.tv_sec); }

class fd_guard {
 public:
  explicit fd_guard(int fd) : fd_(fd) {}
  ~fd_guard() { if (fd_ >= 0) ::close(fd_); }
  fd_guard(const fd_guard&) = delete;
  fd_guard& operator=(const fd_guard&) = delete;
  int get() const { return fd_; }
  // Hands the descriptor on; the guard no longer closes it.
  int release() { int fd = fd_; fd_ = -1; return fd; }
 private:
  int fd_;
};

}  // namespace

file_status query_file_info(std::string_view dos_path) {
  file_status status;
  std::string path = mapped(dos_path);
  struct stat st;
  if (path.empty()) return status;
  if (detail::local_stat(path, &st, 0) != 0) {
    set_file_error_from_errno();
    return status;
  }
  status.exists = true;
  status.is_dir = S_ISDIR(st.st_mode);
  status.is_regular = S_ISREG(st.st_mode);
  status.size = status.is_dir ? 0 : static_cast<std::uint64_t>(st.st_size);
  status.mtime = seconds(st.st_mtim);
  return status;
}

bool still_as_read(std::string_view dos_path, const file_identity& read) {
  const std::string path = detail::local_path(dos_path);
  struct stat entry, st;
  if (path.empty() || detail::local_stat(path, &entry, AT_SYMLINK_NOFOLLOW) != 0) {
    // A path that leads nowhere now: through a link not followed, or to
    // nothing at all.
    return !read.exists && !path.empty() && errno == ENOENT;
  }
  if (!read.exists || (S_ISLNK(entry.st_mode) && !detail::may_follow(path))) return false;
  if (detail::local_stat(path, &st, 0) != 0 || !S_ISREG(st.st_mode)) return false;
  return st.st_dev == read.device && st.st_ino == read.inode;
}

bool set_file_time(std::string_view dos_path, std::int64_t mtime) {
  std::string path = mapped(dos_path);
  if (path.empty()) return false;
  struct timespec times[2];
  times[0].tv_sec = 0;
  times[0].tv_nsec = UTIME_OMIT;
  times[1].tv_sec = static_cast<time_t>(mtime);
  times[1].tv_nsec = 0;
  if (detail::local_utimens(path, times, 0) != 0) {
    set_file_error_from_errno();
    return false;
  }
  return true;
}

bool list_directory(std::string_view dos_dir, std::vector<dir_entry>& entries) {
  entries.clear();
  std::string path = mapped(dos_dir);
  if (path.empty()) return false;
  const detail::listed_entries read = detail::read_listing(path);
  if (read == nullptr) return false;
  entries = *read;
  return true;
}

bool is_directory(std::string_view dos_path) {
  file_status status = query_file_info(dos_path);
  return status.exists && status.is_dir;
}

bool same_file(std::string_view dos_a, std::string_view dos_b) {
  const std::string a = mapped(dos_a), b = mapped(dos_b);
  struct stat sa, sb;
  if (a.empty() || b.empty() || detail::local_stat(a, &sa, AT_SYMLINK_NOFOLLOW) != 0 ||
      detail::local_stat(b, &sb, AT_SYMLINK_NOFOLLOW) != 0) {
    return false;
  }
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

namespace {

// Whether writing a backup of the file `source` (owned by `owner`) into
// `existing` (the entry itself) would hand its content to a user who may
// not read it: `existing` is another user's than that owner's and root's,
// and the kernel refuses that user the reading of `source`. Only a process
// run as root can ask so; it is the one that may write others' files.
bool would_reach_another(const struct stat& existing, uid_t owner, const std::string& source) {
  if (geteuid() != 0 || existing.st_uid == owner || existing.st_uid == 0) return false;
  user_set user;
  user.add(existing.st_uid);
  const acting_as as(identity_for(user));
  return !as.ok() || detail::local_access(source, R_OK, AT_EACCESS) != 0;
}

// copy_file, or with `backup` copy_to_backup.
bool copy_into(std::string_view from, std::string_view to, durability how, bool backup) {
  std::string source = mapped(from);
  if (source.empty()) return false;
  fd_guard in(detail::open_regular(source, O_RDONLY));
  if (in.get() < 0) return false;
  if (!detail::lock_for_sharing(in.get(), share::deny_write)) {
    set_file_error_from_errno();
    return false;
  }
  struct stat st;
  if (fstat(in.get(), &st) != 0) {
    set_file_error_from_errno();
    return false;
  }
  std::string target = mapped(to);
  if (target.empty()) return false;
  // A file copied onto itself (another name, a link, the same directory
  // reached twice): the caller would take the copy for a second file and
  // may delete the source.
  struct stat existing;
  if (detail::local_stat(target, &existing, 0) == 0 && existing.st_dev == st.st_dev &&
      existing.st_ino == st.st_ino) {
    detail::set_file_error(ERROR_SHARING_VIOLATION);
    return false;
  }
  struct stat entry;
  const bool afresh = backup && detail::local_stat(target, &entry, AT_SYMLINK_NOFOLLOW) == 0 &&
                      would_reach_another(entry, st.st_uid, source);
  detail::temp_beside out;
  if (afresh ? !out.create_afresh(target, how, st) : !out.create(target, how, st.st_mode & 07777)) {
    return false;
  }
  if (!detail::copy_all(in.get(), out.fd())) {
    set_file_error_from_errno();
    return false;
  }
  struct timespec times[2] = {st.st_atim, st.st_mtim};
  if (futimens(out.fd(), times) != 0) {
    set_file_error_from_errno();
    return false;
  }
  return out.finish();
}

}  // namespace

bool copy_file(std::string_view from, std::string_view to, durability how) {
  return copy_into(from, to, how, false);
}

bool copy_to_backup(std::string_view from, std::string_view to, durability how) {
  return copy_into(from, to, how, true);
}

bool move_file(std::string_view from, std::string_view to) {
  std::string source = mapped(from);
  if (source.empty()) return false;
  std::string target = mapped(to);
  if (target.empty()) return false;
  if (target == source) {
    // Only the letter case changes: give the file the spelling asked for.
    std::string dir, name;
    detail::split_linux_path(target, dir, name);
    std::string_view wanted = to;
    auto sep = wanted.find_last_of("\\/:");
    if (sep != std::string_view::npos) wanted.remove_prefix(sep + 1);
    const std::string spelled = disk_name_to_create(wanted);
    if (spelled.empty() || spelled == name) return true;
    target = detail::join_linux_path(dir, spelled);
  }
  if (detail::local_rename(source, target) != 0) {
    set_file_error_from_errno();
    return false;
  }
  detail::note_removed(source);
  detail::note_created(target);
  return true;
}

bool delete_file(std::string_view dos_path) {
  std::string path = mapped(dos_path);
  if (path.empty()) return false;
  if (detail::local_unlink(path) != 0) {
    set_file_error_from_errno();
    return false;
  }
  detail::note_removed(path);
  return true;
}

bool make_dir(std::string_view dos_path) {
  std::string path = mapped(dos_path);
  if (path.empty()) return false;
  if (detail::local_mkdir(path, 0777) != 0) {
    set_file_error_from_errno();
    return false;
  }
  detail::note_created(path);
  return true;
}

bool remove_dir(std::string_view dos_path) {
  std::string path = mapped(dos_path);
  if (path.empty()) return false;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  if (detail::local_rmdir(path) != 0) {
    set_file_error_from_errno();
    return false;
  }
  detail::note_removed(path);
  return true;
}

bool read_file(std::string_view dos_path, std::string& bytes, share mode) {
  bytes.clear();
  std::string path = mapped(dos_path);
  if (path.empty()) return false;
  fd_guard fd(detail::open_regular(path, O_RDONLY));
  if (fd.get() < 0) return false;
  if (!detail::lock_for_sharing(fd.get(), mode) || !detail::read_all(fd.get(), bytes)) {
    set_file_error_from_errno();
    bytes.clear();
    return false;
  }
  return true;
}

std::FILE* open_read_stream(std::string_view dos_path, share mode) {
  std::string path = mapped(dos_path);
  if (path.empty()) return nullptr;
  fd_guard fd(detail::open_regular(path, O_RDONLY));
  if (fd.get() < 0) return nullptr;
  if (!detail::lock_for_sharing(fd.get(), mode)) {
    set_file_error_from_errno();
    return nullptr;
  }
  std::FILE* stream = fdopen(fd.get(), "rb");
  if (stream == nullptr) {
    set_file_error_from_errno();
    return nullptr;
  }
  fd.release();
  return stream;
}

bool write_file(std::string_view dos_path, std::string_view bytes, share mode) {
  std::string target = mapped(dos_path);
  if (target.empty()) return false;
  // The sharing lock guards the old file until it is replaced.
  fd_guard old(detail::local_open(
      target, O_RDONLY | detail::follow_flag(target) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (old.get() >= 0 && !detail::lock_for_sharing(old.get(), mode)) {
    set_file_error_from_errno();
    return false;
  }
  detail::temp_beside out;
  if (!out.create(target)) return false;
  if (!detail::write_all(out.fd(), bytes.data(), bytes.size())) {
    set_file_error_from_errno();
    return false;
  }
  return out.finish();
}

}  // namespace os2
