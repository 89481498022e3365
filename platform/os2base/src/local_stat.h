// The status of a path of this process's own calls. Below a held directory
// such a path goes through the directory's descriptor ("/proc/self/fd/N/
// rest", path_resolution.h); asked relative to the descriptor itself, the
// same file's status costs less than half the way through /proc.
#pragma once
#include <fcntl.h>
#include <sys/stat.h>

#include <string>

namespace os2::detail {

// As fstatat(AT_FDCWD, path, st, flags) (AT_SYMLINK_NOFOLLOW or 0).
int local_stat(const std::string& path, struct stat* st, int flags);

}  // namespace os2::detail
