#include "local_at.h"

#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "tree/fs_identity.h"

namespace os2::detail {

at_path split_local(const char* path) {
  constexpr std::string_view own_fds = "/proc/self/fd/";
  const std::string_view whole = path;
  const at_path as_it_is{AT_FDCWD, path};
  if (whole.substr(0, own_fds.size()) != own_fds) return as_it_is;
  int fd = 0;
  std::size_t at = own_fds.size();
  const std::size_t digits_from = at;
  while (at < whole.size() && whole[at] >= '0' && whole[at] <= '9' && fd < (1 << 24)) {
    fd = fd * 10 + (whole[at++] - '0');
  }
  // /proc names a descriptor by its number alone: no leading zero, no sign,
  // nothing after it but a separator.
  if (at == digits_from || (whole[digits_from] == '0' && at > digits_from + 1)) return as_it_is;
  if (at == whole.size()) return at_path{fd, path + at};
  if (whole[at] != '/') return as_it_is;
  // "N//rest" is "N/rest"; "N/" asks for a directory, which the path does.
  while (at < whole.size() && whole[at] == '/') ++at;
  if (at == whole.size()) return as_it_is;
  return at_path{fd, path + at};
}

namespace {

// Below the directories the run works in for itself (TMP, the work
// directory), a call is the run's own, whoever's place it works meanwhile.
bool is_own_call(const std::string& path) {
  if (!acting_for_others()) return false;
  const int dir = split_local(path.c_str()).dir;
  return dir != AT_FDCWD && is_own_directory(dir);
}

// For the calls that reach the descriptor itself only by its path.
at_path below_only(const std::string& path) {
  const at_path at = split_local(path.c_str());
  return at.is_descriptor() ? at_path{AT_FDCWD, path.c_str()} : at;
}

// A descriptor that is not open has no entry in /proc: the path's error.
template <typename Result>
Result as_by_path(Result result, const at_path& a, const at_path& b = {}) {
  if (result < 0 && errno == EBADF && (a.dir != AT_FDCWD || b.dir != AT_FDCWD)) errno = ENOENT;
  return result;
}

}  // namespace

int local_stat(const std::string& path, struct stat* st, int flags) {
  const as_the_run_itself run_side(is_own_call(path));
  const at_path at = split_local(path.c_str());
  const int how = at.is_descriptor() ? flags | AT_EMPTY_PATH : flags;
  return as_by_path(fstatat(at.dir, at.name, st, how), at);
}

int local_access(const std::string& path, int mode, int flags) {
  const as_the_run_itself run_side(is_own_call(path));
  // Not following, the path's last step is the link in /proc itself.
  const at_path at = (flags & AT_SYMLINK_NOFOLLOW) ? below_only(path) : split_local(path.c_str());
  const int how = at.is_descriptor() ? flags | AT_EMPTY_PATH : flags;
  return as_by_path(faccessat(at.dir, at.name, mode, how), at);
}

int local_open(const std::string& path, int flags, mode_t mode) {
  const as_the_run_itself run_side(is_own_call(path));
  const at_path at = below_only(path);
  return as_by_path(openat(at.dir, at.name, flags, mode), at);
}

DIR* local_opendir(const std::string& path) {
  const as_the_run_itself run_side(is_own_call(path));
  const at_path at = below_only(path);
  if (at.dir == AT_FDCWD) return opendir(path.c_str());
  // As opendir opens it.
  const int fd =
      as_by_path(openat(at.dir, at.name, O_RDONLY | O_NONBLOCK | O_DIRECTORY | O_CLOEXEC), at);
  if (fd < 0) return nullptr;
  DIR* d = fdopendir(fd);
  if (d == nullptr) {
    const int err = errno;
    close(fd);
    errno = err;
  }
  return d;
}

int local_mkdir(const std::string& path, mode_t mode) {
  const as_the_run_itself run_side(is_own_call(path));
  const at_path at = below_only(path);
  return as_by_path(mkdirat(at.dir, at.name, mode), at);
}

int local_unlink(const std::string& path) {
  const as_the_run_itself run_side(is_own_call(path));
  const at_path at = below_only(path);
  return as_by_path(unlinkat(at.dir, at.name, 0), at);
}

int local_rmdir(const std::string& path) {
  const as_the_run_itself run_side(is_own_call(path));
  const at_path at = below_only(path);
  return as_by_path(unlinkat(at.dir, at.name, AT_REMOVEDIR), at);
}

int local_rename(const std::string& from, const std::string& to, unsigned flags) {
  const as_the_run_itself run_side(is_own_call(from) && is_own_call(to));
  const at_path a = below_only(from), b = below_only(to);
  return as_by_path(renameat2(a.dir, a.name, b.dir, b.name, flags), a, b);
}

ssize_t local_readlink(const std::string& path, char* buf, std::size_t size) {
  const as_the_run_itself run_side(is_own_call(path));
  const at_path at = below_only(path);
  return as_by_path(readlinkat(at.dir, at.name, buf, size), at);
}

int local_utimens(const std::string& path, const struct timespec times[2], int flags) {
  const as_the_run_itself run_side(is_own_call(path));
  const at_path at = below_only(path);
  return as_by_path(utimensat(at.dir, at.name, times, flags), at);
}

}  // namespace os2::detail
