// Low-level pieces the file, text and profile modules share: sharing-mode
// locks, whole writes, and files written beside their target and renamed
// over it.
#pragma once
#include <sys/types.h>

#include <string>
#include <string_view>

#include "os2base/files.h"

namespace os2::detail {

// Takes the advisory lock that stands for `mode` on an open descriptor,
// without waiting. false (errno EWOULDBLOCK) when another holder conflicts.
bool lock_for_sharing(int fd, share mode);

// Writes all of `data`, retrying short writes and interruptions.
bool write_all(int fd, const char* data, std::size_t length);

// Reads the rest of the descriptor into `bytes`.
bool read_all(int fd, std::string& bytes);

// A file written beside `target` (a Linux path) that replaces it only when
// finish() succeeds. The new file gets the permissions of the file it
// replaces, or the usual ones for a new file.
class temp_beside {
 public:
  temp_beside() = default;
  ~temp_beside();
  temp_beside(const temp_beside&) = delete;
  temp_beside& operator=(const temp_beside&) = delete;

  // false with the file error set when the temporary cannot be created.
  bool create(const std::string& target);
  int fd() const { return fd_; }
  const std::string& target() const { return target_; }
  // Syncs and closes the temporary file and renames it over the target.
  // On any failure the temporary is removed and the target left as it was.
  bool finish();
  // Removes the temporary file.
  void drop();

 private:
  int fd_ = -1;
  std::string target_;
  std::string temp_;
};

// Default permission bits of a new file (0666 less the umask).
mode_t new_file_mode();

}  // namespace os2::detail
