// Replacing a file so that the BBS keeps it: see file_replacement.h.
#include "file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "change_guard.h"
#include "file_io.h"
#include "in_place_copy.h"
#include "local_at.h"
#include "name_cache.h"
#include "os2base/drives.h"
#include "path_resolution.h"
#include "sys_errors.h"
#include "temp_record.h"
#include "tree/fs_identity.h"

namespace os2::detail {

namespace {

constexpr int max_link_hops = 40;  // as the kernel allows

}  // namespace

std::function<void(const std::string&)> before_replacement_hook;
std::function<void(const std::string&)> after_exchange_hook;

namespace {

bool refuse(int err) {
  errno = err;
  set_file_error_from_errno();
  return false;
}

// Whether an existing `path` may be replaced, as opening it for writing
// would decide; also true for a file that is not there.
bool may_replace(const std::string& path) {
  struct stat st;
  if (local_stat(path, &st, 0) != 0) return errno == ENOENT ? true : refuse(errno);
  if (!S_ISREG(st.st_mode)) return refuse(EACCES);
  // Root may write anything; a file without any write bit is read-only all
  // the same, as the read-only attribute was.
  if ((st.st_mode & 0222) == 0) return refuse(EACCES);
  // Worked as the users who steer the place, replacing the name is theirs
  // to do when they may write the directory: the kernel judges that when
  // the temporary is made and renamed (or the file written in place).
  if (acting_for_others()) return true;
  if (local_access(path, W_OK, AT_EACCESS) != 0 && errno != ETXTBSY) {
    return refuse(errno);
  }
  return true;
}

bool sync_directory_of(const std::string& path) {
  std::string dir, name;
  split_linux_path(path, dir, name);
  int fd = local_open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = fsync(fd) == 0;
  close(fd);
  return ok;
}

}  // namespace

std::string twin_path(const std::string& target, std::string_view suffix) {
  std::string dir, name;
  split_linux_path(target, dir, name);
  return join_linux_path(dir, "." + name + "." + std::string(suffix));
}

bool has_twin_name(std::string_view name, std::string_view target_name) {
  const std::size_t length = target_name.size();
  if (length == 0 || name.size() != length + 2 + twin_suffix_length || name[0] != '.' ||
      name[length + 1] != '.') {
    return false;
  }
  const std::string folded = fold_case(std::string(name));
  if (folded.compare(1, length, fold_case(std::string(target_name))) != 0) return false;
  for (char c : folded.substr(length + 2)) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

bool follow_links(const std::string& path, std::string& final_path) {
  std::string current = path;
  for (int hop = 0; hop < max_link_hops; ++hop) {
    struct stat st;
    if (local_stat(current, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(st.st_mode)) {
      final_path = current;
      return true;
    }
    if (!may_follow(current)) return refuse(EACCES);
    std::vector<char> buf(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
    ssize_t n;
    while ((n = local_readlink(current, buf.data(), buf.size())) >= 0 &&
           static_cast<std::size_t>(n) == buf.size()) {
      buf.resize(buf.size() * 2);
    }
    if (n <= 0) return refuse(n == 0 ? ENOENT : errno);
    std::string link(buf.data(), static_cast<std::size_t>(n));
    if (link[0] == '/') {
      current = link;
    } else {
      std::string dir, name;
      split_linux_path(current, dir, name);
      current = join_linux_path(dir, link);
    }
  }
  return refuse(ELOOP);
}

temp_beside::~temp_beside() { drop(); }

bool temp_beside::create(const std::string& target, durability how, mode_t mode_if_new) {
  drop();
  how_ = how;
  changed_ = false;
  in_use_ = false;
  in_place_only_ = false;
  afresh_ = false;
  mode_if_new_ = mode_if_new;
  if (!follow_links(target, target_) || !may_replace(target_)) return false;
  fd_ = make_recorded_twin(target_, false, temp_);
  if (fd_ >= 0 || (errno != EACCES && errno != EPERM)) return fd_ >= 0;
  // A directory we may not write into, with a file in it we may write: the
  // new content is made beside the record and written in place.
  struct stat st;
  const std::string record_dir = record_directory();
  if (record_dir.empty() || local_stat(target_, &st, 0) != 0 || !S_ISREG(st.st_mode)) {
    return refuse(EACCES);
  }
  std::string dir, name;
  split_linux_path(target_, dir, name);
  {
    // Beside the record is the run's own place, whoever's file it writes.
    const as_the_run_itself run_side;
    fd_ = make_recorded_twin(join_linux_path(record_dir, name), false, temp_);
  }
  in_place_only_ = fd_ >= 0;
  return fd_ >= 0;
}

bool temp_beside::create_afresh(const std::string& target, durability how, const struct stat& like) {
  drop();
  how_ = how;
  changed_ = false;
  in_use_ = false;
  in_place_only_ = false;
  afresh_ = true;
  like_uid_ = like.st_uid;
  like_gid_ = like.st_gid;
  mode_if_new_ = like.st_mode & 07777;
  target_ = target;
  fd_ = make_recorded_twin(target_, false, temp_);
  return fd_ >= 0;
}

bool temp_beside::adopt(const std::string& finished, const std::string& target,
                        durability how) {
  drop();
  how_ = how;
  changed_ = false;
  in_use_ = false;
  in_place_only_ = false;
  afresh_ = false;
  if (!follow_links(target, target_) || !may_replace(target_)) return false;
  fd_ = open_regular(finished, O_RDWR);
  if (fd_ < 0) return false;
  temp_ = finished;
  struct stat st;
  mode_if_new_ = fstat(fd_, &st) == 0 ? (st.st_mode & 07777) : 0;
  return true;
}

bool temp_beside::finish() {
  if (fd_ < 0) {
    set_file_error(ERROR_INVALID_HANDLE);
    return false;
  }
  if (afresh_) return finish_afresh();
  struct stat old;
  const bool exists = local_stat(target_, &old, 0) == 0;
  if (exists && !S_ISREG(old.st_mode)) {
    refuse(EACCES);
    drop();
    return false;
  }
  if (exists && (old.st_nlink > 1 || in_place_only_)) return copy_into_place();

  // The new file takes the old one's owner, group and mode. Giving a file
  // away needs root; without it the old file keeps them, its content
  // replaced in place.
  struct stat mine;
  bool ok = fstat(fd_, &mine) == 0;
  const mode_t mode = exists ? (old.st_mode & 07777) : (mode_if_new_ ? mode_if_new_ : new_file_mode());
  bool given = true;
  {
    // Giving the file away is the run's own doing, whoever's place it
    // works: the descriptor names no path.
    const as_the_run_itself run_side;
    if (ok && exists && (mine.st_uid != old.st_uid || mine.st_gid != old.st_gid)) {
      given = fchown(fd_, old.st_uid, old.st_gid) == 0;
    }
    // After fchown, which clears the set-id bits.
    ok = ok && given && fchmod(fd_, mode) == 0;
  }
  if (!given) return copy_into_place();
  if (!ok) {
    set_file_error_from_errno();
    drop();
    return false;
  }
  return rename_into_place();
}

bool temp_beside::finish_afresh() {
  bool ok = true;
  {
    const as_the_run_itself run_side;
    // Without the right to give files away, the new file stays our own.
    if (fchown(fd_, like_uid_, like_gid_) != 0 && errno != EPERM) ok = false;
    ok = ok && fchmod(fd_, mode_if_new_) == 0;
  }
  if (!ok) {
    set_file_error_from_errno();
    drop();
    return false;
  }
  return rename_into_place();
}

bool temp_beside::rename_into_place() {
  bool ok = how_ == durability::unsynced || fsync(fd_) == 0;
  if (!ok) set_file_error_from_errno();
  const file_identity written = identity_of(fd_);
  int fd = fd_;
  fd_ = -1;
  if (close(fd) != 0 && ok) {
    set_file_error_from_errno();
    ok = false;
  }
  // Checked last, so that the time in which another program's write could
  // still be missed is as short as a rename; what it appends to the old
  // file even then is carried over below, and a file it puts in place in
  // that time is found by put_in_place.
  if (ok && guard_ && !guard_->before(target_)) {
    changed_ = true;
    set_file_error(ERROR_SHARING_VIOLATION);
    ok = false;
  }
  if (ok) ok = put_in_place(written);
  if (!ok) {
    drop();
    return false;
  }
  note_removed(temp_);
  note_created(target_);
  record_gone(temp_);
  temp_.clear();
  if (guard_ && guard_->after()) changed_ = true;
  return true;
}

bool temp_beside::plain_rename() {
  if (local_rename(temp_, target_) == 0) return true;
  set_file_error_from_errno();
  return false;
}

bool temp_beside::changed_in_between() {
  changed_ = true;
  set_file_error(ERROR_SHARING_VIOLATION);
  return false;
}

bool temp_beside::put_in_place(const file_identity& written) {
  if (before_replacement_hook) before_replacement_hook(target_);
  if (!guard_) return plain_rename();
  // Where the file system can't rename so, a plain rename leaves the
  // moment between the check and the rename open.
  const auto unsupported = [] { return errno == EINVAL || errno == ENOSYS; };
  if (!guard_->expects_file()) {
    if (local_rename(temp_, target_, RENAME_NOREPLACE) == 0) {
      return true;
    }
    if (errno == EEXIST) return changed_in_between();
    if (!unsupported()) {
      set_file_error_from_errno();
      return false;
    }
    return plain_rename();
  }
  // The two names are exchanged, so that what the rename put aside can be
  // looked at: the checked file, or one another program renamed into place
  // after the check. A kill before the put-aside file is removed leaves it
  // under our temporary's name: the record says so, never to be adopted.
  const file_identity checked = guard_->checked();
  record_exchange(temp_, checked.device, checked.inode);
  if (local_rename(temp_, target_, RENAME_EXCHANGE) != 0) {
    if (errno == ENOENT) return changed_in_between();  // removed after the check
    if (!unsupported()) {
      set_file_error_from_errno();
      return false;
    }
    return plain_rename();
  }
  if (after_exchange_hook) after_exchange_hook(temp_);
  if (guard_->displaced_is_checked(temp_)) {
    // The old file; the guard holds it open for after().
    local_unlink(temp_);
    return true;
  }
  // The other program's file goes back in place. Ours stood there for a
  // moment: what was appended to it then is kept as the old file's late
  // lines are, and drop() removes it.
  if (local_rename(temp_, target_, RENAME_EXCHANGE) != 0) {
    // Never removed: under our temporary's name lies the other's file.
    temp_.clear();
    return changed_in_between();
  }
  guard_->watch_instead(local_open(temp_, O_RDONLY | O_CLOEXEC | O_NONBLOCK), written);
  guard_->after();
  return changed_in_between();
}

bool temp_beside::copy_into_place() {
  const bool synced = how_ == durability::synced;
  if (synced && fsync(fd_) != 0) {
    set_file_error_from_errno();
    drop();
    return false;
  }
  if (synced) sync_directory_of(temp_);
  // From the start of the copy on the temporary holds the whole new
  // content, and the record says so to a later run, with where the copy
  // started from. Written in place, the file has no old copy to look at
  // afterwards: it is checked only before, once the BBS's writers that had
  // it open are done.
  const copy_outcome outcome =
      copy_content(fd_, target_, how_, [this](const in_place_start& start) {
        if (guard_ && !guard_->before(target_)) {
          changed_ = true;
          set_file_error(ERROR_SHARING_VIOLATION);
          return false;
        }
        return record_complete(temp_, fd_, target_, start);
      }, guard_);
  if (outcome == copy_outcome::written_meanwhile) changed_ = true;
  if (outcome == copy_outcome::in_use) in_use_ = true;
  // The target is mixed: the complete content stays, recorded, for the
  // record's end or a later run to copy in.
  if (outcome == copy_outcome::broken) temp_.clear();
  drop();
  return outcome == copy_outcome::done;
}

void temp_beside::drop() {
  if (fd_ >= 0) {
    close(fd_);
    fd_ = -1;
  }
  if (!temp_.empty()) {
    local_unlink(temp_);
    note_removed(temp_);
    record_gone(temp_);
    temp_.clear();
  }
}

}  // namespace os2::detail

namespace os2 {

bool replace_file(std::string_view finished, std::string_view target) {
  const std::string from = detail::local_path(finished);
  const std::string to = detail::local_path(target);
  if (from.empty() || to.empty()) {
    detail::set_file_error(ERROR_PATH_NOT_FOUND);
    return false;
  }
  detail::temp_beside out;
  if (out.adopt(from, to) && out.finish()) return true;
  const APIRET error = last_file_error();
  if (detail::local_unlink(from) == 0) detail::note_removed(from);
  detail::set_file_error(error);
  return false;
}

}  // namespace os2
