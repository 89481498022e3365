// Low-level pieces the file, text and profile modules share: opening only
// regular files, sharing-mode locks, whole writes, the replacement of files
// (file_replacement.h) and which links may be followed (link_trust.h).
#pragma once
#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

#include "file_replacement.h"
#include "link_trust.h"
#include "os2base/files.h"

namespace os2::detail {

// Opens an existing regular file (links followed where link_trust.h allows)
// with `flags` (O_RDONLY, O_WRONLY ...) without ever waiting in open: a
// FIFO or a device is refused with ERROR_ACCESS_DENIED instead of blocking
// or being read without end, and so is a link that may not be followed.
// The descriptor, or -1 with the file error set.
int open_regular(const std::string& linux_path, int flags);

// Takes the advisory lock that stands for `mode` on an open descriptor,
// without waiting. false (errno EWOULDBLOCK) when another holder conflicts.
bool lock_for_sharing(int fd, share mode);

// Writes all of `data`, retrying short writes and interruptions.
bool write_all(int fd, const char* data, std::size_t length);

// Copies from `in` to `out` to the end of `in`: from its current offset,
// or from `offset` on (by pread, leaving `in`'s offset) when not negative.
// false, with errno set, when a read or a write fails.
bool copy_all(int in, int out, off_t offset = -1);

// Hands the bytes of the open file `fd` in [from, to) to `take`, a chunk at
// a time, by pread (the offset stays). Stops early at the file's end or at
// a failed read.
void read_range(int fd, off_t from, off_t to, const std::function<void(const char*, std::size_t)>& take);

// Reads the rest of the descriptor into `bytes`.
bool read_all(int fd, std::string& bytes);

// Default permission bits of a new file (0666 less the umask).
mode_t new_file_mode();

}  // namespace os2::detail
