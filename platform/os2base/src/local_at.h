// The path-based calls of this process's own paths. Below a held directory
// such a path goes through the directory's descriptor ("/proc/self/fd/N/
// rest", path_resolution.h); asked relative to the descriptor itself, the
// kernel reaches the same file at about half the cost of the way through
// /proc. Each call below does what its path-based form does with the whole
// path, its errors included; any other path is passed on as it is.
#pragma once
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <string>

namespace os2::detail {

// A path as the *at calls take it.
struct at_path {
  int dir = AT_FDCWD;     // the descriptor N, or AT_FDCWD
  const char* name = "";  // the rest below it; with AT_FDCWD the whole path
  // "/proc/self/fd/N" itself: the held directory, not an entry of it.
  bool is_descriptor() const { return dir != AT_FDCWD && *name == '\0'; }
};

// "/proc/self/fd/N/rest" as {N, "rest"} and "/proc/self/fd/N" as {N, ""};
// every other path, a malformed descriptor path too, as {AT_FDCWD, path}.
// The result points into `path`.
at_path split_local(const char* path);

// fstatat(AT_FDCWD, path, st, flags) (AT_SYMLINK_NOFOLLOW or 0). The
// descriptor itself is asked with AT_EMPTY_PATH: the held directory's
// status, also not following links, never that of the link in /proc.
int local_stat(const std::string& path, struct stat* st, int flags);
// faccessat(AT_FDCWD, path, mode, flags). The descriptor itself is asked
// with AT_EMPTY_PATH unless links are not to be followed.
int local_access(const std::string& path, int mode, int flags);

// The rest reach the descriptor itself by its path: no *at form opens,
// renames, removes or makes the very directory a descriptor stands for as
// its path does (reopening it by "." would need search permission).
int local_open(const std::string& path, int flags, mode_t mode = 0);
// opendir(path).
DIR* local_opendir(const std::string& path);
int local_mkdir(const std::string& path, mode_t mode);
int local_unlink(const std::string& path);
int local_rmdir(const std::string& path);
// renameat2(AT_FDCWD, from, AT_FDCWD, to, flags): RENAME_NOREPLACE,
// RENAME_EXCHANGE, or 0 for rename(from, to).
int local_rename(const std::string& from, const std::string& to, unsigned flags = 0);
ssize_t local_readlink(const std::string& path, char* buf, std::size_t size);
// utimensat(AT_FDCWD, path, times, flags).
int local_utimens(const std::string& path, const struct timespec times[2], int flags);

}  // namespace os2::detail
