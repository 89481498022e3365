/*
 * Maps errno values to the platform's error codes and keeps one last error per thread, so a
 * failure on one thread does not overwrite what another is about to read through
 * last_file_error().
 */
#include "sys_errors.h"

#include <cerrno>

#include "os2base/files.h"

namespace os2::detail {

namespace {
thread_local APIRET last_error = NO_ERROR;
}

APIRET error_from_errno(int err) {
  switch (err) {
    case 0: return NO_ERROR;
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EISDIR: return ERROR_ACCESS_DENIED;
    case EROFS: return ERROR_WRITE_PROTECT;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return ERROR_DISK_FULL;
    case EEXIST:
    case ENOTEMPTY: return ERROR_FILE_EXISTS;
    case ENAMETOOLONG:
    case EINVAL: return ERROR_INVALID_NAME;
    // What flock() with LOCK_NB gives when another holder has the lock.
    case EWOULDBLOCK: return ERROR_SHARING_VIOLATION;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case EBADF: return ERROR_INVALID_HANDLE;
    default: return ERROR_GEN_FAILURE;
  }
}

void set_file_error(APIRET code) { last_error = code; }
// Call it before close() or other clean-up, which may change errno.
void set_file_error_from_errno() { last_error = error_from_errno(errno); }

}  // namespace os2::detail

namespace os2 {
APIRET last_file_error() { return detail::last_error; }
}  // namespace os2
