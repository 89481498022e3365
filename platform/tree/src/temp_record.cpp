// The record of temporaries in flight (see tree/temp_record.h): its lines,
// written one per change and read back when a record is opened. What a
// record names is put right in temp_record_cleanup.cpp.
//
// The record file is appended to, one line per change, so that a kill
// leaves at worst one cut line at its end, which is ignored:
//   <op> <kind> <device> <inode> <target device> <target inode> <n>:<path> <n>:<target>
// op: P planned (written before the temporary is made), M made (its
// identity), C complete (its content is being copied into the target, whose
// identity is given; the line ends with where the copy starts from: the
// old and new lengths and the hash of what the new length cuts off), X
// exchanged (its name is about to be exchanged with its target's, whose
// identity is given: that file then lies under the temporary's name), G
// gone. kind: f file, d directory, c complete content.
// Paths are Linux paths of any bytes, each preceded by its length.
#include "tree/temp_record.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <map>

#include "file_io.h"
#include "file_replacement.h"
#include "held_registry.h"
#include "local_at.h"
#include "name_cache.h"
#include "os2base/drives.h"
#include "path_resolution.h"
#include "random_letters.h"
#include "sys_errors.h"
#include "temp_record.h"
#include "temp_record_cleanup.h"
#include "temp_record_entry.h"

namespace os2::detail {

namespace {

struct record {
  int fd = -1;
  std::string path;
  std::map<std::string, twin> in_flight;  // by Linux path
  std::size_t length = 0;                 // bytes in the file
};

// A record with nothing in flight starts afresh once it is this long: the
// lines cost less than cutting the file after every replacement.
constexpr std::size_t restart_length = 64 * 1024;

bool cut_record(record& r) {
  if (ftruncate(r.fd, 0) != 0) return false;
  r.length = 0;
  return true;
}

record& the_record() {
  static record r;
  return r;
}

std::string name_of(const std::string& path) {
  std::string dir, name;
  split_linux_path(path, dir, name);
  return name;
}

std::string line_of(char op, const std::string& path, const twin& t) {
  std::string line(1, op);
  line += ' ';
  line += static_cast<char>(t.kind);
  for (std::uint64_t n : {t.device, t.inode, t.target_device, t.target_inode}) {
    line += ' ' + std::to_string(n);
  }
  line += ' ' + std::to_string(path.size()) + ':' + path;
  line += ' ' + std::to_string(t.target.size()) + ':' + t.target;
  if (t.kind == twin_kind::complete && t.started) {
    for (std::uint64_t n : {t.start.old_size, t.start.new_size, t.start.cut_hash}) {
      line += ' ' + std::to_string(n);
    }
  }
  return line + '\n';
}

// Reads one line of the record at `at`; false at the end or at a cut or
// garbled line.
class record_reader {
 public:
  explicit record_reader(const std::string& text) : text_(text) {}

  bool next(char& op, std::string& path, twin& t) {
    if (at_ + 4 > text_.size()) return false;
    op = text_[at_];
    const char kind = text_[at_ + 2];
    if (text_[at_ + 1] != ' ' || text_[at_ + 3] != ' ') return false;
    if (kind != 'f' && kind != 'd' && kind != 'c') return false;
    t = twin{};
    t.kind = static_cast<twin_kind>(kind);
    at_ += 4;
    if (!number(t.device, ' ') || !number(t.inode, ' ') || !number(t.target_device, ' ') ||
        !number(t.target_inode, ' ') || !counted(path, ' ') || !counted(t.target)) {
      return false;
    }
    if (text_[at_ - 1] == ' ') {
      if (t.kind != twin_kind::complete || !number(t.start.old_size, ' ') ||
          !number(t.start.new_size, ' ') || !number(t.start.cut_hash, '\n')) {
        return false;
      }
      t.started = true;
    }
    t.made = op != 'P';
    t.name = name_of(path);
    return true;
  }

 private:
  bool number(std::uint64_t& n, char end) {
    n = 0;
    const std::size_t from = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
      n = n * 10 + static_cast<std::uint64_t>(text_[at_++] - '0');
    }
    return at_ > from && at_ < text_.size() && text_[at_++] == end;
  }
  bool counted(std::string& out, char end) { return counted(out) && text_[at_ - 1] == end; }
  // Ended by a blank or the line end.
  bool counted(std::string& out) {
    std::uint64_t length = 0;
    if (!number(length, ':') || length > text_.size() - at_) return false;
    out = text_.substr(at_, static_cast<std::size_t>(length));
    at_ += static_cast<std::size_t>(length);
    if (at_ >= text_.size() || (text_[at_] != ' ' && text_[at_] != '\n')) return false;
    ++at_;
    return true;
  }

  const std::string& text_;
  std::size_t at_ = 0;
};

std::map<std::string, twin> replay(const std::string& text) {
  std::map<std::string, twin> in_flight;
  record_reader lines(text);
  char op = 0;
  std::string path;
  twin t;
  while (lines.next(op, path, t)) {
    if (op == 'G') in_flight.erase(path);
    else in_flight[path] = t;
  }
  return in_flight;
}

bool append(char op, const std::string& path, const twin& t) {
  record& r = the_record();
  const std::string line = line_of(op, path, t);
  if (!write_all(r.fd, line.data(), line.size())) return false;
  r.length += line.size();
  return true;
}

// Paths are recorded by name: a later run, or this one after the
// directory is let go, has no descriptor of the directory held.
void note(char op, const std::string& path, const twin& t) {
  record& r = the_record();
  if (r.fd < 0) return;
  const std::string named = by_name(path);
  r.in_flight[named] = t;
  append(op, named, t);
}

// The record file anew with only what is still recorded.
void rewrite(record& r) {
  if (!cut_record(r)) return;
  for (const auto& [path, t] : r.in_flight) append(t.kind == twin_kind::complete ? 'C' : 'M', path, t);
  fdatasync(r.fd);
}

bool fail() {
  set_file_error_from_errno();
  return false;
}

int fail_fd() {
  set_file_error_from_errno();
  return -1;
}

}  // namespace

int make_recorded_twin(const std::string& target, bool directory, std::string& made) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string suffix;
    if (!random_letters(twin_suffix_length, suffix)) return fail_fd();
    const std::string path = twin_path(target, suffix);
    twin t;
    t.kind = directory ? twin_kind::directory : twin_kind::file;
    t.name = name_of(path);
    note('P', path, t);
    const int fd = directory ? (local_mkdir(path, 0700) == 0 ? 0 : -1)
                             : local_open(path, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                          0600);
    if (fd < 0) {
      const int err = errno;
      record_gone(path);
      if (err == EEXIST) continue;
      errno = err;
      return fail_fd();
    }
    struct stat st;
    if ((directory ? local_stat(path, &st, AT_SYMLINK_NOFOLLOW) : fstat(fd, &st)) == 0) {
      t.made = true;
      t.device = st.st_dev;
      t.inode = st.st_ino;
      note('M', path, t);
    }
    note_created(path);
    made = path;
    return fd;
  }
  errno = EEXIST;
  return fail_fd();
}

std::string record_directory() {
  const record& r = the_record();
  if (r.fd < 0) return "";
  std::string dir, name;
  split_linux_path(r.path, dir, name);
  return dir;
}

bool record_complete(const std::string& path, int fd, const std::string& target,
                     const in_place_start& start) {
  record& r = the_record();
  if (r.fd < 0) return true;
  struct stat own, dest;
  if (fstat(fd, &own) != 0 || local_stat(target, &dest, 0) != 0) return fail();
  twin t;
  t.kind = twin_kind::complete;
  t.made = true;
  t.device = own.st_dev;
  t.inode = own.st_ino;
  t.target = by_name(target);
  t.target_device = dest.st_dev;
  t.target_inode = dest.st_ino;
  t.name = name_of(path);
  t.started = true;
  t.start = start;
  // Durable before the copy starts: a kill or a crash during the copy is
  // put right only from here.
  if (!append('C', by_name(path), t) || fdatasync(r.fd) != 0) return fail();
  r.in_flight[by_name(path)] = t;
  return true;
}

void record_exchange(const std::string& path, std::uint64_t displaced_device,
                     std::uint64_t displaced_inode) {
  record& r = the_record();
  if (r.fd < 0) return;
  const std::string named = by_name(path);
  const auto it = r.in_flight.find(named);
  if (it == r.in_flight.end() || it->second.kind != twin_kind::file) return;
  it->second.target_device = displaced_device;
  it->second.target_inode = displaced_inode;
  append('X', named, it->second);
}

void record_gone(const std::string& path) {
  record& r = the_record();
  if (r.fd < 0) return;
  const std::string named = by_name(path);
  const auto it = r.in_flight.find(named);
  if (it == r.in_flight.end()) return;
  const twin t = it->second;
  r.in_flight.erase(it);
  // Nothing in flight: the record starts afresh, so it never grows long.
  if (r.in_flight.empty() && r.length >= restart_length && cut_record(r)) return;
  append('G', named, t);
}

}  // namespace os2::detail

namespace os2 {

using detail::the_record;

bool open_temp_record(std::string_view dos_path) {
  close_temp_record();
  const std::string path = to_linux(dos_path);
  if (path.empty()) {
    detail::set_file_error(ERROR_PATH_NOT_FOUND);
    return false;
  }
  const int flags = O_RDWR | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  std::map<std::string, detail::twin> left;
  int fd = open(path.c_str(), flags);
  if (fd >= 0) {
    struct stat st;
    // Only a record this user alone can have written is believed.
    const bool believed = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 &&
                          st.st_uid == geteuid() && (st.st_mode & 022) == 0;
    std::string text;
    if (believed && detail::read_all(fd, text)) left = detail::replay(text);
    if (!believed) {
      close(fd);
      fd = -1;
      if (unlink(path.c_str()) != 0) return detail::fail();
    }
  } else if (errno == ELOOP || errno == ENXIO) {
    // A link or a special file where the record belongs: never ours.
    if (unlink(path.c_str()) != 0) return detail::fail();
  } else if (errno != ENOENT) {
    return detail::fail();
  }
  if (fd < 0) {
    fd = open(path.c_str(), flags | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return detail::fail();
  }
  detail::record& r = the_record();
  r.fd = fd;
  r.path = path;
  r.in_flight = std::move(left);
  struct stat kept;
  r.length = fstat(fd, &kept) == 0 ? static_cast<std::size_t>(kept.st_size) : detail::restart_length;
  if (!r.in_flight.empty()) {
    detail::put_right_all(r.in_flight);
    detail::rewrite(r);
  }
  return true;
}

void close_temp_record() {
  detail::record& r = the_record();
  if (r.fd < 0) return;
  detail::put_right_all(r.in_flight);
  if (r.in_flight.empty()) {
    unlink(r.path.c_str());
  } else {
    detail::rewrite(r);
  }
  close(r.fd);
  r = detail::record{};
}

bool is_temp_in_flight(std::string_view dos_dir, std::string_view name) {
  const detail::record& r = the_record();
  for (const auto& [path, t] : r.in_flight) {
    if (t.name != name) continue;
    const std::string dir = detail::local_path(dos_dir);
    struct stat st;
    if (dir.empty() ||
        detail::local_stat(detail::join_linux_path(dir, name), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      return false;
    }
    if (t.made) return st.st_dev == t.device && st.st_ino == t.inode;
    struct stat recorded;
    return lstat(path.c_str(), &recorded) == 0 && recorded.st_dev == st.st_dev &&
           recorded.st_ino == st.st_ino;
  }
  return false;
}

bool record_temporary(std::string_view dos_path, const file_identity& written) {
  detail::record& r = the_record();
  if (r.fd < 0) return true;
  const std::string path = to_linux(dos_path);
  if (path.empty() || !written.exists) {
    detail::set_file_error(ERROR_PATH_NOT_FOUND);
    return false;
  }
  detail::twin t;
  t.made = true;
  t.device = written.device;
  t.inode = written.inode;
  t.name = detail::name_of(path);
  r.in_flight[path] = t;
  return detail::append('M', path, t) || detail::fail();
}

void forget_temporary(std::string_view dos_path) { detail::record_gone(to_linux(dos_path)); }

}  // namespace os2
